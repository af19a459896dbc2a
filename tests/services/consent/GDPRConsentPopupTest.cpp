/*
 * Works the consent dialog as a player would: shows it, measures its parts in screen pixels and
 * taps it at screen points. The helpers find the dialog by its root name and compare rectangles,
 * colours and texts, while the fixture gathers the answers in a list, so that a missing or
 * repeated answer shows up as well as a wrong one. After a show, a frame must pass before anything
 * is measured or tapped, because the layout is fitted to the screen in that frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/OutlineEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/services/consent/ConsentFixture.h"

namespace consent_test {
namespace {

using engine::Color;
using engine::FontStyle;
using engine::GameObject;
using engine::TextAlignment;

// Searches every scene, the persistent one included, since the dialog does not live in the loaded
// scene. A root already marked destroyed is skipped, and null means that no dialog is left.
engine::GameObject* Dialog() {
    for (engine::Scene* scene : engine::Runtime::Current().Scenes().AllScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (!root->IsDestroyed() && root->name == GDPRConsentPopup::PopupRootName) return root;
    return nullptr;
}

// Keeps the children's order, so comparing the names also checks which sibling comes first, such
// as the backdrop before the panel it lies behind.
std::vector<std::string> ChildNames(const GameObject& go) {
    std::vector<std::string> out;
    for (const auto& child : go.children()) out.push_back(child->name);
    return out;
}

// Screen rectangle as (left, bottom, right, top).
struct ScreenRect {
    float left, bottom, right, top;
};
// Corners 0 and 2 are the bottom-left and top-right, which is enough for a rectangle that is not
// rotated. On an overlay canvas these world positions are screen pixels.
ScreenRect RectOf(GameObject& go) {
    engine::Vector3 c[4];
    engine::UIBuilder::Rect(go).GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}
// The small tolerance absorbs float rounding from anchors and scaling; the trace adds the object's
// path to a failure.
void ExpectRect(GameObject& go, ScreenRect expected) {
    SCOPED_TRACE(go.Path());
    ScreenRect r = RectOf(go);
    EXPECT_NEAR(r.left, expected.left, 0.01f);
    EXPECT_NEAR(r.bottom, expected.bottom, 0.01f);
    EXPECT_NEAR(r.right, expected.right, 0.01f);
    EXPECT_NEAR(r.top, expected.top, 0.01f);
}
void ExpectColor(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}
// A failed ASSERT leaves only this helper, not the calling test, so the remaining parts of the
// dialog are still checked.
void ExpectText(GameObject& go, const std::string& text, float size, FontStyle style, TextAlignment alignment, Color color) {
    SCOPED_TRACE(go.Path());
    auto* t = go.GetComponent<engine::Text>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(), text);
    EXPECT_EQ(t->font, engine::Text::kBuiltinFont);
    EXPECT_FLOAT_EQ(t->fontSize, size);
    EXPECT_EQ(t->fontStyle, style);
    EXPECT_EQ(t->alignment, alignment);
    ExpectColor(t->color, color);
}
// The fill colour belongs to the image, while the state colours are the same neutral set for each
// button. They act on the graphic the button targets, so that must be the button's own image.
void ExpectButton(GameObject& go, Color fill) {
    SCOPED_TRACE(go.Path());
    auto* image = go.GetComponent<engine::Image>();
    auto* button = go.GetComponent<engine::Button>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(button, nullptr);
    ExpectColor(image->color, fill);
    EXPECT_EQ(button->targetGraphic.Get(), image);
    ExpectColor(button->colors.normalColor, Color::white);
    ExpectColor(button->colors.highlightedColor, Color(0.92f, 0.92f, 0.92f, 1.0f));
    ExpectColor(button->colors.pressedColor, Color(0.82f, 0.82f, 0.82f, 1.0f));
    // The label covers the whole button.
    GameObject* label = go.Find("Label");
    ASSERT_NE(label, nullptr);
    ScreenRect b = RectOf(go), l = RectOf(*label);
    EXPECT_NEAR(l.left, b.left, 0.01f);
    EXPECT_NEAR(l.bottom, b.bottom, 0.01f);
    EXPECT_NEAR(l.right, b.right, 0.01f);
    EXPECT_NEAR(l.top, b.top, 0.01f);
}

// Takes screen pixels with y counted from the bottom edge, the same axes as ScreenRect.
void TapAt(engine::testing::World& world, float x, float y) { uitest::Tap(world, {x, y}); }

class GDPRConsentPopupTest : public ConsentTest {
protected:
    // The handler is process-wide and may hold references to a test's local variables, so it must
    // not outlive the test.
    ~GDPRConsentPopupTest() override { engine::Application::SetUrlHandler(nullptr); }

    // Shows the dialog and lets one frame fit it to the screen.
    void ShowAndRecord() {
        GDPRConsentPopup::Show([this](bool accepted) { answers.push_back(accepted); });
        world.Step();
    }
    // Answers in order of arrival; showing the dialog again within a test appends to the same
    // list.
    std::vector<bool> answers;
};

// A 1080 x 1920 screen: the reference size, so reference pixels are screen pixels. The panel's
// centre is the screen's (540, 960); it spans 90..990 by 410..1510.
TEST_F(GDPRConsentPopupTest, TheDialogIsBuiltAsLaidOut) {
    ShowAndRecord();
    GameObject* root = Dialog();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(GDPRConsentPopup::IsOpen());
    // Objects in this scene are kept when another scene is loaded, so a level change cannot remove
    // an unanswered dialog.
    EXPECT_EQ(root->scene(), &engine::Runtime::Current().Scenes().DontDestroyOnLoadScene());
    auto* canvas = root->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->sortingOrder(), 32500);
    auto* scaler = root->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution, engine::Vector2(1080.0f, 1920.0f));
    // Width and height weigh equally in the scale. At the reference size both ratios are 1, so the
    // weight has no effect on the rectangles below.
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);
    EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"Backdrop", "Panel"}));

    GameObject& backdrop = *root->Find("Backdrop");
    ExpectRect(backdrop, {0, 0, 1080, 1920});
    ExpectColor(backdrop.GetComponent<engine::Image>()->color, Color(0, 0, 0, 0.78f));
    // A button without listeners covers the whole screen: it takes taps beside the panel, so they
    // neither close the dialog nor reach what lies beneath.
    ASSERT_NE(backdrop.GetComponent<engine::Button>(), nullptr);
    EXPECT_EQ(backdrop.GetComponent<engine::Button>()->onClick.ListenerCount(), 0u);

    GameObject& panel = *root->Find("Panel");
    ExpectRect(panel, {90, 410, 990, 1510});
    ExpectColor(panel.GetComponent<engine::Image>()->color, Color::white);
    EXPECT_EQ(ChildNames(panel), (std::vector<std::string>{"Title", "Body", "PrivacyLink", "RejectButton", "AcceptButton"}));

    // Full width less 80, 120 tall, 60 below the top edge.
    GameObject& title = *panel.Find("Title");
    // The panel is 900 wide, so the title is 820 and runs from 130 to 950; its top is 1510 - 60 =
    // 1450 and its bottom 1450 - 120 = 1330.
    ExpectRect(title, {130, 1330, 950, 1450});
    ExpectText(title, "Personalized Ads & Data Use", 46, FontStyle::Bold, TextAlignment::Center, Color(0.12f, 0.13f, 0.18f, 1));

    // 540 tall, its top 210 below the panel's top.
    GameObject& body = *panel.Find("Body");
    // The top is 1510 - 210 = 1300 and the bottom 1300 - 540 = 760.
    ExpectRect(body, {130, 760, 950, 1300});
    ExpectText(body,
               "We and our partners use cookies and device data (such as advertising ID) to personalize ads, measure "
               "performance and improve our service.\n\nYou can accept or reject below. This choice does not affect the "
               "gameplay.\n\nYou can change this anytime in iOS Settings > Privacy > Tracking.",
               30, FontStyle::Normal, TextAlignment::Top, Color(0.25f, 0.27f, 0.32f, 1));
    // Lines break at the body's width, but text taller than the rectangle runs on below it instead
    // of being cut off.
    EXPECT_EQ(body.GetComponent<engine::Text>()->horizontalOverflow, engine::HorizontalWrapMode::Wrap);
    EXPECT_EQ(body.GetComponent<engine::Text>()->verticalOverflow, engine::VerticalWrapMode::Overflow);

    // 360 x 60, centred, 280 above the bottom edge.
    GameObject& privacy = *panel.Find("PrivacyLink");
    // Half of 360 on each side of 540 gives 360 to 720; the bottom is 410 + 280 = 690.
    ExpectRect(privacy, {360, 690, 720, 750});
    // The image is fully transparent, so only the label is seen, yet the whole rectangle still
    // takes taps.
    ExpectButton(privacy, Color(0, 0, 0, 0));
    ExpectText(*privacy.Find("Label"), "Privacy Policy", 28, FontStyle::Normal, TextAlignment::Center,
               Color(0.18f, 0.36f, 0.78f, 1));

    // 380 x 140, 80 above the bottom edge, centres 380 x 0.55 = 209 left and right of the middle.
    GameObject& reject = *panel.Find("RejectButton");
    // The centre is 540 - 209 = 331, and 190 on each side gives 141 to 521; the bottom is 410 + 80
    // = 490.
    ExpectRect(reject, {141, 490, 521, 630});
    ExpectButton(reject, Color::white);
    ExpectText(*reject.Find("Label"), "Reject", 38, FontStyle::Bold, TextAlignment::Center, Color(0.25f, 0.27f, 0.32f, 1));
    // The button is white on a white panel, so the outline is what makes its edge visible.
    auto* outline = reject.GetComponent<engine::OutlineEffect>();
    ASSERT_NE(outline, nullptr);
    ExpectColor(outline->effectColor, Color(0.7f, 0.7f, 0.74f, 1));
    EXPECT_EQ(outline->effectDistance, engine::Vector2(2, -2));

    GameObject& accept = *panel.Find("AcceptButton");
    // Mirrors Reject: the centre is 540 + 209 = 749, giving 559 to 939 and a gap of 38 between the
    // two buttons.
    ExpectRect(accept, {559, 490, 939, 630});
    ExpectButton(accept, Color(0.18f, 0.42f, 0.95f, 1));
    ExpectText(*accept.Find("Label"), "Accept", 38, FontStyle::Bold, TextAlignment::Center, Color::white);
    EXPECT_EQ(accept.GetComponent<engine::OutlineEffect>(), nullptr);
}

TEST_F(GDPRConsentPopupTest, AcceptAndRejectAnswerOnceAndCloseTheDialog) {
    // Centres on 1080 x 1920: Accept (749, 560), Reject (331, 560).
    ShowAndRecord();
    TapAt(world, 749, 560);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The dialog counts as closed as soon as it is answered; its root object is looked for only
    // after a further frame.
    EXPECT_FALSE(GDPRConsentPopup::IsOpen());
    world.Step();
    EXPECT_EQ(Dialog(), nullptr);
    // The same point now hits nothing, so the list must not grow.
    TapAt(world, 749, 560);
    EXPECT_EQ(answers, std::vector<bool>{true});

    // Closing has to clear the open state, or this second show would be ignored as a duplicate.
    // The list still holds the first answer.
    ShowAndRecord();
    TapAt(world, 331, 560);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    world.Step();
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(GDPRConsentPopupTest, OnASmallerScreenTheScaledButtonsTakeTheTaps) {
    // 540 x 960 scales the reference layout by 0.5: Accept's centre lands at (374.5, 280).
    uitest::ScreenSize screen(540, 960);
    ShowAndRecord();
    TapAt(world, 374.5f, 280);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(GDPRConsentPopupTest, TapsBesideThePanelAndOnItsTextDoNothing) {
    ShowAndRecord();
    // x = 40 is left of the panel's edge at 90, so the tap lands on the backdrop.
    TapAt(world, 40, 1800);  // the backdrop
    TapAt(world, 540, 1000);  // the body text
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(GDPRConsentPopup::IsOpen());
}

TEST_F(GDPRConsentPopupTest, ThePrivacyLinkOpensTheConfiguredAddressAndLeavesTheDialogOpen) {
    std::vector<std::string> opened;
    engine::Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    ShowAndRecord();
    // The middle of the link's rectangle, 360 to 720 by 690 to 750.
    TapAt(world, 540, 720);
    EXPECT_EQ(opened, std::vector<std::string>{ConsentSettings::Current().privacyPolicyUrl});
    // The comparison above would also hold if the configured address were empty, so that case is
    // ruled out here.
    EXPECT_FALSE(opened.front().empty());
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(GDPRConsentPopup::IsOpen());
}

TEST_F(GDPRConsentPopupTest, ASecondShowWhileOpenIsIgnoredAndNeverAnswered) {
    ShowAndRecord();
    std::vector<bool> second;
    GDPRConsentPopup::Show([&](bool accepted) { second.push_back(accepted); });
    EXPECT_TRUE(world.logs().Contains("[GDPR] Popup already open, ignoring duplicate Show()"));
    // Counted by hand because Dialog() stops at the first match and would hide a second one.
    size_t dialogs = 0;
    for (GameObject* root : engine::Runtime::Current().Scenes().DontDestroyOnLoadScene().GetRootGameObjects())
        if (root->name == GDPRConsentPopup::PopupRootName) ++dialogs;
    EXPECT_EQ(dialogs, 1u);
    // One tap answers the first caller only; the callback of the ignored show is dropped, not
    // queued.
    TapAt(world, 749, 560);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(second.empty());
}

TEST_F(GDPRConsentPopupTest, AThrowingAnswerIsLoggedAndTheDialogStillCloses) {
    // The exception is thrown from inside the tap's click handling. It has to be caught there, and
    // the dialog still has to close, or the player would be left behind a full-screen backdrop.
    GDPRConsentPopup::Show([](bool) { throw std::runtime_error("handler broke"); });
    world.Step();
    TapAt(world, 331, 560);
    EXPECT_TRUE(world.logs().Contains("[GDPR] The consent callback failed"));
    EXPECT_FALSE(GDPRConsentPopup::IsOpen());
    world.Step();
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(GDPRConsentPopupTest, TheDialogSurvivesASceneLoad) {
    ShowAndRecord();
    // The new scene is empty, so a dialog found afterwards can only be the one shown before the
    // load.
    world.LoadScene("Elsewhere", [](engine::Scene&) {});
    ASSERT_TRUE(GDPRConsentPopup::IsOpen());
    // The callback must survive along with the objects: the tap still reaches the original caller.
    TapAt(world, 749, 560);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

}  // namespace
}  // namespace consent_test
