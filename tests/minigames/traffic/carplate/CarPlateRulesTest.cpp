// The car-plate decisions' worth and the level's share, from the decision table.
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <vector>

#include "minigames/traffic/carplate/CarPlateRules.h"

namespace {

using CarPlateCheck::CarPlateRules::Decision;
using CarPlateCheck::CarPlateRules::Judge;
using CarPlateCheck::CarPlateRules::SuccessShare;

// Whole levels of car-plate decisions are run through Judge and then SuccessShare. An Encounter
// pairs one decision with the offender flag, and a LevelCase strings several of them together with
// the sum and the share they must give. The parameterised test judges the encounters in turn, adds
// up their amounts and hands the sum to SuccessShare at the end.
struct Encounter {
    Decision decision;
    bool offender;
};

struct LevelCase {
    const char* name;
    std::vector<Encounter> encounters;
    float total;
    float share;
};

// The case's name, not its bytes, in the test listing.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class CarPlateScoring : public ::testing::TestWithParam<LevelCase> {};

TEST_P(CarPlateScoring, ALevelsDecisionsAddUpToTheSharedScore) {
    const LevelCase& c = GetParam();
    float total = 0.0f;
    for (const Encounter& e : c.encounters) {
        const auto score = Judge(e.decision, e.offender);
        // Right is +0.45 and positive, wrong -0.15 and negative, whatever the decision.
        const bool right = (e.decision == Decision::ChaseLetGo || e.decision == Decision::TalkLetGo) != e.offender;
        EXPECT_FLOAT_EQ(score.amount, right ? 0.45f : -0.15f);
        EXPECT_EQ(score.feedback, right ? RadioFeedback::Positive : RadioFeedback::Negative);
        total += score.amount;
    }
    // The sum is built from floats that are already rounded, so it is compared with a small
    // tolerance instead of exactly.
    EXPECT_NEAR(total, c.total, 1e-5f);
    EXPECT_NEAR(SuccessShare(total), c.share, 1e-5f);
}

// The rows also pin the limits of SuccessShare: 1.35 comes back as 1.0 and -0.45 as 0.0, while
// 0.75 and 0.9 pass through unchanged. TwoRightOneWrong, for example, sums to 0.45 + 0.45 - 0.15 =
// 0.75.
INSTANTIATE_TEST_SUITE_P(
    Table, CarPlateScoring,
    ::testing::Values(
        LevelCase{"AllRight", {{Decision::ChaseLetGo, false}, {Decision::Fine, true}, {Decision::Arrest, true}}, 1.35f, 1.0f},
        LevelCase{"TwoRightOneWrong", {{Decision::TalkLetGo, false}, {Decision::Fine, true}, {Decision::TalkLetGo, true}}, 0.75f, 0.75f},
        LevelCase{"AllWrong", {{Decision::Fine, false}, {Decision::ChaseLetGo, true}, {Decision::TalkLetGo, true}}, -0.45f, 0.0f},
        LevelCase{"FiningOrArrestingAnInnocentIsWrong", {{Decision::Fine, false}, {Decision::Arrest, false}}, -0.3f, 0.0f},
        LevelCase{"FiningOrArrestingAnOffenderIsRight", {{Decision::Fine, true}, {Decision::Arrest, true}}, 0.9f, 0.9f}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return info.param.name; });

}  // namespace
