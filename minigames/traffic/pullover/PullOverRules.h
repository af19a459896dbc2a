#pragma once
// The pull-over's judgement of a choice: what the stopped driver and car make of it. The manager
// applies the verdict; the content test walks it to prove every outcome is reachable.
#include <cstdint>
#include <string>

#include "flow/result/FailNewsTitle.h"

namespace Levels::PullOver {

struct PullOverFacts {
    float drunkness = 0.0f;
    bool isRuner = false;
    bool shouldSearched = false;
    bool foundDangerousItem = false;
    bool shouldBeFined = false;
};

class PullOverRules {
public:
    enum class Choice : int32_t { Fine, LetGoInterview, LetGoAfterAlcohol, ArrestAfterAlcohol, LetGoAfterSearch, ArrestAfterSearch };
    enum class Outcome : int32_t { FineAccepted, Success, Fail, Chase };
    enum class Points : int32_t { Keep, AddHalf, SetOne };

    struct Verdict {
        Outcome outcome = Outcome::Success;
        Points points = Points::Keep;
        FailNewsTitle cause = FailNewsTitle::Innocent;
        float failDelay = 0.0f;
    };

    // Stopping a car of 60 or more earns half a point.
    static bool StopEarns(int32_t speed) { return speed >= 60; }
    static Verdict Judge(Choice choice, const PullOverFacts& facts);
    // "Fine", "Alcohol", ... for logs and tests.
    static std::string ChoiceName(Choice choice);
};

}  // namespace Levels::PullOver
