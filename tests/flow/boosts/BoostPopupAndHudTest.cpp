/*
 * Checks what the player sees of the boosts: the HUD timers that follow the running ones, and the
 * popup that offers one. Both are built by the main scene's own builders under a plain page
 * object. The HUD is read after stepping the world, as it follows the manager and the stored end
 * times. The popup leads back to the manager: OK starts its boost, closing doesn't, and both clear
 * the running flag.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/boosts/BoostHud.h"
#include "flow/boosts/BoostPopup.h"
#include "flow/BoostsFixture.h"
#include "flow/scenes/BoostPopupUI.h"

using namespace boosts_test;

namespace {

// The base fixture, and with it the world, is constructed first, so the page can already be
// created in the constructor.
class BoostUiTest : public BoostsTest {
protected:
    BoostUiTest() { page = &world.CreateObject("Page"); }
    engine::GameObject* page;
};

// Seconds are cut off, not rounded: 1799.6 s shows 29:59 and 599.5 s shows 09:59. In its last half
// second a boost shows 00:00, and its item hides once the end has passed.
TEST_F(BoostUiTest, TheTimersCountDownInWholeSecondsAndHideWhenNothingRuns) {
    auto& manager = CreateManager();
    auto& hud = MainSceneNew::BuildBoostHud(*page);
    world.Step();
    EXPECT_FALSE(hud.coinBoostItem->activeSelf());
    EXPECT_FALSE(hud.expBoostItem->activeSelf());

    manager.StartBoost(BoostType::Coin);
    Advance(0.4);  // 1799.6 s left
    EXPECT_TRUE(hud.coinBoostItem->activeSelf());
    EXPECT_FALSE(hud.expBoostItem->activeSelf());
    EXPECT_EQ(hud.coinTimerText->text(), "29:59");

    Advance(1200.1);  // 599.5 s left
    EXPECT_EQ(hud.coinTimerText->text(), "09:59");
    Advance(599.0);  // 0.5 s left
    EXPECT_EQ(hud.coinTimerText->text(), "00:00");
    Advance(1.0);
    EXPECT_FALSE(hud.coinBoostItem->activeSelf());

    // Without a manager both timers hide, even with a boost persisted.
    manager.StartBoost(BoostType::Exp);
    world.Step();
    EXPECT_TRUE(hud.expBoostItem->activeSelf());
    engine::Object::Destroy(&manager.gameObject());
    // Two steps, so that the destruction has taken effect and the HUD has had a frame to notice
    // it.
    world.Step(2);
    EXPECT_FALSE(hud.expBoostItem->activeSelf());
}

TEST_F(BoostUiTest, ThePopupShowsItsBoostAndOpensUnaffectedByTheTimeScale) {
    struct Case {
        BoostType type;
        const char* icon;
        const char* description;
    };
    const Case cases[] = {{BoostType::Coin, "boost_coin", "Earn 2x Gold from every level"},
                          {BoostType::Exp, "boost_exp", "Earn 2x XP from every level"}};
    for (const Case& c : cases) {
        auto& popup = MainSceneNew::BuildBoostPopup(*page, c.type);
        // Stopped game time would freeze an opening that ran on scaled time. The content starts at
        // scale 0 and must still have grown to 1 after 0.4 s.
        engine::Time::SetTimeScale(0.0f);
        popup.ShowPopup();
        EXPECT_TRUE(popup.content->activeSelf());
        EXPECT_EQ(popup.iconImage->sprite, c.icon);
        EXPECT_EQ(popup.descriptionText->text(), c.description);
        EXPECT_EQ(popup.durationText->text(), "For 30 Minutes");
        EXPECT_EQ(popup.content->transform().localScale().x, 0.0f);
        world.StepSeconds(0.4);
        EXPECT_FLOAT_EQ(popup.content->transform().localScale().x, 1.0f);
        // The time scale is global, so it is put back before the next popup is built and before
        // other tests run.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(BoostUiTest, OkStartsTheBoostAndCloseDeclinesItBothEndingThePopup) {
    auto& manager = CreateManager();
    (void)manager;
    auto& coin = MainSceneNew::BuildBoostPopup(*page, BoostType::Coin);
    auto& exp = MainSceneNew::BuildBoostPopup(*page, BoostType::Exp);

    // Set by hand, as no queue opened this popup. Each way out has to clear it, or the popup would
    // go on counting as running.
    popups->isPopupRunning = true;
    coin.ShowPopup();
    coin.okButton->onClick.Invoke();  // the tap's own path: the popup wired it when it woke
    EXPECT_TRUE(BoostManager::IsCoinBoostActive());
    EXPECT_FALSE(coin.content->activeSelf());
    EXPECT_FALSE(popups->isPopupRunning);

    popups->isPopupRunning = true;
    exp.ShowPopup();
    world.StepSeconds(0.1);  // mid-opening
    exp.OnCloseButtonEvent();
    EXPECT_FALSE(BoostManager::IsExpBoostActive());
    EXPECT_FALSE(exp.content->activeSelf());
    // Closed 0.1 s into the opening, the content must be left at full size, not at the partial
    // scale it had reached.
    EXPECT_EQ(exp.content->transform().localScale().x, 1.0f);
    EXPECT_FALSE(popups->isPopupRunning);
}

// The bare component has no references set, so it meets the missing button as it wakes, with no
// call to ShowPopup.
TEST_F(BoostUiTest, APopupWithoutOkButtonSaysSoAndStaysInert) {
    page->AddComponent<BoostPopup>();
    EXPECT_TRUE(world.logs().Contains("[BoostPopup] okButton reference missing in Inspector — popup unrecoverable."));
}

}  // namespace
