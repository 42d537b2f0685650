// The primary monitor as RandR reports it, on an X server of the test's own:
// one 3286 x 1080 screen, a laptop's 1366 x 768 panel at the origin and a
// 1920 x 1080 projector beside it, set up as RandR 1.5 monitors.
#include "E2eSupport.h"
#include "PrimaryMonitor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace e2e;

const std::string laptop = "laptop 1366/344x768/193+0+0";
const std::string projector = "projector 1920/508x1080/286+1366+0";

struct MonitorCase {
    const char* name;
    std::vector<std::string> monitors;  // xrandr --setmonitor arguments; "*" marks primary
    MonitorArea expected;
};

// Names the case in test listings and failures.
void PrintTo(const MonitorCase& c, std::ostream* out) { *out << c.name; }

class PrimaryMonitorTest : public testing::TestWithParam<MonitorCase> {};

TEST_P(PrimaryMonitorTest, IsTheMonitorMarkedPrimaryOrElseTheWholeScreen)
{
    const MonitorCase& c = GetParam();
    const VirtualDisplay display(3286, 1080);
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    setenv("DISPLAY", display.name().c_str(), 1);
    for (const std::string& monitor : c.monitors)
        ASSERT_EQ(std::system(("xrandr --setmonitor " + monitor + " none").c_str()), 0) << monitor;

    const MonitorArea primary = primaryMonitor();
    EXPECT_EQ(primary.x, c.expected.x);
    EXPECT_EQ(primary.y, c.expected.y);
    EXPECT_EQ(primary.width, c.expected.width);
    EXPECT_EQ(primary.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrimaryMonitorTest,
    testing::Values(
        MonitorCase{"NoMonitorsSet", {}, {0, 0, 3286, 1080}},
        MonitorCase{"LaptopPrimary", {"'*'" + laptop, projector}, {0, 0, 1366, 768}},
        MonitorCase{"ProjectorPrimary", {laptop, "'*'" + projector}, {1366, 0, 1920, 1080}},
        MonitorCase{"NoneMarkedPrimary", {laptop, projector}, {0, 0, 3286, 1080}}),
    [](const testing::TestParamInfo<MonitorCase>& info) { return std::string(info.param.name); });

}  // namespace
