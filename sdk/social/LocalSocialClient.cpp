/*
 * Appends the Init, activation, tracking and event calls to one ordered log before they take
 * effect, and answers Init later through an engine task. Init stores the hide callback at once, so
 * ShowGame can reach the game before that answer comes.
 */
#include "sdk/social/LocalSocialClient.h"

#include "engine/tasks/Task.h"

namespace sdk::social {

std::vector<LocalSocialClient::Call::Kind> LocalSocialClient::CallKinds() const {
    std::vector<Call::Kind> out;
    for (const auto& c : calls_) out.push_back(c.kind);
    return out;
}

void LocalSocialClient::ShowGame(bool isGameShown) {
    if (onHideGame_) onHideGame_(isGameShown);
}

void LocalSocialClient::Init(InitComplete onInitComplete, HideGame onHideGame) {
    calls_.push_back({Call::Kind::Init, false, {}, std::nullopt, {}});
    onHideGame_ = std::move(onHideGame);
    // Copied now, so a later ScriptInit does not change an answer already on its way.
    const InitScript script = initScript_;
    // The continuation does not own the client: if the client is gone by then, the completion
    // callback is not run.
    std::weak_ptr<LocalSocialClient> weak = weak_from_this();
    engine::Task wait = script.delaySeconds > 0.0 ? engine::Task::Delay(script.delaySeconds, engine::DelayType::Realtime)
                                                  : engine::Task::Yield();
    wait.ContinueWith([weak, script, onInitComplete = std::move(onInitComplete)](const engine::Task&) {
        auto self = weak.lock();
        if (!self) return;
        // A scripted failure leaves the flag as it was and the callback still runs, so only
        // IsInitialized tells the outcome.
        if (script.succeeds) self->initialized_ = true;
        if (onInitComplete) onInitComplete();
    });
}

void LocalSocialClient::ActivateApp() {
    calls_.push_back({Call::Kind::ActivateApp, false, {}, std::nullopt, {}});
    activated_ = true;
}

void LocalSocialClient::SetAdvertiserTrackingEnabled(bool enabled) {
    calls_.push_back({Call::Kind::SetAdvertiserTrackingEnabled, enabled, {}, std::nullopt, {}});
    tracking_ = enabled;
}

void LocalSocialClient::LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                                    const AppEventParameters& parameters) {
    calls_.push_back({Call::Kind::LogAppEvent, false, eventName, valueToSum, parameters});
    appEvents_.push_back({eventName, valueToSum, parameters});
}

}  // namespace sdk::social
