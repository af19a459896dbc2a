// The ad ladder's service: the built-in and remote chains, the looped index, claims and what they
// grant, the stored position, the late install of this run's remote chain, and the sound names.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/events/ResourceEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/sound/SoundManager.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Errors.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/currency/ResourceManager.h"
#include "liveops/AdLadderGameItems.h"
#include "liveops/AdLadderService.h"
#include "liveops/AdLadderSoundConfig.h"
#include "persistence/DataModel.h"
#include "persistence/ResourceType.h"
#include "services/ServicesFixture.h"
#include "support/SoundRecorder.h"

namespace {

using ZeltaSDK::DataModel;
using ZeltaSDK::WhichSound;

// Drives the ladder service directly, with no panel: chains go in as JSON text, the head step is
// claimed by a plain call, and the outcome is read back from the service, the balances, the stored
// preferences and the log. MakeService creates the component and connects its item event to the
// game-item stock, and Install swaps the chain of a service that already exists. Stored positions
// and remote values are read at creation, so a test sets them before it calls MakeService. Claims
// move one stored index onward, and the looped index turns it into a place in whichever chain is
// installed.
class AdLadderServiceTest : public services_test::ServicesTest {
protected:
    // A service made as the scene makes it: it reads the stored position and the remote value then.
    AdLadderService& MakeService() {
        // The service is ready when AddComponent returns: tests read its chain and position
        // straight away, without stepping the world.
        auto& go = world.CreateObject("Ladder");
        auto& service = go.AddComponent<AdLadderService>();
        // The service only announces an item step; the stock changes through this listener.
        // Without it the balances would still move but OwnedGameItems would not.
        service.OnItemGranted.AddPersistentListener(
            [](const std::string& itemId, int32_t amount) { AdLadderGameItems::Grant(itemId, amount); });
        return service;
    }
    // Installs a chain read from text; fails the test when it does not read.
    static void Install(AdLadderService& service, const std::string& json) {
        auto config = AdLadderService::ParseConfig(json);
        // A fatal assertion leaves only this helper. The calling test goes on, with the service
        // still holding its earlier chain.
        ASSERT_TRUE(config.has_value()) << json;
        service.Initialize(std::move(config));
    }
    // Step i, counted from 0, pays 10 x (i + 1) gold, so Steps(2) gives
    // {"rewards":[{"coins":10},{"coins":20}]}. The extra text is pasted in right after the array,
    // so it has to bring its own leading comma.
    static std::string Steps(int n, const std::string& extra = "") {
        std::string steps;
        for (int i = 0; i < n; ++i) steps += (i ? "," : "") + std::string("{\"coins\":") + std::to_string(10 * (i + 1)) + "}";
        return "{\"rewards\":[" + steps + "]" + extra + "}";
    }
};

// An index inside the list maps to itself. Past the end it is start + (absolute - count) mod
// (count - start), with the start held within 0 to count - 1. For 30 steps looping from 20, index
// 45 gives 20 + (15 mod 10) = 25. An empty chain gives 0 rather than dividing by zero.
TEST_F(AdLadderServiceTest, TheLoopedIndexRepeatsTheTailFromTheLoopStartClampedIntoTheList) {
    AdLadderService& service = MakeService();
    struct Case {
        const char* chain;
        int64_t absolute;
        int32_t expected;
    };
    // Ten steps with three starts outside the list: -5 is held to 0, so index 23 gives 13 mod 10 =
    // 3; 10 and 99 are both held to 9, which leaves a tail of one step that repeats for good.
    const std::string tenFrom = Steps(10, ",\"loopStartIndex\":-5");
    const std::string tenPast = Steps(10, ",\"loopStartIndex\":10");
    const std::string tenFar = Steps(10, ",\"loopStartIndex\":99");
    const std::string none = "{\"rewards\":[]}";
    // 3000000000 does not fit in 32 bits, so it shows that the arithmetic is done in 64 bits
    // before the result is narrowed to a list index.
    const std::vector<std::pair<std::string, std::vector<std::pair<int64_t, int32_t>>>> cases = {
        // The built-in chain: 30 steps, the tail from index 20.
        {"", {{0, 0}, {29, 29}, {30, 20}, {31, 21}, {39, 29}, {40, 20}, {45, 25}, {3000000000LL, 20}}},
        // A negative start loops over the whole list; one at or past the end repeats the last step.
        {tenFrom, {{9, 9}, {10, 0}, {15, 5}, {23, 3}}},
        {tenPast, {{9, 9}, {10, 9}, {11, 9}, {500, 9}}},
        {tenFar, {{10, 9}}},
        {none, {{0, 0}, {7, 0}}},
    };
    for (const auto& [chain, indices] : cases) {
        // Initialize without a config is how the built-in chain is asked for. One service serves
        // all the cases, each Initialize replacing the chain before it.
        if (chain.empty()) service.Initialize(std::nullopt);
        else Install(service, chain);
        for (const auto& [absolute, expected] : indices)
            EXPECT_EQ(service.GetLoopedIndex(absolute), expected) << chain << " at " << absolute;
    }
}

TEST_F(AdLadderServiceTest, AFreshInstallStartsOnTheBuiltInChainAndClaimsGrantGoldDiamondsThenBadges) {
    // Starting from 5 rather than 0 shows that a claim adds to the balance: 5 + 100 = 105 below.
    ResourceManager::SetGoldCount(5, "test");
    AdLadderService& service = MakeService();
    ASSERT_TRUE(service.IsInitialized());
    ASSERT_EQ(service.Config()->rewards.size(), 30u);
    EXPECT_EQ(service.Config()->loopStartIndex, 20);
    EXPECT_EQ(service.Config()->displayCount, 6);
    EXPECT_EQ(service.CurrentIndex(), 0);
    // Display indices count from the current position, so 0 is the step to claim next and 1 the
    // one after it.
    const AdLadderRewardDefinition* head = service.GetRewardAtDisplayIndex(0);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->coins, 100);
    EXPECT_FALSE(service.HeadRequiresAd());
    EXPECT_TRUE(service.GetRewardAtDisplayIndex(1)->requiresAd);
    EXPECT_EQ(service.GetRewardAtDisplayIndex(1)->itemId, "Spray");

