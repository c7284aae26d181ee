#pragma once

namespace Benchmarks {

/// While one exists, the driver is not asked to clear, draw or resolve. What a frame then costs is the game's own work,
/// with its uploads and changes of state: a software driver would add its vertex work to the game's thread.
class WithoutRasterising {
public:
    WithoutRasterising();
    WithoutRasterising(const WithoutRasterising&) = delete;
    ~WithoutRasterising();
};

} // namespace Benchmarks
