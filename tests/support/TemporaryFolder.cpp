/*
 * The constructor makes a uniquely named folder and the destructor removes it; the two functions
 * read and write whole files as bytes.
 */
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <stdlib.h>

namespace Zorvek::Tests {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "zorvek-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in `pattern`, so `path` is taken afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder under " + fs::temp_directory_path().string());
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // A test may have taken its own rights to the folder away, and removal needs them back. Errors
    // are dropped, as a destructor must not throw.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path, ignored);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << bytes;
    // Buffered bytes may fail only when flushed, so the check comes after that. A file that could
    // not be opened is caught here too.
    if (!stream.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace Zorvek::Tests
