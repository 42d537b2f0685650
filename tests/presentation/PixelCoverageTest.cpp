// The pixels PixelCoverage names for a polygon against the pixels the GL
// driver fills for the same polygon drawn as a triangle fan. The pictures are
// 256 x 256 and the polygons lie between 64 and 256 px: there the view's
// mapping to the window (a scale by a power of two and a shift by one) is
// exact in float, so both sides see the very same corners and must agree in
// every pixel, on every side a pixel centre lies on.
#include "PixelCoverage.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Polygon = std::vector<sf::Vector2f>;

constexpr unsigned pictureSide = 256;
constexpr float cellSide = 32;       // one polygon per cell
constexpr float firstCell = 64;      // where the mapping to the window is exact
constexpr int cellsPerSide = 6;
constexpr int picturesPerCase = 12;

// The convex hull, clockwise on the screen (y down).
Polygon hullOf(Polygon points)
{
    std::sort(points.begin(), points.end(), [](sf::Vector2f a, sf::Vector2f b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    auto turn = [](sf::Vector2f o, sf::Vector2f a, sf::Vector2f b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    Polygon hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

// Polygons that fit in a cell whose top left corner is given.
using PolygonMaker = std::function<Polygon(std::mt19937&, sf::Vector2f)>;

Polygon discPolygon(std::mt19937& engine, sf::Vector2f cell)
{
    std::uniform_real_distribution<float> radius(0.3f, 14), offset(0, 1);
    const float r = radius(engine);
    const sf::Vector2f centre(cell.x + 15 + offset(engine), cell.y + 15 + offset(engine));
    Polygon polygon;
    for (int i = 0; i < 20; ++i) {
        const float angle = static_cast<float>(i) * 2 * 3.141592654f / 20 - 3.141592654f / 2;
        polygon.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return polygon;
}

// Random points on a grid of the given step, hulled: with a step of a whole
// pixel the corners lie on pixel centres and sides run through many of them.
PolygonMaker hullOnGrid(float step, float origin)
{
    return [step, origin](std::mt19937& engine, sf::Vector2f cell) {
        const int steps = static_cast<int>((cellSide - 2) / step);
        std::uniform_int_distribution<int> along(0, steps), count(3, 7);
        Polygon points;
        for (int n = count(engine); n > 0; --n)
            points.push_back({cell.x + origin + static_cast<float>(along(engine)) * step,
                              cell.y + origin + static_cast<float>(along(engine)) * step});
        return hullOf(points);
    };
}

// Long thin triangles, corners anywhere.
Polygon sliver(std::mt19937& engine, sf::Vector2f cell)
{
    std::uniform_real_distribution<float> along(1, cellSide - 1), across(0.01f, 0.8f);
    const sf::Vector2f a(cell.x + along(engine), cell.y + 1);
    const sf::Vector2f b(cell.x + along(engine), cell.y + cellSide - 1);
    const sf::Vector2f c(b.x + across(engine), b.y - across(engine));
    return hullOf({a, b, c});
}

struct CoverageCase {
    const char* name;
    PolygonMaker make;
};

void PrintTo(const CoverageCase& c, std::ostream* out) { *out << c.name; }

class PixelCoverageAgainstDriver : public testing::TestWithParam<CoverageCase> {};

TEST_P(PixelCoverageAgainstDriver, NamesThePixelsTheDriverFills)
{
    sf::RenderTexture texture;
    ASSERT_TRUE(texture.create(pictureSide, pictureSide)) << "no picture to draw on: is DISPLAY set?";
    std::mt19937 engine(11);
    PixelCoverage coverage;
    std::size_t covered = 0;
    for (int picture = 0; picture < picturesPerCase; ++picture) {
        texture.clear(sf::Color::Black);
        std::set<std::pair<int, int>> named;
        for (int i = 0; i < cellsPerSide * cellsPerSide; ++i) {
            const sf::Vector2f cell(firstCell + cellSide * static_cast<float>(i % cellsPerSide),
                                    firstCell + cellSide * static_cast<float>(i / cellsPerSide));
            const Polygon polygon = GetParam().make(engine, cell);
            sf::VertexArray fan(sf::TriangleFan);
            for (sf::Vector2f corner : polygon)
                fan.append(sf::Vertex(corner, sf::Color::White));
            texture.draw(fan);
            std::vector<PixelSpan> spans;
            coverage.addSpansOf(polygon, spans);
            for (const PixelSpan& s : spans)
                for (int x = s.first; x <= s.last; ++x)
                    EXPECT_TRUE(named.insert({x, s.row}).second) << "pixel named twice";
        }
        texture.display();
        const sf::Image image = texture.getTexture().copyToImage();
        for (unsigned y = 0; y < pictureSide; ++y)
            for (unsigned x = 0; x < pictureSide; ++x) {
                const bool filled = image.getPixel(x, y) == sf::Color::White;
                const bool isNamed = named.count({static_cast<int>(x), static_cast<int>(y)}) > 0;
                EXPECT_EQ(filled, isNamed) << "picture " << picture << ", pixel " << x << ", " << y;
            }
        covered += named.size();
    }
    EXPECT_GT(covered, 1000u) << "the polygons must cover pixels";
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, PixelCoverageAgainstDriver,
    testing::Values(CoverageCase{"DiscPolygons", discPolygon},
                    CoverageCase{"CornersOnPixelCentres", hullOnGrid(1, 0.5f)},
                    CoverageCase{"CornersOnPixelCorners", hullOnGrid(1, 0)},
                    CoverageCase{"CornersOnSixteenths", hullOnGrid(1.0f / 16, 0.5f)},
                    CoverageCase{"Slivers", sliver}),
    [](const testing::TestParamInfo<CoverageCase>& info) { return std::string(info.param.name); });

TEST(PixelCoverage, LeavesOutWhatNoPictureShows)
{
    PixelCoverage coverage;
    std::vector<PixelSpan> spans;
    const float nan = std::nanf(""), inf = INFINITY;
    for (const Polygon& unplaceable : {Polygon{{nan, 5}, {9, 5}, {9, 9}},
                                       Polygon{{5, 5}, {inf, 5}, {9, 9}},
                                       Polygon{{1e30f, 5}, {9, 5}, {9, 9}},
                                       Polygon{{5, 5}, {9, 9}, {13, 13}},  // no area
                                       Polygon{{5, 5}, {9, 5}}})
        coverage.addSpansOf(unplaceable, spans);
    EXPECT_TRUE(spans.empty());

    // A square over the top left corner: only its part inside the canvas.
    coverage.addSpansOf({{-10, -10}, {3, -10}, {3, 2}, {-10, 2}}, spans);
    ASSERT_EQ(spans.size(), 2u);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(spans[row].row, row);
        EXPECT_EQ(spans[row].first, 0);
        EXPECT_EQ(spans[row].last, 2);
    }
}

}  // namespace
