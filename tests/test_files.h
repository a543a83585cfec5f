// Paths and temporary folders for tests.
#pragma once

#include <string>

std::string TestDataPath(const std::string& name);

// A fresh folder below the system's temporary folder, removed with everything in it when
// the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

std::string ReadFileForTest(const std::string& path);
void WriteFileForTest(const std::string& path, const std::string& bytes);
