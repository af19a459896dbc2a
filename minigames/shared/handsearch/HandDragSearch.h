#pragma once
// The pull-over's frisk: the finger drags two gloved hands over the driver; holding them on the
// searchable spot fills a bar, and a full bar reveals the one item and opens the search panel.
// After that the hands ignore input until the next start.
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "minigames/shared/handsearch/HandSearchBase.h"

namespace Levels::PullOver {
class PullOverUIController;
}

namespace HandSearch {

class SearchObject;

class HandDragSearch : public HandSearchBase {
public:
    static constexpr const char* TargetTag = "Mal";

    engine::Ref<Levels::PullOver::PullOverUIController> UIController;
    engine::Ref<SearchObject> searchObject;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void StartHand(engine::Vector3 camStartLocalPosition);
    void FillCompleted();
    void Resetter();
    // A search is running (started and not yet completed).
    bool Searching() const { return drag && !fillCompleted; }
};

}  // namespace HandSearch
