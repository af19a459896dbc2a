#pragma once
// What both frisks share: the finger drags the gloved hands inside a box around where they start,
// the hands take the search pose while the finger is down, and holding them on a searchable zone
// fills a bar that empties when they leave it. What a full bar finds is each frisk's own.
#include <array>
#include <memory>

#include "core/moreutils/DragMovement.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace HandSearch {

class HandSearchUI;

class HandSearchBase : public engine::Behaviour, public engine::ITriggerHandler {
public:
    static constexpr const char* kSearchParameter = "SetSearch";

    struct DragMovementData {
        engine::Ref<engine::Transform> dragObject;
        float xMin = -0.5f;
        float xMax = 0.5f;
        float yMin = -0.5f;
        float yMax = 0.5f;
        float interpolationDivider = 300.0f;
        float interpolationSpeed = 10.0f;
        MoreUtils::DragMovement::MovementType moveType = MoreUtils::DragMovement::MovementType::ZY;
    };

    int _searchAnimatorHash = 0;
    engine::Ref<engine::Transform> foundItemTransform;
    std::array<engine::Ref<engine::GameObject>, 2> hands;
    float fillSpeed = 1.0f;
    engine::Ref<HandSearchUI> fillBarUI;
    DragMovementData dragMovementData;
    bool fillCompleted = false;
    float fillTimer = 0.0f;
    engine::Ref<engine::Animator> handAnimator;
    std::unique_ptr<MoreUtils::DragMovement> drag;
    engine::Vector3 startPos;
    bool isDetected = false;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void SetHandsActiveness(bool state);
    void SetDragSettings();

protected:
    bool FingerDown() const { return drag && drag->IsInputDown(); }
    void SetSearch(bool value);
    // Nothing detected, the bar empty and not completed.
    void ResetSearchState();
    // One physics step on a zone: the bar shows the value before this step's growth. True once full.
    bool FillStep();
    // The hands left the zone: the bar hides and empties.
    void EmptyBar();
};

}  // namespace HandSearch
