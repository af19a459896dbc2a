// The narrator as the main scene builds it (its canvas, speech box and animator from content), on a
// small scene of its own: wrapping, typing, the three ways a tap skips, the level-type
// introductions and their funnel events.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "flow/narrator/CaptainController.h"
#include "flow/scenes/NarratorContent.h"
#include "persistence/RaceEventDataModel.h"
#include "services/ServicesFixture.h"
#include "tests/engine/ui/UiFixture.h"

using ZeltaSDK::DataModel;

namespace {

// One name for three steps: the constructor registers the scene under it and loads it, and the
// destructor unregisters it after unloading.
constexpr const char* kScene = "CaptainFixture";
// Lines of this fixture: one that fits (the box wraps at 30 by default), and one that wraps twice.
constexpr int32_t kShort = 700001;
// Wraps twice at 30, counting each word with its trailing space: "Hold the line officer, " is 23
// and "backup " is 7, and 23 + 7 reaches 30, so a break goes in. The second line grows to 27 with
// "right ", and 27 + 4 for "now " breaks again.
constexpr int32_t kLong = 700002;
constexpr int32_t kOther = 700003;
const std::string kShortText = "Stop right there";
const std::string kLongText = "Hold the line officer, backup is on the way right now";

// Turns a frame rate into the fixed length of one step, so that frame counts and seconds convert
// exactly: at 60 a StepUntil limit of 60 is one second, at 30 it is two.
engine::testing::World::Options AtFps(double fps) {
    engine::testing::World::Options options;
    options.frameSeconds = 1.0 / fps;
    return options;
}

// Holds one narrator in a freshly loaded scene per test. The helpers read the controller's own
// fields and tap through the real event system, so a test sees the queue, the text and the
// animator as they stand after each step.
class CaptainTest : public services_test::ServicesTest {
protected:
    // The rate has to go through the constructor because the base class builds the world with it;
    // a derived fixture cannot change it later in its own body.
    explicit CaptainTest(double fps = 60.0) : ServicesTest(AtFps(fps)) {
        AmplitudeManager::InitSDK("k", "");
        Localizator::localizationData.Set(910, "CAPTAIN");
        Localizator::localizationData.Set(kShort, kShortText);
        Localizator::localizationData.Set(kLong, kLongText);
        Localizator::localizationData.Set(kOther, "Second line");
        // The lines the level-type introductions speak need a text too: StepUntilTyped never
        // succeeds on an empty one.
        for (int32_t id : {882, 888, 891, 892, 893, 894, 895, 896, 897, 898, 899})
            Localizator::localizationData.Set(id, "Line " + std::to_string(id));
        // The lambda runs when the scene is loaded, not here. The EventSystem is part of it
        // because the taps of these tests have to find the speech box.
        engine::SceneRegistry::Register(kScene, [](engine::Scene& scene) {
            scene.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
            MainSceneNew::BuildNarrator(scene);
        });
        world.LoadScene(kScene);
        world.Step();
        captain = CaptainController::instance();
    }
    // This body runs before the members and the base class are destroyed, so the scene is taken
    // down while the services and the screen size still exist. The captain pointer is dead after
    // the unload.
    ~CaptainTest() override {
        world.runtime().Scenes().UnloadEverything();
        engine::SceneRegistry::Unregister(kScene);
    }

