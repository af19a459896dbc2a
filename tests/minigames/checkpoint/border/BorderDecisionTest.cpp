// The border level's end in the shipped scene: the analysis panel's name and amount, the release and
// arrest results with the level counter, the knife scene and the fight kit on the resisting driver.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/UIText.h"
#include "engine/ui/Image.h"
#include "flow/ScenePaths.h"
#include "minigames/checkpoint/border/BorderLevelFixture.h"
#include "minigames/shared/fightkit/ResisterHitManager.h"

namespace border_test {
namespace {

using Item = BorderCheckController::FoundItemType;
using ZeltaSDK::DataModel;

// Plays the border level from the found contraband to the result panel. ToDecision enters the
// level at a counter, starts its stage and waits out the analysis, and Tap then presses the
// interface's buttons by scene path. The counter decides both what was hidden and who drives, so a
// test picks its situation by number alone. Outcomes are read from the shown panel, the fail
// headline and the stored BorderCheckNumber. Each ToDecision loads the level again, so objects
// looked up in it must be fetched anew.
class BorderDecisionTest : public BorderLevelTest {
protected:
    // The two ids have to differ, because the headline is what tells a wrong decision from a lost
    // fight.
    static constexpr int32_t kDrugHeadline = 2206, kInjuryHeadline = 2221;

    // With one id in each list there is one possible headline per kind of failure, and the fresh
    // text object gives Headline() something to read.
    BorderDecisionTest() {
        fail->drugLocalID = {kDrugHeadline};
        fail->injuryLocalID = {kInjuryHeadline};
        fail->newTitle = fail->gameObject().CreateChild("Headline").AddComponent<engine::UIText>();
    }

