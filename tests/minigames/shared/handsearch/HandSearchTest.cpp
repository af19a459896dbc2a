// Both frisks: the pull-over's one-item search and the x-ray cabin's search of several zones.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "minigames/checkpoint/XrayKabinCollider.h"
#include "minigames/checkpoint/XrayKabinMenManager.h"
#include "minigames/shared/handsearch/HandDragSearch.h"
#include "minigames/shared/handsearch/HandSearchUI.h"
#include "minigames/shared/handsearch/SearchObject.h"
#include "minigames/shared/handsearch/XrayKabinHandSearch.h"

namespace {

using engine::Vector3;

// Builds the hands and the zones in a fresh world and plays a single finger over them. Hands() has
// to run before a test reads the fill bar.
class HandSearchTest : public ::testing::Test {
protected:
    // The pointer state is static and outlives the test's world. A finger left down would make the
    // next test's FingerTo() skip its press. The step lets the release be handled while the world
    // still exists, since members are destroyed only after this body.
    ~HandSearchTest() override {
        engine::Input::ReleasePointer();
        world.Step();
    }

    // The hands' object: a small trigger on a kinematic body, a fill bar, two gloves.
    template <class Search>
    Search& Hands() {
        // Builds the same rig for either kind of search, so the tests differ only in the component
        // they ask for. The world owns the objects; the returned reference is good for the length
        // of the test.
        auto& go = world.CreateObject("Hands");
        auto& collider = go.AddComponent<engine::SphereCollider>();
        collider.SetIsTrigger(true);
        collider.SetRadius(0.1f);
        go.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& search = go.AddComponent<Search>();
        auto& ui = world.CreateObject("FillUI").AddComponent<HandSearch::HandSearchUI>();
        auto& panel = ui.gameObject().CreateChild("Panel");
        ui.panel = engine::Ref<engine::GameObject>(&panel);
        ui.fillImage = engine::Ref<engine::Image>(&panel.AddComponent<engine::Image>());
        // The bar starts hidden, so a test that finds it shown knows that the search did it.
        panel.SetActive(false);
        search.fillBarUI = engine::Ref<HandSearch::HandSearchUI>(&ui);
        search.hands = {engine::Ref<engine::GameObject>(&go.CreateChild("L")), engine::Ref<engine::GameObject>(&go.CreateChild("R"))};
        search.fillSpeed = 1.25f;
        search.dragMovementData.dragObject = engine::Ref<engine::Transform>(&go.transform());
        // The tests aim between -1 and 2 units, inside these limits, so the clamping never decides
        // where the hands go.
        search.dragMovementData.xMin = -3;
        search.dragMovementData.xMax = 3;
        search.dragMovementData.yMin = -3;
        search.dragMovementData.yMax = 3;
        // FingerTo() multiplies by the same 100 to turn units into pixels, so the two numbers have
        // to change together.
        search.dragMovementData.interpolationDivider = 100;
        search.dragMovementData.interpolationSpeed = 20;
        search.dragMovementData.moveType = MoreUtils::DragMovement::MovementType::XY;
        fill = &ui;
        return search;
    }
    // Makes only the tagged trigger. The caller adds the component that holds the item, which
    // differs between the two searches.
    engine::GameObject& Zone(const std::string& tag, Vector3 at) {
        auto& go = world.CreateObject("Zone");
        go.tag = tag;
        go.transform().SetPosition(at);
        auto& collider = go.AddComponent<engine::SphereCollider>();
        collider.SetIsTrigger(true);
        // With the hands' radius of 0.1 the two spheres meet at a distance of 0.4, so a zone at x
        // = 1 is entered near x = 0.6.
        collider.SetRadius(0.3f);
        return go;
    }
    // The finger down at the centre and moved by `units` aim units (100 px each) to the right.
    void FingerTo(float units) {
        // The press gets a step of its own, so that it is seen at the centre before the finger
        // moves. While the finger stays down, a later call only drags it further.
        if (!engine::Input::GetMouseButton(0)) {
            engine::Input::PressPointer({500, 1000});
            world.Step();
        }
        // The target is measured from the centre, not from the last position: FingerTo(1) and then
        // FingerTo(-1) goes from pixel 600 to pixel 400. No step follows, so the caller has to
        // advance the world.
        engine::Input::MovePointer({500 + units * 100, 1000});
    }
    void Lift() {
        engine::Input::ReleasePointer();
        world.Step();
    }