    bool Shown() const { return captain->captainReferences.view->activeSelf(); }
    // Asks for both flags because activeSelf tells only about the object itself: the panel's flag
    // alone says nothing about whether the view is up.
    bool Dimmed() const { return Shown() && captain->bgPanel->activeSelf(); }
    std::string Typed() const { return captain->captainReferences.messageBox->text(); }
    // The state the narrator's animator is in, or heads for during a blend.
    std::string AnimatorState() const {
        // During a blend the current state is still the one being left. Reading the next one lets
        // a test check "Transition" or "Hide" straight after a tap, without waiting for the blend
        // to end.
        engine::Animator& animator = *captain->captainReferences.animator;
        const auto info = animator.IsInTransition(0) ? animator.GetNextAnimatorStateInfo(0)
                                                     : animator.GetCurrentAnimatorStateInfo(0);
        for (const char* name : {"Default", "Show", "Hide", "Transition"})
            if (info.IsName(name)) return name;
        return "?";
    }
    // canWriteMessage is false both before typing starts and after it ends, so the text must also
    // equal the target, and must not be empty, or a line that has yet to begin would pass. A typed
    // line that is still standing passes at once: after sending a line behind it, tap or skip
    // first.
    bool StepUntilTyped() {
        return world.StepUntil([this] { return captain->captainInUse && !captain->canWriteMessage &&
                                                Typed() == captain->targetMessage && !Typed().empty(); },
                               2000);
    }
    // The centre is worked out at each call because the panel's height depends on the posY of the
    // line being shown.
    void TapBox() {
        const auto centre = engine::UIBuilder::Rect(captain->controlPanel->gameObject()).WorldCenter();
        uitest::Tap(world, {centre.x, centre.y});
    }
    // Gathers the steps since the test began, in the order sent, so comparing the whole list also
    // proves that nothing was sent twice.
    std::vector<std::string> FunnelSteps() const {
        std::vector<std::string> steps;
        for (const auto& e : analytics->Events())
            if (e.name == "FTUE") steps.push_back(e.properties.Find("tutorial_step_name")->Text());
        return steps;
    }
    // Lists the waiting lines only. The line being spoken has left captainQueue and stands in
    // activeQueue.
    std::vector<int32_t> QueuedIds() const {
        std::vector<int32_t> ids;
        for (const CaptainData& line : captain->captainQueue) ids.push_back(line.localID);
        return ids;
    }
    void Say(int32_t id, float delay = 0.0f, bool background = false) {
        captain->SendCaptainMessage(id, CaptainPose::Pointing, background, -300.0f, delay);
    }

