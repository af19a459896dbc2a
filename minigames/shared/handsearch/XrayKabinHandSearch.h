#pragma once
// The x-ray body cabin's frisk: the hands fly in from the cabin camera, and every zone filled hands
// its item to the cabin, which says when the last one is found.
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "minigames/shared/handsearch/HandSearchBase.h"

class XrayKabinMenManager;

namespace HandSearch {

class XrayKabinHandSearch : public HandSearchBase {
public:
    static constexpr const char* TargetTag = "XrayKabinRay";

    engine::Ref<XrayKabinMenManager> menManager;
    bool _isActive = false;

    // The hands follow the finger only while active: from their arrival until the last item.
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Init(engine::Vector3 comingFrom);
    void StartHand(engine::Vector3 camStartLocalPosition, engine::Vector3 comingFrom);
    void FillCompleted(engine::Collider& zone);
    void Resetter();

    // The finger's displacement, in screen pixels, that takes the resting hands onto a point of their
    // parent's space; none while the hands take no drag or when the point lies outside their box.
    std::optional<engine::Vector2> DragTo(engine::Vector3 localPoint) const;
};

}  // namespace HandSearch
