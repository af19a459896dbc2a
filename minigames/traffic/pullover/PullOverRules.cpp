/*
 * Maps a player's choice and the facts about the driver to a verdict: outcome, points, news cause
 * and fail delay. Judge keeps no state and changes nothing, so the same input gives the same
 * verdict and the caller has to apply it. The small helpers above it build the common verdicts.
 */
#include "minigames/traffic/pullover/PullOverRules.h"

namespace Levels::PullOver {

namespace {
using Verdict = PullOverRules::Verdict;
using Outcome = PullOverRules::Outcome;
using Points = PullOverRules::Points;

Verdict Fail(FailNewsTitle cause, float delay) { return {Outcome::Fail, Points::Keep, cause, delay}; }
// The cause has no bearing on a success; it is filled in only because the verdict has the field.
Verdict Win(Points points) { return {Outcome::Success, points, FailNewsTitle::Innocent, 0.0f}; }
Verdict Flight() { return {Outcome::Chase, Points::Keep, FailNewsTitle::Innocent, 0.0f}; }
}  // namespace

Verdict PullOverRules::Judge(Choice choice, const PullOverFacts& f) {
    // Either fact is enough: an arrest after a search can hold even if no dangerous item was
    // found.
    const bool carries = f.shouldSearched || f.foundDangerousItem;
    switch (choice) {
        case Choice::Fine:
            if (f.shouldBeFined) return {Outcome::FineAccepted, Points::AddHalf, FailNewsTitle::Innocent, 0.0f};
            return Fail(FailNewsTitle::Innocent, 3.0f);
        case Choice::LetGoInterview:
            // Exact values are compared: 0 passes, 1 fails as alcohol, and anything else, such as
            // 0.5, fails as a drug case.
            if (f.drunkness == 0.0f) return Win(Points::AddHalf);
            if (f.drunkness == 1.0f) return Fail(FailNewsTitle::Alcohol, 2.0f);
            return Fail(FailNewsTitle::Drug, 2.0f);
        case Choice::LetGoAfterAlcohol:
            // Only 1 fails here, so a driver with 2 passes after the test but would fail if let go
            // from the interview.
            if (f.drunkness == 1.0f) return Fail(FailNewsTitle::Alcohol, 2.0f);
            return Win(Points::AddHalf);
        case Choice::ArrestAfterAlcohol:
            // A runner flees before anything else is weighed.
            if (f.isRuner) return Flight();
            if (f.drunkness == 1.0f) return Win(Points::SetOne);
            return Fail(FailNewsTitle::Innocent, 2.0f);
        case Choice::LetGoAfterSearch:
            if (carries) return Fail(FailNewsTitle::Drug, 2.0f);
            return Win(Points::AddHalf);
        case Choice::ArrestAfterSearch:
            if (f.isRuner) return Flight();
            // An arrest that holds sets the points to one, where a correct release adds half.
            if (carries) return Win(Points::SetOne);
            return Fail(FailNewsTitle::Innocent, 2.0f);
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return Fail(FailNewsTitle::Innocent, 2.0f);
}

std::string PullOverRules::ChoiceName(Choice choice) {
    switch (choice) {
        case Choice::Fine: return "fine";
        case Choice::LetGoInterview: return "let go";
        case Choice::LetGoAfterAlcohol: return "alcohol test, let go";
        case Choice::ArrestAfterAlcohol: return "alcohol test, arrest";
        case Choice::LetGoAfterSearch: return "search, let go";
        case Choice::ArrestAfterSearch: return "search, arrest";
    }
    return "?";
}

}  // namespace Levels::PullOver
