/*
 * Chains two vendor calls, the information update and then the form, and turns the vendor's final
 * state into one ResultStatus. A single shared Answer travels through the callbacks of both steps,
 * so it lives as long as a callback that may still use it. A step that fails, by an error argument
 * or by an exception, is logged and answered with Error, which ends the chain.
 */
#include "services/consent/UMPConsentManager.h"

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"
#include "sdk/consent/ConsentService.h"

namespace {

using sdk::consent::ConsentService;
using sdk::consent::ConsentStatus;
using ResultStatus = UMPConsentManager::ResultStatus;

// The one answer of a request: later answers (a vendor that calls back twice) are dropped.
class Answer {
public:
    explicit Answer(std::function<void(ResultStatus)> onComplete) : onComplete_(std::move(onComplete)) {}
    void operator()(ResultStatus status) {
        // The flag is set before the callback runs, so a callback that throws or leads to a second
        // answer has still used up the one answer.
        if (answered_) return;
        answered_ = true;
        if (!onComplete_) return;
        try {
            onComplete_(status);
        } catch (...) {
            engine::Debug::LogError("[UMP] The consent callback failed: " + engine::DescribeCurrentException());
        }
    }

private:
    std::function<void(ResultStatus)> onComplete_;
    bool answered_ = false;
};

// Obtained alone is not a grant: when CanRequestAds is false it becomes Denied. Unknown and
// Required, still without a choice after the form step, count as Denied too.
ResultStatus FromVendorStatus() {
    ConsentService& vendor = ConsentService::Instance();
    switch (vendor.GetConsentStatus()) {
        case ConsentStatus::Obtained: return vendor.CanRequestAds() ? ResultStatus::Granted : ResultStatus::Denied;
        case ConsentStatus::NotRequired: return ResultStatus::NotRequired;
        case ConsentStatus::Unknown:
        case ConsentStatus::Required: return ResultStatus::Denied;
    }
    // Reached only by a value outside the cases above, which is then treated as a refusal.
    return ResultStatus::Denied;
}

void ShowFormIfRequired(const std::shared_ptr<Answer>& answer) {
    ConsentService::Instance().LoadAndShowConsentFormIfRequired([answer](std::optional<sdk::consent::FormError> error) {
        if (error) {
            engine::Debug::LogWarning("[UMP] LoadAndShowConsentFormIfRequired error: " + error->message);
            (*answer)(ResultStatus::Error);
            return;
        }
        // Starts as Error so that a status that cannot be read is still answered, after the log
        // line.
        ResultStatus status = ResultStatus::Error;
        try {
            status = FromVendorStatus();
        } catch (...) {
            engine::Debug::LogError("[UMP] The consent status could not be read: " + engine::DescribeCurrentException());
        }
        (*answer)(status);
    });
}

}  // namespace

void UMPConsentManager::RequestConsent(std::function<void(ResultStatus)> onComplete) {
    // Shared because the update callback, the form callback and the catch below must all see the
    // same answered flag.
    auto answer = std::make_shared<Answer>(std::move(onComplete));
    try {
        sdk::consent::ConsentRequestParameters parameters;
        parameters.tagForUnderAgeOfConsent = false;
        ConsentService::Instance().Update(parameters, [answer](std::optional<sdk::consent::FormError> error) {
            if (error) {
                engine::Debug::LogWarning("[UMP] ConsentInformation.Update error: " + error->message);
                (*answer)(ResultStatus::Error);
                return;
            }
            // The update callback may run after RequestConsent has returned, when the outer try no
            // longer covers it, so it needs its own.
            try {
                ShowFormIfRequired(answer);
            } catch (...) {
                engine::Debug::LogError("[UMP] The consent form could not be requested: " + engine::DescribeCurrentException());
                (*answer)(ResultStatus::Error);
            }
        });
    } catch (...) {
        engine::Debug::LogError("[UMP] The consent update could not be started: " + engine::DescribeCurrentException());
        (*answer)(ResultStatus::Error);
    }
}

const char* UMPConsentManager::ResultStatusName(ResultStatus status) {
    switch (status) {
        case ResultStatus::Granted: return "Granted";
        case ResultStatus::Denied: return "Denied";
        case ResultStatus::NotRequired: return "NotRequired";
        case ResultStatus::Unavailable: return "Unavailable";
        case ResultStatus::Error: return "Error";
    }
    return "Error";
}
