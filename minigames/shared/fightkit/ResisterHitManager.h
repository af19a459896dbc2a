#pragma once
// The resisting suspect's knife counter-attack while a fight tool is in use. The swing rhythm counts
// the physics step once a frame (so it follows the frame rate, as the game always has); the knife
// animation's landing event calls Hit. Five landed hits lose the fight through the fail panel.
#include <cstdint>
#include <functional>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class ResisterHitManager : public engine::Behaviour {
public:
    // Which persisted level counter a lost fight advances when the player continues past it.
    enum class LostLevelCounter : int32_t { None = 0, BorderCheck = 1, XrayKabin = 2 };

    static constexpr float kCounterHitTotalTime = 3.0f;
    static constexpr float kFirstSwingElapsed = 2.5f;
    static constexpr int32_t kTotalHitCount = 5;

    // Editor-set.
    engine::Ref<engine::Transform> camTra;
    engine::Ref<engine::GameObject> hitRedPanel;
    bool isBorderCheck = true;
    // The checkpoint levels advance their own counter on a continued loss; the street patrol's
    // counter advances when its level closes, so it hands none.
    bool advancesLevelCounter = true;

    float _onCounterHitElapsedTime = 0.0f;
    float _onCounterHitTotalTime = kCounterHitTotalTime;
    bool _isReady = false;
    engine::Ref<engine::Animator> _manAnimator;
    int32_t _hitCount = 0;
    int32_t _totalHitCount = kTotalHitCount;
    std::function<void()> _onLose;
    std::function<void()> _onHitted;

    void Init(engine::Animator* manAnimator, std::function<void()> onLose, std::function<void()> onHitted);
    // A knife swing landed.
    void Hit();
    void PauseCounter();
    void ResumeCounter();
    void StopCounter();

    // The counter the fail panel's continue advances.
    LostLevelCounter CounterOnLoss() const;
    static void OnFailDialogResult(LostLevelCounter counter, bool replay);

    void Update() override;
    void OnDisable() override;
};
