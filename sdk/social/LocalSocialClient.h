#pragma once
// The social-network vendor, run locally. Every call is recorded in order; initialisation answers
// on the next frame (or after a scripted real-time delay), successfully unless scripted to fail.
// Tests make the vendor's own interface cover and uncover the game. Make it with std::make_shared.
#include <optional>
#include <string>
#include <vector>

#include "sdk/social/SocialClient.h"

namespace sdk::social {

class LocalSocialClient : public SocialClient, public std::enable_shared_from_this<LocalSocialClient> {
public:
    struct InitScript {
        bool succeeds = true;
        double delaySeconds = 0.0;  // real seconds before the answer; 0 answers on the next frame
    };

    struct Call {
        enum class Kind { Init, ActivateApp, SetAdvertiserTrackingEnabled, LogAppEvent };
        Kind kind;
        bool flag = false;  // the tracking switch's value
        std::string name;   // the event name
        std::optional<float> valueToSum;
        AppEventParameters parameters;
    };
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        AppEventParameters parameters;
    };

    // Scripting.
    void ScriptInit(InitScript script) { initScript_ = script; }
    // As if a previous Init had already succeeded in this process.
    void SetInitialized(bool initialized) { initialized_ = initialized; }
    // The vendor's interface covers the game (false) or goes away (true).
    void ShowGame(bool isGameShown);

    // The record.
    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call::Kind> CallKinds() const;
    const std::vector<AppEvent>& AppEvents() const { return appEvents_; }
    // The tracking switch as last set; empty while never set.
    std::optional<bool> AdvertiserTrackingEnabled() const { return tracking_; }
    bool IsActivated() const { return activated_; }

    bool IsInitialized() const override { return initialized_; }
    void Init(InitComplete onInitComplete, HideGame onHideGame) override;
    void ActivateApp() override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                     const AppEventParameters& parameters) override;

private:
    InitScript initScript_;
    bool initialized_ = false;
    bool activated_ = false;
    std::optional<bool> tracking_;
    HideGame onHideGame_;
    std::vector<Call> calls_;
    std::vector<AppEvent> appEvents_;
};

}  // namespace sdk::social
