/*
 * Helpers that give tests their input paths, a scratch folder tied to an object's lifetime, and
 * whole-file binary reads and writes.
 */
#include "test_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

std::string TestDataPath(const std::string& name) {
    return std::string(VELKARO_TEST_DATA) + "/" + name;
}

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("velkaro-test-" + std::to_string(random()));
        std::error_code error;
        // False for a name already taken, so the loop draws another number and never adopts an
        // existing folder.
        if (std::filesystem::create_directory(candidate, error)) {
            m_path = candidate.string();
            return;
        }
    }
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

std::string ReadFileForTest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFileForTest(const std::string& path, const std::string& bytes) {
    // Replaces any old content; the temporary stream closes at the end of this statement, so a
    // test can read the file back at once.
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