    int claimed = 0;
    service.OnRewardClaimed.AddListener([&] {
        ++claimed;
        // Raised once the position is stored.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(AdLadderService::CURRENT_INDEX_KEY), service.CurrentIndex());
    });
    service.ClaimHeadReward();
    EXPECT_EQ(ResourceManager::GetGoldCount(), 105);
    EXPECT_EQ(service.CurrentIndex(), 1);
    EXPECT_EQ(service.TotalClaimedCount(), 1);
    EXPECT_EQ(claimed, 1);

    // Steps 2 to 4, then step 5: 200 gold, 1 diamond, 25 badges, three changes in that order; each
    // published change sees the balances as they are then.
    for (int i = 0; i < 3; ++i) service.ClaimHeadReward();
    // Balances are taken after step 4, so the expectations for step 5 hold whatever the earlier
    // steps paid.
    const int32_t gold = ResourceManager::GetGoldCount();
    const int32_t gems = ResourceManager::GetDiamondCount();
    const int32_t badges = ResourceManager::GetBadgeCount();
    std::vector<std::string> seen;
    // The bus is handed a plain function, which cannot capture the vector, and a local class
    // cannot have static data members. A static inside a function therefore carries the pointer to
    // the list.
    struct Probe {
        static std::vector<std::string>*& Out() {
            static std::vector<std::string>* out = nullptr;
            return out;
        }
        static void On(std::pair<ResourceType, int32_t> change) {
            // Each entry reads type:gold/diamonds/badges, with the balances fetched inside the
            // handler. That is what exposes the order of the grants, since a reward not yet paid
            // still shows its old balance.
            Out()->push_back(std::to_string(static_cast<int>(change.first)) + ":" + std::to_string(ResourceManager::GetGoldCount()) + "/" +
                             std::to_string(ResourceManager::GetDiamondCount()) + "/" + std::to_string(ResourceManager::GetBadgeCount()));
        }
    };
    Probe::Out() = &seen;
    Zelta::Events::ZeltaBus::Subscribe<std::pair<ResourceType, int32_t>>(ResourceEvents::ON_RESOURCE_CHANGED, Zelta::Events::Handler<std::pair<ResourceType, int32_t>>(&Probe::On));
    seen.clear();  // the changes the bus kept for its first listener
    service.ClaimHeadReward();
    // The static pointer outlives the vector it points to, so a handler left subscribed would
    // write into a dead list on the next resource change.
    Zelta::Events::ZeltaBus::Unsubscribe<std::pair<ResourceType, int32_t>>(ResourceEvents::ON_RESOURCE_CHANGED, Zelta::Events::Handler<std::pair<ResourceType, int32_t>>(&Probe::On));
    // Gold first (diamonds and badges not yet given), then diamonds (badges not yet given).
    const std::string g = std::to_string(gold + 200), d = std::to_string(gems + 1), b = std::to_string(badges);
    // Three rewards give only two entries, because the badge grant publishes nothing on this
    // event. That badges come last is shown by both entries still holding the old badge count.
    EXPECT_EQ(seen, (std::vector<std::string>{"0:" + g + "/" + std::to_string(gems) + "/" + b, "1:" + g + "/" + d + "/" + b}));
    EXPECT_EQ(ResourceManager::GetBadgeCount(), badges + 25);
    EXPECT_EQ(service.CurrentIndex(), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdLadderService::CURRENT_INDEX_KEY), 5);
    // Position and claim count match here only because both began at 0; they are stored under
    // separate keys.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdLadderService::CLAIMED_COUNT_KEY), 5);
}

