// The fewest discs the decay and the arrivals fit and test, and what their
// windows say with fewer: the deviation band, N / 20 or N / 50 discs, must
// hold one whole disc.
#include "LeastCount.h"

#include "ArrivalMode.h"
#include "DecayMode.h"
#include "TickValues.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LeastCase {
    const char* name;
    bool decay;  // else the arrivals
    std::size_t count;
    // In place of the caption, "" where the count is judged.
    const char* russian;
    const char* english;
};

void PrintTo(const LeastCase& c, std::ostream* out) { *out << c.name; }

class TooFewDiscs : public testing::TestWithParam<LeastCase> {};

template <class Mode>
void expectSaid(const LeastCase& c)
{
    const bool tooFew = *c.russian != '\0';
    EXPECT_EQ(tooFewToJudge<Mode>(c.count), tooFew);
    if (tooFew) {
        EXPECT_EQ(tooFewDiscsText<Mode>(Language::Russian), c.russian);
        EXPECT_EQ(tooFewDiscsText<Mode>(Language::English), c.english);
    }
}

TEST_P(TooFewDiscs, AreSaidInBothLanguagesBelowTheLeastCount)
{
    const LeastCase& c = GetParam();
    if (c.decay)
        expectSaid<DecayMode>(c);
    else
        expectSaid<ArrivalMode>(c);
}

const char* const decayRussian = "Мало частиц, чтобы измерить\nпостоянную распада: нужно от 20";
const char* const decayEnglish = "Too few discs to measure\nthe decay constant: need 20";
const char* const arrivalRussian = "Мало частиц, чтобы измерить\nскорость прихода: нужно от 50";
const char* const arrivalEnglish = "Too few discs to measure\nthe arrival rate: need 50";

INSTANTIATE_TEST_SUITE_P(
    Counts, TooFewDiscs,
    testing::Values(LeastCase{"DecayNoDisc", true, 0, decayRussian, decayEnglish},
                    LeastCase{"DecayOneDisc", true, 1, decayRussian, decayEnglish},
                    LeastCase{"DecayBandBelowADisc", true, 19, decayRussian, decayEnglish},
                    LeastCase{"DecayBandOfOneDisc", true, 20, "", ""},
                    LeastCase{"DecayDefault", true, 1000, "", ""},
                    LeastCase{"ArrivalsOneDisc", false, 1, arrivalRussian, arrivalEnglish},
                    LeastCase{"ArrivalsBandBelowADisc", false, 49, arrivalRussian, arrivalEnglish},
                    LeastCase{"ArrivalsBandOfOneDisc", false, 50, "", ""}),
    [](const testing::TestParamInfo<LeastCase>& info) { return std::string(info.param.name); });

// A fit at which no disc had passed measures nothing; any other fit, or none
// yet, is the window's to show.
TEST(NothingPassed, IsAFitOfZeroAndSaidInBothLanguages)
{
    EXPECT_TRUE(nothingPassedBeforeTheFit(0.0f)) << "the arrivals: k = 0 / t";
    EXPECT_TRUE(nothingPassedBeforeTheFit(-0.0f)) << "the decay: -ln(N / N) / t";
    EXPECT_FALSE(nothingPassedBeforeTheFit(0.0046f));
    EXPECT_FALSE(nothingPassedBeforeTheFit(notFitted));
    EXPECT_EQ(nothingPassedText(Language::Russian),
              "За 5 с ни одна частица не прошла\nв отверстие: оценивать нечего");
    EXPECT_EQ(nothingPassedText(Language::English), "No disc passed the hole in 5 s:\nnothing to fit");
}

}  // namespace
