#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/RaceReplays.h"

namespace sprint {
namespace {

// A replay window that ends is collected by the game's loop, not left as a finished process
// until the next one opens; one that cannot start is refused.
TEST(RaceWindowsTest, WindowsThatEndAreReapedAndOnesThatCannotStartAreRefused) {
  ASSERT_TRUE(StartRaceWindow({"/bin/true"}));
  size_t open = 1;
  for (int tries = 0; tries < 1000 && open > 0; ++tries) {
    open = ReapClosedRaceWindows();
    if (open) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(open, 0u);
  EXPECT_FALSE(StartRaceWindow({}));
  EXPECT_FALSE(StartRaceWindow({"/no/such/program"}));
  EXPECT_EQ(ReapClosedRaceWindows(), 0u);
}

}  // namespace
}  // namespace sprint
