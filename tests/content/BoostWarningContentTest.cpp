// The shipped main scene started while boosts run: the expiry warnings rebuilt at its creation ask
// for their texts after the player's language has loaded.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/localization/Localizator.h"
#include "core/servertime/ZeltaDateUtils.h"
#include "flow/boosts/BoostManager.h"
#include "flow/scenes/MainSceneNew.h"
#include "persistence/DataModel.h"
#include "services/ServicesFixture.h"
#include "sdk/notifications/LocalNotificationService.h"

using ZeltaSDK::DataModel;

namespace {

class BoostWarningContentTest : public services_test::ServicesTest {
protected:
    BoostWarningContentTest() { sdk::notifications::NotificationService::SetInstance(service); }
    ~BoostWarningContentTest() override {
        world.StepSeconds(1.0);
        world.runtime().Scenes().UnloadEverything();
        sdk::notifications::NotificationService::SetInstance(nullptr);
    }
    std::shared_ptr<sdk::notifications::LocalNotificationService> service =
        std::make_shared<sdk::notifications::LocalNotificationService>();
};

TEST_F(BoostWarningContentTest, TheWarningsOfRunningBoostsFindTheirTexts) {
    DataModel::Language().SetValue(1);  // Turkish
    DataModel::CurrentLevel().SetValue(3);
    DataModel::CharacterSelectionEnded().SetValue(true);
    const engine::DateTime now = Zelta::Utils::ZeltaDateUtils::GetServerTime();
    DataModel::CoinBoostEndUtc().SetValue(now.AddSeconds(1500));
    DataModel::ExpBoostEndUtc().SetValue(now.AddSeconds(1700));
    MainSceneNew::Register();
    world.LoadScene(MainSceneNew::kSceneName);
    world.StepSeconds(1.0);

    // The warnings were worded from the loaded texts, not asked for before them.
    EXPECT_TRUE(BoostManager::IsCoinBoostActive());
    EXPECT_TRUE(BoostManager::IsExpBoostActive());
    EXPECT_TRUE(Localizator::isLoaded);
    for (const char* id : {"9005", "9006", "9007", "9008"})
        EXPECT_FALSE(world.logs().Contains(std::string("Localization key not found: ") + id)) << id;
    EXPECT_FALSE(world.logs().Contains("Localization key not found"));
}

}  // namespace
