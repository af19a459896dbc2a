#pragma once
// The passport check's decisions, takedowns and result: arrest or release the passenger at the desk,
// play one of the three puppet takedowns in turn across plays, and end the level once.
#include <functional>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "core/tolvi/IResetable.h"
#include "engine/objects/Ref.h"
#include "minigames/checkpoint/passport/PoliceAnimation.h"

namespace EPassportLevel {

class PassportManager;

class PassportGameManager : public Singleton<PassportGameManager>, public TolviHelper::IResetable {
public:
    static constexpr float kResultDelay = 1.0f;

    std::vector<PoliceAnimation> animSeries;  // [0] triple jump, [1] flying kick, [2] flying knee
    engine::Ref<PassportManager> passport;
    float passengerAnimationDelay = 0.0f;
    float firstCopDelay = 0.6f;
    float secondCopDelay = 1.0f;
    float thirdCopDelay = 1.95f;

    void Awake() override { Singleton<PassportGameManager>::Awake(); }

    void Arrest();
    void Release();
    void OnSuspiciousButtonPressed();
    void AnimationZero();
    void AnimationOne();
    void AnimationTwo();
    void Success(float rate);
    void Fail();
    void HideDrawTutorial();
    void Reseting() override {}

    // The takedown playing now ("triple jump", "flying kick", "flying knee"), or empty.
    const std::string& Playing() const { return playing; }

private:
    void After(float seconds, std::function<void()> action);
    void Finish();
    std::string playing;
};

}  // namespace EPassportLevel
