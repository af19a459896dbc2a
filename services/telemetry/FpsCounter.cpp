/*
 * Turns single sampled frames into a mean and a lowest running mean. StartFpsRecording or
 * SetFpsRecording clears the figures, then Update takes a sample whenever the interval runs out.
 * GetFpsValues stops the sampling and returns both figures.
 */
#include "services/telemetry/FpsCounter.h"

#include "engine/time/Time.h"

namespace {
engine::Ref<FpsCounter>& Registered() {
    static engine::Ref<FpsCounter> instance;
    return instance;
}
}  // namespace

FpsCounter* FpsCounter::Instance() { return Registered().Get(); }

void FpsCounter::Awake() {
    if (!Registered()) Registered() = engine::Ref<FpsCounter>(this);
}

void FpsCounter::Update() {
    if (!isRecorderActive) return;
    timeLeft -= engine::Time::deltaTime();
    // After a reset timeLeft is positive, and a zero delta keeps it so, which keeps a frozen clock
    // away from the division below.
    if (timeLeft > 0.0f) return;
    // The real frames per second of this one frame.
    const float sample = engine::Time::timeScale() / engine::Time::deltaTime();
    timeLeft = kSampleInterval;
    ++passedFrameCounter;
    accumulatedFps += sample;
    averageFps = accumulatedFps / static_cast<float>(passedFrameCounter);
    // Compares the running mean, not the sample: samples of 60 and then 30 give means of 60 and
    // 45, so 45 is kept.
    if (averageFps < lowestFPS) lowestFPS = averageFps;
}

void FpsCounter::StartFpsRecording() {
    // Stopping a start that still waits for its frame keeps two quick calls from resetting the
    // recording twice.
    StopCoroutine(pendingStart_);
    pendingStart_ = StartCoroutine(StartAfterOneFrame(engine::Ref<FpsCounter>(this)));
}

engine::Routine FpsCounter::StartAfterOneFrame(engine::Ref<FpsCounter> counter) {
    co_await engine::NextFrame{};
    if (!counter) co_return;
    counter->ResetRecording();
    counter->isRecorderActive = true;
}

std::pair<float, float> FpsCounter::GetFpsValues() {
    isRecorderActive = false;
    return {averageFps, lowestFPS};
}

void FpsCounter::SetFpsRecording(bool active) {
    if (active) ResetRecording();
    isRecorderActive = active;
}

void FpsCounter::ResetRecording() {
    accumulatedFps = 0.0f;
    passedFrameCounter = 0;
    timeLeft = kSampleInterval;
    lowestFPS = std::numeric_limits<float>::max();
    averageFps = 30.0f;
}