    // The counter's level with its contraband collected: the analysis, then the decision.
    void ToDecision(int32_t counter) {
        Enter(counter);
        controller->SetIsGameReady(true);
        controller->StartStage();
        world.StepSeconds(1.1);
        ui->ShowAnalyzePanel();
        // Just past the 2 s the analysis stays up, so the decision panel has replaced it.
        world.StepSeconds(2.05);
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // line.
        ASSERT_TRUE(ui->endGamePanel->activeSelf());
    }
    // The path is relative to the interface's root: "EndGamePanel/ArrestButton" is looked up as
    // "BorderUI/EndGamePanel/ArrestButton".
    void Tap(const std::string& path) {
        const std::string full = "BorderUI/" + path;
        scene_paths::TapAt(world, scene_paths::FindInScene(kScene, full), full);
    }
    std::string Headline() const { return fail->newTitle->text(); }
    int32_t Counter() const { return DataModel::BorderCheckNumber().Value(); }
};

TEST_F(BorderDecisionTest, TheAnalysisNamesTheFindWithItsAmount) {
    // The amount is drawn at random and ignores the count of 3. Comparing whole sets checks both
    // that no other amount turns up and that each of the four does; were they equally likely, 60
    // draws would miss one about once in eight million runs.
    std::set<std::string> money;
    for (int i = 0; i < 60; ++i) money.insert(BorderUI::FoundItemAmount(static_cast<int32_t>(Item::Money), 3));
    EXPECT_EQ(money, (std::set<std::string>{"$10M", "$20M", "$30M", "$40M"}));
    std::set<std::string> water;
    for (int i = 0; i < 60; ++i) water.insert(BorderUI::FoundItemAmount(static_cast<int32_t>(Item::BottleWater), 3));
    EXPECT_EQ(water, (std::set<std::string>{"10 LITRES", "20 LITRES", "30 LITRES", "40 LITRES"}));
    struct Case {
        Item item;
        const char* name;
        const char* amount;
    };
    // Counted goods show the number passed in, so 3 gives "x3", while the refugee is one person
    // whatever the count. A null amount marks the two finds whose amount is drawn at random.
    for (const Case c : {Case{Item::Madde, "DRUGS", "x3"}, Case{Item::Diamond, "DIAMONDS", "x3"}, Case{Item::Toy, "TOYS", "x3"},
                         Case{Item::Mermi, "BULLETS", "x3"}, Case{Item::Sugar, "SUGAR", "x3"}, Case{Item::Stone, "STONES", "x3"},
                         Case{Item::Multeci, "REFUGEE", "1 PERSON"}, Case{Item::Money, "MONEY", nullptr},
                         Case{Item::BottleWater, "BOTTLED WATER", nullptr}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BorderUI::FoundItemName(static_cast<int32_t>(c.item)), c.name);
        if (c.amount) {
            EXPECT_EQ(BorderUI::FoundItemAmount(static_cast<int32_t>(c.item), 3), c.amount);
        }
    }

    // In the level: the counter picks the driver, his knife and rig; the name line closes text 124's markup.
    Enter(4);
    controller->SetIsGameReady(true);
    controller->StartStage();
    world.StepSeconds(1.1);
    ui->ShowAnalyzePanel();
    // The remainder keeps the index inside the list when the counter outgrows the number of
    // drivers.
    EXPECT_EQ(ui->_selectedMan.Get(), ui->mans[4 % ui->mans.size()].Get());
    EXPECT_TRUE(ui->_selectedMan->gameObject().activeSelf());
    // Knife hidden and rig at zero weight is the neutral pose; the decision is what changes either
    // of them.
    EXPECT_FALSE(ui->_selectedKnife->activeSelf());
    EXPECT_FLOAT_EQ(ui->_selectedRig->weight(), 0.0f);
    EXPECT_EQ(ui->foundItemText->text(), Localizator::Localize(124, "") + "DIAMONDS</color></size>");
    EXPECT_EQ(ui->foundItemAmountText->text(), "x" + std::to_string(mal->TotalMalNumber()));
    EXPECT_EQ(ui->foundItemImg->sprite, controller->checkStage().item.sprite);
    EXPECT_TRUE(ui->analyzePanel->activeSelf());
    EXPECT_FALSE(ui->endGamePanel->activeSelf());
    world.StepSeconds(2.05);
    EXPECT_FALSE(ui->analyzePanel->activeSelf());
    EXPECT_TRUE(ui->endGamePanel->activeSelf());
}

// A decision succeeds when it matches the find: harmful goods call for an arrest, harmless ones
// for a release. Success moves the counter by itself, while failure waits for the dialog's answer.
TEST_F(BorderDecisionTest, EachDecisionEndsTheLevelAsItsFindDeservesAndAReplayKeepsTheCounter) {
    // Counters 1 (bullets) and 0 (drugs) hide harmful finds, 7 (water) and 5 (sugar) harmless ones;
    // the drivers of 0 and 5 would resist.
    struct Case {
        const char* what;
        int32_t counter;
        const char* button;
        bool succeeds;
        // The answer given to the fail dialog; a succeeding case never reads it.
        bool replay;
        int32_t counterAfter;
    };
    const Case cases[] = {
        {"release, harmless", 7, "ReleaseButton", true, false, 8},
        {"release, harmful, continue", 1, "ReleaseButton", false, false, 2},
        {"release, harmful, replay", 1, "ReleaseButton", false, true, 1},
        {"arrest, harmful, no resistance", 1, "ArrestButton", true, false, 2},
        {"arrest, harmless, resister", 5, "ArrestButton", false, false, 6},
        {"arrest, harmless, replay", 7, "ArrestButton", false, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToDecision(c.counter);
        controller->SetGameSuccessPercentage(0.5f);
        // Emptied so that a callback found later must come from this case's failure, not from an
        // earlier one.
        fail->_onDialogResult = nullptr;
        Tap(std::string("EndGamePanel/") + c.button);
        Tap(std::string("EndGamePanel/") + c.button);  // a second press is ignored
        EXPECT_FALSE(ui->endGamePanel->activeSelf());
        EXPECT_FALSE(ui->suspectObj->activeSelf()) << "no knife scene";
        const bool arrest = std::string(c.button) == "ArrestButton";
        // The cuffs follow the button, not the outcome: a wrong arrest shows them too.
        EXPECT_EQ(ui->kelepce->activeSelf(), arrest);
        if (arrest) {
            EXPECT_FLOAT_EQ(ui->_selectedRig->weight(), 1.0f);
        }
        EXPECT_EQ(ui->successPercentage, 0.5f) << "the controller's percentage";
        world.StepSeconds(2.1);
        EXPECT_EQ(Shown(kSuccess), c.succeeds);
        EXPECT_EQ(Shown(kFail), !c.succeeds);
        if (c.succeeds) {
            EXPECT_EQ(Counter(), c.counterAfter) << "on at once";
        } else {
            EXPECT_EQ(Headline(), Localizator::Localize(kDrugHeadline, "")) << "the drug title for both wrong decisions";
            EXPECT_EQ(Counter(), c.counter) << "not before the answer";
            ASSERT_TRUE(fail->_onDialogResult);
            // True asks for a replay and leaves the counter at 1, false continues and takes it
            // from 1 to 2.
            fail->_onDialogResult(c.replay);
            EXPECT_EQ(Counter(), c.counterAfter);
        }
        // Both panels outlive the level's reload, so one left open would be read as the next
        // case's result.
        success->gameObject().SetActive(false);
        fail->gameObject().SetActive(false);
    }
}

// Counter 0 pairs a harmful find with a driver who resists, so the arrest leads to the knife
// scene, then to the weapon buttons, and the chosen weapon starts the fight.
TEST_F(BorderDecisionTest, AResistingDriverPullsHisKnifeAndEachWeaponStartsTheFightOnHim) {
    struct Case {
        const char* button;
        const char* tool;
    };
    // Free today and past their level locks.
    game->SetButtonState(DailyReward::RewardType::Tazer, true);
    game->SetButtonState(DailyReward::RewardType::PepperGas, true);
    DataModel::CurrentLevel().SetValue(40);
    // Buttons and tools are matched by scene name, and the spellings differ: TaserButton brings
    // out TazerTool.
    for (const Case c : {Case{"BatonButton", "BatonTool"}, Case{"TaserButton", "TazerTool"}, Case{"PepperButton", "PepperTool"}}) {
        SCOPED_TRACE(c.button);
        ToDecision(0);
        Tap("EndGamePanel/ArrestButton");
        EXPECT_TRUE(ui->Resisting());
        EXPECT_TRUE(ui->suspectObj->activeSelf());
        EXPECT_TRUE(ui->_selectedKnife->activeSelf());
        EXPECT_FALSE(ui->kelepce->activeSelf());
        EXPECT_FALSE(ui->suspectBtns->activeSelf());
        // A short step lets the animator enter the knife state before it is asked for it.
        world.StepSeconds(0.1);
        EXPECT_TRUE(ui->_selectedMan->GetCurrentAnimatorStateInfo(0).IsName("bicak"));
        EXPECT_NEAR(ui->_selectedMan->transform().localEulerAngles().y, 50.0f, 1e-3f);
        // This makes 2.1 s since the arrest, enough for the knife scene to give way to the
        // buttons.
        world.StepSeconds(2.0);
        EXPECT_FALSE(ui->suspectObj->activeSelf());
        ASSERT_TRUE(ui->suspectBtns->activeSelf());
        // The fight is still undecided, so the arrest alone has not moved the counter.
        EXPECT_EQ(Counter(), 0);
        Tap(std::string("FightButtons/") + c.button);
        EXPECT_FALSE(ui->suspectBtns->activeSelf());
        auto* tool = scene_paths::FindInScene(kScene, std::string("Level_BorderCheck/FightKit/") + c.tool);
        ASSERT_TRUE(tool);
        EXPECT_TRUE(tool->activeSelf());
        EXPECT_TRUE(scene_paths::FindInScene(kScene, "Level_BorderCheck/FightKit/KnifeCounter")->activeSelf()) << "he swings back";
    }
}

// A won fight moves the counter at the surrender and shows the panel later; a lost one ends in the
// fail dialog, whose answer moves it.
TEST_F(BorderDecisionTest, TheFightKitWinsAndLosesInTheBorderLevel) {
    // Free today and past their level locks.
    game->SetButtonState(DailyReward::RewardType::Tazer, true);
    game->SetButtonState(DailyReward::RewardType::PepperGas, true);
    DataModel::CurrentLevel().SetValue(40);
    struct Case {
        const char* what;
        const char* button;
        bool press, releaseAtOnce;
    };
    // The baton held on him, the taser fired at once, the spray held: each wins; 4 s later the panel.
    for (const Case c : {Case{"baton", "BatonButton", true, false}, Case{"taser", "TaserButton", true, true},
                         Case{"spray", "PepperButton", true, false}}) {
        SCOPED_TRACE(c.what);
        ToDecision(0);
        controller->SetGameSuccessPercentage(0.75f);
        Tap("EndGamePanel/ArrestButton");
        world.StepSeconds(2.1);
        Tap(std::string("FightButtons/") + c.button);
        Press(540, 900);
        if (c.releaseAtOnce) Release();
        // The limit is 8 s at 60 frames a second, so a weapon that never wins fails the test
        // instead of hanging it.
        ASSERT_TRUE(world.StepUntil([&] { return ui->surrenderObj->activeSelf(); }, 60 * 8));
        Release();
        EXPECT_EQ(Counter(), 1);
        EXPECT_TRUE(ui->_selectedMan->GetBool("yalvar"));
        // 3.9 s and then 0.2 s more bracket the 4 s between surrender and panel.
        world.StepSeconds(3.9);
        EXPECT_FALSE(Shown(kSuccess));
        world.StepSeconds(0.2);
        EXPECT_TRUE(Shown(kSuccess));
        // Hidden again, or the next case's check that no panel shows yet would fail.
        success->gameObject().SetActive(false);
    }

    // Left alone with the baton he lands five knife hits: the injury title, the counter on when continued.
    ToDecision(0);
    Tap("EndGamePanel/ArrestButton");
    world.StepSeconds(2.1);
    // No press follows the choice of the baton, so the driver is never struck and his own hits
    // decide the fight.
    Tap("FightButtons/BatonButton");
    fail->_onDialogResult = nullptr;
    world.StepSeconds(11.1);
    EXPECT_FALSE(ui->surrenderObj->activeSelf());
    // 12.5 s after the choice the fifth hit has landed and the panel is up.
    world.StepSeconds(1.4);
    EXPECT_TRUE(Shown(kFail));
    EXPECT_EQ(Headline(), Localizator::Localize(kInjuryHeadline, ""));
    ASSERT_TRUE(fail->_onDialogResult);
    fail->_onDialogResult(false);
    EXPECT_EQ(Counter(), 1);
}

}  // namespace
}  // namespace border_test
