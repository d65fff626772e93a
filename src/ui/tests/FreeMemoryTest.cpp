#include "ui/FreeMemory.h"

#include <QThreadPool>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

namespace tarnix {
namespace {

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// A released view frees many small blocks while later ones stay in use above them, so that the allocator cannot
// shrink its heap from the top: the pages between stay resident until they are given back.
TEST(FreeMemoryTest, GivesBackFreedPagesHeldBelowBlocksStillInUse)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address checker keeps freed blocks in its own quarantine, not in the allocator's arenas";
#endif
    constexpr std::size_t blockBytes = 16 * 1024;
    constexpr std::size_t blocks = 4096;
    std::vector<std::unique_ptr<char[]>> freed;
    for (std::size_t i = 0; i < blocks; ++i) {
        freed.emplace_back(new char[blockBytes]);
        std::memset(freed.back().get(), 1, blockBytes);
    }
    const auto stillInUse = std::make_unique<char[]>(blockBytes);
    std::memset(stillInUse.get(), 1, blockBytes);
    freed.clear();
    const double held = ResidentMegabytes();

    FreeMemory::GiveBack();
    QThreadPool::globalInstance()->waitForDone();

    EXPECT_LT(ResidentMegabytes(), held - 48) << "64 MB were freed";
}

} // namespace
} // namespace tarnix
