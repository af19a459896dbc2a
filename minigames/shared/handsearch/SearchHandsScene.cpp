/*
 * Assembles the hands in code and points the given frisk at them. The object itself carries the
 * trigger and is what the drag moves, so both gloves follow as its children. The drag is not built
 * here: SetDragSettings makes it later from the limits stored now.
 */
#include "minigames/shared/handsearch/SearchHandsScene.h"

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/shared/SceneBodies.h"
#include "minigames/shared/handsearch/HandSearchBase.h"

namespace HandSearch {

using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::RefOf;

void BuildSearchHands(engine::GameObject& handsObject, HandSearchBase& hands, const char* controllerFile, float radius,
                      float xMin, float xMax, float yMin, float yMax) {
    AddAnimator(handsObject, controllerFile);
    auto& trigger = handsObject.AddComponent<engine::SphereCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetRadius(radius);
    SceneBodies::KinematicBody(handsObject);
    engine::GameObject& left = Child(handsObject, "LeftHand", {-0.15f, 0, 0});
    engine::GameObject& right = Child(handsObject, "RightHand", {0.15f, 0, 0});
    left.SetActive(false);
    right.SetActive(false);
    hands.hands = {RefOf(left), RefOf(right)};
    // At 1.25 per second a held bar is full after 0.8 seconds.
    hands.fillSpeed = 1.25f;
    hands.dragMovementData.dragObject = RefOf(handsObject.transform());
    hands.dragMovementData.xMin = xMin;
    hands.dragMovementData.xMax = xMax;
    hands.dragMovementData.yMin = yMin;
    hands.dragMovementData.yMax = yMax;
    // The default plane is ZY; XrayKabinHandSearch::DragTo answers only for XY.
    hands.dragMovementData.moveType = MoreUtils::DragMovement::MovementType::XY;
}

}  // namespace HandSearch
