#pragma once

// Where a lesson, a worksheet or a result is saved: asked of the teacher or
// the pupil with a file dialog (tests put their own asker in its place),
// offered in the documents folder under a name made from a title.

#include <QString>

#include <functional>

class QWidget;

namespace lesson_files {

// The path chosen; empty when none was.
using SavePathAsker =
    std::function<QString(const QString& caption, const QString& suggested, const QString& filter)>;
SavePathAsker FileDialogAsker(QWidget* parent);

// Asks for a file of `kind` ("Урок", "PDF") ending in `suffix`, offered as
// `name` (the letters a file name cannot hold made "-"); adds the suffix
// when the answer lacks it.
QString AskSavePath(const SavePathAsker& asker, const QString& caption, QString name,
                    const QString& kind, const QString& suffix);

} // namespace lesson_files
