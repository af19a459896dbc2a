/*
 * Checks how ResourceManager changes the balances and whom it tells. The setters add an amount to
 * the saved value; then, depending on the currency, they publish the new balance on the bus,
 * report a change to analytics, or both. The fixture listens on the bus and reads the events
 * recorded by the local analytics client. Gold, diamonds and tickets share one set of rules, while
 * badges and experience differ in limits and in what they send out. The last test uses a store on
 * disk to show that the balances survive a restart.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "core/events/ResourceEvents.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/game/GameManager.h"
#include "flow/currency/ResourceManager.h"
#include "persistence/ResourceType.h"
#include "services/ServicesFixture.h"

using namespace services_test;
using ZeltaSDK::DataModel;
using Zelta::Events::ZeltaBus;

namespace {

using Message = std::pair<ResourceType, int32_t>;

class ResourceManagerTest : public ServicesTest {
public:
    ResourceManagerTest() {
        // Analytics is started before a test calls a setter, as the tests count the change events
        // the setters report.
        AmplitudeManager::InitSDK("k", "");
        ZeltaBus::Subscribe(ResourceEvents::ON_RESOURCE_CHANGED, this, &ResourceManagerTest::OnChanged);
    }
    // The bus was given a pointer to this fixture, so the subscription has to end before the
    // fixture does.
    ~ResourceManagerTest() override { ZeltaBus::Unsubscribe(ResourceEvents::ON_RESOURCE_CHANGED, this, &ResourceManagerTest::OnChanged); }
    // Kept twice: the content in messages, and a mark in order, which the ticket test compares
    // with the game manager's event.
    void OnChanged(Message m) {
        messages.push_back(m);
        order.push_back("resource");
    }
    void OnSkipAdUpdated() { order.push_back("OnSkipAdUpdated"); }

protected:
    // The resource-change events sent since `from`.
    std::vector<LocalAnalyticsClient::Event> ChangesSince(size_t from) const {
        std::vector<LocalAnalyticsClient::Event> out;
        for (auto& e : EventsSince(from))
            if (e.name == "ResourceChange") out.push_back(e);
        return out;
    }

    std::vector<Message> messages;
    std::vector<std::string> order;
};

TEST_F(ResourceManagerTest, SpendableCurrenciesAreFlooredAtZeroStopAtTheTopAndReportTheDeltaAsAsked) {
    // Function pointers to the stored value, the setter and the getter let one table of cases run
    // against the three currencies.
    struct Currency {
        ResourceType type;
        const char* name;
        ZeltaSDK::ZeltaInt& (*value)();
        void (*set)(int32_t, const std::string&);
        int32_t (*get)();
    };
    const Currency currencies[] = {
        {ResourceType::Gold, "coin", &DataModel::GoldCount, &ResourceManager::SetGoldCount, &ResourceManager::GetGoldCount},
        {ResourceType::Diamond, "diamond", &DataModel::DiamondCount, &ResourceManager::SetDiamondCount,
         &ResourceManager::GetDiamondCount},
        {ResourceType::Ticket, "skip_rv_ticket", &DataModel::OwnedSkipItCount, &ResourceManager::SetSkipAdTicketCount,
         &ResourceManager::GetSkipAdTicketCount},
    };
    struct Case {
        int32_t balance;
        int32_t count;
        int32_t after;
    };
    // The sums are clamped, not wrapped: 100 - 300 gives 0, and INT32_MAX - 10 + 100 stops at
    // INT32_MAX. Both that sum and 5 + INT32_MIN would go wrong if the result were narrowed to 32
    // bits before clamping.
    const Case cases[] = {
        {100, -300, 0},
        {100, 50, 150},
        {100, -100, 0},
        {INT32_MAX - 10, 100, INT32_MAX},
        {5, INT32_MIN, 0},
    };
    for (const Currency& currency : currencies) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(currency.name) + " " + std::to_string(c.balance) + " + " + std::to_string(c.count));
            currency.value().SetValue(c.balance);
            // Messages and events pile up over the rows, so the list is emptied and the event
            // count noted just before the setter runs.
            messages.clear();
            const size_t from = analytics->Events().size();
            currency.set(c.count, "test_context");
            EXPECT_EQ(currency.get(), c.after);
            // The message carries the balance after the change, not the amount.
            EXPECT_EQ(messages, std::vector<Message>{Message(currency.type, c.after)});
            const auto changes = ChangesSince(from);
            ASSERT_EQ(changes.size(), 1u);
            const auto& p = changes[0].properties;
            EXPECT_EQ(p.Find("resource_name")->Text(), currency.name);
            // The amount is reported as asked for, even when the floor or the top cut it short: at
            // 100 with -300 it is -300, beside a balance of 0.
            EXPECT_EQ(p.Find("change_amount")->Int(), c.count);
            EXPECT_EQ(p.Find("balance")->Int(), c.after);
            EXPECT_EQ(p.Find("context")->Text(), "test_context");
        }
    }
}

TEST_F(ResourceManagerTest, BadgesMayGoNegativeStopAtTheLimitsAndAreNeitherPublishedNorReportedAsAChange) {
    struct Case {
        int32_t balance;
        int32_t count;
        int32_t after;
    };
    // There is no floor at zero: 2 - 5 gives -3. At both ends the value stays at the 32-bit limit
    // instead of wrapping round to the other sign.
    const Case cases[] = {{2, -5, -3}, {INT32_MIN + 1, -5, INT32_MIN}, {INT32_MAX, 1, INT32_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.count));
        DataModel::CurrentBadgeAmount().SetValue(c.balance);
        const size_t from = analytics->Events().size();
        ResourceManager::SetRozetCount(c.count, "user_rank_ui");
        EXPECT_EQ(ResourceManager::GetBadgeCount(), c.after);
        EXPECT_TRUE(ChangesSince(from).empty());
        // Analytics learns of badges through a user property holding the new balance, not through
        // a change event.
        EXPECT_EQ(analytics->LastUserProperty("current_badge_balance"), std::optional<sdk::analytics::UserPropertyValue>(c.after));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ResourceManagerTest, ExperienceKeepsSixtyFourBitsAndIsReadAndReportedNarrowedWithoutAFloor) {
    // 47 below the 32-bit maximum of 2147483647, so adding 100 passes it by 53. The stored value
    // keeps the true sum; the getter and the reported balance wrap to a negative number.
    DataModel::XP().SetValue(2147483600);
    size_t from = analytics->Events().size();
    ResourceManager::SetExperienceCount(100, "level_success_ui");
    EXPECT_EQ(DataModel::XP().Value(), 2147483700);
    // 2147483700 - 2^32
    EXPECT_EQ(ResourceManager::GetExperienceCount(), -2147483596);
    auto changes = ChangesSince(from);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].properties.Find("resource_name")->Text(), "star");
    EXPECT_EQ(changes[0].properties.Find("change_amount")->Int(), 100);
    EXPECT_EQ(changes[0].properties.Find("balance")->Int(), -2147483596);

    // 10 - 30 stays at -20. Experience isn't floored, and neither change in this test reaches the
    // bus.
    DataModel::XP().SetValue(10);
    ResourceManager::SetExperienceCount(-30, "cheat_panel");
    EXPECT_EQ(DataModel::XP().Value(), -20);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ResourceManagerTest, ATicketChangeNotifiesTheGameManagerBeforeItIsPublished) {
    auto& holder = world.CreateObject("GameManager");
    auto& gameManager = holder.AddComponent<GameManager>();
    // The game manager's own event and the bus message write to the same list, so the list shows
    // which came first. A listener on the bus can thus rely on the game manager having been told
    // already.
    ZeltaBus::Subscribe(gameManager.OnSkipAdUpdatedEvent, this, &ResourceManagerTest::OnSkipAdUpdated);
    ResourceManager::SetSkipAdTicketCount(2, "rank_up_skip_ticket");
    const std::vector<std::string> expected = {"OnSkipAdUpdated", "resource"};
    EXPECT_EQ(order, expected);
    ResourceManager::SetGoldCount(5, "leaderboard");
    EXPECT_EQ(order.size(), 3u);  // gold goes only to the bus
    ZeltaBus::Unsubscribe(gameManager.OnSkipAdUpdatedEvent, this, &ResourceManagerTest::OnSkipAdUpdated);
}

TEST_F(ResourceManagerTest, BalancesAreReadAgainFromAReopenedStore) {
    const auto folder = world.dataDir() / "save";
    engine::PlayerPrefs::Open(folder);
    // Values cached from the in-memory store are dropped, so the balances start from the empty
    // folder. Analytics is then started again for the setters that follow.
    ForgetProcessState();
    AmplitudeManager::InitSDK("k", "");
    ResourceManager::SetGoldCount(120, "daily_login_award");
    ResourceManager::SetGoldCount(-20, "upgrade_shop");
    ResourceManager::SetDiamondCount(7, "lucky_spinner");
    ResourceManager::SetSkipAdTicketCount(3, "ad_ladder");
    // One change is a 32-bit amount, so it takes two to bring the total beyond that range.
    ResourceManager::SetExperienceCount(INT32_MAX, "level_success_ui");
    ResourceManager::SetExperienceCount(INT32_MAX, "level_success_ui");
    ResourceManager::SetRozetCount(-4, "wanted_poster");

    engine::PlayerPrefs::Close();
    // Forgetting the cached values between closing and reopening is what makes this a restart;
    // otherwise the getters could answer from memory and prove nothing about the file.
    ForgetProcessState();
    engine::PlayerPrefs::Open(folder);
    EXPECT_EQ(ResourceManager::GetGoldCount(), 100);
    EXPECT_EQ(ResourceManager::GetDiamondCount(), 7);
    EXPECT_EQ(ResourceManager::GetSkipAdTicketCount(), 3);
    EXPECT_EQ(DataModel::XP().Value(), 4294967294LL);  // 2 x (2^31 - 1)
    EXPECT_EQ(ResourceManager::GetBadgeCount(), -4);
    engine::PlayerPrefs::Close();
    // Goes back to a store in memory, so that nothing after this point writes into the test's
    // folder.
    engine::PlayerPrefs::OpenInMemory();
}

}  // namespace
