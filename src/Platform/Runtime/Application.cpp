#include "Platform/Runtime/Application.h"

namespace Platform {

std::filesystem::path Application::DefaultShareFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
}

} // namespace Platform
