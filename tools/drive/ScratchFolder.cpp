/*
 * Makes a folder with a unique name in the system's temporary folder and deletes it with its
 * contents when the object goes.
 */
#include "drive/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace taltrove {
namespace {

Path makeUniqueFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "taltrove-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards the pattern is the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error{errno, std::generic_category(), pattern};
    return pattern;
}

}  // namespace

ScratchFolder::ScratchFolder() : path(makeUniqueFolder()) {}

ScratchFolder::~ScratchFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace taltrove
