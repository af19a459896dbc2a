#pragma once
// The car-plate scanner beam as drawn: four lines from the origin to the corners of a square marker
// at the aim.
#include <array>

#include "core/pelko/ILevelItem.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class GameObject;
class LineRenderer;
class Transform;
}  // namespace engine

class CastRayLineRendPositioner : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    std::array<engine::Ref<engine::LineRenderer>, 4> pointRenderers;
    engine::Ref<engine::Transform> squareSprite;
    engine::Ref<engine::Animator> plateSquareAnimator;
    std::array<engine::Ref<engine::Transform>, 4> squarePoints;
    engine::Ref<engine::GameObject> squarePointsHolder;
    engine::Ref<engine::GameObject> lineRendsHolder;
    engine::Vector3 upVector;

    void OnLevelInit() override;
    void OnLevelReset() override;
    void SetPlateSquareAnim(bool newState);
    void SetLineRends(bool isActive);
    void RepositionLines(engine::Vector3 startPos, engine::Vector3 newPosition);
};
