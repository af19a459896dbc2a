#pragma once
// The grinder stage: holding the finger runs the angle grinder along the cut (2 units a second,
// the camera shaking) until the panel falls open; a release pauses it.
#include <vector>

#include "engine/paths/EndOfPathInstruction.h"
#include "engine/tween/Tween.h"
#include "minigames/checkpoint/border/BorderStage.h"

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

class CanavarManager : public BorderStage {
public:
    static constexpr float kCameraFlight = 1.0f;

    // Editor-set.
    engine::Ref<engine::GameObject> kapak;
    engine::Vector3 kapakPos;
    std::vector<engine::Ref<MalEvent>> mallar;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> tutorial;
    std::vector<engine::Ref<engine::GameObject>> toplamKisimlar, ayrilanKisimlar;
    engine::Ref<engine::GameObject> kisimim;
    engine::Ref<engine::PathCreator> pathCreator;
    engine::Vector3 kapakPosToGo{0.0f, 0.0f, 0.7f};
    float pathDistanceEndPoint = 2.85f;
    engine::Vector3 _camToplamaPosition{-1.9102f, 0.8416f, -6.768f};
    engine::Vector3 _camToplamaRotation{19.899f, 0.0f, 0.0f};

    void SetSection(StageSection value) override { _section = value; }
    StageSection Section() const override { return _section; }
    engine::GameObject* obj() const override { return &gameObject(); }
    engine::GameObject* Tutorial() const override { return tutorial.Get(); }
    std::vector<engine::Ref<MalEvent>> Mallar() const override { return mallar; }
    void SetCamTransform(engine::Vector3 position, engine::Vector3 rotation, BorderCheckController& controller,
                         const BorderCheckController::CheckTool* tool) override;
    void SetMalColliderState(bool state) override { SetColliders(mallar, state); }
    void SetMalActiveState(bool state) override { ShowPieces(mallar, state); }
    void CloseKisimim() override { ShowAll(toplamKisimlar, false); }
    void SetAyrilanlar() override { RecordOrRestore(ayrilanKisimlar, _kisimlarPos, _kisimlarEulerAngles, _initialized); }
    bool IsMechanicReady() const override { return _isMechanicReady; }
    void SetIsMechanicReady(bool value) override { _isMechanicReady = value; }

    void Init();
    void OnDisable() override { CloseKisimim(); }

    CanavarTool* Tool() const { return _canavarTool.Get(); }

private:
    bool _isMechanicReady = false;
    StageSection _section = StageSection::Cikarma;
    engine::Ref<BorderCheckController> _checkController;
    engine::Ref<CanavarTool> _canavarTool;
    BorderCheckController::CheckTool _checkTool;
    std::vector<engine::Vector3> _kisimlarPos, _kisimlarEulerAngles;
    bool _initialized = false;
};

// What both opening tools do once their lid or panel is open: the pieces shown, the collecting pose,
// the collection armed, and the quest step for a harmful find.
void OpenHidingPlace(BorderStage& stage, engine::GameObject* lid, engine::Vector3 lidTarget);
