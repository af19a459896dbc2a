#include "sdk/rateme/LocalRateMeService.h"

namespace sdk::rateme {

namespace {
constexpr const char* kAnswers = "answer with rate now, rate later or rate never";
}

int32_t LocalRateMeService::Counter(int32_t counterId) const {
    const auto it = counters_.find(counterId);
    return it == counters_.end() ? 0 : it->second;
}

void LocalRateMeService::Present(const std::string& line) const {
    if (presenter_) presenter_("rate-me: " + line);
}

std::string LocalRateMeService::ShownDialog() const {
    return "\"" + (display_ ? display_(dialogText_) : dialogText_) + "\"";
}

void LocalRateMeService::ShowRateBox(int32_t counterId, bool ignoreGlobalCounter, bool forceCustomPopup) {
    calls_.push_back("Show " + std::to_string(counterId) + " ignoreGlobal=" + (ignoreGlobalCounter ? "1" : "0") +
                     " forceCustom=" + (forceCustomPopup ? "1" : "0"));
    // One dialog at a time, and none after the player has answered for good.
    if (onScreen_ || done_) return;
    onScreen_ = counterId;
    ++shown_;
    Present("dialog on screen: " + ShownDialog() + "; " + kAnswers);
}

bool LocalRateMeService::AnswerDialog(Answer answer) {
    if (!onScreen_) return false;
    onScreen_.reset();
    switch (answer) {
        case Answer::RateNow:
            done_ = true;
            Present("rated; the store page opens");
            break;
        case Answer::Later: Present("the player will rate later"); break;
        case Answer::Never:
            done_ = true;
            Present("the player never wants to be asked");
            break;
    }
    return true;
}

std::vector<std::string> LocalRateMeService::Presentation() const {
    if (!onScreen_) return {};
    return {"rate-me on screen: " + ShownDialog() + "; " + kAnswers};
}

void LocalRateMeService::TriggerCounter(int32_t counterId) {
    calls_.push_back("Trigger " + std::to_string(counterId));
    ++counters_[counterId];
}

void LocalRateMeService::IncrementCounter(int32_t counterId, bool force) {
    calls_.push_back("Increment " + std::to_string(counterId) + " force=" + (force ? "1" : "0"));
    ++counters_[counterId];
}

void LocalRateMeService::DecrementCounter(int32_t counterId) {
    calls_.push_back("Decrement " + std::to_string(counterId));
    --counters_[counterId];
}

}  // namespace sdk::rateme
