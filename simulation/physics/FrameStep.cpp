#include "FrameStep.h"

#include "ContactGrid.h"
#include "ShapesIntersect.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Distance of a point from the line through the middle of a face, along the
// face's normal.
float distanceFromMiddleLine(sf::Vector2f point, const Wall& wall)
{
    const sf::Vector2f size = wall.shape.getSize();
    const sf::Vector2f middle = wall.shape.getTransform().transformPoint(size / 2.0f);
    const sf::Vector2f d = point - middle;
    return std::fabs(d.x * wall.normal.x + d.y * wall.normal.y);
}

void takeCentres(const std::vector<Particle>& particles, std::vector<sf::Vector2f>& centres)
{
    centres.clear();
    for (const Particle& p : particles)
        centres.push_back(p.centre());
}

// The largest sum of two radii among the discs.
float touchDistance(const std::vector<Particle>& particles)
{
    float largest = 0;
    for (const Particle& p : particles)
        largest = std::max(largest, std::fabs(p.radius()));
    return 2 * largest;
}

// Each face as the overlap test sees it, and the box around it.
struct FaceQuads {
    std::vector<TestQuad> quads;
    std::vector<AxisBox> boxes;

    explicit FaceQuads(const std::vector<Wall>& walls)
    {
        for (const Wall& w : walls) {
            quads.push_back(testQuad(w.shape));
            boxes.push_back(axisBox(quads.back()));
        }
    }
};

// The wall response of every face to one disc, in list order. Whether the
// disc touches a face is the overlap test on quads taken once per pass; for
// an unturned disc its own two axes are the x and y axes, on which the test
// is the comparison of the two boxes.
void reflectFromFaces(Particle& p, const std::vector<Wall>& walls, const FaceQuads& faces,
                      const int* twinFace)
{
    const TestQuad disc = testQuad(p.shape);
    const AxisBox discBox = axisBox(disc);
    const auto touchesFace = [&](std::size_t w) {
        if (!discBox.testsOnXAndY)
            return quadsIntersect(disc, faces.quads[w]);
        return !boxesApart(discBox, faces.boxes[w]) && !separatedOnAxesOf(faces.quads[w], disc);
    };
    for (std::size_t w = 0; w < walls.size(); ++w) {
        if (!touchesFace(w))
            continue;
        const int twin = twinFace ? twinFace[w] : -1;
        if (twin >= 0) {
            const auto other = static_cast<std::size_t>(twin);
            if (touchesFace(other) && reflectingFace(p, walls, w, other) != w)
                continue;
        }
        reflectFromWall(p, walls[w]);
    }
}

// Whether the disc would pass face w's back edge while that face holds it.
bool passes(const Particle& p, const std::vector<Wall>& walls, const std::vector<FaceBack>& backs,
            const int* twinFace, std::size_t w)
{
    if (!wouldPassBehind(p, backs[w]))
        return false;
    const int twin = twinFace ? twinFace[w] : -1;
    return twin < 0 || reflectingFace(p, walls, w, static_cast<std::size_t>(twin)) == w;
}

bool passesNone(const Particle& p, const std::vector<Wall>& walls,
                const std::vector<FaceBack>& backs, const int* twinFace)
{
    for (std::size_t w = 0; w < walls.size(); ++w)
        if (passes(p, walls, backs, twinFace, w))
            return false;
    return true;
}

}  // namespace

std::size_t reflectingFace(const Particle& p, const std::vector<Wall>& walls, std::size_t i,
                           std::size_t j)
{
    const float di = distanceFromMiddleLine(p.centre(), walls[i]);
    const float dj = distanceFromMiddleLine(p.centre(), walls[j]);
    if (di != dj)
        return di < dj ? i : j;
    return i < j ? i : j;
}

// Only discs that the contact grid finds near each other can touch; the
// other pairs would do nothing in `collide`, and positions do not change in
// this pass. Taking the near pairs in lexicographic order therefore gives the
// same velocities, to the bit, as taking every pair. The grid and its lists
// live on from frame to frame, so that a frame step does not allocate.
std::size_t collidePairs(std::vector<Particle>& particles)
{
    std::size_t turned = 0;
    thread_local std::vector<sf::Vector2f> centres;
    thread_local ContactGrid grid;
    thread_local std::vector<std::size_t> near;
    takeCentres(particles, centres);
    grid.rebuild(centres, touchDistance(particles));
    for (std::size_t i = 0; i < particles.size(); ++i) {
        grid.laterNeighbours(i, near);
        for (std::size_t j : near)
            turned += particles[i].collide(particles[j]) ? 1 : 0;
    }
    return turned;
}

// A disc's velocity in this pass depends only on the faces it touches, and
// whether it touches a face only on positions, so taking the discs one by one
// (each against the faces in list order) gives what the face-by-face order
// gives.
void reflectFromWalls(std::vector<Particle>& particles, const std::vector<Wall>& walls,
                      const int* twinFace)
{
    const FaceQuads faces(walls);
    for (Particle& p : particles)
        reflectFromFaces(p, walls, faces, twinFace);
}

std::size_t keepFromPassingFaces(Particle& p, const std::vector<Wall>& walls,
                                 const std::vector<FaceBack>& backs, const int* twinFace)
{
    std::size_t mirrored = 0;
    for (std::size_t round = 0; round < walls.size(); ++round) {
        bool passedOne = false;
        for (std::size_t w = 0; w < walls.size(); ++w) {
            if (!passes(p, walls, backs, twinFace, w))
                continue;
            reflectFromWall(p, walls[w]);
            ++mirrored;
            passedOne = true;
        }
        if (!passedOne)
            return mirrored;
    }
    // Mirrorings between two faces that face each other closer than the
    // step never end: the disc goes back, or across, whichever passes none.
    const sf::Vector2f v = p.velocity;
    for (const sf::Vector2f way : {-v, sf::Vector2f(-v.y, v.x), sf::Vector2f(v.y, -v.x)}) {
        p.velocity = way;
        if (passesNone(p, walls, backs, twinFace))
            return mirrored + 1;
    }
    p.velocity = -v;
    return mirrored + 1;
}

std::size_t keepFromPassingFaces(std::vector<Particle>& particles, const std::vector<Wall>& walls,
                                 const std::vector<FaceBack>& backs, const int* twinFace)
{
    std::size_t mirrored = 0;
    for (Particle& p : particles)
        mirrored += keepFromPassingFaces(p, walls, backs, twinFace);
    return mirrored;
}

std::size_t reflectFromVessel(std::vector<Particle>& particles, const Vessel& vessel)
{
    reflectFromWalls(particles, vessel.walls, vessel.twinFace.data());
    return keepFromPassingFaces(particles, vessel.walls, vessel.faceBacks, vessel.twinFace.data());
}

void moveAll(std::vector<Particle>& particles)
{
    for (Particle& p : particles)
        p.move();
}

StepCounts stepGas(std::vector<Particle>& particles, const Vessel& vessel)
{
    StepCounts counts;
    counts.pairsTurned = collidePairs(particles);
    counts.facesHeld = reflectFromVessel(particles, vessel);
    moveAll(particles);
    return counts;
}
