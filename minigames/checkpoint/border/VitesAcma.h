#pragma once
// The gear console: a sideways drag turns the gear knob off (one turn per 500 pixels, lifting it),
// then holding rocks the pry bar, which levers the boot up until the console opens.
#include <vector>

#include "engine/math/Vector2.h"
#include "minigames/checkpoint/border/HidingPlaceStage.h"

namespace engine {
class Camera;
}

class VitesAcma : public HidingPlaceStage {
public:
    static constexpr float kKnobRest = 3.5f;
    static constexpr float kKnobOff = 4.5f;
    static constexpr float kPixelsPerTurn = 500.0f;
    static constexpr float kBarSlide = 0.5f;
    static constexpr float kCameraFlight = 1.0f;
    static constexpr float kCamToToplama = 0.5f;

    VitesAcma() : HidingPlaceStage(StageSection::Dondurme) {}

    // Editor-set.
    engine::Ref<engine::GameObject> kanirtmaCubugu, vitesTopuzu, koruk;
    engine::Vector3 cubukStartPoint, cubukStartAngle;
    engine::Vector3 vitesStartPoint, vitesStartAngle;
    engine::Vector3 korukStartPoint, korukStartAngle;
    engine::Ref<engine::GameObject> vitesTutorial, kanirtmaTutorial;
    float _kanirtmaOriginAngle = 270.0f;
    float _kanirtmaMiktari = 15.0f;
    float _kapakMaxAngleMiktari = 5.0f;
    bool isRandomAngleInit = true;

    float kapakArtisAmount2 = 0.0f;
    float artisAmount2 = 0.0f;
    float carpan = 1.0f;

    void SetCamTransform(engine::Vector3 position, engine::Vector3 rotation, BorderCheckController& controller,
                         const BorderCheckController::CheckTool* tool) override;
    void SetMalActiveState(bool state) override;

    void Init();
    void Update() override;

    bool InMechanicReady() const { return _inMechanicReady; }

private:
    bool _inMechanicReady = false;
    engine::Vector2 _mouseStartPos;
    engine::Vector3 _kanirtmaStartRot, _vitesStartRot, _vitesStartPos, _kapakStartRot;
    bool _isDown = false;
};
