#pragma once

#include <filesystem>
#include <stdexcept>

namespace ContentTool {

/// Runs `work`, and puts the name of the file in front of any error that it throws.
template <class Work>
auto Blame(const std::filesystem::path& file, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace ContentTool
