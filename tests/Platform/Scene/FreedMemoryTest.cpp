#include "Platform/Runtime/Frame.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

namespace Platform {
namespace {

// The address sanitizer has a heap of its own, which gives nothing back to the system.
#if !defined(__SANITIZE_ADDRESS__)

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

/// Takes 64 MiB in small blocks and frees all but one in sixteen, so that the heap cannot shrink from its end alone.
std::vector<std::unique_ptr<char[]>> Fragment() {
    constexpr std::size_t BLOCK = 4096, COUNT = (64 << 20) / BLOCK;
    std::vector<std::unique_ptr<char[]>> blocks(COUNT), kept;
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(BLOCK);
        std::memset(block.get(), 1, BLOCK);
    }
    for (std::size_t i = 0; i < COUNT; i += 16)
        kept.push_back(std::move(blocks[i]));
    return kept;
}

TEST(FreedMemory, ALongFrameGivesBackWhatItFreedAndAShortOneKeepsIt) {
    for (const bool isLong : {false, true}) {
        SCOPED_TRACE(isLong ? "long" : "short");
        Testing::TestEngine engine;
        Phases().Layout.Add(Unowned([&] {
            for (const double began = ThreadSeconds(); isLong && ThreadSeconds() - began < 0.06;) {
            }
        }));
        const double before = ResidentMiB();
        const auto kept = Fragment();
        engine.Step();
        const double grown = ResidentMiB() - before;
        if (isLong)
            EXPECT_LT(grown, 16);
        else
            EXPECT_GT(grown, 48);
    }
}
#endif

} // namespace
} // namespace Platform
