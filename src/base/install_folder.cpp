/*
 * Looks for the mesh folder, first in a system-wide setting and then in two known places, and
 * derives the data folder from it. A setting that is present decides the matter alone. The output
 * folder is written only when the result is Found.
 */
#include "base/install_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

InstallFolderLookup FindInstallFolder(std::string& folder) {
    const QSettings system(QSettings::SystemScope, "Quenvik, Inc", "Velkaro");
    if (system.contains("Path")) {
        const QString path = system.value("Path").toString();
        if (!QFileInfo(path).isDir()) {
            return InstallFolderLookup::NoPath;
        }
        folder = path.toStdString();
        return InstallFolderLookup::Found;
    }
    QStringList candidates;
    // applicationDirPath needs a live application object, so without one only the source tree is
    // tried.
    if (QCoreApplication::instance()) {
        candidates << QCoreApplication::applicationDirPath() + "/../share/velkaro/meshes";
    }
    candidates << QStringLiteral(VELKARO_SOURCE_RESOURCES "/meshes");
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate + "/individual1.x").isFile()) {
            folder = QDir(candidate).canonicalPath().toStdString();
            return InstallFolderLookup::Found;
        }
    }
    return InstallFolderLookup::NoEntry;
}

std::string ProgramDataFolder() {
    std::string meshes;
    if (FindInstallFolder(meshes) == InstallFolderLookup::Found) {
        // The parent folder: "/usr/share/velkaro/meshes" gives "/usr/share/velkaro".
        return QFileInfo(QString::fromStdString(meshes)).absolutePath().toStdString();
    }
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath().toStdString()
                                        : std::string(".");
}
