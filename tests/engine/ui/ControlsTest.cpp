/*
 * Checks how the toggle, slider and input field turn taps, drags and setter calls into values and
 * change events. Listeners append what they hear to a vector, and one comparison at the end covers
 * the values, their order and the calls that had to stay silent. Tests that use the pointer need
 * an event system, a canvas and a fixed screen size; the others work on a bare object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

TEST(Toggle, ClicksFlipItAndSetWithoutNotifyStaysQuiet) {
    ScreenSize screen(1080, 1920);
    engine::testing::World world;
    world.CreateObject("EventSystem").AddComponent<EventSystem>();
    Canvas& canvas = UIBuilder::CreateCanvas("Canvas");
    GameObject& go = UIBuilder::CreateElement(canvas.gameObject(), "Sound", {100, 100});
    go.AddComponent<Image>();
    auto& toggle = go.AddComponent<Toggle>();
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    world.Step();
    Tap(world, {540, 960});
    Tap(world, {540, 960});
    // The silent call must still change the state: the third entry, false, is heard only because
    // the toggle was on by then.
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true);  // no change
    toggle.SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, false}));
}

TEST(Slider, ValueIsClampedRoundedWhenWholeAndNotifiedOnChange) {
    engine::testing::World world;
    GameObject& go = world.CreateObject("Slider");
    auto& slider = go.AddComponent<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    // The value is still 0 and within the new range, so nothing is heard for this call.
    slider.SetMaxValue(10);
    slider.SetValue(12);   // 10
    slider.SetValue(10);   // no change
    slider.SetValue(-3);   // 0
    slider.SetValueWithoutNotify(4.4f);
    slider.SetWholeNumbers(true);  // 4.4 rounds to 4
    slider.SetMaxValue(3);         // 4 clamps to 3
    EXPECT_EQ(heard, (std::vector<float>{10, 0, 4, 3}));
    // Value 3 with the maximum now 3 is the full range.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.0f);
}

// A 400-wide slider centred on the screen: x 340..740. A press at 440 is a quarter of the way.
TEST(Slider, PressingAndDraggingSetTheValueUnderTheFinger) {
    ScreenSize screen(1080, 1920);
    engine::testing::World world;
    world.CreateObject("EventSystem").AddComponent<EventSystem>();
    Canvas& canvas = UIBuilder::CreateCanvas("Canvas");
    GameObject& go = UIBuilder::CreateElement(canvas.gameObject(), "Volume", {400, 40});
    go.AddComponent<Image>();
    auto& slider = go.AddComponent<Slider>();
    slider.SetMaxValue(100);
    world.Step();
    Input::PressPointer({440, 960});
    world.Step();
    EXPECT_FLOAT_EQ(slider.value(), 25);
    // (700 - 340) / 400 is 0.9, so 90 of 100. The next move goes past the right end at 740; the
    // drag still follows it and the value stops at the maximum.
    Input::MovePointer({700, 980});
    world.Step();
    EXPECT_FLOAT_EQ(slider.value(), 90);
    Input::MovePointer({900, 980});
    world.Step();
    EXPECT_FLOAT_EQ(slider.value(), 100);
}

TEST(InputField, ChangesAreHeardOnlyWhenTheTextDiffers) {
    engine::testing::World world;
    GameObject& go = world.CreateObject("Name");
    auto& shown = go.AddComponent<Text>();
    auto& field = go.AddComponent<InputField>();
    field.textComponent = &shown;
    field.characterLimit = 5;
    std::vector<std::string> changed, ended;
    field.onValueChanged.AddListener([&](std::string t) { changed.push_back(t); });
    field.onEndEdit.AddListener([&](std::string t) { ended.push_back(t); });
    field.SetText("Bob");
    field.SetText("Bob");
    field.SetTextWithoutNotify("Al");
    // Typing replaces the text rather than adding to it: "Al" does not appear in the result. It
    // also ends the edit, which SetText does not do, so onEndEdit hears this one entry.
    EXPECT_TRUE(field.Type("Ölfried"));  // cut to five code points
    field.interactable = false;
    EXPECT_FALSE(field.Type("Zed"));
    EXPECT_EQ(changed, (std::vector<std::string>{"Bob", "Ölfri"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Ölfri"}));
    field.contentType = InputField::ContentType::Password;
    // The field is still not interactable here; that stops typing but not text set by code.
    field.SetText("abc");
    EXPECT_EQ(shown.text(), "\u2022\u2022\u2022");
}

}  // namespace
