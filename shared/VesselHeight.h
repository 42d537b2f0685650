#pragma once

#include <algorithm>

// The height a demonstration's vessel is drawn for on a screen of some shape.
//
// The vessels are sized by the screen height and stand on the left; the plot
// panel takes a fixed share of the width to their right. That fits screens at
// least `fullHeightAspect` wide for their height (16:9, 1024 x 600 and every
// wider screen), and there the vessel takes the screen's own height. On a
// narrower screen (16:10, 4:3, 5:4) the vessel is drawn for the height of a
// screen of that shape and this width, as if the screen were cut to 1.7:1:
// it gives up width, so that the plot keeps the share of the width it has on
// a wide screen. Texts and buttons keep following the whole height.
//
// Every length of a vessel (its walls, volumes and hole) follows this height;
// so do the launcher's checks that the discs fit, and the theory the window
// shows, which is computed from the vessel as drawn.

// The narrowest screen shape, width over height, whose vessel is as high as the screen.
inline constexpr double fullHeightAspect = 1.7;

// In pixels, from the screen's width and height in pixels.
inline double vesselHeight(double screenWidth, double screenHeight)
{
    return std::min(screenHeight, screenWidth / fullHeightAspect);
}