    // Not read anywhere below, but it has to be a member: it is constructed before the
    // constructor's body builds the scene and destroyed after the destructor's body has unloaded
    // it.
    uitest::ScreenSize screen{1080, 1920};
    CaptainController* captain = nullptr;
};

// ---- wrapping -------------------------------------------------------------------------------------

TEST(CaptainWrap, ABreakGoesInWhereTheNextWordWouldReachTheLimit) {
    struct Case {
        std::string text;
        int32_t limit;
        std::string wrapped;
    };
    // Each word counts with its trailing space, which is also why a non-empty result ends in one.
    // Reaching the limit exactly already breaks: 4 + 6 = 10 in the "Çok" case. That case also
    // tells characters from bytes on its second line: 6 + 3 = 9 characters fit, while 7 + 4 = 11
    // bytes would have broken before "iş".
    const std::vector<Case> cases{
        // 5 + 4 < 12; 9 + 5 >= 12 breaks after "the"; 5 + 8 >= 12 breaks after "line".
        {"Hold the line officer", 12, "Hold the <br>line <br>officer "},
        {"Hold the line officer", 40, "Hold the line officer "},
        // A word longer than the limit still stands on a line of its own.
        {"Go supercalifragilistic now", 8, "Go <br>supercalifragilistic <br>now "},
        // Lengths are counted in characters, not bytes: "Çok " and "güzel " are 4 and 6.
        {"Çok güzel iş", 10, "Çok <br>güzel iş "},
        {"", 12, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " @" + std::to_string(c.limit));
        EXPECT_EQ(CaptainController::WrapMessage(c.text, c.limit), c.wrapped);
    }
}

// ---- typing ---------------------------------------------------------------------------------------

class CaptainTypingTest : public CaptainTest {
protected:
    CaptainTypingTest() : CaptainTest(30.0) {}
};

TEST_F(CaptainTypingTest, AtThirtyFramesASecondOneCharacterAppearsPerFrameAndABreakNeverHalf) {
    // Must be set before the line is sent, since the message is wrapped when it becomes the active
    // one. At 12 this text gets five breaks, so the typing passes several tags.
    captain->charLimit = 12;
    Say(kLong);
    ASSERT_TRUE(world.StepUntil([this] { return captain->canWriteMessage; }, 120));
    std::vector<std::string> frames{Typed()};
    // The text has 54 visible characters with its trailing space, so 200 frames are ample; the cap
    // only keeps the loop from running forever if typing never ends.
    while (captain->canWriteMessage && frames.size() < 200) {
        world.Step();
        frames.push_back(Typed());
    }
    EXPECT_EQ(frames.back(), captain->targetMessage);
    EXPECT_NE(captain->targetMessage.find("<br>"), std::string::npos);
    // Takes a copy, cuts every four-byte "<br>" out of it and counts what remains in characters. A
    // break therefore adds nothing to the count and has to arrive in the same frame as a visible
    // character.
    auto visible = [](std::string text) {
        for (size_t at; (at = text.find("<br>")) != std::string::npos;) text.erase(at, 4);
        return engine::Utf8::Decode(text).size();
    };
    for (size_t i = 1; i < frames.size(); ++i) {
        SCOPED_TRACE(frames[i]);
        // Never a piece of a tag: every '<' has its '>'.
        EXPECT_EQ(std::count(frames[i].begin(), frames[i].end(), '<'), std::count(frames[i].begin(), frames[i].end(), '>'));
        // One more character than the frame before, until the last frame finds nothing to type.
        if (frames[i] != frames.back() || frames[i] != frames[i - 1]) {
            // Skipped only for a frame that equals both the one before and the final text. A pause
            // in the middle of the line differs from the final text and still fails here.
            EXPECT_EQ(visible(frames[i]), visible(frames[i - 1]) + 1);
        }
    }

    // Typed, it stays until the player taps.
    world.StepSeconds(10.0);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(captain->captainInUse);
    EXPECT_EQ(Typed(), captain->targetMessage);
}

// ---- lines and taps -------------------------------------------------------------------------------

TEST_F(CaptainTest, ALineShowsAfterItsDelayInItsPoseAndPlaceAndTypesOnceTheShowAnimationSaysSo) {
    captain->SendCaptainMessage(kShort, CaptainPose::Victory, true, -475.0f, 0.5f);
    EXPECT_TRUE(captain->captainInUse);
    EXPECT_EQ(captain->captainReferences.captainSprite->sprite, "captain_victory");
    // The panel stands 50 above the height sent: -475 gives -425. Like the pose and the name, it
    // is set at sending, while the box is still hidden.
    EXPECT_EQ(captain->controlPanel->anchoredPosition().y, -425.0f);
    EXPECT_EQ(captain->captainReferences.captainName->text(), "CAPTAIN");
    // The two waits bracket the delay of 0.5 s: 0.45 s is before it, 0.55 s after, each three
    // frames away at 60 frames a second.
    world.StepSeconds(0.45);
    EXPECT_FALSE(Shown());
    world.StepSeconds(0.1);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Dimmed());
    EXPECT_EQ(AnimatorState(), "Show");
    EXPECT_FALSE(captain->canWriteMessage);  // the show animation is still under way
    ASSERT_TRUE(StepUntilTyped());
    EXPECT_EQ(Typed(), kShortText + " ");
}

