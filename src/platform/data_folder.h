#pragma once

#include <QString>
#include <QStringList>

namespace corvale {

// The game's data folder (the lists, pictures, cursors, sounds and music), whatever the
// current folder: "data" beside the executable in a build; once installed, the install
// prefix's share folder (as configured, else found relative to the executable).
QString findDataFolder();

// The folders looked at, best first, for an executable in `exeDir`; `installedDir` is the
// configured share folder (empty when none).
QStringList dataFolderCandidates(const QString& exeDir, const QString& installedDir);
// The first candidate that exists; the first candidate when none does.
QString firstExistingFolder(const QStringList& candidates);

}  // namespace corvale
