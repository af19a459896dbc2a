/*
 * Splits the pry-bar stage into KanirtmaManager, which holds the editor-set tuning and the
 * readiness flag, and KanirtmaTool, which moves bar and lid. The manager fills a Settings value
 * and passes itself along; the tool then reads and sets readiness and section through that
 * BorderStage reference. Until Init has supplied the references, the tool's Update returns at
 * once.
 */
#pragma once
// The pry-bar stage: holding the finger rocks the bar about its axis and levers the lid until it
// opens (on y or z at once, on x by accumulation).
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "minigames/checkpoint/border/HidingPlaceStage.h"

namespace engine {
class Camera;
}

class KanirtmaTool : public engine::Behaviour {
public:
    // x has a branch of its own in Update. y and z share the other one and differ in which start
    // angle of the lid is read.
    enum class RotateDirection : int32_t { x = 0, y = 1, z = 2 };
    // Degrees per second of the bar's swing.
    static constexpr float kSwingSpeed = 15.0f;
    static constexpr float kSlideDelay = 1.0f;
    static constexpr float kSlide = 0.5f;

    // Editor-set.
    engine::Ref<engine::GameObject> kanirtmaCubugu;
    engine::Ref<engine::Camera> cam;

    // Running angle of the lid in degrees, summed over the held frames of one press and capped at
    // Threshold().
    float kapakArtisAmount = 0.0f;
    // Offset of the bar in degrees from its angle at the press; its absolute value feeds the lid.
    float artisAmount = 0.0f;
    // Direction of the swing, 1 or -1, flipped when the bar reaches a limit.
    float carpan = 1.0f;

    // Carries the stage's tuning to the tool in one value. The defaults match those of both
    // classes, so a new default has to be changed in all three places.
    struct Settings {
        engine::GameObject* kapak = nullptr;
        engine::Vector3 kapakPosToGo{0.0f, 0.0f, 0.7f};
        engine::Vector3 cubukStartPoint, cubukStartAngle, kapakStartPoint;
        engine::Vector3 camToplamaPosition, camToplamaRotation;
        engine::Vector3 kapakStartAngle;
        // The y part divides the bar's offset to give the lid's step, so a larger value makes the
        // lid turn more slowly.
        engine::Vector2 artisAmountFactors{60.0f, 40.0f};
        float maxAngleEk = 360.0f;
        RotateDirection rotateDirection = RotateDirection::y;
        float kanirtmaOriginAngle = 270.0f;
        float kanirtmaMiktari = 40.0f;
        float kapakMaxAngleMiktari = -10.0f;
    };
    void Init(const Settings& settings, BorderStage& borderStage, BorderCheckController& controller);
    void OnEnable() override { _isActive = false; }
    void Update() override;

    bool IsDown() const { return _isDown; }
    // The lid angle that counts as open: 360 plus -10 gives 350 by default, ten degrees back from
    // a full turn.
    float Threshold() const { return _maxAngleEk + _kapakMaxAngleMiktari; }

private:
    engine::Ref<BorderCheckController> _checkController;
    engine::Ref<BorderStage> _borderStage;
    engine::Vector2 _mouseStartPos;
    engine::Vector3 _kanirtmaStartRot, _kapakStartRot;
    bool _isDown = false;
    float _kanirtmaOriginAngle = 270.0f;
    float _kanirtmaMiktari = 40.0f;
    float _kapakMaxAngleMiktari = -10.0f;
    bool _isActive = false;
    engine::Ref<engine::GameObject> _kapak;
    engine::Vector3 _kapakPosToGo{0.0f, 0.0f, 0.7f};
    engine::Vector3 _camToplamaPosition, _camToplamaRotation;
    engine::Vector3 _cubukStartPoint, _cubukStartAngle, _kapakStartPoint, _kapakStartAngle;
    engine::Vector2 _artisAmountFactors{60.0f, 40.0f};
    float _maxAngleEk = 360.0f;
    RotateDirection _rotateDirection = RotateDirection::y;
};

class KanirtmaManager : public HidingPlaceStage {
public:
    static constexpr float kCameraFlight = 1.0f;

    KanirtmaManager() : HidingPlaceStage(StageSection::Cikarma) {}

    // Editor-set.
    engine::Ref<engine::GameObject> kapak;
    engine::Vector3 cubukStartPoint, cubukStartAngle;
    engine::Vector3 kapakStartPoint, kapakStartAngle;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::GameObject> kisimim;
    engine::Vector3 kapakPosToGo{0.0f, 0.0f, 0.7f};
    engine::Vector2 _artisAmountFactors{60.0f, 40.0f};
    float _maxAngleEk = 360.0f;
    KanirtmaTool::RotateDirection _rotateDirection = KanirtmaTool::RotateDirection::y;
    float _kanirtmaOriginAngle = 270.0f;
    float _kanirtmaMiktari = 40.0f;
    float _kapakMaxAngleMiktari = -10.0f;
    // When set, SetMalActiveState replaces the pieces' angles with a random yaw; clear it to keep
    // the angles from the scene.
    bool isRandomAngleInit = true;

    engine::GameObject* Tutorial() const override { return tutorial.Get(); }
    void SetCamTransform(engine::Vector3 position, engine::Vector3 rotation, BorderCheckController& controller,
                         const BorderCheckController::CheckTool* tool) override;
    void SetMalActiveState(bool state) override;
    void CloseKisimim() override { ShowAll(toplamKisimlar, false); }
    bool IsMechanicReady() const override { return _isMechanicReady; }
    void SetIsMechanicReady(bool value) override { _isMechanicReady = value; }

    void Init();
    void OnDisable() override { CloseKisimim(); }

    KanirtmaTool* Tool() const { return _kanirtmaTool.Get(); }

private:
    // Set by the tool when the bar has slid in and cleared by it when the lid opens.
    bool _isMechanicReady = false;
    engine::Ref<KanirtmaTool> _kanirtmaTool;
};
