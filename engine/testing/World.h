#pragma once
// A booted engine for tests: a temporary data folder, a fixed frame step, a manual clock standing
// still until frames move it, a seeded random source, and sinks that record logs and crash reports.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/Clock.h"

namespace engine::testing {

class World {
public:
    struct Options {
        double frameSeconds = 1.0 / 60.0;
        int32_t seed = 1;
        DateTime utcNow = DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc);
        TimeSpan utcOffset = TimeSpan::Zero();
        float fixedDeltaTime = 0.02f;
    };

    World();
    explicit World(Options options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Runtime& runtime() { return *runtime_; }
    ManualClock& clock() { return *clock_; }
    MemoryLogSink& logs() { return *logs_; }
    RecordingCrashReportSink& crashReports() { return *crash_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    double frameSeconds() const { return options_.frameSeconds; }

    // Runs frames of the fixed step; the clock moves by the step before each frame.
    void Step(int frames = 1);
    // Runs one frame of a given length.
    void StepFrame(double seconds);
    // Runs whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds);
    // Runs frames until the condition holds; false if it did not within the limit.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 10000);

    // Registers the builder under `name` if given, loads the scene (single) and steps until it is in.
    Scene& LoadScene(const std::string& name, SceneBuilder builder = nullptr);
    GameObject& CreateObject(std::string name) { return GameObject::Create(std::move(name)); }

private:
    Options options_;
    std::filesystem::path dataDir_;
    std::shared_ptr<ManualClock> clock_;
    std::shared_ptr<MemoryLogSink> logs_;
    std::shared_ptr<RecordingCrashReportSink> crash_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine::testing
