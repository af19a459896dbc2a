/*
 * Runs tweens on UI components and a camera, stepping the world to check values midway and at the
 * end, and that destroying the element stops its tween. The tweens advance only with the world's
 * frames, so the number of steps decides how far each has got.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// One-second linear tweens, stepped half-way and to the end at 60 frames a second.
TEST(UITweens, ShortcutsDriveTheirPropertyToTheEnd) {
    engine::testing::World world;
    Canvas& canvas = UIBuilder::CreateCanvas("Canvas");
    GameObject& go = UIBuilder::CreateElement(canvas.gameObject(), "Bar");
    auto& image = go.AddComponent<Image>();
    auto& group = go.AddComponent<CanvasGroup>();
    auto& slider = go.AddComponent<Slider>();
    slider.SetMaxValue(10);
    // Counts listener calls; more than one by the end shows that the slider moved through
    // intermediate values instead of jumping to 10.
    int changes = 0;
    slider.onValueChanged.AddListener([&](float) { ++changes; });
    auto& camera = world.CreateObject("Camera").AddComponent<Camera>();

    Tweens::Fade(image, 0, 1).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.5f, 1).SetEase(Ease::Linear);
    Tweens::FillAmount(image, 0.25f, 1).SetEase(Ease::Linear);
    Tweens::Value(slider, 10, 1).SetEase(Ease::Linear);
    Tweens::AnchorPos(UIBuilder::Rect(go), {100, -40}, 1).SetEase(Ease::Linear);
    Tweens::FieldOfView(camera, 30, 1).SetEase(Ease::Linear);
    world.Step(30);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-4f);
    // Halfway from 1 to 0.5. The camera's 45 is likewise the midpoint between 60 and 30.
    EXPECT_NEAR(group.alpha, 0.75f, 1e-4f);
    EXPECT_NEAR(camera.fieldOfView(), 45, 1e-3f);
    world.Step(30);
    EXPECT_FLOAT_EQ(image.color.a, 0);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    EXPECT_GT(changes, 1);
    EXPECT_EQ(UIBuilder::Rect(go).anchoredPosition(), Vector2(100, -40));
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 30);
}

TEST(UITweens, ATweenDiesWithItsElement) {
    engine::testing::World world;
    Canvas& canvas = UIBuilder::CreateCanvas("Canvas");
    GameObject& go = UIBuilder::CreateElement(canvas.gameObject(), "Icon");
    auto& image = go.AddComponent<Image>();
    bool completed = false;
    Tweens::Fade(image, 0, 1).OnComplete([&] { completed = true; });
    world.Step(10);
    Object::Destroy(&go);
    // Ten frames had run before the destroy, so sixty more go past the point where the tween would
    // have completed.
    world.Step(60);
    EXPECT_FALSE(completed);
}

}  // namespace
