#pragma once
// How a full-screen ad on screen ends: watched to the end (a rewarded video then grants its reward),
// closed by the player before the end, or it failed to display.
#include <cstdint>
#include <string_view>

namespace sdk::mediation {

enum class ShowOutcome : int32_t { Watched = 0, ClosedEarly = 1, DisplayFailed = 2 };

constexpr std::string_view ShowOutcomeWord(ShowOutcome outcome) {
    switch (outcome) {
        case ShowOutcome::Watched: return "watched to the end";
        case ShowOutcome::ClosedEarly: return "closed early";
        case ShowOutcome::DisplayFailed: return "failed to display";
    }
    return "";
}

}  // namespace sdk::mediation