// The parts build on each other: the line left standing by one tap is the one the next part starts
// from, so they cannot be reordered.
TEST_F(CaptainTest, ATapSkipsInOneOfThreeWays) {
    // While typing: the line ends at once and the next one starts fresh, with the show animation.
    Say(kLong);
    Say(kOther);
    // Waits for some text as well, so the tap lands in the middle of typing and not on its first
    // frame.
    ASSERT_TRUE(world.StepUntil([this] { return captain->canWriteMessage && Typed().size() > 3; }, 300));
    TapBox();
    EXPECT_EQ(captain->activeQueue.localID, kOther);
    EXPECT_TRUE(QueuedIds().empty());
    EXPECT_TRUE(world.StepUntil([this] { return Shown() && AnimatorState() == "Show"; }, 30));
    ASSERT_TRUE(StepUntilTyped());
    EXPECT_EQ(Typed(), "Second line ");

    // Typed, with a line waiting: the box empties and the next line follows through the transition,
    // without the show animation.
    Say(kShort);
    EXPECT_EQ(QueuedIds(), std::vector<int32_t>{kShort});  // waits behind the typed line
    // A waiting line does not push a typed one out: after two seconds the old line is still the
    // active one.
    world.StepSeconds(2.0);
    EXPECT_EQ(captain->activeQueue.localID, kOther);
    TapBox();
    EXPECT_EQ(AnimatorState(), "Transition");
    EXPECT_EQ(Typed(), "");
    ASSERT_TRUE(StepUntilTyped());
    EXPECT_EQ(captain->activeQueue.localID, kShort);
    // Still "Transition" when the text is complete, which shows that the second line never went
    // through "Show".
    EXPECT_EQ(AnimatorState(), "Transition");
    EXPECT_EQ(Typed(), kShortText + " ");

    // Typed, nothing waiting: the narrator hides and is in use until the hide has ended.
    DataModel::CurrentLevel().SetValue(0);
    TapBox();
    EXPECT_EQ(AnimatorState(), "Hide");
    EXPECT_TRUE(captain->captainInUse);
    EXPECT_TRUE(captain->IsHiding());
    EXPECT_TRUE(world.StepUntil([this] { return !captain->captainInUse; }, 60));
    EXPECT_FALSE(Shown());
    // Three taps so far and one step: only the tap that hides the narrator counts, not those that
    // move on to another line.
    EXPECT_EQ(FunnelSteps(), std::vector<std::string>{"tutorial_captain_skipped"});
    EXPECT_TRUE(DataModel::FtueStreetCopCaptainSkip().Value());

    // The funnel step is sent once per player.
    Say(kShort);
    ASSERT_TRUE(StepUntilTyped());
    TapBox();
    EXPECT_TRUE(world.StepUntil([this] { return !captain->captainInUse; }, 60));
    EXPECT_EQ(FunnelSteps().size(), 1u);
}

TEST_F(CaptainTest, TheSkipFunnelStepIsOnlyForTheVeryFirstLevel) {
    DataModel::CurrentLevel().SetValue(4);
    Say(kShort);
    ASSERT_TRUE(StepUntilTyped());
    TapBox();
    EXPECT_TRUE(world.StepUntil([this] { return !captain->captainInUse; }, 60));
    EXPECT_TRUE(FunnelSteps().empty());
    EXPECT_FALSE(DataModel::FtueStreetCopCaptainSkip().Value());
}

TEST_F(CaptainTest, ALineSentWhileTheNarratorHidesStartsWhenTheHideEnds) {
    Say(kShort);
    ASSERT_TRUE(StepUntilTyped());
    TapBox();
    ASSERT_TRUE(captain->IsHiding());
    // Sent with the background on, unlike the line being hidden, so that the dimming checked below
    // can only come from this line's own settings.
    Say(kOther, 0.0f, true);
    EXPECT_EQ(QueuedIds(), std::vector<int32_t>{kOther});  // waits for the hide
    // Nothing else is sent: the line still comes, fresh, once the hide is over.
    ASSERT_TRUE(world.StepUntil([this] { return captain->activeQueue.localID == kOther; }, 60));
    EXPECT_FALSE(captain->IsHiding());
    ASSERT_TRUE(StepUntilTyped());
    EXPECT_EQ(captain->activeQueue.localID, kOther);
    EXPECT_TRUE(Dimmed());
    EXPECT_EQ(Typed(), "Second line ");
    EXPECT_TRUE(QueuedIds().empty());
}

TEST_F(CaptainTest, SkipWhenTutorialEndsTheActiveLineAtOnceAndDoesNothingWhileIdle) {
    captain->SkipCaptainWhenTutorial();
    EXPECT_FALSE(captain->captainInUse);

    Say(kShort);
    Say(kOther);
    ASSERT_TRUE(StepUntilTyped());
    // Differs from a tap on a typed line with another waiting: the view goes away and the next
    // line starts over, instead of following through the transition in an open box.
    captain->SkipCaptainWhenTutorial();
    EXPECT_EQ(captain->activeQueue.localID, kOther);
    EXPECT_FALSE(Shown());  // the next line shows fresh, after its delay
    EXPECT_EQ(Typed(), "");
    ASSERT_TRUE(StepUntilTyped());
    EXPECT_EQ(Typed(), "Second line ");
    // With nothing waiting the narrator is free as soon as the call returns; there is no hide to
    // wait for, as there is after a tap.
    captain->SkipCaptainWhenTutorial();
    EXPECT_FALSE(captain->captainInUse);
    EXPECT_FALSE(Shown());
    world.StepSeconds(1.0);
    EXPECT_FALSE(Shown());
}

