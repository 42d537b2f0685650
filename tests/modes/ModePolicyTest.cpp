// What GasAnimation asks of a mode policy: the two modes provide all of it,
// and a policy that lacks a member, or gives it another type, is told by
// that member's own check.
#include "ArrivalMode.h"
#include "DecayMode.h"
#include "ModePolicy.h"

#include <gtest/gtest.h>

namespace {

// Every member of a policy, each with the type asked for.
struct WholePolicy {
    static const ModeTexts& texts(const DemonstrationTexts& all) { return all.decay; }
    static float initialLastCount(std::size_t) { return 0; }
    static std::uint64_t counted(std::uint64_t n, std::size_t) { return n; }
    static float fit(const TickValues&) { return 0; }
    static bool deviates(float, const TickValues&, std::ostream&) { return false; }
    static std::string script(std::size_t, float, std::uint64_t, std::size_t, float) { return ""; }
    static const std::string& scriptPath() { return decayScriptPath; }
};

struct Empty {};

// The fit given back as a double: not what the counting state keeps.
struct FitOfAnotherType : WholePolicy {
    static double fit(const TickValues&) { return 0; }
};

// A script path given by value: the gnuplot process would keep a copy of a temporary.
struct ScriptPathByValue : WholePolicy {
    static std::string scriptPath() { return decayScriptPath; }
};

TEST(ModePolicy, TheModesAndACompletePolicyProvideEveryMember)
{
    EXPECT_TRUE(modePolicy::check<DecayMode>());
    EXPECT_TRUE(modePolicy::check<ArrivalMode>());
    EXPECT_TRUE(modePolicy::check<WholePolicy>());
}

TEST(ModePolicy, EveryMissingMemberIsFoundByItsOwnCheck)
{
    EXPECT_FALSE(modePolicy::hasTexts<Empty>::value);
    EXPECT_FALSE(modePolicy::hasInitialLastCount<Empty>::value);
    EXPECT_FALSE(modePolicy::hasCounted<Empty>::value);
    EXPECT_FALSE(modePolicy::hasFit<Empty>::value);
    EXPECT_FALSE(modePolicy::hasDeviates<Empty>::value);
    EXPECT_FALSE(modePolicy::hasScript<Empty>::value);
    EXPECT_FALSE(modePolicy::hasScriptPath<Empty>::value);
}

TEST(ModePolicy, AMemberOfAnotherTypeIsFoundToo)
{
    EXPECT_FALSE(modePolicy::hasFit<FitOfAnotherType>::value);
    EXPECT_TRUE(modePolicy::hasScript<FitOfAnotherType>::value);
    EXPECT_FALSE(modePolicy::hasScriptPath<ScriptPathByValue>::value);
}

}  // namespace
