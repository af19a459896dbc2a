#pragma once
// The pry-bar stage: holding the finger rocks the bar about its axis and levers the lid until it
// opens (on y or z at once, on x by accumulation).
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "minigames/checkpoint/border/BorderStage.h"

namespace engine {
class Camera;
}

class KanirtmaTool : public engine::Behaviour {
public:
    enum class RotateDirection : int32_t { x = 0, y = 1, z = 2 };
    static constexpr float kSwingSpeed = 15.0f;
    static constexpr float kSlideDelay = 1.0f;
    static constexpr float kSlide = 0.5f;

    // Editor-set.
    engine::Ref<engine::GameObject> kanirtmaCubugu;
    engine::Ref<engine::Camera> cam;

    float kapakArtisAmount = 0.0f;
    float artisAmount = 0.0f;
    float carpan = 1.0f;

    struct Settings {
        engine::GameObject* kapak = nullptr;
        engine::Vector3 kapakPosToGo{0.0f, 0.0f, 0.7f};
        engine::Vector3 cubukStartPoint, cubukStartAngle, kapakStartPoint;
        engine::Vector3 camToplamaPosition, camToplamaRotation;
        engine::Vector3 kapakStartAngle;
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

class KanirtmaManager : public BorderStage {
public:
    static constexpr float kCameraFlight = 1.0f;

    // Editor-set.
    engine::Ref<engine::GameObject> kapak;
    std::vector<engine::Ref<MalEvent>> mallar;
    engine::Vector3 cubukStartPoint, cubukStartAngle;
    engine::Vector3 kapakStartPoint, kapakStartAngle;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> tutorial;
    std::vector<engine::Ref<engine::GameObject>> toplamKisimlar, ayrilanKisimlar;
    engine::Ref<engine::GameObject> kisimim;
    engine::Vector3 _camToplamaPosition{-1.9102f, 0.8416f, -6.768f};
    engine::Vector3 _camToplamaRotation{19.899f, 0.0f, 0.0f};
    engine::Vector3 kapakPosToGo{0.0f, 0.0f, 0.7f};
    engine::Vector2 _artisAmountFactors{60.0f, 40.0f};
    float _maxAngleEk = 360.0f;
    KanirtmaTool::RotateDirection _rotateDirection = KanirtmaTool::RotateDirection::y;
    float _kanirtmaOriginAngle = 270.0f;
    float _kanirtmaMiktari = 40.0f;
    float _kapakMaxAngleMiktari = -10.0f;
    bool isRandomAngleInit = true;

    void SetSection(StageSection value) override { _section = value; }
    StageSection Section() const override { return _section; }
    engine::GameObject* obj() const override { return &gameObject(); }
    engine::GameObject* Tutorial() const override { return tutorial.Get(); }
    std::vector<engine::Ref<MalEvent>> Mallar() const override { return mallar; }
    void SetCamTransform(engine::Vector3 position, engine::Vector3 rotation, BorderCheckController& controller,
                         const BorderCheckController::CheckTool* tool) override;
    void SetMalColliderState(bool state) override { SetColliders(mallar, state); }
    void SetMalActiveState(bool state) override;
    void CloseKisimim() override { ShowAll(toplamKisimlar, false); }
    void SetAyrilanlar() override { RecordOrRestore(ayrilanKisimlar, _kisimlarPos, _kisimlarEulerAngles, _initialized); }
    bool IsMechanicReady() const override { return _isMechanicReady; }
    void SetIsMechanicReady(bool value) override { _isMechanicReady = value; }

    void Init();
    void OnDisable() override { CloseKisimim(); }

    KanirtmaTool* Tool() const { return _kanirtmaTool.Get(); }

private:
    bool _isMechanicReady = false;
    StageSection _section = StageSection::Cikarma;
    engine::Ref<BorderCheckController> _checkController;
    engine::Ref<KanirtmaTool> _kanirtmaTool;
    BorderCheckController::CheckTool _checkTool;
    std::vector<engine::Vector3> _kisimlarPos, _kisimlarEulerAngles;
    bool _initialized = false;
};
