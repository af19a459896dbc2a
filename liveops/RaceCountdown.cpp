/*
 * Turns a stored start time into remaining seconds, steps them down by frame time and fires
 * onTimeComplete at zero. CalculateTime has to run before StartCountdown, since the latter only
 * raises _isStarted and trusts the timer it finds.
 */
#include "liveops/RaceCountdown.h"

#include <cmath>

#include "core/localization/Localizator.h"
#include "engine/time/Time.h"
#include "engine/ui/UIText.h"

namespace RaceEvent {

namespace {

constexpr int32_t kTimeLeftId = 919;
constexpr int32_t kEndedId = 836;

}  // namespace

void RaceCountdown::CalculateTime(engine::DateTime countdownRemain) {
    _countdownRemain = countdownRemain;
    // Negative when the race ran out while the game was closed; the first Update after
    // StartCountdown then ends it.
    _countdownTimer = TotalSeconds() - (engine::DateTime::Now() - countdownRemain).TotalSeconds();
}

void RaceCountdown::StartCountdown() {
    if (_countdownTimer <= 0.0 && _isStarted) {
        CallCompleteEvent();
        return;
    }
    _isStarted = true;
}

void RaceCountdown::Update() {
    if (!_isStarted) return;
    _countdownTimer -= engine::Time::deltaTime();
    const double t = _countdownTimer;
    // Each unit is taken from the remainder of the larger one: 93784 s gives 1 d, 2 h, 3 m, 4 s.
    _days = static_cast<int32_t>(t / DayMultiplier());
    const double inDay = std::fmod(t, static_cast<double>(DayMultiplier()));
    _hours = static_cast<int32_t>(inDay / HourMultiplier());
    const double inHour = std::fmod(inDay, static_cast<double>(HourMultiplier()));
    _minutes = static_cast<int32_t>(inHour / MinuteMultiplier());
    _seconds = static_cast<int32_t>(std::fmod(inHour, static_cast<double>(MinuteMultiplier())));
    CheckTime();
}

void RaceCountdown::CheckTime() {
    if (_countdownTimer <= 0.0 && _isStarted) {
        // Lowered before the event, so it fires once per run.
        _isStarted = false;
        EndIt(true);
        return;
    }
    WriteTime();
}

void RaceCountdown::EndIt(bool withCallback) {
    _isStarted = false;
    WriteToTextboxs("", Localizator::Localize(kEndedId, "ENDED!"));
    if (withCallback) CallCompleteEvent();
}

void RaceCountdown::WriteTime() {
    std::string str;
    if (_days != 0) str += std::to_string(_days) + _daySuffix + " ";
    if (_hours != 0) str += std::to_string(_hours) + _hourSuffix + " ";
    if (_minutes != 0) str += std::to_string(_minutes) + _minuteSuffix + " ";
    // Seconds are written even at zero, so the text is never empty; 3605 s reads "1h 5s".
    str += std::to_string(_seconds) + _secondSuffix + " ";
    WriteToTextboxs(Localizator::Localize(kTimeLeftId, "Time left") + " ", str);
}

void RaceCountdown::WriteToTextboxs(const std::string& prefix, const std::string& str) {
    for (const auto& text : timeTxt)
        if (engine::UIText* t = text.Get()) t->SetText(prefix + str);
}

}  // namespace RaceEvent
