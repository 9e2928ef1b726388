// A folder of a test's own under the system's temporary folder, removed with everything in it when it goes.
#pragma once

#include <filesystem>
#include <string>

namespace Zorvek::Tests {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// The whole content of a file; empty when there is none.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

} // namespace Zorvek::Tests
