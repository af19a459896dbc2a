#pragma once
// Builds a bomb level's tangled rope layout from its record over a few frames, and hides it again.
#include <optional>
#include <vector>

#include "core/tolvi/ETransform.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/routines/Routine.h"
#include "minigames/stadium/bomb_defuse/RopeColor.h"
#include "minigames/stadium/bomb_defuse/RopeData.h"

namespace engine {
class GameObject;
class Transform;
}

namespace BombDefuseLevel {

class ObjectLayoutManager;
class RopeCollisionCalculator;

class RopeLevelEditor : public engine::Behaviour {
public:
    std::vector<engine::Transform*> ropes;  // each with an engine::Rope; its links are its children
    std::vector<engine::Transform*> plugs;  // parallel to ropes, each with a RopeMovementController
    std::vector<engine::Transform*> startSlots;
    std::vector<engine::Transform*> topSlots;
    std::vector<engine::Transform*> endSlots;
    std::vector<engine::GameObject*> colliders;
    std::vector<engine::Color> ropeColors;  // by RopeColor
    engine::Ref<ObjectLayoutManager> topArrange;
    engine::Ref<ObjectLayoutManager> botArrange;
    engine::Ref<RopeCollisionCalculator> colCalc;
    // Authoring values, not read in play.
    RopeData levelTargetData;
    int topCount = 0, ropeCount = 0, botCount = 0;
    std::vector<RopeColor> ropeTargetColors;

    void ShowRopeLevel(RopeData level) { StartCoroutine(ShowRopeLevelCor(std::move(level))); }
    engine::Routine ShowRopeLevelCor(RopeData level);
    void CloseRopes();
    static TolviHelper::ETransform ETransformConverter(const engine::Transform& t);
    engine::MaterialPropertyBlock& MPB();

private:
    std::optional<engine::MaterialPropertyBlock> mpb_;
};

}  // namespace BombDefuseLevel
