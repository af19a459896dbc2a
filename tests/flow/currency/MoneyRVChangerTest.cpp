/*
 * Checks a button that shows either its gold price or a video icon, depending on whether the
 * player can pay. The price comes from a table in DataModel, looked up by the button's name, and
 * is kept by the button until its next refresh. A gold change or the level-loaded message triggers
 * that refresh. The tests therefore set balance and table first, then build the button or send a
 * message, then read price, text and icons.
 */
#include <gtest/gtest.h>

#include "core/events/LevelEvents.h"
#include "engine/objects/Transform.h"
#include "engine/ui/UIText.h"
#include "flow/currency/MoneyRVChanger.h"
#include "flow/currency/ResourceManager.h"
#include "services/ServicesFixture.h"

using namespace services_test;
using ZeltaSDK::DataModel;
using Button = LevelRVButtonGoldChangeValue;

namespace {

class MoneyRVChangerTest : public ServicesTest {
protected:
    // A priced button, built inactive and then enabled as a scene load would.
    MoneyRVChanger& PricedButton(Button value) {
        auto& button = world.CreateObject("ToolButton");
        // Inactive while the references and the button's kind are filled in, because enabling it
        // reads them to look up the price and choose the icon.
        button.SetActive(false);
        auto& video = world.CreateObject("RV");
        auto& price = world.CreateObject("Gold");
        video.transform().SetParent(&button.transform());
        price.transform().SetParent(&button.transform());
        auto& changer = button.AddComponent<MoneyRVChanger>();
        changer.rVObject = &video;
        changer.goldHolder = &price;
        changer.goldText = &price.AddComponent<engine::UIText>();
        changer.rvChangeValue = value;
        button.SetActive(true);
        return changer;
    }
    // Replaces the shared table as a whole. Buttons already built keep their old price until they
    // refresh.
    static void SetPrices(std::vector<RVMoneyChangeValues> prices) {
        DataModel::RvButtonChangeVals().rvMoneyChangeValues = ZeltaSDK::MakeArray(std::move(prices));
    }
};

TEST_F(MoneyRVChangerTest, ThePriceIsLookedUpByTheButtonsLowerCaseNameAndIsFiftyWhenTheTableHasNone) {
    DataModel::GoldCount().SetValue(1000);
    struct Case {
        Button button;
        int32_t price;
    };
    const Case builtIn[] = {{Button::CATCH_MOTO_N_CAR, 50}, {Button::TALK_VIP, 150}, {Button::TOW_CAR, 250},
                            {Button::DOG_SEARCH, 250}, {static_cast<Button>(11), 50}};
    for (const Case& c : builtIn) {
        SCOPED_TRACE(LevelRVButtonGoldChangeValueKey(c.button));
        auto& changer = PricedButton(c.button);
        EXPECT_EQ(changer.GetGoldValue(), c.price);
        EXPECT_EQ(changer.goldText->text(), std::to_string(c.price));
    }

    // A remote table without "tow_car"; the first matching entry wins.
    SetPrices({{"arrest_tazer", 90}, {"TOW_CAR", 10}, {"arrest_tazer", 70}});
    // The table's "TOW_CAR" doesn't match the lower-case key "tow_car", so the price is the
    // fallback of 50 and not 10.
    EXPECT_EQ(PricedButton(Button::TOW_CAR).GetGoldValue(), 50);
    EXPECT_EQ(PricedButton(Button::ARREST_TAZER).GetGoldValue(), 90);
    // No table at all is handled like a table without the entry: the price is 50 again.
    DataModel::RvButtonChangeVals().rvMoneyChangeValues = nullptr;
    EXPECT_EQ(PricedButton(Button::ARREST_TAZER).GetGoldValue(), 50);
}

TEST_F(MoneyRVChangerTest, GoldChangesFlipThePriceAndTheVideoIconOtherCurrenciesDoNotRefresh) {
    DataModel::GoldCount().SetValue(100);
    auto& changer = PricedButton(Button::TALK_VIP);  // 150
    EXPECT_FALSE(changer.HasMoney());
    EXPECT_TRUE(changer.rVObject->activeSelf());
    EXPECT_FALSE(changer.goldHolder->activeSelf());

    // The setter adds its argument to the balance: 100 + 50 = 150, exactly the price. An equal
    // balance is enough to pay.
    ResourceManager::SetGoldCount(50, "daily_quest_claim");
    EXPECT_TRUE(changer.HasMoney());
    EXPECT_FALSE(changer.rVObject->activeSelf());
    EXPECT_TRUE(changer.goldHolder->activeSelf());

    // A new table reaches the button only with a gold change or a level load.
    SetPrices({{"talk_vip", 400}});
    // A diamond change doesn't trigger a refresh, so the button keeps the price of 150 although
    // the table already says 400.
    ResourceManager::SetDiamondCount(1, "race_event_reward");
    EXPECT_EQ(changer.GetGoldValue(), 150);
    EXPECT_TRUE(changer.HasMoney());
    // The level load makes the button read the table again. The balance is still 150, now short of
    // 400, so the video icon returns without any gold having moved.
    Zelta::Events::ZeltaBus::Publish(Zelta::Events::LevelEvents::ON_LEVEL_LOADED);
    EXPECT_EQ(changer.GetGoldValue(), 400);
    EXPECT_FALSE(changer.HasMoney());
    EXPECT_TRUE(changer.rVObject->activeSelf());
    EXPECT_EQ(changer.goldText->text(), "400");

    // The owner pays what the tag says.
    ResourceManager::SetGoldCount(300, "lucky_spinner");
    ASSERT_TRUE(changer.HasMoney());
    // 150 + 300 = 450 covers the 400. Paying goes through the same setter with a negative amount,
    // and the change it publishes turns the button back to the video at a balance of 50.
    ResourceManager::SetGoldCount(-changer.GetGoldValue(), "border_dog_gold");
    EXPECT_EQ(ResourceManager::GetGoldCount(), 50);
    EXPECT_FALSE(changer.HasMoney());
}

}  // namespace
