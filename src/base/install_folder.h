// Where the program's mesh files are: the folder a system-wide setting names, else the one
// found beside the executable (installed: ../share/velkaro/meshes; in the build tree: the
// source's resources/meshes).
#pragma once

#include <string>

enum class InstallFolderLookup {
    Found,
    NoEntry,  // no setting, and no mesh folder beside the program
    NoPath,   // the setting names a folder that does not exist
};

// The system-wide setting: "Path" in the "Quenvik, Inc"/"Velkaro" settings of the system
// scope (for instance /etc/xdg/Quenvik, Inc/Velkaro.conf).
InstallFolderLookup FindInstallFolder(std::string& folder);

// The program's data folder (the one holding the meshes folder, the sample family and the
// help); the program's own folder when none is found.
std::string ProgramDataFolder();
