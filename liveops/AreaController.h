#pragma once
// One area of an island: its building (filled by the badges paid on it), its decorations and its
// ground tiles, with the materials they wear once built, and the anchors of the badge counters.
// The island fills in references an area leaves unset from the area's children (IslandController).
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

namespace IslandSpace {

class AreaController : public engine::Behaviour {
public:
    // The side of the area on which the badge counter and the reward bubble stand.
    enum class BadgeAlign : int32_t { Left = 0, Right = 1 };

    // The shader value of the building that shows how far it is built.
    static constexpr const char* kFillAmount = "_FillAmount";

    BadgeAlign align = BadgeAlign::Left;
    float barStartAmount = 0.0f;  // the building's fill with nothing paid
    float totalBarAmount = 1.0f;  // and once the area is complete
    engine::Ref<engine::Animator> binaAnimator;
    engine::Ref<engine::Transform> binaTra;
    engine::Ref<engine::MeshRenderer> binaMesh;
    std::vector<engine::Ref<engine::MeshRenderer>> zeminMesh;
    std::vector<engine::Ref<engine::Transform>> envTras;
    std::vector<engine::Vector3> envScales;  // the decorations' local scales as built
    std::vector<engine::Ref<engine::MeshRenderer>> envMeshes;
    engine::Ref<engine::Transform> badgePointRightTra;
    engine::Ref<engine::Transform> badgePointLeftTra;
    std::vector<std::shared_ptr<engine::Material>> zeminDefaultMaterial;
    std::shared_ptr<engine::Material> binaDefaultMaterial;
    std::vector<std::shared_ptr<engine::Material>> defaultMaterials;
    std::unique_ptr<engine::MaterialPropertyBlock> binaMatPropClock;

    // Writes the building's fill through its property block.
    void SetFill(float value);
    // The building's fill as a draw would use it.
    float Fill() const;
};

}  // namespace IslandSpace
