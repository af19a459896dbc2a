#include "sdk/rateme/LocalRateMeService.h"

#include "engine/log/Log.h"

namespace sdk::rateme {

int32_t LocalRateMeService::Counter(int32_t counterId) const {
    const auto it = counters_.find(counterId);
    return it == counters_.end() ? 0 : it->second;
}

void LocalRateMeService::ShowRateBox(int32_t counterId, bool ignoreGlobalCounter, bool forceCustomPopup) {
    calls_.push_back("Show " + std::to_string(counterId) + " ignoreGlobal=" + (ignoreGlobalCounter ? "1" : "0") +
                     " forceCustom=" + (forceCustomPopup ? "1" : "0"));
    ++shown_;
    engine::Debug::Log("[RateMe] rate-me popup shown for counter " + std::to_string(counterId));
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
