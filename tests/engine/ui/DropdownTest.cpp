/*
 * Checks that a dropdown keeps its value within its options, reports real changes once and refuses
 * picks while it cannot be used. SetValue stands for a change made by code and PickOption for a
 * choice that depends on the control's state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace {

TEST(Dropdown, SettingTheValueClampsAndNotifiesOnlyOnAChange) {
    engine::testing::World world;
    auto& go = world.CreateObject("Dropdown");
    auto& caption = go.AddComponent<engine::Text>();
    auto& dropdown = go.AddComponent<engine::Dropdown>();
    dropdown.captionText = &caption;
    dropdown.AddOptions({"zero", "one", "two"});
    std::vector<int> heard;
    dropdown.onValueChanged.AddListener([&](int v) { heard.push_back(v); });
    // The first option is shown as soon as options exist, before any value is set.
    EXPECT_EQ(caption.text(), "zero");

    dropdown.SetValue(2);
    dropdown.SetValue(2);
    dropdown.SetValue(9);   // clamps to 2: no change
    dropdown.SetValue(-4);  // clamps to 0
    EXPECT_EQ(heard, (std::vector<int>{2, 0}));
    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(caption.text(), "one");
    // The silent set updated the value and the caption but added nothing to the two entries heard
    // earlier.
    EXPECT_EQ(heard.size(), 2u);
}

TEST(Dropdown, APickNeedsAnActiveInteractableDropdown) {
    engine::testing::World world;
    auto& go = world.CreateObject("Dropdown");
    auto& dropdown = go.AddComponent<engine::Dropdown>();
    dropdown.AddOptions({"a", "b", "c"});
    dropdown.interactable = false;
    EXPECT_FALSE(dropdown.PickOption(1));
    dropdown.interactable = true;
    go.SetActive(false);
    EXPECT_FALSE(dropdown.PickOption(1));
    go.SetActive(true);
    // The same pick succeeds once both conditions hold, so the refusals above came from the flags
    // and not from the index.
    EXPECT_TRUE(dropdown.PickOption(1));
    EXPECT_EQ(dropdown.value(), 1);
}

}  // namespace
