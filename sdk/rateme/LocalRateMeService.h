#pragma once
// The rate-me popup, run locally. Every call of the game is recorded in order, one text per call
// ("Show 7 ignoreGlobal=1 forceCustom=0", "Trigger 7", "Increment 7 force=0", "Decrement 7"); each
// counter is a plain count that triggers, increments and decrements move. A shown popup is logged
// so that the host's player sees it; nothing leaves the machine.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sdk/rateme/RateMeService.h"

namespace sdk::rateme {

class LocalRateMeService : public RateMeService {
public:
    const std::vector<std::string>& Calls() const { return calls_; }
    // The popups shown so far.
    int32_t ShownCount() const { return shown_; }
    // A counter's count; 0 for one never touched.
    int32_t Counter(int32_t counterId) const;

    void ShowRateBox(int32_t counterId, bool ignoreGlobalCounter, bool forceCustomPopup) override;
    void TriggerCounter(int32_t counterId) override;
    void IncrementCounter(int32_t counterId, bool force) override;
    void DecrementCounter(int32_t counterId) override;

private:
    std::vector<std::string> calls_;
    std::map<int32_t, int32_t> counters_;
    int32_t shown_ = 0;
};

}  // namespace sdk::rateme
