#pragma once
// The grinder stage: holding the finger runs the angle grinder along the cut (2 units a second,
// the camera shaking) until the panel falls open; a release pauses it.
#include <vector>

#include "engine/paths/EndOfPathInstruction.h"
#include "engine/tween/Tween.h"
#include "minigames/checkpoint/border/HidingPlaceStage.h"

namespace engine {
class Animator;
class Camera;
class PathCreator;
}  // namespace engine

class CanavarTool : public engine::Behaviour {
public:
    static constexpr float kSpeed = 2.0f;

    // Editor-set.
    engine::Ref<engine::GameObject> kanirtmaCubugu;
    engine::Ref<engine::Camera> cam;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;
    engine::Ref<engine::Animator> canavarSpinAnimator;
    std::vector<engine::Ref<engine::GameObject>> canavarSpinObjs;

    float distanceTravelled = 0.0f;

    void Init(engine::PathCreator* pathCreator, engine::GameObject* kapak, float pathDistanceEndPoint,
              engine::Vector3 kapakPosToGo, BorderStage& borderStage, BorderCheckController& controller);
    void SetCanavarObjs(bool state);
    void OnMouseButtonDown();
    void OnEnable() override;
    void Update() override;

    bool IsDown() const { return _isDown; }
    bool Shaking() const { return _camTitresimTween.IsActive(); }

private:
    void PlaceOnPath();
    void Release();

    engine::Ref<engine::PathCreator> _pathCreator;
    engine::Ref<engine::GameObject> _kapak;
    engine::Vector3 _kapakPosToGo{0.0f, 0.0f, 0.7f};
    float _pathDistanceEndPoint = 2.85f;
    bool _isDown = false;
    bool _firstTouch = true;
    engine::Tween _camTitresimTween;
    engine::Ref<BorderCheckController> _checkController;
    engine::Ref<BorderStage> _borderStage;
    bool _isActive = false;
};

class CanavarManager : public HidingPlaceStage {
public:
    static constexpr float kCameraFlight = 1.0f;

    CanavarManager() : HidingPlaceStage(StageSection::Cikarma) {}

    // Editor-set.
    engine::Ref<engine::GameObject> kapak;
    engine::Vector3 kapakPos;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::GameObject> kisimim;
    engine::Ref<engine::PathCreator> pathCreator;
    engine::Vector3 kapakPosToGo{0.0f, 0.0f, 0.7f};
    float pathDistanceEndPoint = 2.85f;

    engine::GameObject* Tutorial() const override { return tutorial.Get(); }
    void SetCamTransform(engine::Vector3 position, engine::Vector3 rotation, BorderCheckController& controller,
                         const BorderCheckController::CheckTool* tool) override;
    void SetMalActiveState(bool state) override { ShowPieces(mallar, state); }
    void CloseKisimim() override { ShowAll(toplamKisimlar, false); }
    bool IsMechanicReady() const override { return _isMechanicReady; }
    void SetIsMechanicReady(bool value) override { _isMechanicReady = value; }

    void Init();
    void OnDisable() override { CloseKisimim(); }

    CanavarTool* Tool() const { return _canavarTool.Get(); }

private:
    bool _isMechanicReady = false;
    engine::Ref<CanavarTool> _canavarTool;
};

// What both opening tools do once their lid or panel is open: the pieces shown, the collecting pose,
// the collection armed, and the quest step for a harmful find.
void OpenHidingPlace(BorderStage& stage, engine::GameObject* lid, engine::Vector3 lidTarget);
