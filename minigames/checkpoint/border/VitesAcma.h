#pragma once
// The gear console: a sideways drag turns the gear knob off (one turn per 500 pixels, lifting it),
// then holding rocks the pry bar, which levers the boot up until the console opens.
#include <vector>

#include "engine/math/Vector2.h"
#include "minigames/checkpoint/border/BorderStage.h"

namespace engine {
class Camera;
}

class VitesAcma : public BorderStage {
public:
    static constexpr float kKnobRest = 3.5f;
    static constexpr float kKnobOff = 4.5f;
    static constexpr float kPixelsPerTurn = 500.0f;
    static constexpr float kBarSlide = 0.5f;
    static constexpr float kCameraFlight = 1.0f;
    static constexpr float kCamToToplama = 0.5f;

    // Editor-set.
    engine::Ref<engine::GameObject> kanirtmaCubugu, vitesTopuzu, koruk;
    std::vector<engine::Ref<MalEvent>> mallar;
    engine::Vector3 cubukStartPoint, cubukStartAngle;
    engine::Vector3 vitesStartPoint, vitesStartAngle;
    engine::Vector3 korukStartPoint, korukStartAngle;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> vitesTutorial, kanirtmaTutorial;
    std::vector<engine::Ref<engine::GameObject>> toplamKisimlar, ayrilanKisimlar;
    engine::Vector3 _camToplamaPosition{-1.9102f, 0.8416f, -6.768f};
    engine::Vector3 _camToplamaRotation{19.899f, 0.0f, 0.0f};
    float _kanirtmaOriginAngle = 270.0f;
    float _kanirtmaMiktari = 15.0f;
    float _kapakMaxAngleMiktari = 5.0f;
    bool isRandomAngleInit = true;

    float kapakArtisAmount2 = 0.0f;
    float artisAmount2 = 0.0f;
    float carpan = 1.0f;

    void SetSection(StageSection value) override { _section = value; }
    StageSection Section() const override { return _section; }
    engine::GameObject* obj() const override { return &gameObject(); }
    std::vector<engine::Ref<MalEvent>> Mallar() const override { return mallar; }
    void SetCamTransform(engine::Vector3 position, engine::Vector3 rotation, BorderCheckController& controller,
                         const BorderCheckController::CheckTool* tool) override;
    void SetMalColliderState(bool state) override { SetColliders(mallar, state); }
    void SetMalActiveState(bool state) override;
    void SetAyrilanlar() override { RecordOrRestore(ayrilanKisimlar, _kisimlarPos, _kisimlarEulerAngles, _initialized); }

    void Init();
    void Update() override;

    bool InMechanicReady() const { return _inMechanicReady; }

private:
    StageSection _section = StageSection::Dondurme;
    bool _inMechanicReady = false;
    engine::Ref<BorderCheckController> _checkController;
    engine::Vector2 _mouseStartPos;
    engine::Vector3 _kanirtmaStartRot, _vitesStartRot, _vitesStartPos, _kapakStartRot;
    bool _isDown = false;
    BorderCheckController::CheckTool _checkTool;
    std::vector<engine::Vector3> _kisimlarPos, _kisimlarEulerAngles;
    bool _initialized = false;
};
