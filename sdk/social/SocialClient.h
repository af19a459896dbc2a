#pragma once
// The social-network vendor as the game sees it: initialise (answered later, with a callback for
// when the vendor's own interface hides and shows the game again), activate the app, the
// advertiser-tracking switch and app events. Callbacks reach the game on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/social/AppEventParameters.h"

namespace sdk::social {

class SocialClient {
public:
    using InitComplete = std::function<void()>;
    // True when the game shows again, false when the vendor's interface covers it.
    using HideGame = std::function<void(bool isGameShown)>;

    virtual ~SocialClient();

    // The installed vendor; a LocalSocialClient until one is set.
    static SocialClient& Instance();
    // Null restores a fresh default.
    static void SetInstance(std::shared_ptr<SocialClient> client);

    virtual bool IsInitialized() const = 0;
    virtual void Init(InitComplete onInitComplete, HideGame onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                             const AppEventParameters& parameters) = 0;
};

}  // namespace sdk::social
