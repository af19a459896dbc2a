/*
 * Plays a consent vendor from scripts: a call is recorded, the script in force is copied, and its
 * outcome decides between throwing, parking the completion and answering later through Answer.
 * Apart from SetState, the status and the ads permission change only when a successful answer
 * arrives, just before its completion runs. A caller that reads them inside the completion
 * therefore sees the new values, and one that reads them earlier sees the old.
 */
#include "sdk/consent/LocalConsentService.h"

#include "engine/runtime/Errors.h"
#include "engine/tasks/Task.h"

namespace sdk::consent {

namespace {
bool AdsAllowedBy(ConsentStatus status) { return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained; }
}  // namespace

void LocalConsentService::SetState(ConsentStatus status, bool canRequestAds) {
    status_ = status;
    canRequestAds_ = canRequestAds;
}

std::vector<LocalConsentService::Call::Kind> LocalConsentService::CallKinds() const {
    std::vector<Call::Kind> out;
    for (const auto& c : calls_) out.push_back(c.kind);
    return out;
}

void LocalConsentService::Update(const ConsentRequestParameters& parameters, Completion onComplete) {
    // Recorded before the outcome is chosen, so an update that throws still shows in the record.
    calls_.push_back({Call::Kind::Update, parameters.tagForUnderAgeOfConsent});
    // The pending answer works from this copy, so scripting the next update does not alter one
    // already under way.
    const UpdateScript script = updateScript_;
    switch (script.outcome) {
        case UpdateScript::Outcome::Throws:
            throw engine::InvalidOperation("The consent service is not available on this device.");
        case UpdateScript::Outcome::NeverAnswers:
            unanswered_.push_back(std::move(onComplete));
            return;
        case UpdateScript::Outcome::Fails:
            Answer(std::move(onComplete), script.error, script.delaySeconds, nullptr);
            return;
        case UpdateScript::Outcome::Succeeds:
            Answer(std::move(onComplete), std::nullopt, script.delaySeconds, [this, script] {
                status_ = script.status;
                // With no scripted permission, Required gives false and Obtained gives true; a
                // scripted value wins in either case.
                canRequestAds_ = script.canRequestAds.value_or(AdsAllowedBy(script.status));
            });
            return;
    }
}

void LocalConsentService::LoadAndShowConsentFormIfRequired(Completion onComplete) {
    calls_.push_back({Call::Kind::LoadAndShowConsentFormIfRequired, false});
    // Tested at the time of the call: a form requested before the update has answered still sees
    // the old status, such as Unknown, and completes without being shown.
    if (status_ != ConsentStatus::Required) {
        Answer(std::move(onComplete), std::nullopt, 0.0, nullptr);
        return;
    }
    const FormScript script = formScript_;
    switch (script.outcome) {
        case FormScript::Outcome::Fails:
            Answer(std::move(onComplete), script.error, script.delaySeconds, nullptr);
            return;
        case FormScript::Outcome::NeverAnswers:
            // Counted as shown although no answer comes; a form that fails is not counted.
            ++formsShown_;
            unanswered_.push_back(std::move(onComplete));
            return;
        case FormScript::Outcome::Answered:
            ++formsShown_;
            Answer(std::move(onComplete), std::nullopt, script.delaySeconds, [this, script] {
                status_ = script.status;
                canRequestAds_ = script.canRequestAds;
            });
            return;
    }
}

ConsentStatus LocalConsentService::GetConsentStatus() {
    calls_.push_back({Call::Kind::GetConsentStatus, false});
    return status_;
}

bool LocalConsentService::CanRequestAds() {
    calls_.push_back({Call::Kind::CanRequestAds, false});
    return canRequestAds_;
}

void LocalConsentService::Answer(Completion onComplete, std::optional<FormError> error, double delaySeconds,
                                 std::function<void()> change) {
    // Empty unless a shared_ptr owns the service, and then the answer would be dropped without a
    // sign.
    std::weak_ptr<LocalConsentService> weak = weak_from_this();
    engine::Task wait = delaySeconds > 0.0 ? engine::Task::Delay(delaySeconds, engine::DelayType::Realtime)
                                           : engine::Task::Yield();
    wait.ContinueWith([weak, onComplete = std::move(onComplete), error = std::move(error),
                       change = std::move(change)](const engine::Task&) {
        // `change` reaches the service through `this`: only while it lives.
        auto self = weak.lock();
        if (!self) return;
        if (change) change();
        if (onComplete) onComplete(error);
    });
}

}  // namespace sdk::consent
