/*
 * Creates a uniquely named folder for each TempDir and deletes the whole tree in its destructor;
 * readFile, which stands apart from the class, returns a file's content as one string or throws.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace valtriq::test {

namespace fs = std::filesystem;

TempDir::TempDir(bool openToAll) {
#ifdef _WIN32
    // No mkdtemp: a random name, taken when no other folder has it.
    std::random_device random;
    for (int attempt = 0; path_.empty(); ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / ("valtriq-" + std::to_string(random()));
        // create_directory returns false when the folder already exists, which leads to another
        // random name.
        if (fs::create_directory(candidate)) path_ = candidate;
        if (attempt == 100) throw std::runtime_error("cannot create a folder under TEMP");
    }
#else
    std::string pattern = (fs::temp_directory_path() / "valtriq-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so it needs a writable string, and `pattern`
    // holds the folder's path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
#endif
    // mkdtemp makes the folder for its owner alone, so the rights are widened after it.
    if (openToAll) fs::permissions(path_, fs::perms::all);
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failure there and does not throw out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string readFile(const fs::path& path) {
    // Binary mode keeps line ends as they are in the file on Windows too.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace valtriq::test
