#pragma once
// One island of the map: its areas in build order and how each of them looks (built, revealed or
// still grey), the badge counters beside the area being built, and the pop-up of an area's
// decorations when its first badge is sent.
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"
#include "liveops/AreaController.h"

namespace IslandSpace {

class IslandController : public engine::Behaviour {
public:
    std::vector<engine::Ref<AreaController>> areaControllers;
    engine::Ref<engine::GameObject> yedekZemin;  // a spare ground, kept by the scene; not read
    std::vector<engine::Tween> _binaTweens;
    int32_t _myAreaIndex = 0;
    int32_t _myIslandIndex = 0;
    std::vector<engine::Tween> _envTweens;
    bool isAreaFinished = false;

    int32_t MyAreaIndex() const { return _myAreaIndex; }
    void SetMyAreaIndex(int32_t value) { _myAreaIndex = value; }
    int32_t MyIslandIndex() const { return _myIslandIndex; }
    void SetMyIslandIndex(int32_t value) { _myIslandIndex = value; }
    int32_t TotalAreaCount() const { return static_cast<int32_t>(areaControllers.size()); }
    // The area shown as current; null when the index is outside the island.
    AreaController* currentArea() const;
    // One building tween per area, made on first use.
    std::vector<engine::Tween>& BinaTweens();
    engine::Tween& CurrentBinaTween();

    // Gives every area its look from the persisted progress.
    void SetQuickView();
    // Places and shows the badge counters and the reward bubble beside the current area.
    void SetBadgePos();
    // Reveals the current area: its decorations pop up and every part takes its own material.
    void OpenAfterStateFalse();
    // Every part of every area in the island's grey material, or in its own.
    void HideAll();
    void OpenAll();
    // Fills in the area references from the hierarchy convention; `force` takes them again.
    void SetReferences(bool force);

private:
    void SetAreaLook(AreaController& area, bool built, bool ownGround);
    engine::Tween _noAreaTween;  // what CurrentBinaTween hands out for an index outside the island
};

}  // namespace IslandSpace
