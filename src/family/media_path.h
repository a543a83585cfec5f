// Finding a picture a family file links to, as web viewers of GEDCOM files do: the path as
// written (absolute, or relative to the family file's folder), then the same path ignoring
// case, then a file of that name anywhere below the folder.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

// The file `link` names, looked for from `folder`; none when it is not found.
std::optional<std::string> FindMediaFile(const std::string& folder, const std::string& link);

// The same for many links of one family: the walk below the folder for a file's name alone
// is made once, on the first link it needs, and its names kept.
class MediaFolder {
public:
    explicit MediaFolder(std::string folder) : m_folder(std::move(folder)) {}
    std::optional<std::string> Find(const std::string& link);

private:
    std::string m_folder;
    bool m_walked = false;
    // Each file name below the folder, lower case, and the first path found with it.
    std::unordered_map<std::string, std::string> m_byName;
};