TEST_F(AdLadderServiceTest, ItemStepsLandInTheGameItemStockByTheirNamesInAnyCase) {
    AdLadderService& service = MakeService();
    // Item names match in any case. Spray fills the fifth stock slot and Teaser the third, though
    // neither is spelled like its slot.
    Install(service, R"({"rewards":[{"itemId":"Spray","itemAmount":2},{"itemId":"HELICOPTER","itemAmount":1},
        {"itemId":"motorcycle","itemAmount":3},{"itemId":"Teaser","itemAmount":1},{"itemId":"Bazooka","itemAmount":1,"coins":7}]})");
    // This second listener hears the ids exactly as the chain spells them, Bazooka included: the
    // service announces an unknown item too, and the miss is found only when the stock is looked
    // up.
    std::vector<std::pair<std::string, int32_t>> granted;
    service.OnItemGranted.AddListener([&](const std::string& id, int32_t amount) { granted.emplace_back(id, amount); });
    for (int i = 0; i < 5; ++i) service.ClaimHeadReward();
    EXPECT_EQ(granted, (std::vector<std::pair<std::string, int32_t>>{
                           {"Spray", 2}, {"HELICOPTER", 1}, {"motorcycle", 3}, {"Teaser", 1}, {"Bazooka", 1}}));
    // Moto, Heli, Tazer, Dog, Pepper, ...; an unknown item adds nothing (its coins still come).
    EXPECT_EQ(*DataModel::OwnedGameItems().Value(), (std::vector<int32_t>{3, 1, 1, 0, 2, 0, 0, 0, 0}));
    EXPECT_TRUE(world.logs().Contains("[AdLadder] No game item \"Bazooka\" x1 to grant; nothing is added."));
    // The unknown item does not cancel its step: the 7 gold beside it is still paid.
    EXPECT_EQ(ResourceManager::GetGoldCount(), 7);
    EXPECT_EQ(ResourceManager::GetDiamondCount(), 0);
}