    engine::testing::World world;
    // Null until Hands() has run.
    HandSearch::HandSearchUI* fill = nullptr;
};

TEST_F(HandSearchTest, AZoneEnteredWithoutAFingerDoesNotStartTheBar) {
    auto& hands = Hands<HandSearch::HandDragSearch>();
    auto& zone = Zone("Mal", {0, 0, 0});
    zone.AddComponent<HandSearch::SearchObject>();
    // The hands start right on the zone, so they overlap it for the whole second and only the
    // finger is lacking.
    hands.StartHand({0, 0, 0});
    world.StepSeconds(1.0);
    EXPECT_FALSE(hands.isDetected);
    EXPECT_FLOAT_EQ(hands.fillTimer, 0.0f);
    EXPECT_FALSE(fill->IsShown());
}

TEST_F(HandSearchTest, TheBarKeepsFillingAfterTheFingerLiftsAndRevealsTheOneItem) {
    auto& hands = Hands<HandSearch::HandDragSearch>();
    auto& zone = Zone("Mal", {1, 0, 0});
    auto& item = zone.AddComponent<HandSearch::SearchObject>();
    item.isDangerous = true;
    hands.StartHand({0, 0, 0});
    FingerTo(1);
    ASSERT_TRUE(world.StepUntil([&] { return hands.isDetected; }, 120));
    EXPECT_EQ(hands.searchObject.Get(), &item);
    EXPECT_TRUE(fill->IsShown());
    Lift();
    // The finger is already up here, so the growth checked next can't come from dragging.
    world.StepSeconds(0.3);
    EXPECT_GT(hands.fillTimer, 0.2f);
    EXPECT_LT(fill->Fill(), hands.fillTimer) << "the bar shows the value before each step's growth";
    ASSERT_TRUE(world.StepUntil([&] { return hands.fillCompleted; }, 120));
    EXPECT_FALSE(hands.hands[0]->activeSelf());
    EXPECT_FALSE(fill->IsShown());
    // The hands fly back to the start, then the item shows; input stays ignored.
    world.StepSeconds(0.5);
    EXPECT_NEAR(hands.transform().position().x, 0.0f, 1e-3f);
    // Lift() ended the earlier drag, so this presses anew and moves to pixel 700. If input were
    // still heard, the hands would leave x = 0 for x = 2.
    FingerTo(2);
    world.StepSeconds(0.5);
    EXPECT_NEAR(hands.transform().position().x, 0.0f, 1e-3f);
}

TEST_F(HandSearchTest, LeavingAZoneResetsTheBarAndComingBackStartsItFromZero) {
    auto& hands = Hands<HandSearch::HandDragSearch>();
    auto& zone = Zone("Mal", {1, 0, 0});
    zone.AddComponent<HandSearch::SearchObject>();
    hands.StartHand({0, 0, 0});
    FingerTo(1);
    // The bar has to hold a clear amount before the hands leave, or the reset to zero would prove
    // little.
    ASSERT_TRUE(world.StepUntil([&] { return hands.fillTimer > 0.3f; }, 120));
    FingerTo(-1);
    // Left of x = 0 the hands are more than 1 unit from the zone, well past the 0.4 at which the
    // spheres touch.
    ASSERT_TRUE(world.StepUntil([&] { return hands.transform().position().x < 0.0f; }, 120));
    EXPECT_FLOAT_EQ(hands.fillTimer, 0.0f);
    EXPECT_FALSE(fill->IsShown());
    FingerTo(1);
    ASSERT_TRUE(world.StepUntil([&] { return fill->IsShown(); }, 120));
    // The old value was above 0.3, so a reading under 0.1 shows that the bar began again instead
    // of resuming.
    EXPECT_LT(hands.fillTimer, 0.1f);
}

TEST_F(HandSearchTest, TheCabinSearchGoesOnUntilTheCabinReportsTheLastItem) {
    auto& hands = Hands<HandSearch::XrayKabinHandSearch>();
    auto& cabin = world.CreateObject("Cabin").AddComponent<XrayKabinMenManager>();
    cabin.TotalFoundItemCount = 2;
    // The cabin and the hands refer to each other, and both links are needed: a find raises the
    // cabin's count, and reaching the total of 2 ends the hands' search.
    cabin.ellerSearch = engine::Ref<HandSearch::XrayKabinHandSearch>(&hands);
    hands.menManager = engine::Ref<XrayKabinMenManager>(&cabin);
    // Each zone's item shows its own model when found.
    auto& firstModel = world.CreateObject("FirstModel");
    auto& secondModel = world.CreateObject("SecondModel");
    firstModel.SetActive(false);
    secondModel.SetActive(false);
    // The zones lie one unit to either side of x = 0.222, at 1.222 and -0.778, so FingerTo(1) and
    // FingerTo(-1) reach them from where the hands come to rest after flying in.
    auto& first = Zone(XrayKabinCollider::kTag, {0.222f + 1, 1.38f, -0.028f});
    first.AddComponent<XrayKabinCollider>().Item.obj3D = engine::Ref<engine::GameObject>(&firstModel);
    auto& second = Zone(XrayKabinCollider::kTag, {0.222f - 1, 1.38f, -0.028f});
    second.AddComponent<XrayKabinCollider>().Item.obj3D = engine::Ref<engine::GameObject>(&secondModel);

    hands.Init({0, 5, -5});
    // The hands become active between 0.3 and 0.6 seconds after Init(), and the finger is used
    // only after that.
    world.StepSeconds(0.3);
    EXPECT_FALSE(hands._isActive) << "the hands are still flying in";
    world.StepSeconds(0.3);
    ASSERT_TRUE(hands._isActive);

    FingerTo(1);
    // A found zone is switched off, which serves here as the sign that its item was counted.
    ASSERT_TRUE(world.StepUntil([&] { return !first.activeSelf(); }, 200));
    EXPECT_TRUE(hands._isActive);
    EXPECT_EQ(cabin._foundItemCount, 1);
    EXPECT_TRUE(firstModel.activeSelf());
    EXPECT_FALSE(secondModel.activeSelf());
    // The finger was never lifted, so the same drag carries on across to the other zone. The way
    // is twice as long, hence the higher step limit.
    FingerTo(-1);
    ASSERT_TRUE(world.StepUntil([&] { return !second.activeSelf(); }, 300));
    EXPECT_FALSE(hands._isActive);
    EXPECT_EQ(cabin._foundItemCount, 2);
    EXPECT_TRUE(secondModel.activeSelf());
}

}  // namespace
