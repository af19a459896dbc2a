/*
 * Checks the free tool states that the game manager keeps in nine stored flags, one per reward
 * type that has a tool. Setting a state writes the flag and sends an event, "claimed" for true and
 * "used" for false, and the flag outlives a restart. Types without a flag are refused with a
 * warning and leave both the store and the analytics untouched.
 */
#include <gtest/gtest.h>

#include "flow/game/GameManager.h"
#include "services/ServicesFixture.h"

using namespace services_test;
using Type = DailyReward::RewardType;

namespace {

class GameManagerToolStateTest : public ServicesTest {
protected:
    // Analytics is started before the manager exists, so each state change can be checked as an
    // event.
    GameManagerToolStateTest() {
        AmplitudeManager::InitSDK("k", "");
        game = &world.CreateObject("GameManager").AddComponent<GameManager>();
    }
    GameManager* game = nullptr;
};

TEST_F(GameManagerToolStateTest, AToolStateIsStoredAtItsTypeMinusTwoAndReported) {
    game->SetButtonState(Type::Tazer, true);
    EXPECT_TRUE(ZeltaSDK::DataModel::VideoButtonFreeStates().Item(1));
    EXPECT_TRUE(game->GetButtonState(Type::Tazer));
    ASSERT_FALSE(analytics->Events().empty());
    EXPECT_EQ(analytics->Events().back().name, "DAILYREWARD");
    EXPECT_EQ(analytics->Events().back().properties, (AmplitudeManager::Params{{"item_type", "Tazer"}, {"status", "claimed"}}));

    game->SetButtonState(Type::Spike, true);
    game->SetButtonState(Type::Tazer, false);  // consumed by the tool
    EXPECT_EQ(analytics->Events().back().properties, (AmplitudeManager::Params{{"item_type", "Tazer"}, {"status", "used"}}));

    // The states live in the store: the next run reads them back.
    Restart();
    // Only Spike is left at index 8, because Tazer at index 1 was set and then cleared.
    for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(ZeltaSDK::DataModel::VideoButtonFreeStates().Item(i), i == 8) << i;
    EXPECT_TRUE(game->GetButtonState(Type::Spike));
    EXPECT_FALSE(game->GetButtonState(Type::Tazer));
}

TEST_F(GameManagerToolStateTest, TypesWithoutAToolStateReadFalseAndAreNotWritten) {
    // The two casts give values outside the nine flags: -3 would map to -5 and 40 to 38.
    for (auto type : {Type::Gold, Type::Diamond, Type::Robocop, static_cast<Type>(-3), static_cast<Type>(40)}) {
        SCOPED_TRACE(static_cast<int>(type));
        const size_t events = analytics->Events().size();
        world.logs().Clear();
        game->SetButtonState(type, true);
        EXPECT_FALSE(game->GetButtonState(type));
        EXPECT_EQ(analytics->Events().size(), events);
        // The write and the read together leave exactly one warning.
        EXPECT_EQ(world.logs().Texts(engine::LogLevel::Warning).size(), 1u);
    }
    for (int32_t i = 0; i < 9; ++i) EXPECT_FALSE(ZeltaSDK::DataModel::VideoButtonFreeStates().Item(i)) << i;
}

}  // namespace
