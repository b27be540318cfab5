#include "platform/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace corvale {

QStringList dataFolderCandidates(const QString& exeDir, const QString& installedDir)
{
    QStringList folders{exeDir + "/data"};
    if (!installedDir.isEmpty()) folders << installedDir;
    folders << exeDir + "/../share/corvale";
    for (QString& folder : folders) folder = QDir::cleanPath(folder);
    return folders;
}

QString firstExistingFolder(const QStringList& candidates)
{
    for (const QString& folder : candidates)
        if (QFileInfo(folder).isDir()) return folder;
    return candidates.isEmpty() ? QString() : candidates.front();
}

QString findDataFolder()
{
#ifdef CORVALE_INSTALLED_DATA_DIR
    const QString installed = QStringLiteral(CORVALE_INSTALLED_DATA_DIR);
#else
    const QString installed;
#endif
    return firstExistingFolder(
        dataFolderCandidates(QCoreApplication::applicationDirPath(), installed));
}

}  // namespace corvale