TEST_F(AdLadderServiceTest, AStepOfAnItemWithoutAnAmountHasNoRewardAndClaimsRefuseWhileDisabledOrEmpty) {
    AdLadderRewardDefinition teaser;
    // An item counts only with a positive amount, so an id whose amount is left at its default
    // makes a step with no reward.
    teaser.itemId = "Teaser";
    EXPECT_FALSE(teaser.HasItem());
    EXPECT_FALSE(teaser.HasAnyReward());

    AdLadderService& service = MakeService();
    int claimed = 0;
    service.OnRewardClaimed.AddListener([&] { ++claimed; });
    // One chain is switched off with a paying step; the other two are enabled but have no step, as
    // null rewards read as an empty list.
    for (const char* chain : {R"({"enabled":false,"rewards":[{"coins":50}]})", R"({"rewards":[]})", R"({"rewards":null})"}) {
        Install(service, chain);
        // CanClaimHead follows the enabled flag here, so it is true for the two empty chains. For
        // those the refusal comes from ClaimHeadReward itself.
        EXPECT_EQ(service.CanClaimHead(), service.Config()->enabled) << chain;
        service.ClaimHeadReward();
        EXPECT_EQ(service.CurrentIndex(), 0) << chain;
        EXPECT_FALSE(service.HeadRequiresAd()) << chain;
    }
    EXPECT_EQ(claimed, 0);
    EXPECT_EQ(ResourceManager::GetGoldCount(), 0);
    // Neither starting up nor a refused claim writes the position, so the key does not exist until
    // a claim or a reset stores it.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(AdLadderService::CURRENT_INDEX_KEY));
}

TEST_F(AdLadderServiceTest, ARemoteTextIsReadWholeOrNotAtAllAndAFailureFallsBackToTheBuiltInChain) {
    // Readable texts: absent keys keep their defaults, unknown keys are ignored, null sounds are the defaults.
    auto config = AdLadderService::ParseConfig(
        R"({"enabled":false,"loopStartIndex":1,"extra":[1,2],"sounds":null,"rewards":[{"gems":3,"requiresAd":true,"isVault":true},{"badge":-4}]})");
    ASSERT_TRUE(config.has_value());
    EXPECT_FALSE(config->enabled);
    EXPECT_EQ(config->displayCount, 6);
    ASSERT_EQ(config->rewards.size(), 2u);
    EXPECT_TRUE(config->rewards[0].requiresAd && config->rewards[0].isVault);
    // ParseConfig checks form, not meaning, so a negative amount passes through.
    // InitializeFromJson is what rejects such a chain for play.
    EXPECT_EQ(config->rewards[1].badge, -4) << "installed unchanged";
    EXPECT_EQ(config->sounds.itemSlide, "Swipe");
    // Sounds are filled in key by key: naming adClaim alone leaves freeClaim on its default. A
    // text without rewards is readable too.
    auto sounds = AdLadderService::ParseConfig(R"({"sounds":{"adClaim":"Beep"}})");
    ASSERT_TRUE(sounds.has_value());
    EXPECT_EQ(sounds->sounds.adClaim, "Beep");
    EXPECT_EQ(sounds->sounds.freeClaim, "FindItem");

    // Empty and JSON null: no chain, no message.
    EXPECT_FALSE(AdLadderService::ParseConfig("").has_value());
    EXPECT_FALSE(AdLadderService::ParseConfig("null").has_value());
    EXPECT_FALSE(world.logs().Contains("[AdLadder]"));

    // Unreadable: one error each, naming the reader's complaint.
    for (const char* bad : {"{", R"({"displayCount":1.5})", R"({"rewards":"many"})", R"({"enabled":"yes"})", "[1]",
                            R"({"rewards":[{"coins":"10"}]})"}) {
        world.logs().Clear();
        // Values are not converted to fit: 1.5 is not cut to a whole number and "10" in quotes is
        // not taken as one. One bad field rejects the whole text.
        EXPECT_FALSE(AdLadderService::ParseConfig(bad).has_value()) << bad;
        EXPECT_EQ(world.logs().Count("[AdLadder] JSON deserialize failed: "), 1u) << bad;
    }

    AdLadderService& service = MakeService();
    world.logs().Clear();
    service.InitializeFromJson(R"({"rewards":[{"coins":1},{"coins":2}],"loopStartIndex":1,"enabled":false})");
    EXPECT_TRUE(world.logs().Contains("[AdLadder] Loaded config from Firebase: enabled=False, rewards=2, loopStartIndex=1"));
    EXPECT_EQ(service.Config()->rewards.size(), 2u);
    // A failed read does not keep the chain in place: the two steps installed just above give way
    // to the 30 built-in ones.
    service.InitializeFromJson("{oops");
    EXPECT_TRUE(world.logs().Contains("[AdLadder] Failed to parse remote config JSON, falling back to default ladder."));
    EXPECT_EQ(service.Config()->rewards.size(), 30u);

    // A text that reads as JSON null is a plain request for the built-in chain: nothing is said.
    for (const char* null : {"null", " null\n"}) {
        SCOPED_TRACE(null);
        // A two-step chain goes in first, so that finding 30 steps afterwards proves the call
        // replaced it.
        Install(service, Steps(2));
        world.logs().Clear();
        service.InitializeFromJson(null);
        EXPECT_EQ(service.Config()->rewards.size(), 30u);
        EXPECT_FALSE(world.logs().Contains("[AdLadder]"));
    }
}

