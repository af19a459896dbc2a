#pragma once
// The device's haptic feedback. Game code plays one of the platform's five patterns; the sink does
// the rest. Headless, the default sink records every pattern so tests can read what was felt.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class HapticPattern { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

std::string_view HapticPatternName(HapticPattern pattern);

struct HapticEvent {
    HapticPattern pattern = HapticPattern::LightImpact;
    int64_t frame = 0;          // frame count at the call (0 without a runtime)
    double gameTime = 0.0;      // scaled time at the call
};

class HapticSink {
public:
    virtual ~HapticSink() = default;
    virtual void Play(HapticPattern pattern) = 0;
};

class RecordingHapticSink : public HapticSink {
public:
    void Play(HapticPattern pattern) override;
    size_t Count(HapticPattern pattern) const;
    void Clear() { events.clear(); }
    std::vector<HapticEvent> events;
};

class Haptics {
public:
    static void Play(HapticPattern pattern) { Sink().Play(pattern); }
    // Installs the sink; null restores a fresh recording sink.
    static void SetSink(std::shared_ptr<HapticSink> sink);
    static HapticSink& Sink();
};

}  // namespace engine
