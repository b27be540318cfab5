/*
 * Builds a ranked list of possible data folders from the executable's location and the build's
 * settings, then picks the first that is a directory.
 */
#include "platform/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace corvale {

QStringList dataFolderCandidates(const QString& exeDir, const QString& fromExe,
                                 const QString& installedDir)
{
    QStringList folders{exeDir + "/data"};
    // Without this check an empty relative path would add the executable's own folder.
    if (!fromExe.isEmpty()) folders << exeDir + "/" + fromExe;
    if (!installedDir.isEmpty()) folders << installedDir;
    // Resolves dots textually: /opt/bin/../share becomes /opt/share.
    for (QString& folder : folders) folder = QDir::cleanPath(folder);
    return folders;
}

QString firstExistingFolder(const QStringList& candidates)
{
    for (const QString& folder : candidates)
        if (QFileInfo(folder).isDir()) return folder;
    // Only an empty list gives an empty string; otherwise the folder returned here may not exist.
    return candidates.isEmpty() ? QString() : candidates.front();
}

QString findDataFolder()
{
    // Both are set by the build from the install layout (CMakeLists.txt).
    return firstExistingFolder(dataFolderCandidates(QCoreApplication::applicationDirPath(),
                                                    QStringLiteral(CORVALE_DATA_DIR_FROM_GAME),
                                                    QStringLiteral(CORVALE_INSTALLED_DATA_DIR)));
}

}  // namespace corvale
