#pragma once
// Samples the frame rate while a level is played: one frame per half second of game time, keeping
// the mean of the samples and the lowest running mean, for the level-end analytics event. The first
// recorder created registers itself as the run's recorder; a later one does not replace a live one.
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

class FpsCounter : public engine::Behaviour {
public:
    static constexpr float kSampleInterval = 0.5f;

    // The registered recorder, or null.
    static FpsCounter* Instance();

    float updateInterval = kSampleInterval;  // editor-set; the interval is the constant above
    float accumulatedFps = 0.0f;
    float timeLeft = 0.0f;
    int32_t passedFrameCounter = 0;
    float lowestFPS = std::numeric_limits<float>::max();
    float averageFps = 0.0f;
    bool isRecorderActive = false;

    void Awake() override;
    void Update() override;

    // Resets and switches sampling on one frame from now.
    void StartFpsRecording();
    // Switches sampling off and answers (average, lowest).
    std::pair<float, float> GetFpsValues();
    // true: reset and sampling on at once; false: sampling off.
    void SetFpsRecording(bool active);

private:
    void ResetRecording();
    static engine::Routine StartAfterOneFrame(engine::Ref<FpsCounter> counter);

    engine::Coroutine pendingStart_;
};
