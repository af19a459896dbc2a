/*
 * Checks that the local consent service answers through its completion as the world's time
 * advances, and that status and ad permission follow the script it was given. Each completion
 * lands in one shared list, where an empty optional means success. A test therefore scripts the
 * outcome first, makes the request, and then steps the world before reading the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/testing/World.h"
#include "sdk/consent/LocalConsentService.h"

namespace {

using sdk::consent::ConsentRequestParameters;
using sdk::consent::ConsentStatus;
using sdk::consent::FormError;
using sdk::consent::LocalConsentService;
using Kind = LocalConsentService::Call::Kind;

struct LocalConsentServiceTest : ::testing::Test {
    engine::testing::World world;
    std::shared_ptr<LocalConsentService> service = std::make_shared<LocalConsentService>();
    std::vector<std::optional<FormError>> answers;
    // The callback holds the fixture's pointer and appends to the shared list, so sizes add up
    // over all requests of a test.
    LocalConsentService::Completion Record() {
        return [this](std::optional<FormError> error) { answers.push_back(std::move(error)); };
    }
};

TEST_F(LocalConsentServiceTest, AnUpdateAnswersOnTheNextFrameAndSetsTheStatus) {
    LocalConsentService::UpdateScript update;
    update.status = ConsentStatus::Required;
    service->ScriptUpdate(update);
    service->Update(ConsentRequestParameters{true}, Record());
    EXPECT_TRUE(answers.empty());
    // The request alone changes nothing; the scripted status takes effect together with the
    // answer.
    EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::Unknown);
    world.Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].has_value());
    EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::Required);
    EXPECT_FALSE(service->CanRequestAds());
    EXPECT_TRUE(service->Calls().front().tagForUnderAgeOfConsent);
}

TEST_F(LocalConsentServiceTest, TheFormShowsOnlyWhenRequiredAndLeavesTheScriptedState) {
    // With consent not required no form appears, yet the completion still runs: it is the first of
    // the two answers counted at the end.
    service->SetState(ConsentStatus::NotRequired, true);
    service->LoadAndShowConsentFormIfRequired(Record());
    world.Step();
    EXPECT_EQ(service->FormsShown(), 0);

    service->SetState(ConsentStatus::Required, false);
    LocalConsentService::FormScript form;
    // Shows that permission is separate from status: the form ends as Obtained and ads are still
    // refused.
    form.canRequestAds = false;
    service->ScriptForm(form);
    service->LoadAndShowConsentFormIfRequired(Record());
    world.Step();
    EXPECT_EQ(service->FormsShown(), 1);
    EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_FALSE(service->CanRequestAds());
    EXPECT_EQ(answers.size(), 2u);
    // The getters are recorded too, so the two checks above supply the last two entries. Adding or
    // moving a getter call in this test changes the list.
    EXPECT_EQ(service->CallKinds(), (std::vector<Kind>{Kind::LoadAndShowConsentFormIfRequired, Kind::LoadAndShowConsentFormIfRequired,
                                                       Kind::GetConsentStatus, Kind::CanRequestAds}));
}

TEST_F(LocalConsentServiceTest, FailuresDelaysAndSilence) {
    LocalConsentService::UpdateScript update;
    update.outcome = LocalConsentService::UpdateScript::Outcome::Fails;
    update.error = {7, "offline"};
    update.delaySeconds = 2.0;
    service->ScriptUpdate(update);
    service->Update({}, Record());
    // The delay is 2 seconds: nothing has arrived at 1.9, and the answer is there at 2.1.
    world.StepSeconds(1.9);
    EXPECT_TRUE(answers.empty());
    world.StepSeconds(0.2);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].has_value());
    EXPECT_EQ(answers[0]->errorCode, 7);
    EXPECT_EQ(answers[0]->message, "offline");

    update.outcome = LocalConsentService::UpdateScript::Outcome::NeverAnswers;
    service->ScriptUpdate(update);
    service->Update({}, Record());
    world.StepSeconds(60);
    // Still the single answer from the failed request; the silent one is counted separately.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(service->UnansweredCount(), 1u);

    update.outcome = LocalConsentService::UpdateScript::Outcome::Throws;
    service->ScriptUpdate(update);
    // The exception leaves Update itself, so no step is needed.
    EXPECT_ANY_THROW(service->Update({}, Record()));
}

TEST_F(LocalConsentServiceTest, AReplacedServiceAnswersNothingMore) {
    service->Update({}, Record());
    // Drops the test's reference while an answer is pending; the queued work must neither run the
    // completion nor touch the destroyed service.
    service.reset();
    world.Step(2);
    EXPECT_TRUE(answers.empty());
}

}  // namespace
