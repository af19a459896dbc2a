#pragma once
// The x-ray body cabin's frisk: the hands fly in from the cabin camera, and every zone filled hands
// its item to the cabin, which says when the last one is found.
#include <array>
#include <memory>

#include "core/moreutils/DragMovement.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/ITriggerHandler.h"
#include "minigames/shared/handsearch/HandDragSearch.h"

class XrayKabinMenManager;

namespace HandSearch {

class XrayKabinHandSearch : public engine::Behaviour, public engine::ITriggerHandler {
public:
    static constexpr const char* TargetTag = "XrayKabinRay";
    static constexpr const char* kSearchParameter = "SetSearch";
    using DragMovementData = HandDragSearch::DragMovementData;

    int _searchAnimatorHash = 0;
    engine::Ref<engine::Transform> foundItemTransform;
    std::array<engine::Ref<engine::GameObject>, 2> hands;
    float fillSpeed = 1.0f;
    engine::Ref<HandSearchUI> fillBarUI;
    DragMovementData dragMovementData;
    engine::Ref<XrayKabinMenManager> menManager;
    bool fillCompleted = false;
    float fillTimer = 0.0f;
    engine::Ref<engine::Animator> handAnimator;
    std::unique_ptr<MoreUtils::DragMovement> drag;
    engine::Vector3 startPos;
    bool isDetected = false;
    bool _isActive = false;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Init(engine::Vector3 comingFrom);
    void StartHand(engine::Vector3 camStartLocalPosition, engine::Vector3 comingFrom);
    void SetHandsActiveness(bool state);
    void SetDragSettings();
    void FillCompleted(engine::Collider& zone);
    void Resetter();

private:
    bool FingerDown() const { return drag && drag->IsInputDown(); }
    void SetSearch(bool value);
};

}  // namespace HandSearch