TEST_F(AdLadderServiceTest, ThePositionIsStoredAtEveryClaimAndResetAndANegativeStoredOneStartsOver) {
    // Only the position is corrected when negative. The claim count of 12 is kept, and the two
    // claims below take it to 14.
    engine::PlayerPrefs::SetInt(AdLadderService::CURRENT_INDEX_KEY, -3);
    engine::PlayerPrefs::SetInt(AdLadderService::CLAIMED_COUNT_KEY, 12);
    AdLadderService& service = MakeService();
    EXPECT_EQ(service.CurrentIndex(), 0);
    EXPECT_EQ(service.TotalClaimedCount(), 12);
    EXPECT_TRUE(world.logs().Contains("[AdLadder] The stored position -3 is negative; the ladder starts from step 1."));
    EXPECT_EQ(service.GetRewardAtDisplayIndex(0)->coins, 100);

    service.ClaimHeadReward();
    service.ClaimHeadReward();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdLadderService::CURRENT_INDEX_KEY), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdLadderService::CLAIMED_COUNT_KEY), 14);

    int updates = 0;
    // A reset raises the same event as a new chain, so a listener that redraws on it needs no
    // separate signal for lost progress.
    service.OnConfigUpdated.AddListener([&] { ++updates; });
    service.ResetProgress();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(service.CurrentIndex(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdLadderService::CURRENT_INDEX_KEY), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdLadderService::CLAIMED_COUNT_KEY), 0);

    // A later start reads the position back; a second service in the scene steps aside.
    service.ClaimHeadReward();
    // The Ref turns false once its object is destroyed, so it can be tested after the Step below,
    // where a plain reference would dangle.
    const engine::Ref<AdLadderService> second(&MakeService());
    world.Step();
    EXPECT_FALSE(second) << "the second service is destroyed";
    EXPECT_EQ(AdLadderService::Instance(), &service);
}

