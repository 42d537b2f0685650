/*
 * Copies the root window through a display connection opened and closed within each call, then
 * turns every X pixel into four RGBA bytes for SFML. The channel masks come from the image itself,
 * so the conversion follows the screen's pixel layout.
 */
#include "ScreenGrab.h"

// After SFML's headers: Xlib's macros (None, Status, ...) would clash with them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

namespace e2e {

namespace {

// Where the bits of one colour channel lie in a pixel value, and how to make
// them 0..255.
struct Channel {
    unsigned long mask;
    int shift = 0;
    unsigned long maximum;

    explicit Channel(unsigned long m) : mask(m)
    {
        // Mask 0xf800 is shifted 11 times and leaves 0x1f, so maximum is 31.
        while (m && !(m & 1)) {
            m >>= 1;
            ++shift;
        }
        // An empty mask would otherwise make of() divide by zero; with 1 the channel reads 0.
        maximum = m ? m : 1;
    }

    sf::Uint8 of(unsigned long pixel) const
    {
        // Multiplying before dividing keeps the precision: 16 of 31 gives 4080 / 31 = 131.
        return static_cast<sf::Uint8>(((pixel & mask) >> shift) * 255 / maximum);
    }
};

}  // namespace

std::optional<sf::Image> grabScreen()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return std::nullopt;
    const ::Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XImage* shot = nullptr;
    if (XGetWindowAttributes(display, root, &attributes))
        shot = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                         static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    std::optional<sf::Image> image;
    if (shot) {
        const Channel red(shot->red_mask), green(shot->green_mask), blue(shot->blue_mask);
        std::vector<sf::Uint8> pixels;
        pixels.reserve(static_cast<std::size_t>(shot->width) * static_cast<std::size_t>(shot->height) * 4);
        for (int y = 0; y < shot->height; ++y)
            for (int x = 0; x < shot->width; ++x) {
                const unsigned long pixel = XGetPixel(shot, x, y);
                // X supplies no alpha here, so each pixel is made opaque.
                pixels.insert(pixels.end(), {red.of(pixel), green.of(pixel), blue.of(pixel), 255});
            }
        image.emplace();
        image->create(static_cast<unsigned>(shot->width), static_cast<unsigned>(shot->height),
                      pixels.data());
        // The SFML image holds its own copy by now.
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return image;
}

}  // namespace e2e
