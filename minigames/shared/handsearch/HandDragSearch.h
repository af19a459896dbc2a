#pragma once
// The pull-over's frisk: the finger drags two gloved hands over the driver; holding them on the
// searchable spot fills a bar, and a full bar reveals the one item and opens the search panel.
// After that the hands ignore input until the next start.
#include <array>
#include <memory>

#include "core/moreutils/DragMovement.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
namespace Levels::PullOver {
class PullOverUIController;
}

namespace HandSearch {

class HandSearchUI;
class SearchObject;

class HandDragSearch : public engine::Behaviour, public engine::ITriggerHandler {
public:
    static constexpr const char* TargetTag = "Mal";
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
    engine::Ref<Levels::PullOver::PullOverUIController> UIController;
    bool fillCompleted = false;
    float fillTimer = 0.0f;
    engine::Ref<SearchObject> searchObject;
    engine::Ref<engine::Animator> handAnimator;
    std::unique_ptr<MoreUtils::DragMovement> drag;
    engine::Vector3 startPos;
    bool isDetected = false;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void StartHand(engine::Vector3 camStartLocalPosition);
    void SetHandsActiveness(bool state);
    void SetDragSettings();
    void FillCompleted();
    void Resetter();
    // A search is running (started and not yet completed).
    bool Searching() const { return drag && !fillCompleted; }

private:
    bool FingerDown() const { return drag && drag->IsInputDown(); }
    void SetSearch(bool value);
};

}  // namespace HandSearch
