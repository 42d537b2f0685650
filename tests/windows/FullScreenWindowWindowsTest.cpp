// The simulation window on Windows: made from a framed window, through its
// window handle, into a frameless one that covers the primary monitor.
#include "FullScreenWindow.h"

#include "PrimaryMonitor.h"
#include "WindowSystem.h"

#include <SFML/Window/Event.hpp>

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;

// The bits of a framed window's style (caption, system menu, sizing frame,
// minimise and maximise boxes).
constexpr LONG frameBits = WS_OVERLAPPEDWINDOW & ~WS_OVERLAPPED;

TEST(FullScreenWindowWindowsTest, CoversThePrimaryMonitorWithoutAFrame)
{
    initialiseWindowSystem();
    const MonitorArea monitor = primaryMonitor();
    sf::RenderWindow window;
    openFullScreenWindow(window, monitor, sf::String::fromUtf8(std::string("Режим 1").begin(),
                                                               std::string("Режим 1").end()));
    ASSERT_TRUE(window.isOpen());
    const HWND handle = window.getSystemHandle();

    // The window system settles the new place while events are handled.
    RECT placed{};
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    do {
        sf::Event event;
        while (window.pollEvent(event)) {
        }
        window.clear();
        window.display();
        GetWindowRect(handle, &placed);
    } while ((placed.left != monitor.x || placed.right - placed.left != LONG(monitor.width) ||
              placed.bottom - placed.top != LONG(monitor.height)) &&
             std::chrono::steady_clock::now() < deadline);

    EXPECT_EQ(GetWindowLongW(handle, GWL_STYLE) & frameBits, 0) << "no caption, menu or frame";
    EXPECT_EQ(placed.left, monitor.x);
    EXPECT_EQ(placed.top, monitor.y);
    EXPECT_EQ(placed.right - placed.left, LONG(monitor.width));
    EXPECT_EQ(placed.bottom - placed.top, LONG(monitor.height));
    RECT client{};
    GetClientRect(handle, &client);
    EXPECT_EQ(client.right, LONG(monitor.width)) << "the client area is the whole window";
    EXPECT_EQ(client.bottom, LONG(monitor.height));
    EXPECT_EQ(window.getView().getSize(),
              sf::Vector2f(float(monitor.width), float(monitor.height)));

    wchar_t title[32] = {};
    GetWindowTextW(handle, title, 32);
    EXPECT_EQ(std::wstring(title), L"Режим 1");
}

}  // namespace
