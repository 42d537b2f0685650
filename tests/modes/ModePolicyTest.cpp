// What GasAnimation asks of a mode policy: the two modes provide all of it,
// and a policy that lacks a member, or gives it another type, is told by
// that member's own check. Every check is made by the compiler: this file
// compiling is the test.
#include "AtomDecayAnimation.h"
#include "ModePolicy.h"
#include "PoissonAnimation.h"

namespace {

// Every member of a policy, each with the type asked for.
struct WholePolicy {
    static constexpr int number = 1;
    static float initialLastCount(std::size_t) { return 0; }
    static std::uint64_t counted(std::uint64_t n, std::size_t) { return n; }
    static float fit(const TickValues&) { return 0; }
    static float standardError(const TickValues&) { return 0; }
    static bool deviates(float, const TickValues&, std::ostream&) { return false; }
    static std::string script(const PlotPicture&, const std::string&, std::size_t, float,
                              std::uint64_t, std::size_t, float)
    {
        return "";
    }
};

struct Empty {};

// The fit given back as a double: not what the counting state keeps.
struct FitOfAnotherType : WholePolicy {
    static double fit(const TickValues&) { return 0; }
};

// A number that can change: the table's row would not be fixed.
struct NumberThatVaries : WholePolicy {
    static int number;
};

// The modes and a complete policy provide every member.
static_assert(modePolicy::check<DecayDemonstration>());
static_assert(modePolicy::check<ArrivalDemonstration>());
static_assert(modePolicy::check<WholePolicy>());

// Every missing member is found by its own check.
static_assert(!modePolicy::hasNumber<Empty>::value);
static_assert(!modePolicy::hasInitialLastCount<Empty>::value);
static_assert(!modePolicy::hasCounted<Empty>::value);
static_assert(!modePolicy::hasFit<Empty>::value);
static_assert(!modePolicy::hasStandardError<Empty>::value);
static_assert(!modePolicy::hasDeviates<Empty>::value);
static_assert(!modePolicy::hasScript<Empty>::value);

// A member of another type is found too, and only that member.
static_assert(!modePolicy::hasFit<FitOfAnotherType>::value);
static_assert(modePolicy::hasScript<FitOfAnotherType>::value);
static_assert(!modePolicy::hasNumber<NumberThatVaries>::value);
static_assert(modePolicy::hasFit<NumberThatVaries>::value);

}  // namespace
