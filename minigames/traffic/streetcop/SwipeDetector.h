#pragma once
// Reads the officer's swipes during the chase: a press and its release (or a press held for
// waitTime) fast enough make a direction, horizontal when |x| > |y|, else vertical (y > 0 up).
// Times are scaled time, so the tutorial's slow motion stretches them too.
#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/traffic/streetcop/SwiperDir.h"

namespace CopPatrol {

class CharController;

class SwipeDetector : public engine::Behaviour {
public:
    float throwForce = 5.0f;  // least speed, pixels a second
    float waitTime = 0.6f;    // editor-set: the longest press

    bool isActive = false;
    bool isDown = false;
    engine::Vector2 startPos, endPos, direction;
    float touchTimeStart = 0.0f, touchTimeFinish = 0.0f, timeInterval = 0.0f;
    SwiperDir swiperDir = SwiperDir::down;
    engine::Ref<CharController> myCharController;

    void OnInit(CharController* controller);
    void Update() override;
    void OnInputDown();
    void OnInputUp();

    // The direction of a movement: right or left when |x| > |y|, else up or down.
    static SwiperDir DirectionOf(engine::Vector2 movement);
};

}  // namespace CopPatrol
