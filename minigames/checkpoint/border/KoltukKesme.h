#pragma once
// The seat cut: a downward swipe draws the cutter along the seam until the cut is complete, then
// dragging outward on the half of the screen that was touched pulls the cut open with two hands.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/paths/EndOfPathInstruction.h"
#include "minigames/checkpoint/border/HidingPlaceStage.h"

namespace engine {
class Animator;
class Camera;
class PathCreator;
class SkinnedMeshRenderer;
class SpriteRenderer;
}  // namespace engine

class KoltukKesme : public HidingPlaceStage {
public:
    static constexpr float kCutLength = 0.32f;
    static constexpr float kOpenAt = 2.0f;
    static constexpr float kHandStartX = 1.055f;
    static constexpr float kCameraFlight = 1.0f;
    static constexpr engine::Color kLiningColor{0.1792453f, 0.0864595f, 0.0f, 0.9f};

    KoltukKesme() : HidingPlaceStage(StageSection::Cikarma) {}

    // Editor-set.
    engine::Ref<engine::GameObject> tutorial, tutorialHand, acmaTutorial;
    engine::Ref<engine::PathCreator> pathCreator;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;
    engine::Ref<engine::SkinnedMeshRenderer> koltukMesh;
    engine::Ref<engine::GameObject> el3DParent, sagEl, solEl;
    engine::Ref<engine::Animator> koltukMeshAnimator;
    engine::Ref<engine::SpriteRenderer> koltukAstar;
    engine::Ref<engine::GameObject> kisimim;
    float swipeWidth = 500.0f;

    float distanceTravelled = 0.0f;

    void SetCamTransform(engine::Vector3 position, engine::Vector3 rotation, BorderCheckController& controller,
                         const BorderCheckController::CheckTool* tool) override;
    void SetMalActiveState(bool state) override { ShowPieces(mallar, state); }
    void CloseKisimim() override;

    void Init();
    void Update() override;
    void OnDisable() override { CloseKisimim(); }

    // What the console shows: the seat's openness while it is pulled open.
    float Openness() const { return _openness; }
    bool InMechanicReady() const { return _inMechanicReady; }

private:
    void PlaceTool();
    void SetBlend(float weight);

    bool _inMechanicReady = false;
    bool _isDown = false;
    engine::Vector2 startMousePos;
    float _distanceTravelledStart = 0.0f;
    bool _solElMi = false;
    float _solElStartX = 0.0f, _sagElStartX = 0.0f;
    float _openness = 100.0f;
};
