/*
 * Checks how a request for a rewarded video is answered: at once by spending a held ticket, or by
 * what becomes of the ad, and in either case exactly once. Requests go through the facade and
 * their responses gather in `answers`, while the test plays the back-end by closing or failing the
 * video. Start and the ready flag have to come before a request that should show something.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "core/events/ResourceEvents.h"
#include "engine/testing/ProcessState.h"
#include "persistence/ResourceType.h"
#include "services/ads/AdsFixture.h"

using namespace ads_test;

namespace {

class Rewarded : public AdsTest {
protected:
    void Ask() {
        // Responses are appended, so a second answer to one request shows up as a size of 2 and
        // cannot hide behind the first.
        AdManager::ShowRewarded([this](RewardedResponse r) { answers.push_back(r); }, 1);
    }
    std::vector<RewardedResponse> answers;
};

// A bus listener that keeps what it receives. It is subscribed by address, so it has to stay alive
// until it is unsubscribed.
struct TicketMessages {
    std::vector<std::pair<ResourceType, int32_t>> received;
    void On(std::pair<ResourceType, int32_t> m) { received.push_back(m); }
};

TEST_F(Rewarded, AHeldTicketIsSpentInsteadOfAnAdAndTheAnswerIsCompletedAtOnce) {
    Start();
    // The tickets are granted before the subscription and before the event count is taken, so that
    // only the spending is observed.
    DataModel::OwnedSkipItCount().SetValue(3);
    TicketMessages bus;
    Zelta::Events::ZeltaBus::Subscribe(ResourceEvents::ON_RESOURCE_CHANGED, &bus, &TicketMessages::On);
    // An ad is ready, so the empty call list below proves that the ticket was preferred and not
    // that there was nothing to show.
    backEnd->rewardedReady = true;
    const size_t eventsBefore = analytics->Events().size();

    Ask();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].isRewardedCompleted);
    EXPECT_EQ(answers[0].data, -1);
    EXPECT_EQ(DataModel::OwnedSkipItCount().Value(), 2);
    EXPECT_EQ(DataModel::UsedSkipItCount().Value(), 1);
    // Spending a ticket is counted on its own and does not raise this count, which the ad paths
    // below do raise.
    EXPECT_EQ(DataModel::PressedRVCount().Value(), 0);
    EXPECT_TRUE(backEnd->calls.empty());
    const std::vector<std::pair<ResourceType, int32_t>> published = {{ResourceType::Ticket, 2}};
    EXPECT_EQ(bus.received, published);
    const auto events = EventsSince(eventsBefore);
    ASSERT_FALSE(events.empty());
    // The resource change has to be the first event logged. Three tickets less one give a change
    // of -1 and a balance of 2.
    const auto& change = events.front();
    EXPECT_EQ(change.name, "ResourceChange");
    EXPECT_EQ(change.properties.Find("resource_name")->Text(), "skip_rv_ticket");
    EXPECT_EQ(change.properties.Find("change_amount")->Int(), -1);
    EXPECT_EQ(change.properties.Find("balance")->Int(), 2);
    EXPECT_EQ(change.properties.Find("context")->Text(), "rv_watch");
    // `bus` is a local object; left subscribed, the bus would keep a pointer to it after the test
    // returns.
    Zelta::Events::ZeltaBus::Unsubscribe(ResourceEvents::ON_RESOURCE_CHANGED, &bus, &TicketMessages::On);
}

TEST_F(Rewarded, TheAnswerComesExactlyOnceOnEveryOutcomeAndIsCompletedOnlyWhenEarned) {
    enum class Path { NoneReady, Watched, ClosedEarly, DisplayFailed, AnsweredTwice, ShowThrows, NotInitialised };
    struct Case {
        const char* what;
        Path path;
        bool completed;
    };
    const Case cases[] = {
        {"none ready", Path::NoneReady, false},
        {"watched to the end", Path::Watched, true},
        {"closed early", Path::ClosedEarly, false},
        {"failed to display", Path::DisplayFailed, false},
        {"a back-end that answers twice", Path::AnsweredTwice, true},
        {"a back-end whose show throws", Path::ShowThrows, false},
        {"no Init yet", Path::NotInitialised, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the row before left in the process, so that the last row really meets a
        // facade without Init.
        engine::testing::ResetProcessState();
        backEnd = std::make_shared<StartableMediation>();
        AdManager::SetMediationFactory([this](ZeltaSDK::MediationSetup) { return backEnd; });
        if (c.path != Path::NotInitialised) Start();
        DataModel::PressedRVCount().SetValue(0);
        backEnd->rewardedReady = c.path != Path::NoneReady;
        backEnd->answersTwice = c.path == Path::AnsweredTwice;
        backEnd->throwsOnShow = c.path == Path::ShowThrows;
        answers.clear();
        Ask();
        switch (c.path) {
            case Path::Watched:
            case Path::AnsweredTwice:
                EXPECT_TRUE(answers.empty());
                backEnd->CloseRewarded(true);
                break;
            case Path::ClosedEarly:
                EXPECT_TRUE(answers.empty());
                backEnd->CloseRewarded(false);
                break;
            case Path::DisplayFailed:
                EXPECT_TRUE(answers.empty());
                backEnd->FailRewardedDisplay();
                break;
            // These three were already answered inside Ask, so there is no ad to end.
            case Path::NoneReady:
            case Path::ShowThrows:
            case Path::NotInitialised: break;
        }
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].isRewardedCompleted, c.completed);
        // The data is -1 on each path, as with a ticket, so only isRewardedCompleted tells the
        // outcomes apart.
        EXPECT_EQ(answers[0].data, -1);
        // The request itself is counted, even where no video could be shown.
        EXPECT_EQ(DataModel::PressedRVCount().Value(), 1);
    }
}

TEST_F(Rewarded, ARequestWhileAVideoIsOnScreenFindsNoneReadyAndTheFirstKeepsItsAnswer) {
    Start();
    backEnd->rewardedReady = true;
    Ask();
    // Raised again so that the refusal comes from the video on screen and not from a missing one.
    backEnd->rewardedReady = true;
    Ask();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].isRewardedCompleted);
    EXPECT_EQ(backEnd->Count("ShowRewarded"), 1);
    backEnd->CloseRewarded(true);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[1].isRewardedCompleted);
    EXPECT_EQ(DataModel::PressedRVCount().Value(), 2);
}

TEST_F(Rewarded, AdsOffStillOfferRewardedVideos) {
    // The same switch stops interstitials, but a video that the player asks for must still be
    // shown and paid out.
    DataModel::IsAdActive().SetValue(false);
    Start();
    backEnd->rewardedReady = true;
    Ask();
    backEnd->CloseRewarded(true);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].isRewardedCompleted);
}

}  // namespace
