/*
 * Checks that a size set before launch is the settled screen's size.
 */
#include "tour/Tour.h"

namespace tarnix {
namespace {

using WindowTour = Tour;

TEST_F(WindowTour, OpensAtTheChosenSize)
{
    options.size = {360, 640};
    Launch();
    EXPECT_EQ(Settle().size(), options.size);
}

} // namespace
} // namespace tarnix
