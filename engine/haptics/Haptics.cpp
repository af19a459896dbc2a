/*
 * Keeps the installed sink in one process-wide shared pointer that starts as a recording sink and
 * is never left null, so Sink can dereference it unchecked. The recording sink stores each pattern
 * with the time it was played.
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
std::shared_ptr<HapticSink>& Installed() {
    static std::shared_ptr<HapticSink> sink = std::make_shared<RecordingHapticSink>();
    return sink;
}
}  // namespace

std::string_view HapticPatternName(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::LightImpact: return "LightImpact";
        case HapticPattern::MediumImpact: return "MediumImpact";
        case HapticPattern::HeavyImpact: return "HeavyImpact";
        case HapticPattern::Success: return "Success";
        case HapticPattern::Failure: return "Failure";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

void RecordingHapticSink::Play(HapticPattern pattern) {
    HapticEvent event{pattern, 0, 0.0};
    // The clock is read only when a runtime is current; otherwise the event keeps frame 0 and time
    // 0.
    if (Runtime::TryCurrent()) {
        event.frame = Time::frameCount();
        event.gameTime = Time::timeAsDouble();
    }
    events.push_back(event);
}

size_t RecordingHapticSink::Count(HapticPattern pattern) const {
    return static_cast<size_t>(std::count_if(events.begin(), events.end(), [&](const HapticEvent& e) { return e.pattern == pattern; }));
}

void Haptics::SetSink(std::shared_ptr<HapticSink> sink) {
    Installed() = sink ? std::move(sink) : std::make_shared<RecordingHapticSink>();
}

// The reference holds only while the sink stays installed or has another owner.
HapticSink& Haptics::Sink() { return *Installed(); }

}  // namespace engine
