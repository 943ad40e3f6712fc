#pragma once

// Every file the program saves (a lesson, a worksheet, a result) is written
// here: into a new file beside the old one, flushed, checked byte for byte
// and synced to the disk before it takes the old one's place. Either the
// path then holds the whole new file, or the old one is as it was and one
// line in Bulgarian says why: the file's name, its folder and the reason.
//
// A path that is there but is no regular file (a folder, a device, a pipe)
// is refused untouched. A symbolic link to a file is written through: the
// file it points to gets the new contents and the link stays.

#include <QString>

#include <functional>

class QIODevice;

namespace saved_file {

// Writes the contents into the device; false when it could not make them.
using FileContents = std::function<bool(QIODevice& device)>;

// Empty once `path` holds the whole new file, else the line that says why
// not. `source`, when given, is the file the contents are made from: a path
// that is that very file, by any name, is refused.
QString SaveFile(const QString& path, const FileContents& contents, const QString& source = {});

// The contents on standard output instead ("--output -"), refused on a
// terminal, which binary data would garble. Empty once written whole.
QString WriteStandardOutput(const FileContents& contents);

} // namespace saved_file