// The service is made with the scene, before this run's remote values are active; the start-up's
// last step installs them once, keeping the position.
TEST_F(AdLadderServiceTest, ThisRunsRemoteChainIsInstalledOnceAtTheEndOfTheStartUpKeepingThePosition) {
    engine::PlayerPrefs::SetInt(AdLadderService::CURRENT_INDEX_KEY, 7);
    // Served values are not yet active ones: the service made next still sees no remote chain
    // until StartRemoteConfig has succeeded.
    remote->SetServedValues({{"ad_ladder_config", R"({"loopStartIndex":0,"rewards":[{"coins":1},{"gems":2},{"badge":3}]})"}});
    AdLadderService& service = MakeService();
    EXPECT_EQ(service.Config()->rewards.size(), 30u) << "nothing is active yet";
    int updates = 0;
    service.OnConfigUpdated.AddListener([&] { ++updates; });
    ASSERT_TRUE(StartRemoteConfig().isSuccess);

    AdLadderService::InstallRemoteConfigOnce();
    ASSERT_EQ(service.Config()->rewards.size(), 3u);
    EXPECT_EQ(updates, 1);
    // Stored index 7 over three steps looping from 0: list index 0 + (7 - 3) mod 3 = 1, step 8.
    EXPECT_EQ(service.CurrentIndex(), 7);
    EXPECT_EQ(service.GetLoopedIndex(service.CurrentIndex()), 1);
    EXPECT_EQ(service.GetRewardAtDisplayIndex(0)->gems, 2);
    // The second call neither reinstalls nor raises the event, so updates stays at 1 and the chain
    // does not change again during the run.
    AdLadderService::InstallRemoteConfigOnce();
    EXPECT_EQ(updates, 1);
}

TEST_F(AdLadderServiceTest, WithoutTheRemoteKeyTheBuiltInChainStays) {
    remote->SetServedValues({{"other_key", "1"}});
    AdLadderService& service = MakeService();
    ASSERT_TRUE(StartRemoteConfig().isSuccess);
    int updates = 0;
    service.OnConfigUpdated.AddListener([&] { ++updates; });
    // With no value under the key, nothing is installed and no update is raised, so listeners are
    // not made to redraw an unchanged ladder.
    AdLadderService::InstallRemoteConfigOnce();
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(service.Config()->rewards.size(), 30u);
}

TEST_F(AdLadderServiceTest, ARemoteChainThatCannotBePlayedGivesTheBuiltInLadderWithOneWarning) {
    struct Case {
        const char* json;
        const char* why;
    };
    // Steps are numbered from 1 in the messages: the second of two steps is the empty one, so the
    // text says step 2. A single negative amount rejects the chain even when the same step also
    // pays gold.
    const Case cases[] = {
        {"{}", "has no step"},
        {R"({"rewards":[]})", "has no step"},
        {R"({"rewards":null,"enabled":true})", "has no step"},
        {R"({"rewards":[{"coins":5},{"coins":0,"gems":0}]})", "grants nothing at step 2"},
        {R"({"rewards":[{"itemId":"Spray"}]})", "grants nothing at step 1"},
        {R"({"rewards":[{"coins":5,"badge":-4}]})", "has a negative amount at step 1"},
        {R"({"rewards":[{"coins":5}],"displayCount":0})", "shows 0 steps at once"},
    };
    AdLadderService& service = MakeService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case starts from a two-step chain, so 30 steps can only come from the fallback and
        // not from the case before.
        Install(service, Steps(2));
        world.logs().Clear();
        service.InitializeFromJson(c.json);
        EXPECT_EQ(service.Config()->rewards.size(), 30u);
        EXPECT_EQ(service.GetRewardAtDisplayIndex(0)->coins, 100);
        // The whole list of warnings is compared, so a second warning fails the case as surely as
        // a wrong one.
        EXPECT_EQ(world.logs().Texts(engine::LogLevel::Warning),
                  std::vector<std::string>{std::string("[AdLadder] The remote chain ") + c.why + "; using the built-in ladder."});
    }

    // The same through the start-up's install: the player still sees and claims the built-in steps.
    remote->SetServedValues({{"ad_ladder_config", "{}"}});
    ASSERT_TRUE(StartRemoteConfig().isSuccess);
    AdLadderService::InstallRemoteConfigOnce();
    EXPECT_EQ(service.Config()->rewards.size(), 30u);
    service.ClaimHeadReward();
    EXPECT_EQ(ResourceManager::GetGoldCount(), 100);
}

