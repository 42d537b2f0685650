// What the telegraph's window says under its plot: which half is +1, and
// when the tracked disc cannot cross the partition (no hole, or one no wider
// than the disc).
#include "TelegraphNotes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct PassageCase {
    const char* name;
    float holeFraction;
    float radius;
    Passage passage;
    const char* russian;  // the note under the sides', "" where the hole is open
    const char* english;
};

void PrintTo(const PassageCase& c, std::ostream* out) { *out << c.name; }

class TelegraphPassage : public testing::TestWithParam<PassageCase> {};

// A screen 1000 px high: the box's lengths are fractions of 1000 px, so
// that a hole of 0.05 is 50 px, the width of a disc of radius 25, exactly.
TEST_P(TelegraphPassage, SaysWhyTheSignalStays)
{
    const PassageCase& c = GetParam();
    std::mt19937 engine(1);
    const TelegraphBox box(1920, 1000, c.holeFraction, engine);
    const Passage passage = telegraphPassage(box, c.radius);
    EXPECT_EQ(passage, c.passage);
    EXPECT_EQ(telegraphPassageNote(passage, Language::Russian), c.russian);
    EXPECT_EQ(telegraphPassageNote(passage, Language::English), c.english);
}

const char* const closedRussian = "Перегородка закрыта: частица не перейдет на другую сторону";
const char* const closedEnglish = "The partition is closed: the disc cannot cross it";
const char* const narrowRussian = "Отверстие уже частицы: она не перейдет на другую сторону";
const char* const narrowEnglish = "The hole is narrower than the disc: it cannot cross";

INSTANTIATE_TEST_SUITE_P(
    Holes, TelegraphPassage,
    testing::Values(
        PassageCase{"NoHole", 0.0f, 25, Passage::Closed, closedRussian, closedEnglish},
        PassageCase{"NarrowerThanTheDisc", 0.04f, 25, Passage::NarrowerThanDisc, narrowRussian,
                    narrowEnglish},
        PassageCase{"AsWideAsTheDisc", 0.05f, 25, Passage::NarrowerThanDisc, narrowRussian,
                    narrowEnglish},
        PassageCase{"WiderThanTheDisc", 0.051f, 25, Passage::Open, "", ""},
        PassageCase{"SmallestDiscThroughTheSameHole", 0.04f, 15, Passage::Open, "", ""},
        PassageCase{"WidestHole", 0.6f, 30, Passage::Open, "", ""}),
    [](const testing::TestParamInfo<PassageCase>& info) { return std::string(info.param.name); });

TEST(TelegraphSides, SayWhichHalfIsPlusOne)
{
    EXPECT_EQ(telegraphSidesNote(Language::Russian), "+1: левая половина, −1: правая половина");
    EXPECT_EQ(telegraphSidesNote(Language::English), "+1: left half, −1: right half");
}

}  // namespace
