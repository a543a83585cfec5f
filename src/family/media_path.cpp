/*
 * Looks a linked file up in steps from strict to loose, and the first hit wins: the path as
 * written, the path with each part matched ignoring case, then the bare file name below the
 * folder. The last step uses an index of names that one bounded walk fills on first need and later
 * calls share. Find changes that state, so one MediaFolder should serve all links of a family.
 */
#include "family/media_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "family/ascii_case.h"

namespace fs = std::filesystem;

namespace {

bool IsFile(const fs::path& path) {
    // With an error code, a missing or unreadable path gives false instead of throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The entry of `folder` whose name is `name` ignoring case.
std::optional<fs::path> EntryIgnoringCase(const fs::path& folder, const std::string& name) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        return std::nullopt;
    }
    const std::string wanted = AsciiLowered(name);
    for (const fs::directory_entry& entry : entries) {
        if (AsciiLowered(entry.path().filename().string()) == wanted) {
            return entry.path();
        }
    }
    return std::nullopt;
}

// How deep and how many entries the search by file name alone looks at: a family's folder
// may be the user's whole home.
constexpr int kDeepest = 4;
constexpr std::size_t kMostEntries = 20000;

}  // namespace

std::optional<std::string> FindMediaFile(const std::string& folder, const std::string& link) {
    // Each call makes a new MediaFolder, so a link that needs the walk repeats it; for many links
    // keep one object.
    return MediaFolder(folder).Find(link);
}

std::optional<std::string> MediaFolder::Find(const std::string& link) {
    const std::string& folder = m_folder;
    if (link.empty()) {
        return std::nullopt;
    }
    // Windows programs write "C:\Photos\Ann.jpg" and "Photos\Ann.jpg".
    std::string written = link;
    std::replace(written.begin(), written.end(), '\\', '/');
    // Tested after the slashes are turned. A drive path means nothing below this folder, so both
    // path steps are skipped and "C:/Photos/Ann.jpg" is sought only as "ann.jpg".
    const bool drive = written.size() > 2 && written[1] == ':' && written[2] == '/';
    if (written.starts_with("file://")) {
        written.erase(0, 7);
    }
    const fs::path path(written);
    if (!drive && path.is_absolute() && IsFile(path)) {
        return path.string();
    }
    const fs::path base(folder.empty() ? "." : folder);
    if (!drive && !path.is_absolute()) {
        if (IsFile(base / path)) {
            return (base / path).string();
        }
        // The same path, each part ignoring case.
        fs::path at = base;
        bool found = true;
        // Goes down one folder at a time, and `at` takes the name as it is on disk, so each
        // further part is looked for in a folder that exists.
        for (const fs::path& part : path.relative_path()) {
            const std::string name = part.string();
            if (name == "." || name.empty()) {
                continue;
            }
            if (name == "..") {
                found = false;  // no climbing out by a case-insensitive match
                break;
            }
            const std::optional<fs::path> entry = EntryIgnoringCase(at, name);
            if (!entry) {
                found = false;
                break;
            }
            at = *entry;
        }
        if (found && IsFile(at)) {
            return at.string();
        }
    }
    // The file's name alone, below the folder.
    const std::string name = AsciiLowered(fs::path(written).filename().string());
    if (name.empty()) {
        return std::nullopt;
    }
    if (!m_walked) {
        // Set before the walk, so a folder that cannot be opened is not tried again for every
        // link.
        m_walked = true;
        std::error_code error;
        fs::recursive_directory_iterator entries(
            base, fs::directory_options::skip_permission_denied, error);
        std::size_t looked = 0;
        for (; !error && entries != fs::recursive_directory_iterator(); entries.increment(error)) {
            // Folders count towards the limit as well as files; names gathered before the stop
            // stay usable.
            if (++looked > kMostEntries) {
                break;
            }
            // Entries directly in the folder have depth 0, so files are found up to four folders
            // down.
            if (entries.depth() >= kDeepest) {
                entries.disable_recursion_pending();
            }
            const fs::directory_entry& entry = *entries;
            if (IsFile(entry.path())) {
                // A later file of the same name does not replace the first.
                m_byName.try_emplace(AsciiLowered(entry.path().filename().string()),
                                     entry.path().string());
            }
        }
    }
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? std::nullopt : std::optional(found->second);
}