// A remote-configuration client that cannot answer yet.
class UnreadyRemote : public sdk::remoteconfig::LocalRemoteConfigService {
public:
    sdk::remoteconfig::ConfigValue GetValue(const std::string&) const override {
        // Every read of a value throws, so the service meets the failure both when it is created
        // and at the later install.
        throw engine::InvalidOperation("the client is not ready");
    }
};

TEST_F(AdLadderServiceTest, AClientThatCannotAnswerLeavesTheBuiltInChainWithAWarning) {
    // The client is swapped before the service exists because the service asks for its remote
    // value while being created.
    sdk::remoteconfig::RemoteConfigService::SetInstance(std::make_shared<UnreadyRemote>());
    AdLadderService& service = MakeService();
    EXPECT_TRUE(world.logs().Contains(
        "[AdLadder] Firebase fetch failed (engine::InvalidOperation: the client is not ready); using fallback ladder."));
    EXPECT_EQ(service.Config()->rewards.size(), 30u);
    // The install meets the same exception; it must not escape to the caller or disturb the chain
    // already in place.
    AdLadderService::InstallRemoteConfigOnce();
    EXPECT_EQ(service.Config()->rewards.size(), 30u);
    // The client is shared by the whole process, so the fixture's own one goes back for whatever
    // runs next.
    sdk::remoteconfig::RemoteConfigService::SetInstance(remote);
}

class AdLadderSoundTest : public AdLadderServiceTest {
protected:
    zelta::testsupport::SoundRecorder sounds{world};
    // Members are initialised in the order declared, so this reference has to stay below the
    // recorder whose list it names.
    std::vector<WhichSound>& played = sounds.played;
};

TEST_F(AdLadderSoundTest, ANamePlaysItsSoundBlankNoneOffOrADashAreSilentAndAnythingElsePlaysTheDefault) {
    struct Case {
        const char* name;
        std::vector<WhichSound> expected;
    };
    // Blanks around a name are trimmed first. The silent words match in any case, but sound names
    // match exactly, so "swipe" falls to the default. Digits are taken as the sound's number: "5"
    // plays Success and " 24 " plays FindItem. A single dash is silent, while two are just an
    // unknown name.
    for (const Case& c : {Case{"Swipe", {WhichSound::Swipe}}, Case{"  NONE \t", {}}, Case{"Off", {}}, Case{"-", {}},
                          Case{"", {}}, Case{"   ", {}}, Case{"Sucess", {WhichSound::Beep}}, Case{"swipe", {WhichSound::Beep}},
                          Case{"5", {WhichSound::Success}}, Case{" 24 ", {WhichSound::FindItem}}, Case{"--", {WhichSound::Beep}}}) {
        played.clear();
        AdLadderSoundConfig::PlayConfigured(c.name, WhichSound::Beep);
        EXPECT_EQ(played, c.expected) << "\"" << c.name << "\"";
    }

    // The installed chain's names, else the defaults.
    played.clear();
    // No service exists yet, so Active answers with the default names and the slide plays Swipe.
    AdLadderSoundConfig::Active().PlayItemSlide();
    AdLadderService& service = MakeService();
    Install(service, R"({"sounds":{"adClaim":"Beep","freeClaim":"off"}})");
    AdLadderSoundConfig::Active().PlayAdClaim();
    AdLadderSoundConfig::Active().PlayFreeClaim();
    AdLadderSoundConfig::Active().PlayChipPickup();
    // Four calls leave three sounds: the default slide, the configured ad claim, nothing for the
    // free claim that is off, and the default pickup for the key the chain did not name.
    EXPECT_EQ(played, (std::vector<WhichSound>{WhichSound::Swipe, WhichSound::Beep, WhichSound::CollectMal}));
}

}  // namespace
