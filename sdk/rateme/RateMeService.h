#pragma once
// The platform's rate-me and feedback popup as the game sees it: show the popup for one of the
// service's counters, and move those counters. How the popup looks, how the counters decide and
// where the player is sent are the service's business.
#include <cstdint>
#include <memory>
#include <string>

namespace sdk::rateme {

class RateMeService {
public:
    virtual ~RateMeService();
    // The installed service; a LocalRateMeService until one is set.
    static RateMeService& Instance();
    // Null restores a fresh default.
    static void SetInstance(std::shared_ptr<RateMeService> service);

    // The question the popup asks, in the player's language (the service has no texts of its own
    // for the game's languages).
    virtual void SetDialogText(const std::string& text) = 0;
    virtual void ShowRateBox(int32_t counterId, bool ignoreGlobalCounter, bool forceCustomPopup) = 0;
    virtual void TriggerCounter(int32_t counterId) = 0;
    virtual void IncrementCounter(int32_t counterId, bool force) = 0;
    virtual void DecrementCounter(int32_t counterId) = 0;
};

}  // namespace sdk::rateme
