/*
 * Tests small widgets in a bare test world by stepping its clock and reading the texts, sprites
 * and active flags that result: queued toasts, a countdown, a flying reward chip and the
 * skip-ticket buttons. No scene is loaded; the objects are built and their fields wired by hand. A
 * shared base fixture resets the process-wide state around each case and starts the localizator.
 * Times add up over the steps of a case, so changing one step moves the moment of the checks after
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "core/ui/ClaimedRewardDisplayElement.h"
#include "core/ui/CountdownManager.h"
#include "flow/game/GameManager.h"
#include "flow/currency/ResourceManager.h"
#include "flow/currency/SkipAdSceneHolder.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/toasts/InGameNotification.h"
#include "persistence/DataManipulation.h"
#include "persistence/DataModel.h"

namespace {

// The world is a member, so it is built before the constructor's body and destroyed after the
// destructor's. Both resets therefore run while it exists, and the localizator is started only
// after the first one, which would otherwise undo it.
class WidgetsTest : public ::testing::Test {
protected:
    WidgetsTest() {
        Forget();
        ZeltaSDK::DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
    }
    ~WidgetsTest() override { Forget(); }
    static void Forget() {
        engine::testing::ResetProcessState();
    }
    engine::testing::World world;
};

// ---- toasts ------------------------------------------------------------------------------------------

class ToastTest : public WidgetsTest {
protected:
    // Fills two pools of three toasts each. Three is small enough for a fourth message to show how
    // a pool wraps round.
    ToastTest() {
        auto& root = world.CreateObject("Toasts");
        manager = &root.AddComponent<InGameNotiManager>();
        for (int i = 0; i < 3; ++i) {
            manager->notifications.push_back(Toast(root, "Toast" + std::to_string(i)));
            manager->questNotifications.push_back(Toast(root, "Quest" + std::to_string(i)));
        }
    }
    InGameNotification& Toast(engine::GameObject& parent, const std::string& name) {
        auto& object = parent.CreateChild(name);
        auto& toast = object.AddComponent<InGameNotification>();
        toast.message = object.CreateChild("Text").AddComponent<engine::UIText>();
        // A pooled toast starts hidden, because the active flag is what tells Showing whether it
        // is in use.
        object.SetActive(false);
        return toast;
    }
    // The texts of the pool's objects that are showing, by object.
    static std::vector<std::string> Showing(const std::vector<engine::Ref<InGameNotification>>& pool) {
        std::vector<std::string> out;
        // A hidden toast gives "-" even if it still holds an old text, and the position in the
        // result tells which object shows the message.
        for (const auto& t : pool) out.push_back(t->gameObject().activeSelf() ? t->message->text() : "-");
        return out;
    }
    InGameNotiManager* manager = nullptr;
};

TEST_F(ToastTest, ABurstIsShownOneToastEvery035SecondsEachOnTheNextObject) {
    using V = std::vector<std::string>;
    // The first message shows at once and the others wait 0.35 seconds apart: "b" is due at 0.35,
    // "c" at 0.70 and "d" at 1.05. The checks fall at 0.30, 0.37, 0.72 and 1.07, just to one side
    // of those moments. With three objects the fourth message lands on the first again and
    // replaces "a", which nothing has hidden.
    manager->ShowMessage("a");
    manager->ShowMessage("b");
    manager->ShowMessage("c");
    manager->ShowMessage("d");
    EXPECT_EQ(Showing(manager->notifications), (V{"a", "-", "-"}));
    world.StepSeconds(0.30);
    EXPECT_EQ(Showing(manager->notifications), (V{"a", "-", "-"}));
    world.StepSeconds(0.07);  // 0.37 s
    EXPECT_EQ(Showing(manager->notifications), (V{"a", "b", "-"}));
    world.StepSeconds(0.35);  // 0.72 s
    EXPECT_EQ(Showing(manager->notifications), (V{"a", "b", "c"}));
    world.StepSeconds(0.35);  // the pool has turned: the first object again
    EXPECT_EQ(Showing(manager->notifications), (V{"d", "b", "c"}));
    EXPECT_TRUE(manager->_messageList.empty());

    // The toast's animation end hides it.
    manager->notifications[1]->OnCompleteEvent();
    EXPECT_EQ(Showing(manager->notifications), (V{"d", "-", "c"}));
}

TEST_F(ToastTest, TheQuestPoolKeepsItsOwnPace) {
    using V = std::vector<std::string>;
    // The general toast goes first, so a pace shared by the pools would hold "q1" back; it shows
    // in the same moment instead.
    manager->ShowMessage("general");
    manager->ShowQuestMessage("q1");
    manager->ShowQuestMessage("q2");
    EXPECT_EQ(Showing(manager->questNotifications), (V{"q1", "-", "-"}));
    world.StepSeconds(0.37);
    EXPECT_EQ(Showing(manager->questNotifications), (V{"q1", "q2", "-"}));
    EXPECT_EQ(Showing(manager->notifications), (V{"general", "-", "-"}));
}

// ---- countdowns -------------------------------------------------------------------------------------

class CountdownTest : public WidgetsTest {
protected:
    CountdownTest() {
        auto& object = world.CreateObject("Countdown");
        countdown = &object.AddComponent<CountdownManager>();
        countdown->timeTxt = object.AddComponent<engine::UIText>();
        countdown->backImg = object.CreateChild("Back").AddComponent<engine::Image>();
        countdown->activeColor = engine::Color::green;
        countdown->endColor = engine::Color::red;
        // Counts the calls, so that a second completion would be noticed and not only a missing
        // one.
        countdown->onTimeComplete.AddListener([this] { ++completions; });
    }
    std::string Text() const { return countdown->timeTxt->text(); }
    CountdownManager* countdown = nullptr;
    int completions = 0;
};

// The time left is shown rounded up to whole seconds, so the first frame still reads the full
// time. From 02:01:00 only the minute is borrowed, giving 02:00:59; from 02:00:00 the hour is
// borrowed too, giving 01:59:59. Hours do not wrap at 24 and may take three digits.
TEST_F(CountdownTest, EveryBorrowedMinuteAndHourRunsAFullSixtySeconds) {
    struct Case {
        int h, m, s;
        std::string firstFrame, afterOneSecond;
    };
    const Case cases[] = {
        {0, 1, 0, "00:01:00", "00:00:59"},
        {1, 0, 0, "01:00:00", "00:59:59"},
        {2, 1, 0, "02:01:00", "02:00:59"},
        {2, 0, 0, "02:00:00", "01:59:59"},
        {0, 0, 30, "00:00:30", "00:00:29"},
        {100, 0, 5, "100:00:05", "100:00:04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstFrame);
        countdown->SetTime(c.h, c.m, c.s);
        countdown->StartCountdown();
        EXPECT_EQ(countdown->backImg->color, engine::Color::green);
        world.Step();
        EXPECT_EQ(Text(), c.firstFrame);
        world.StepSeconds(1.0);
        EXPECT_EQ(Text(), c.afterOneSecond);
        // The same countdown serves the next row, so it is stopped before its time is set again.
        countdown->StopCountdown();
    }
}

TEST_F(CountdownTest, OneMinuteEndsAfterSixtySecondsWithTheEndText) {
    countdown->SetTime(0, 1, 0);
    countdown->StartCountdown();
    // Half a second is left and is shown as 1, not 0. The next step reaches 60.1 seconds and so
    // passes the end.
    world.StepSeconds(59.5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Text(), "00:00:01");
    world.StepSeconds(0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(countdown->IsItCompleted());
    EXPECT_EQ(Text(), Localizator::Localize(CountdownManager::kEndTextId, ""));
    EXPECT_EQ(countdown->backImg->color, engine::Color::red);
    world.StepSeconds(2.0);
    EXPECT_EQ(completions, 1) << "a finished countdown does not run on";
}

TEST_F(CountdownTest, AZeroCountdownCompletesAtOnceAndNegativeFieldsAreZero) {
    countdown->SetTime(0, 0, 0);
    EXPECT_EQ(Text(), Localizator::Localize(CountdownManager::kEndTextId, ""));
    // Completion comes from within this call: no step is made before the counter is checked.
    countdown->StartCountdown();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(countdown->_isStart);

    // Each negative field becomes zero by itself and takes nothing from the others, so -2, 3, -7
    // is three full minutes.
    countdown->SetTime(-2, 3, -7);
    EXPECT_EQ(countdown->Hours(), 0);
    EXPECT_EQ(countdown->Minutes(), 3);
    EXPECT_EQ(countdown->Seconds(), 0);
    EXPECT_EQ(Text(), "00:03:00");
}

// ---- reward chips -----------------------------------------------------------------------------------

TEST_F(WidgetsTest, AClaimedRewardChipShowsItsAmountAndIsGoneAfterItsFlight) {
    auto& chip = world.CreateObject("Chip");
    auto& element = chip.AddComponent<ClaimedRewardDisplayElement>();
    element.rewardIcon = chip.AddComponent<engine::Image>();
    element.amountText = chip.CreateChild("Amount").AddComponent<engine::UIText>();
    element.contentCanvasGroup = chip.AddComponent<engine::CanvasGroup>();
    auto& mover = world.CreateObject("Mover");
    element.moveParent = mover.transform();
    // The reference turns false once the object is destroyed, which is how the end of the chip is
    // seen. The element must not be used after that.
    engine::Ref<engine::GameObject> ref(chip);

    element.Setup("gold", 250);
    EXPECT_EQ(element.amountText->text(), "250");
    EXPECT_EQ(element.rewardIcon->sprite, "gold");
    EXPECT_FLOAT_EQ(element.contentCanvasGroup->alpha, 0.8f);

    // At 1.35 seconds the mover has risen by 25 and the chip has faded out, yet the object
    // remains. It is still there at 1.8 seconds and gone by 2.0.
    world.StepSeconds(1.35);  // punch and flight over
    ASSERT_TRUE(ref);
    EXPECT_NEAR(mover.transform().localPosition().y, 25.0f, 1e-3f);
    EXPECT_NEAR(element.contentCanvasGroup->alpha, 0.0f, 1e-3f);
    world.StepSeconds(0.45);  // 1.8 s
    EXPECT_TRUE(ref);
    world.StepSeconds(0.2);  // 2.0 s
    EXPECT_FALSE(ref);
}

// ---- skip-ticket displays ---------------------------------------------------------------------------

TEST_F(WidgetsTest, RewardedButtonsShowTheTicketAndItsCountWhileTicketsAreHeld) {
    // The ticket picture is read from the GameManager's instance, so one has to exist before
    // tickets are given.
    world.CreateObject("GameManager").AddComponent<GameManager>();
    auto& scene = world.CreateObject("Buttons");
    // Built inactive, as a scene wires its fields before the holder wakes.
    scene.SetActive(false);
    auto& holder = scene.AddComponent<SkipAdSceneHolder>();
    // The empty slot in the middle must be passed over without stopping the loop, which is why the
    // image after it is checked as well.
    holder.rvButtonImages = {scene.CreateChild("A").AddComponent<engine::Image>(), nullptr,
                             scene.CreateChild("B").AddComponent<engine::Image>()};
    holder.rvSkipAmountTxts = {scene.CreateChild("AmountA").AddComponent<engine::UIText>()};
    holder.videoSpriteOverride = "level_video";
    scene.SetActive(true);

    const auto& images = holder.rvButtonImages;
    auto& amount = *holder.rvSkipAmountTxts[0];
    EXPECT_EQ(images[0]->sprite, "level_video");
    EXPECT_EQ(images[2]->sprite, "level_video");
    EXPECT_FALSE(amount.gameObject().activeSelf());

    // The amount is a change and not a new total: 3 gives "+3", and -3 then brings the count back
    // to none.
    ResourceManager::SetSkipAdTicketCount(3, "test");
    EXPECT_EQ(images[0]->sprite, GameManager::instance()->skipItSprite);
    EXPECT_TRUE(amount.gameObject().activeSelf());
    EXPECT_EQ(amount.text(), "+3");

    ResourceManager::SetSkipAdTicketCount(-3, "test");
    EXPECT_EQ(images[2]->sprite, "level_video");
    EXPECT_FALSE(amount.gameObject().activeSelf());

    // Gone holders hear nothing more.
    engine::Object::DestroyImmediate(&scene);
    ResourceManager::SetSkipAdTicketCount(1, "test");
}

}  // namespace
