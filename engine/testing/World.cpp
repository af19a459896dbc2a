/*
 * Boots an engine for a test and drives it frame by frame. The constructor puts the clock, sinks
 * and preferences in place before it makes the Runtime, and the destructor removes them after the
 * Runtime is gone. The stepping methods all end in StepFrame. Much of this set-up is process-wide,
 * so two Worlds alive at once would disturb each other.
 */
#include "engine/testing/World.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Errors.h"
#include "engine/testing/ProcessState.h"

namespace engine::testing {

namespace {
std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zelta-world-XXXXXX").string();
    // mkdtemp creates the folder and writes its unique name over the X's in the string's own
    // buffer.
    if (!mkdtemp(pattern.data())) throw InvalidOperation("Could not create a temporary data folder.");
    return pattern;
}
}  // namespace

World::World() : World(Options{}) {}

World::World(Options options) : options_(options) {
    ResetProcessState();
    dataDir_ = MakeTempFolder();
    clock_ = std::make_shared<ManualClock>(options_.utcNow, options_.utcOffset);
    Clock::SetDevice(clock_);
    logs_ = std::make_shared<MemoryLogSink>();
    Debug::AddSink(logs_);
    crash_ = std::make_shared<RecordingCrashReportSink>();
    CrashReport::SetSink(crash_);
    Random::InitState(options_.seed);
    PlayerPrefs::OpenInMemory();
    Runtime::Options ro;
    ro.clock = clock_;
    ro.fixedDeltaTime = options_.fixedDeltaTime;
    runtime_ = std::make_unique<Runtime>(ro);
}

World::~World() {
    // Before the engine goes: a reset may cancel tasks the runtime still holds.
    ResetProcessState();
    // The runtime goes while the sinks, preferences and clock are still attached, so its shutdown
    // can still use them.
    runtime_.reset();
    PlayerPrefs::Close();
    Debug::RemoveSink(logs_);
    CrashReport::SetSink(nullptr);
    Clock::SetDevice(nullptr);
    std::error_code ec;
    // The error_code overload reports a failed removal instead of throwing out of the destructor.
    std::filesystem::remove_all(dataDir_, ec);
}

void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepFrame(options_.frameSeconds);
}

void World::StepFrame(double seconds) {
    clock_->Advance(seconds);
    runtime_->Step(static_cast<float>(seconds));
}

void World::StepSeconds(double seconds) {
    // Whole frames; the small tolerance keeps 1.0 / (1/60) at 60 frames.
    auto frames = static_cast<int>(std::ceil(seconds / options_.frameSeconds - 1e-9));
    Step(frames);
}

// The condition is checked before each frame and once after the last, so one that already holds
// costs no frame.
bool World::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

// Without a builder, the name must already be registered.
Scene& World::LoadScene(const std::string& name, SceneBuilder builder) {
    if (builder) SceneRegistry::Register(name, std::move(builder));
    AsyncOperation op = SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
    if (!StepUntil([&] { return op.isDone(); }, 100) || op.failed())
        throw InvalidOperation("Scene '" + name + "' did not load: " + op.error());
    return *SceneManager::GetSceneByName(name);
}

}  // namespace engine::testing
