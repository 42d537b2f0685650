// Drawing discs in one batch against drawing each sf::CircleShape: the two
// pictures, rendered off screen on the (virtual) display, must be the same
// but for the rounding of points lying on a rim (see expectSamePicture).
#include "DiscBatch.h"

#include "FrameStep.h"
#include "GasScenario.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

const sf::Color background(220, 220, 220, 255);

sf::Image picture(const std::vector<sf::CircleShape>& discs, bool batched)
{
    sf::RenderTexture texture;
    if (!texture.create(GasScenario::screenWidth, GasScenario::screenHeight)) {
        ADD_FAILURE() << "no picture to draw on: is DISPLAY set?";
        return {};
    }
    texture.clear(background);
    if (batched) {
        DiscBatch batch;
        for (const sf::CircleShape& d : discs)
            batch.add(d);
        batch.draw(texture);
    } else {
        for (const sf::CircleShape& d : discs)
            texture.draw(d);
    }
    texture.display();
    return texture.getTexture().copyToImage();
}

std::vector<sf::Vector2u> differingPixels(const sf::Image& a, const sf::Image& b)
{
    std::vector<sf::Vector2u> differing;
    const sf::Vector2u size = a.getSize();
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x)
            if (a.getPixel(x, y) != b.getPixel(x, y))
                differing.push_back({x, y});
    return differing;
}

double distanceToSegment(sf::Vector2f p, sf::Vector2f a, sf::Vector2f b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double px = p.x - a.x, py = p.y - a.y;
    const double along = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - along * dx, py - along * dy);
}

// How far the pixel's centre is from the nearest rim (polygon side) of any disc.
double distanceToNearestRim(sf::Vector2u pixel, const std::vector<sf::CircleShape>& discs)
{
    const sf::Vector2f centre(static_cast<float>(pixel.x) + 0.5f,
                              static_cast<float>(pixel.y) + 0.5f);
    double nearest = 1e9;
    for (const sf::CircleShape& d : discs) {
        const std::size_t n = d.getPointCount();
        for (std::size_t i = 0; i < n; ++i) {
            const sf::Vector2f a = d.getTransform().transformPoint(d.getPoint(i));
            const sf::Vector2f b = d.getTransform().transformPoint(d.getPoint((i + 1) % n));
            nearest = std::min(nearest, distanceToSegment(centre, a, b));
        }
    }
    return nearest;
}

std::size_t paintedPixels(const sf::Image& image)
{
    std::size_t painted = 0;
    const sf::Vector2u size = image.getSize();
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x)
            painted += image.getPixel(x, y) != background ? 1 : 0;
    return painted;
}

// A lone sf::CircleShape is drawn with its transform in the GL model-view
// matrix, and the GL driver multiplies projection and model-view into one
// matrix before it meets the disc's own points; the batch places the points
// itself, in window pixels, and snaps them to 1/256 px as the rasteriser
// would (PixelCoverage, checked against the driver exactly where both see the
// same points). The two roundings may differ in the last bit
// of a window coordinate (about 1e-4 px), and the rasteriser's 1/256 px
// snapping can turn that into one step. So a pixel may differ only when its
// centre lies within 1/256 px of a disc's rim, and such pixels are rare.
const double subpixelStep = 1.0 / 256;

void expectSamePicture(const std::vector<sf::CircleShape>& discs)
{
    const sf::Image each = picture(discs, false);
    const sf::Image batched = picture(discs, true);
    ASSERT_EQ(each.getSize(), batched.getSize());
    const std::vector<sf::Vector2u> differing = differingPixels(each, batched);
    for (sf::Vector2u pixel : differing) {
        const double distance = distanceToNearestRim(pixel, discs);
        EXPECT_LT(distance, subpixelStep)
            << "pixel " << pixel.x << ", " << pixel.y << " differs away from every rim";
    }
    EXPECT_LE(differing.size(), discs.size() / 100) << "rounding flips are rare";
    EXPECT_GT(paintedPixels(each), 1000u) << "the discs must be in the picture";
}

std::vector<sf::CircleShape> shapesOf(const std::vector<Particle>& particles)
{
    std::vector<sf::CircleShape> shapes;
    for (const Particle& p : particles)
        shapes.push_back(p.shape);
    return shapes;
}

struct GasCase {
    const char* name;
    GasScenario::Parameters gas;
    int frames;
};

void PrintTo(const GasCase& c, std::ostream* out) { *out << c.name; }

class DiscBatchGas : public testing::TestWithParam<GasCase> {};

TEST_P(DiscBatchGas, DrawsThePictureOfEachDisc)
{
    GasScenario gas(GetParam().gas, 21);
    for (int frame = 0; frame < GetParam().frames; ++frame)
        stepGas(gas.particles, gas.vessel);
    expectSamePicture(shapesOf(gas.particles));
}

INSTANTIATE_TEST_SUITE_P(
    Gases, DiscBatchGas,
    testing::Values(GasCase{"DecayDefaultsAtStart", {1000, 3, 5, 0.233333f, 0.04998f}, 0},
                    GasCase{"DecayDefaultsLater", {1000, 3, 5, 0.233333f, 0.04998f}, 600},
                    GasCase{"ArrivalDefaultsLater", {1000, 6, 5, 0.5f, 0.04998f}, 300},
                    GasCase{"TenThousandSmallDiscs", {10000, 1, 5, 0.5f, 0.04998f}, 30}),
    [](const testing::TestParamInfo<GasCase>& info) { return std::string(info.param.name); });

TEST(DiscBatch, TranslucentOverlappingDiscsOfSeveralSizesAndColours)
{
    // With blending the order shows wherever discs overlap.
    std::mt19937 engine(5);
    std::uniform_real_distribution<float> place(50, 400), radius(0.5f, 25);
    std::uniform_int_distribution<int> channel(0, 255);
    std::vector<sf::CircleShape> discs;
    for (int i = 0; i < 300; ++i) {
        const float r = i % 3 == 0 ? 4.0f : radius(engine);
        sf::CircleShape d(r, 20);
        d.setOrigin(r, r);
        d.setPosition(place(engine), place(engine));
        d.setFillColor(sf::Color(static_cast<sf::Uint8>(channel(engine)),
                                 static_cast<sf::Uint8>(channel(engine)),
                                 static_cast<sf::Uint8>(channel(engine)), 120));
        discs.push_back(d);
    }
    expectSamePicture(discs);
}

TEST(DiscBatch, ASmallDiscIsAFewRectangles)
{
    // What makes the batch cheap for the GL driver: one rectangle per row of
    // pixels, where the disc's fan has twenty triangles.
    DiscBatch batch;
    sf::CircleShape small(1, 20), larger(3, 20);
    small.setPosition(100.3f, 100.7f);
    larger.setPosition(200.6f, 100.2f);
    batch.add(small);
    EXPECT_GE(batch.rectangleCount(), 1u);
    EXPECT_LE(batch.rectangleCount(), 2u);
    batch.add(larger);
    EXPECT_LE(batch.rectangleCount(), 2u + 6u);
    batch.clear();
    EXPECT_EQ(batch.rectangleCount(), 0u);
}

}  // namespace
