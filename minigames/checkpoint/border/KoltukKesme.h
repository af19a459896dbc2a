#pragma once
// The seat cut: a downward swipe draws the cutter along the seam until the cut is complete, then
// dragging outward on the half of the screen that was touched pulls the cut open with two hands.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/paths/EndOfPathInstruction.h"
#include "minigames/checkpoint/border/BorderStage.h"

namespace engine {
class Animator;
class Camera;
class PathCreator;
class SkinnedMeshRenderer;
class SpriteRenderer;
}  // namespace engine

class KoltukKesme : public BorderStage {
public:
    static constexpr float kCutLength = 0.32f;
    static constexpr float kOpenAt = 2.0f;
    static constexpr float kHandStartX = 1.055f;
    static constexpr float kCameraFlight = 1.0f;
    static constexpr engine::Color kLiningColor{0.1792453f, 0.0864595f, 0.0f, 0.9f};

    // Editor-set.
    std::vector<engine::Ref<MalEvent>> mallar;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> tutorial, tutorialHand, acmaTutorial;
    engine::Ref<engine::PathCreator> pathCreator;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;
    engine::Ref<engine::SkinnedMeshRenderer> koltukMesh;
    engine::Ref<engine::GameObject> el3DParent, sagEl, solEl;
    engine::Ref<engine::Animator> koltukMeshAnimator;
    engine::Ref<engine::SpriteRenderer> koltukAstar;
    std::vector<engine::Ref<engine::GameObject>> toplamKisimlar, ayrilanKisimlar;
    engine::Ref<engine::GameObject> kisimim;
    engine::Vector3 _camToplamaPosition{-1.9102f, 0.8416f, -6.768f};
    engine::Vector3 _camToplamaRotation{19.899f, 0.0f, 0.0f};
    float swipeWidth = 500.0f;

    float distanceTravelled = 0.0f;

    void SetSection(StageSection value) override { _section = value; }
    StageSection Section() const override { return _section; }
    engine::GameObject* obj() const override { return &gameObject(); }
    std::vector<engine::Ref<MalEvent>> Mallar() const override { return mallar; }
    void SetCamTransform(engine::Vector3 position, engine::Vector3 rotation, BorderCheckController& controller,
                         const BorderCheckController::CheckTool* tool) override;
    void SetMalColliderState(bool state) override { SetColliders(mallar, state); }
    void SetMalActiveState(bool state) override { ShowPieces(mallar, state); }
    void CloseKisimim() override;
    void SetAyrilanlar() override { RecordOrRestore(ayrilanKisimlar, _kisimlarPos, _kisimlarEulerAngles, _initialized); }

    void Init();
    void Update() override;
    void OnDisable() override { CloseKisimim(); }

    // What the console shows: the seat's openness while it is pulled open.
    float Openness() const { return _openness; }
    bool InMechanicReady() const { return _inMechanicReady; }

private:
    void PlaceTool();
    void SetBlend(float weight);

    StageSection _section = StageSection::Cikarma;
    bool _inMechanicReady = false;
    engine::Ref<BorderCheckController> _checkController;
    bool _isDown = false;
    engine::Vector2 startMousePos;
    float _distanceTravelledStart = 0.0f;
    bool _solElMi = false;
    float _solElStartX = 0.0f, _sagElStartX = 0.0f;
    BorderCheckController::CheckTool _checkTool;
    float _openness = 100.0f;
    std::vector<engine::Vector3> _kisimlarPos, _kisimlarEulerAngles;
    bool _initialized = false;
};
