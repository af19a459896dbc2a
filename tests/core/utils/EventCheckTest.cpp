#include <gtest/gtest.h>

#include "core/utils/HelperGeneral.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"

using namespace engine;

namespace {

// EventCheck is true unless the event system has an object of the UI layer (5) selected.
TEST(HelperEventCheck, FalseOnlyWhileAUiLayerObjectIsSelected) {
    engine::testing::World world;
    EXPECT_TRUE(ZeltaSDK::Helper::EventCheck());  // no event system at all

    auto& es = world.CreateObject("EventSystem").AddComponent<EventSystem>();
    EXPECT_TRUE(ZeltaSDK::Helper::EventCheck());

    // A press on a button selects it, the way a finger does.
    Canvas& canvas = UIBuilder::CreateCanvas("Canvas");
    GameObject& buttonObject = UIBuilder::CreateElement(canvas.gameObject(), "Button", {200, 100});
    buttonObject.AddComponent<Image>();
    buttonObject.AddComponent<Button>();
    world.Step();
    const auto& facts = Device::Facts();
    Input::PressPointer({facts.screenWidth / 2.0f, facts.screenHeight / 2.0f});
    world.Step();
    ASSERT_EQ(es.currentSelectedGameObject(), &buttonObject);
    EXPECT_FALSE(ZeltaSDK::Helper::EventCheck());
    Input::ReleasePointer();
    world.Step();

    GameObject& scenery = world.CreateObject("Scenery");  // layer 0
    es.SetSelectedGameObject(&scenery);
    EXPECT_TRUE(ZeltaSDK::Helper::EventCheck());
    scenery.layer = 5;
    EXPECT_FALSE(ZeltaSDK::Helper::EventCheck());
    Object::Destroy(&scenery);
    EXPECT_TRUE(ZeltaSDK::Helper::EventCheck());

    es.SetSelectedGameObject(&buttonObject);
    es.SetEnabled(false);  // no current event system again
    EXPECT_TRUE(ZeltaSDK::Helper::EventCheck());
}

}  // namespace
