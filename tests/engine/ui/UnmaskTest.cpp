// A dark overlay with a hole: a tap inside the hole reaches the element below it on a lower canvas,
// a tap anywhere else is taken by the overlay.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Unmask.h"
#include "engine/ui/UnmaskRaycastFilter.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// Page (order 0): two 200 x 100 buttons, Focused above the centre and Other below it.
// Tutorial (order 20): a full-screen Dark image with the filter, and the Hole.
class UnmaskTest : public ::testing::Test {
protected:
    UnmaskTest() {
        world.CreateObject("EventSystem").AddComponent<EventSystem>();
        GameObject& page = UIBuilder::CreateCanvas("Page").gameObject();
        focused = &AddCountingButton(page, "Focused", {100, 300}, focusedClicks);
        other = &AddCountingButton(page, "Other", {-100, -300}, otherClicks);
        GameObject& tutorial = UIBuilder::CreateCanvas("Tutorial", 20).gameObject();
        GameObject& dark = UIBuilder::CreateStretched(tutorial, "Dark");
        dark.AddComponent<Image>().color = Color(0, 0, 0, 0.7f);
        filter = &dark.AddComponent<UnmaskRaycastFilter>();
        hole = &UIBuilder::CreateElement(tutorial, "Hole", {10, 10}).AddComponent<Unmask>();
        filter->targetUnmask = *hole;
        world.Step();
    }

    Button& AddCountingButton(GameObject& parent, const char* name, Vector2 at, int& clicks) {
        GameObject& go = UIBuilder::CreateElement(parent, name, {200, 100}, at);
        go.AddComponent<Image>();
        auto& button = go.AddComponent<Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    Vector2 CentreOf(Button& button) {
        const Vector3 c = RT(button.gameObject()).WorldCenter();
        return {c.x, c.y};
    }

    // Half the reference size: every canvas unit is half a pixel.
    ScreenSize screen{540, 960};
    engine::testing::World world;
    Button* focused = nullptr;
    Button* other = nullptr;
    UnmaskRaycastFilter* filter = nullptr;
    Unmask* hole = nullptr;
    int focusedClicks = 0;
    int otherClicks = 0;
};

TEST_F(UnmaskTest, TheHoleFitsOverTheElementOnScreen) {
    hole->FitTo(RT(focused->gameObject()));
    Vector3 want[4], got[4];
    RT(focused->gameObject()).GetWorldCorners(want);
    RT(hole->gameObject()).GetWorldCorners(got);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << i;
    }
    EXPECT_NEAR(RT(hole->gameObject()).sizeDelta().x, 200.0f, 1e-3f);
    EXPECT_NEAR(RT(hole->gameObject()).anchoredPosition().y, 300.0f, 1e-3f);
}

TEST_F(UnmaskTest, OnlyATapInsideTheHoleGetsThrough) {
    hole->FitTo(RT(focused->gameObject()));
    Tap(world, CentreOf(*focused));
    Tap(world, CentreOf(*other));
    Tap(world, {20, 20});
    EXPECT_EQ(focusedClicks, 1);
    EXPECT_EQ(otherClicks, 0);
    ASSERT_FALSE(EventSystem::RaycastScreenPoint({20, 20}).empty());
    EXPECT_EQ(EventSystem::RaycastScreenPoint({20, 20}).front().gameObject->name, "Dark");

    // A hole that is switched off, or gone, leaves the overlay whole.
    hole->SetEnabled(false);
    Tap(world, CentreOf(*focused));
    EXPECT_EQ(focusedClicks, 1);
    hole->SetEnabled(true);
    Tap(world, CentreOf(*focused));
    EXPECT_EQ(focusedClicks, 2);
    Object::Destroy(&hole->gameObject());
    world.Step();
    Tap(world, CentreOf(*focused));
    EXPECT_EQ(focusedClicks, 2);
}

TEST_F(UnmaskTest, AHoleWithAFitTargetFollowsItsElement) {
    hole->fitTarget = RT(focused->gameObject());
    hole->fitOnLateUpdate = true;
    RT(focused->gameObject()).SetAnchoredPosition({-200, 0});
    world.Step();
    Tap(world, CentreOf(*focused));
    EXPECT_EQ(focusedClicks, 1);
}

}  // namespace
