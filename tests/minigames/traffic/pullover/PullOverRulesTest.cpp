// The judgement of every choice of the interview, row by row.
#include <gtest/gtest.h>

#include <ostream>

#include "minigames/traffic/pullover/PullOverRules.h"

namespace {

using Levels::PullOver::PullOverFacts;
using Levels::PullOver::PullOverRules;
using Choice = PullOverRules::Choice;
using Outcome = PullOverRules::Outcome;
using Points = PullOverRules::Points;

struct Row {
    const char* name;
    Choice choice;
    PullOverFacts facts;
    Outcome outcome;
    Points points;
    FailNewsTitle cause;
    float delay;
};

// The case's name, not its bytes, in the test listing.
void PrintTo(const Row& c, std::ostream* os) { *os << c.name; }

// The defaults leave the flags off, so a row spells out what matters to it. In the rows drunk
// takes 0, 1 or 2: letting the driver go straight from the interview passes at 0, fails with the
// alcohol cause at 1 and with the drug cause at 2.
PullOverFacts Facts(float drunk, bool runner = false, bool searched = false, bool dangerous = false, bool fined = false) {
    return {drunk, runner, searched, dangerous, fined};
}

class PullOverRulesTable : public ::testing::TestWithParam<Row> {};

TEST_P(PullOverRulesTable, JudgesTheChoice) {
    const Row& row = GetParam();
    const auto verdict = PullOverRules::Judge(row.choice, row.facts);
    EXPECT_EQ(verdict.outcome, row.outcome);
    EXPECT_EQ(verdict.points, row.points);
    if (row.outcome == Outcome::Fail) {
        EXPECT_EQ(verdict.cause, row.cause);
        EXPECT_FLOAT_EQ(verdict.failDelay, row.delay);
    }
}

constexpr auto I = FailNewsTitle::Innocent;
constexpr auto A = FailNewsTitle::Alcohol;
constexpr auto D = FailNewsTitle::Drug;

// The same facts can pass one choice and fail another: drunk at 2 fails LetGoInterview but passes
// LetGoAfterAlcohol, and LetGoAfterSearch too when neither searched nor dangerous is set. Running
// outranks a wrong arrest: ArrestAfterAlcohol at 0 gives Fail, yet Chase once runner is true. The
// lambda makes each row's name part of its test's name, so names must be unique and keep to
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, PullOverRulesTable,
    ::testing::Values(
        Row{"FineSpeeder", Choice::Fine, Facts(0, false, false, false, true), Outcome::FineAccepted, Points::AddHalf, I, 0},
        Row{"FineInnocent", Choice::Fine, Facts(1), Outcome::Fail, Points::Keep, I, 3},
        Row{"LetGoSober", Choice::LetGoInterview, Facts(0), Outcome::Success, Points::AddHalf, I, 0},
        Row{"LetGoDrunk", Choice::LetGoInterview, Facts(1), Outcome::Fail, Points::Keep, A, 2},
        Row{"LetGoDrugged", Choice::LetGoInterview, Facts(2), Outcome::Fail, Points::Keep, D, 2},
        Row{"TestThenLetGoDrunk", Choice::LetGoAfterAlcohol, Facts(1), Outcome::Fail, Points::Keep, A, 2},
        Row{"TestThenLetGoDrugged", Choice::LetGoAfterAlcohol, Facts(2), Outcome::Success, Points::AddHalf, I, 0},
        Row{"TestThenArrestDrunkRunner", Choice::ArrestAfterAlcohol, Facts(1, true), Outcome::Chase, Points::Keep, I, 0},
        Row{"TestThenArrestSoberRunner", Choice::ArrestAfterAlcohol, Facts(0, true), Outcome::Chase, Points::Keep, I, 0},
        Row{"TestThenArrestDrunk", Choice::ArrestAfterAlcohol, Facts(1), Outcome::Success, Points::SetOne, I, 0},
        Row{"TestThenArrestSober", Choice::ArrestAfterAlcohol, Facts(0), Outcome::Fail, Points::Keep, I, 2},
        Row{"SearchThenLetGoCarrier", Choice::LetGoAfterSearch, Facts(0, false, true), Outcome::Fail, Points::Keep, D, 2},
        Row{"SearchThenLetGoDangerFound", Choice::LetGoAfterSearch, Facts(0, false, false, true), Outcome::Fail, Points::Keep, D, 2},
        Row{"SearchThenLetGoClean", Choice::LetGoAfterSearch, Facts(2), Outcome::Success, Points::AddHalf, I, 0},
        Row{"SearchThenArrestCleanRunner", Choice::ArrestAfterSearch, Facts(0, true), Outcome::Chase, Points::Keep, I, 0},
        Row{"SearchThenArrestCarrier", Choice::ArrestAfterSearch, Facts(0, false, true), Outcome::Success, Points::SetOne, I, 0},
        Row{"SearchThenArrestDangerFound", Choice::ArrestAfterSearch, Facts(0, false, false, true), Outcome::Success, Points::SetOne, I, 0},
        Row{"SearchThenArrestClean", Choice::ArrestAfterSearch, Facts(1), Outcome::Fail, Points::Keep, I, 2}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// 59 and 60 sit on either side of the limit, so moving it by one breaks a check; 80 shows that
// higher speeds still earn.
TEST(PullOverRules, AStopEarnsFromSixtyOn) {
    EXPECT_FALSE(PullOverRules::StopEarns(59));
    EXPECT_TRUE(PullOverRules::StopEarns(60));
    EXPECT_TRUE(PullOverRules::StopEarns(80));
}

}  // namespace
