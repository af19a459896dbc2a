/*
 * Checks how the vendor's scripted update and form are turned into a single result, and when that
 * result is delivered. A request normally answers through its callback some frames later, so tests
 * step the world before they look; an update that cannot start answers within the call itself.
 * Failures are also checked by the message they leave in the log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/consent/UMPConsentManager.h"
#include "tests/services/consent/ConsentFixture.h"

namespace consent_test {
namespace {

using Result = UMPConsentManager::ResultStatus;
using UpdateScript = LocalConsentService::UpdateScript;
using FormScript = LocalConsentService::FormScript;

class UMPConsentManagerTest : public ConsentTest {
protected:
    // Asks once and runs frames until the answer has had time to come; every answer is kept.
    std::vector<Result> Ask() {
        // A vector rather than a single value makes a missing or a repeated answer visible. The
        // callback refers to this local, so the answer has to come within the five frames.
        std::vector<Result> answers;
        UMPConsentManager::RequestConsent([&answers](Result r) { answers.push_back(r); });
        world.Step(5);
        return answers;
    }
};

TEST_F(UMPConsentManagerTest, TheVendorsStatusGivesTheAnswer) {
    struct Case {
        const char* name;
        UpdateScript update;
        FormScript form;
        Result expected;
    };
    auto update = [](ConsentStatus status) {
        UpdateScript u;
        u.status = status;
        return u;
    };
    auto form = [](ConsentStatus status, bool canRequestAds) {
        FormScript f;
        f.status = status;
        f.canRequestAds = canRequestAds;
        return f;
    };
    UpdateScript fails;
    fails.outcome = UpdateScript::Outcome::Fails;
    fails.error.message = "network down";
    FormScript formFails;
    formFails.outcome = FormScript::Outcome::Fails;
    formFails.error.message = "form missing";
    // The form matters only after a Required status. There canRequestAds decides: with the form's
    // status Obtained in both cases, true gives Granted and false gives Denied. An Unknown status
    // is a denial, not an error; Error is kept for an update or a form that fails.
    const std::vector<Case> cases = {
        {"no consent needed here", update(ConsentStatus::NotRequired), {}, Result::NotRequired},
        {"consent already held", update(ConsentStatus::Obtained), {}, Result::Granted},
        {"form given, ads allowed", update(ConsentStatus::Required), form(ConsentStatus::Obtained, true), Result::Granted},
        {"form given, ads not allowed", update(ConsentStatus::Required), form(ConsentStatus::Obtained, false), Result::Denied},
        {"form left unanswered", update(ConsentStatus::Required), form(ConsentStatus::Required, false), Result::Denied},
        {"status unknown", update(ConsentStatus::Unknown), {}, Result::Denied},
        {"update fails", fails, {}, Result::Error},
        {"form fails", update(ConsentStatus::Required), formFails, Result::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        consent = std::make_shared<LocalConsentService>();
        sdk::consent::ConsentService::SetInstance(consent);
        consent->ScriptUpdate(c.update);
        consent->ScriptForm(c.form);
        // Comparing with a one-element vector demands exactly one answer, so both silence and a
        // second callback fail.
        EXPECT_EQ(Ask(), std::vector<Result>{c.expected});
    }
    EXPECT_TRUE(world.logs().Contains("[UMP] ConsentInformation.Update error: network down"));
    EXPECT_TRUE(world.logs().Contains("[UMP] LoadAndShowConsentFormIfRequired error: form missing"));
}

TEST_F(UMPConsentManagerTest, AnUpdateThatCannotStartAnswersErrorAtOnce) {
    UpdateScript throws;
    throws.outcome = UpdateScript::Outcome::Throws;
    consent->ScriptUpdate(throws);
    std::vector<Result> answers;
    UMPConsentManager::RequestConsent([&answers](Result r) { answers.push_back(r); });
    // No frame has been stepped yet, so this passes only if the callback ran inside
    // RequestConsent.
    EXPECT_EQ(answers, std::vector<Result>{Result::Error});
    EXPECT_TRUE(world.logs().Contains("[UMP] The consent update could not be started"));
}

TEST_F(UMPConsentManagerTest, TheAnswerComesOnALaterFrameAndAThrowingCallbackStopsThere) {
    bool called = false;
    UMPConsentManager::RequestConsent([&called](Result) {
        called = true;
        throw std::runtime_error("callback broke");
    });
    EXPECT_FALSE(called);
    // The callback runs inside Step, so an exception that was not caught around it would come out
    // here and break the frame loop.
    EXPECT_NO_THROW(world.Step(5));
    EXPECT_TRUE(called);
    EXPECT_TRUE(world.logs().Contains("[UMP] The consent callback failed"));
}

}  // namespace
}  // namespace consent_test
