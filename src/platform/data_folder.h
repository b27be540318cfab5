#pragma once

#include <QString>
#include <QStringList>

namespace corvale {

// The game's data folder (the lists, pictures, cursors, sounds and music), whatever the
// current folder: "data" beside the executable in a build; once installed, the installed share
// folder found from the executable (wherever the tree was installed), else the configured one.
QString findDataFolder();

// The folders looked at, best first, for an executable in `exeDir`: `fromExe` is the installed
// data folder relative to the installed executable's folder, `installedDir` the configured
// installed data folder (either empty when none).
QStringList dataFolderCandidates(const QString& exeDir, const QString& fromExe,
                                 const QString& installedDir);
// The first candidate that exists; the first candidate when none does.
QString firstExistingFolder(const QStringList& candidates);

}  // namespace corvale
