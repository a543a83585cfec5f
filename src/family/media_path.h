// Finding a picture a family file links to, as web viewers of GEDCOM files do: the path as
// written (absolute, or relative to the family file's folder), then the same path ignoring
// case, then a file of that name anywhere below the folder.
#pragma once

#include <optional>
#include <string>

// The file `link` names, looked for from `folder`; none when it is not found.
std::optional<std::string> FindMediaFile(const std::string& folder, const std::string& link);
