/*
 * Makes a uniquely named folder under the system's temporary one.
 */
#include "Support/Platform/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the X's in place.
    std::string pattern = std::filesystem::temp_directory_path() / "coloring-book-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot create " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed deletion from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Testing
