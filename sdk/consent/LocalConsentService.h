#pragma once
// The consent-management vendor, run locally. Every call is recorded in order; tests script how the
// update and the form end, after how long, or that they never answer. Answers arrive on the main
// thread on the next frame, or after a scripted real-time delay. The status and the ads permission
// are the vendor's own state, kept for the life of the object (a run, for the host). Make it with
// std::make_shared: its answers hold it weakly, so a replaced vendor answers nothing more.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/consent/ConsentService.h"

namespace sdk::consent {

class LocalConsentService : public ConsentService, public std::enable_shared_from_this<LocalConsentService> {
public:
    // How the next updates end.
    struct UpdateScript {
        enum class Outcome { Succeeds, Fails, Throws, NeverAnswers };
        Outcome outcome = Outcome::Succeeds;
        // The status a successful update finds.
        ConsentStatus status = ConsentStatus::NotRequired;
        // Whether ads may be requested after it; absent: when the status is NotRequired or Obtained.
        std::optional<bool> canRequestAds;
        FormError error{1, "Consent information could not be updated."};
        double delaySeconds = 0.0;  // real seconds before the answer; 0 answers on the next frame
    };
    // What the player does with the form, when it is shown.
    struct FormScript {
        enum class Outcome { Answered, Fails, NeverAnswers };
        Outcome outcome = Outcome::Answered;
        ConsentStatus status = ConsentStatus::Obtained;
        bool canRequestAds = true;
        FormError error{2, "The consent form could not be shown."};
        double delaySeconds = 0.0;
    };

    struct Call {
        enum class Kind { Update, LoadAndShowConsentFormIfRequired, GetConsentStatus, CanRequestAds };
        Kind kind;
        bool tagForUnderAgeOfConsent = false;  // the update's parameter
    };

    // Scripting.
    void ScriptUpdate(UpdateScript script) { updateScript_ = std::move(script); }
    void ScriptForm(FormScript script) { formScript_ = std::move(script); }
    // The state the vendor holds, as if left by an earlier run.
    void SetState(ConsentStatus status, bool canRequestAds);

    // The record.
    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call::Kind> CallKinds() const;
    // Forms put in front of the player.
    int FormsShown() const { return formsShown_; }
    // Completions held back by a NeverAnswers script.
    size_t UnansweredCount() const { return unanswered_.size(); }

    void Update(const ConsentRequestParameters& parameters, Completion onComplete) override;
    void LoadAndShowConsentFormIfRequired(Completion onComplete) override;
    ConsentStatus GetConsentStatus() override;
    bool CanRequestAds() override;

private:
    // Runs `change` and then the completion, on the main thread, later.
    void Answer(Completion onComplete, std::optional<FormError> error, double delaySeconds, std::function<void()> change);

    UpdateScript updateScript_;
    FormScript formScript_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool canRequestAds_ = false;
    std::vector<Call> calls_;
    std::vector<Completion> unanswered_;
    int formsShown_ = 0;
};

}  // namespace sdk::consent
