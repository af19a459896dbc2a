/*
 * Runs the radio feedback bubble on a small hand-built object tree. The fixture wires a panel, a
 * bubble, a text and an icon to the component; each test then starts a feedback and reads back the
 * text, the bubble's colour, the stored tone and the icon's animator state. The animator
 * controllers and the localised lines come from the game's own content, so a change there can fail
 * these tests too. Process-wide state is reset before and after each test, because the language
 * and the localisation live outside the world object.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/ContentPath.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/levels/PoliceRadioFeedback.h"
#include "persistence/DataManipulation.h"
#include "persistence/DataModel.h"

namespace {

using engine::Color;

class PoliceRadioFeedbackTest : public ::testing::Test {
protected:
    PoliceRadioFeedbackTest() {
        Forget();
        ZeltaSDK::DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
        auto& panel = world.CreateObject("RadioPanel");
        auto& bubble = world.CreateObject("Bubble");
        bubble.SetParent(&panel);
        back = &bubble.AddComponent<engine::Image>();
        auto& bubbleAnimator = bubble.AddComponent<engine::Animator>();
        bubbleAnimator.SetRuntimeAnimatorController(Load("RadioBubble.json"));
        auto& textObject = world.CreateObject("Text");
        textObject.SetParent(&bubble);
        text = &textObject.AddComponent<engine::UIText>();
        auto& icon = world.CreateObject("RadioIcon");
        iconAnimator = &icon.AddComponent<engine::Animator>();
        iconAnimator->SetRuntimeAnimatorController(Load("RadioIcon.json"));

        // The component is added last, when the objects it refers to exist, and its fields are
        // filled by hand.
        radio = &panel.AddComponent<PoliceRadioFeedback>();
        radio->bubbleTelsizBack = back;
        radio->animator = bubbleAnimator;
        radio->radioIconAnimator = iconAnimator;
        radio->feedbackText = text;
        radio->positiveLocalID = {2100, 2101, 2102};
        radio->negativeLocalID = {2103, 2104, 2105};
        radio->warningLocalID = {2106, 2107};
        // One slot for each id in the matching list: 3, 3 and 2. The slots stay at their defaults
        // here, while the tests expect the localised lines.
        radio->positiveFeedback.resize(3);
        radio->negativeFeedback.resize(3);
        radio->warningFeedback.resize(2);
    }
    ~PoliceRadioFeedbackTest() override { Forget(); }

    static void Forget() {
        engine::testing::ResetProcessState();
    }
    static std::shared_ptr<engine::AnimatorController> Load(const char* name) {
        return engine::AnimatorController::LoadFile((engine::ContentRoot() / "Animators" / name).string());
    }
    // Expected lines come through the same localisation as the shown ones, so the tests hold no
    // copy of the wording. A set fits because the tests ask for membership, not for one given
    // line.
    static std::set<std::string> Lines(std::initializer_list<int> ids) {
        std::set<std::string> lines;
        for (int id : ids) lines.insert(Localizator::Localize(id, ""));
        return lines;
    }

    engine::testing::World world;
    PoliceRadioFeedback* radio = nullptr;
    engine::Image* back = nullptr;
    engine::UIText* text = nullptr;
    engine::Animator* iconAnimator = nullptr;
};

TEST_F(PoliceRadioFeedbackTest, EachToneShowsOneOfItsOwnLinesInItsColour) {
    radio->positiveColor = Color(0, 1, 0, 1);
    radio->negativeColor = Color(1, 0, 0, 1);
    radio->warningColor = Color(1, 1, 0, 1);
    struct Case {
        RadioFeedback tone;
        std::set<std::string> lines;
        Color colour;
    };
    const Case cases[] = {
        {RadioFeedback::Positive, Lines({2100, 2101, 2102}), Color(0, 1, 0, 1)},
        {RadioFeedback::Negative, Lines({2103, 2104, 2105}), Color(1, 0, 0, 1)},
        {RadioFeedback::Warning, Lines({2106, 2107}), Color(1, 1, 0, 1)},
    };
    for (const auto& c : cases) {
        // The line may differ from call to call, so one call proves little: eight rounds for each
        // of three tones give 24 checks.
        for (int round = 0; round < 8; ++round) {
            radio->StartFeedback(c.tone);
            EXPECT_TRUE(c.lines.count(text->text())) << text->text();
            EXPECT_EQ(back->color, c.colour);
            EXPECT_EQ(radio->feedback, c.tone);
            EXPECT_TRUE(iconAnimator->GetCurrentAnimatorStateInfo(0).IsName("Rotate"));
        }
    }
}

TEST_F(PoliceRadioFeedbackTest, TheLaterOfTwoRequestsWinsAndAnUnknownToneKeepsTheOldLine) {
    radio->StartFeedback(RadioFeedback::Negative);
    radio->StartFeedback("pull over, istanbul plates", RadioFeedback::Warning);
    // Upper case under the en-US rules, whatever the device culture: no dotted capital I.
    EXPECT_EQ(text->text(), "PULL OVER, ISTANBUL PLATES");
    EXPECT_EQ(back->color, radio->warningColor);
    // A given text does not store its tone.
    EXPECT_EQ(radio->feedback, RadioFeedback::Negative);

    // 7 is none of the three tones used here, so the text and the colour of the warning before it
    // must both stay.
    radio->StartFeedback(static_cast<RadioFeedback>(7));
    EXPECT_EQ(text->text(), "PULL OVER, ISTANBUL PLATES");
    EXPECT_EQ(back->color, radio->warningColor);
}

TEST_F(PoliceRadioFeedbackTest, TheBubbleAnimationShowsTheTextAndReturnsTheIconToIdle) {
    radio->StartFeedback(RadioFeedback::Positive);
    // Hidden first, so that finding it active afterwards can only be the event's work. The icon
    // goes on rotating until the event with false arrives.
    text->gameObject().SetActive(false);
    radio->SetActiveTextAnimationEvent(true);
    EXPECT_TRUE(text->gameObject().activeSelf());
    EXPECT_TRUE(iconAnimator->GetCurrentAnimatorStateInfo(0).IsName("Rotate"));
    radio->SetActiveTextAnimationEvent(false);
    EXPECT_TRUE(iconAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace
