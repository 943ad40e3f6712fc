#pragma once

// A folder that only this user can reach, for the files through which the
// user's copies of the program meet. Nothing another user has put anywhere
// is followed or trusted: a folder is taken only when lstat() shows it is a
// real folder, the user's own, with no access for anyone else, in a folder
// where no one else can rename or remove it.

#include <QByteArray>
#include <QString>

namespace shell {

struct PrivateFolder {
    QByteArray path; // empty when no folder will do
    QString whyNone; // then, in a few words of Bulgarian, why
};

// The session's runtime folder (XDG_RUNTIME_DIR) when it is such a folder;
// otherwise one the program makes for the user in the temporary folder, or,
// when another user holds that name or can reach into that folder, in the
// user's cache folder. `room` is the length of the longest name to be put in
// it: the folder is taken only if a socket's address still fits.
PrivateFolder MakePrivateFolder(qsizetype room);

} // namespace shell