TEST_F(CaptainTest, PressingTheBoxShrinksItAndLettingGoRestoresIt) {
    Say(kShort);
    ASSERT_TRUE(StepUntilTyped());
    const auto centre = engine::UIBuilder::Rect(captain->controlPanel->gameObject()).WorldCenter();
    engine::Input::PressPointer({centre.x, centre.y});
    // The shrink to 0.97 takes longer than 0.2 s and is done by 0.45 s. The pointer stays down
    // over these steps, which a plain tap would not allow.
    world.StepSeconds(0.2);
    const float halfway = captain->controlPanel->localScale().x;
    EXPECT_LT(halfway, 1.0f);
    EXPECT_GT(halfway, 0.97f);
    world.StepSeconds(0.25);
    EXPECT_NEAR(captain->controlPanel->localScale().x, 0.97f, 1e-4f);
    engine::Input::ReleasePointer();
    world.StepSeconds(0.45);
    EXPECT_NEAR(captain->controlPanel->localScale().x, 1.0f, 1e-4f);
}

TEST_F(CaptainTest, TheRaceLineNamesTheAimedLevelCount) {
    Localizator::localizationData.Set(917, "Finish XX levels, XX is all it takes!");
    ZeltaSDK::RaceEventDataModel::AimedLevelCount().SetValue(23);
    // Wide enough to keep the text on one line. At the default of 30 a break would fall before
    // "it", since 28 + 3 passes the limit.
    captain->charLimit = 100;
    Say(917);
    EXPECT_EQ(captain->targetMessage, "Finish 23 levels, 23 is all it takes! ");
}

TEST_F(CaptainTest, AMissingTextShowsAnEmptyLineAndALanguageChangeRenamesTheNarrator) {
    Say(123456);
    EXPECT_EQ(captain->targetMessage, "");
    // StepUntilTyped cannot serve here, as it insists on a text that is not empty.
    EXPECT_TRUE(world.StepUntil([this] { return Shown(); }, 30));
    world.StepSeconds(1.0);
    EXPECT_EQ(Typed(), "");

    Localizator::localizationData.Set(910, "KAPTAN");
    captain->ReLocalize();
    EXPECT_EQ(captain->captainReferences.captainName->text(), "KAPTAN");
}

// ---- introductions --------------------------------------------------------------------------------

