// The primary monitor as Windows reports it, under Wine on the Windows
// stage's virtual display of 1920 x 1080 (scripts/test-windows.sh).
#include "PrimaryMonitor.h"

#include <gtest/gtest.h>

namespace {

TEST(PrimaryMonitorWindowsTest, IsTheWholeDisplayAtTheOrigin)
{
    const MonitorArea monitor = primaryMonitor();
    EXPECT_EQ(monitor.x, 0);
    EXPECT_EQ(monitor.y, 0);
    EXPECT_EQ(monitor.width, 1920u);
    EXPECT_EQ(monitor.height, 1080u);
}

}  // namespace
