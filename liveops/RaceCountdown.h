#pragma once
// The race's countdown: the time left of a race of a set length from its start by the device's
// local clock, written into its texts every frame, and an event when it runs out.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/time/DateTime.h"

namespace engine {
class UIText;
}

namespace RaceEvent {

class RaceCountdown : public engine::Behaviour {
public:
    // Editor-set.
    std::vector<engine::Ref<engine::UIText>> timeTxt;
    int32_t days = 0;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    std::string prefixStr = "Time left ";
    engine::Event<> onTimeComplete;

    std::string _daySuffix = "d";
    std::string _hourSuffix = "h";
    std::string _minuteSuffix = "m";
    std::string _secondSuffix = "s";
    int32_t _days = 0;
    int32_t _hours = 0;
    int32_t _minutes = 0;
    int32_t _seconds = 0;
    // Remaining seconds. A double: a float one second apart from a day loses most of a frame's
    // sixtieth each time it is stepped.
    double _countdownTimer = 0.0;
    engine::DateTime _countdownRemain;
    bool _isStarted = false;

    static constexpr int32_t DayMultiplier() { return 86400; }
    static constexpr int32_t HourMultiplier() { return 3600; }
    static constexpr int32_t MinuteMultiplier() { return 60; }
    // The race length in seconds.
    int32_t TotalSeconds() const {
        return days * DayMultiplier() + hours * HourMultiplier() + minutes * MinuteMultiplier() + seconds;
    }
    const std::string& PrefixStr() const { return prefixStr; }
    void SetPrefixStr(std::string value) { prefixStr = std::move(value); }
    bool IsStarted() const { return _isStarted; }
    void SetIsStarted(bool value) { _isStarted = value; }

    // The time left of a race that started at `countdownRemain` (local time).
    void CalculateTime(engine::DateTime countdownRemain);
    void StartCountdown();
    void StopCountdown() { _isStarted = false; }
    void ContinueCountdown() { _isStarted = true; }
    void EndIt(bool withCallback);
    void CheckTime();
    void WriteTime();
    void WriteToTextboxs(const std::string& prefix, const std::string& str);
    void CallCompleteEvent() { onTimeComplete.Invoke(); }
    bool IsItCompleted() const { return _countdownTimer <= 0.0 && _isStarted; }

    void Update() override;
};

}  // namespace RaceEvent