struct Introduction {
    int32_t levelType;
    std::vector<int32_t> ids;  // spoken in this order
    // Matched to ids by position, so both lists need the same length.
    std::vector<CaptainPose> poses;
    // Compared only for lines that were sent, so its value does not matter where ids is empty.
    float posY;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Introduction; without it a failure prints the raw bytes of the parameter.
void PrintTo(const Introduction& introduction, std::ostream* os) { *os << "level type " << introduction.levelType; }

class CaptainIntroductionTest : public CaptainTest, public ::testing::WithParamInterface<Introduction> {};

TEST_P(CaptainIntroductionTest, EachLevelTypeIsIntroducedOncePerPlayer) {
    const Introduction& want = GetParam();
    // Starts with nothing introduced. The default table already has types 2, 3, 5 and 6 marked,
    // and those would stay silent.
    DataModel::IsCaptainShowedLevels().SetValue(std::make_shared<std::vector<bool>>(14, false));
    DataModel::CurrentLevel().SetValue(5);
    captain->LoadCaptainCaptainFromLevel(want.levelType);
    // Marked even for types 8 and 13, which have nothing to say.
    EXPECT_TRUE(DataModel::IsCaptainShowedLevels().Item(want.levelType));

    std::vector<int32_t> ids;
    std::vector<CaptainPose> poses;
    // The first line becomes active at once and the rest wait in the queue, so the spoken order is
    // the active line followed by the queue.
    if (captain->captainInUse) {
        ids.push_back(captain->activeQueue.localID);
        poses.push_back(captain->activeQueue.pose);
        EXPECT_TRUE(captain->activeQueue.useBackground);
        EXPECT_EQ(captain->activeQueue.delay, 0.0f);
        EXPECT_EQ(captain->activeQueue.posY, want.posY);
    }
    for (const CaptainData& line : captain->captainQueue) {
        ids.push_back(line.localID);
        poses.push_back(line.pose);
        EXPECT_TRUE(line.useBackground);
        EXPECT_EQ(line.posY, want.posY);
    }
    EXPECT_EQ(ids, want.ids);
    EXPECT_EQ(poses, want.poses);

    // Played again: nothing more.
    captain->SkipCaptainWhenTutorial();
    // Two skips clear the longest introductions, types 2 and 7 with two lines each; for the others
    // the second finds the narrator idle and does nothing.
    captain->SkipCaptainWhenTutorial();
    captain->LoadCaptainCaptainFromLevel(want.levelType);
    EXPECT_FALSE(captain->captainInUse);
    EXPECT_TRUE(captain->captainQueue.empty());
    EXPECT_TRUE(FunnelSteps().empty());  // the funnel step is only for a player at level 0
}

// Type 13 is the last index of the 14-entry table. The generator's names must be unique and made
// of letters and digits, hence "Type" plus the number.
INSTANTIATE_TEST_SUITE_P(
    LevelTypes, CaptainIntroductionTest,
    ::testing::Values(Introduction{0, {888}, {CaptainPose::Default}, -475.0f},
                      Introduction{1, {891}, {CaptainPose::FoldArms}, -475.0f},
                      Introduction{2, {892, 893}, {CaptainPose::FoldArms, CaptainPose::Invest}, -450.0f},
                      Introduction{3, {894}, {CaptainPose::Default}, -460.0f},
                      Introduction{4, {895}, {CaptainPose::OnRadio}, -460.0f},
                      Introduction{5, {896}, {CaptainPose::Invest}, -460.0f},
                      Introduction{6, {897}, {CaptainPose::Thinking}, -460.0f},
                      Introduction{7, {898, 899}, {CaptainPose::AngyrWithHand, CaptainPose::CircleOk}, -460.0f},
                      Introduction{8, {}, {}, 0.0f}, Introduction{13, {}, {}, 0.0f}),
    [](const ::testing::TestParamInfo<Introduction>& info) { return "Type" + std::to_string(info.param.levelType); });

TEST_F(CaptainTest, TheDefaultsSkipFourTypesAndTypesOutsideTheTableAreIgnored) {
    for (int32_t type : {2, 3, 5, 6, 14, -1}) captain->LoadCaptainCaptainFromLevel(type);
    EXPECT_FALSE(captain->captainInUse);
    // The table holds indices 0 to 13, so 14 and -1 fall just outside it at either end, and asking
    // for them must not make it grow.
    EXPECT_EQ(DataModel::IsCaptainShowedLevels().Value()->size(), 14u);
    captain->LoadCaptainCaptainFromLevel(4);
    EXPECT_EQ(captain->activeQueue.localID, 895);
}

TEST_F(CaptainTest, TheFirstLevelsIntroductionSendsItsFunnelStepOnceAtLevelZero) {
    DataModel::CurrentLevel().SetValue(0);
    captain->LoadCaptainCaptainFromLevel(0);
    EXPECT_EQ(FunnelSteps(), std::vector<std::string>{"tutorial_captain_start"});
    EXPECT_TRUE(DataModel::FtueStreetCopCaptainStart().Value());
    const auto& event = analytics->Events().back();
    EXPECT_EQ(event.properties.Find("tutorial_name")->Text(), "Street Cop Level Start");
    EXPECT_EQ(event.properties.Find("tutorial_nb")->Int(), 2);
    EXPECT_EQ(event.properties.Find("tutorial_step_nb")->Int(), 2);

    // Introduced again (the remote configuration cleared the entry): the step is not sent twice.
    DataModel::IsCaptainShowedLevels().SetItem(0, false);
    captain->LoadCaptainCaptainFromLevel(0);
    EXPECT_EQ(FunnelSteps().size(), 1u);
    // The first 888 is still active, so the repeat waits behind it. The line is spoken again but
    // the step is not: the step is held back by its own stored flag, not by the table entry.
    EXPECT_EQ(QueuedIds(), std::vector<int32_t>{888});
}

}  // namespace
