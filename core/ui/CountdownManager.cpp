/*
 * Update counts _secondReal down by frame time and derives the whole-number fields from it.
 * SetTime only writes the time; StartCountdown sets it running, and disabling the component stops
 * it, so it must be started again afterwards. WriteTime shows the end text at zero, while
 * CheckTime also raises onTimeComplete.
 */
#include "core/ui/CountdownManager.h"

#include <algorithm>
#include <cmath>

#include "core/localization/Localizator.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

namespace {
std::string TwoDigits(int32_t value) { return std::string(value < 10 ? "0" : "").append(std::to_string(value)); }
}  // namespace

void CountdownManager::OnEnable() {
    _secondReal = static_cast<float>(seconds);
    WriteTime();
}

void CountdownManager::OnDisable() { _isStart = false; }

void CountdownManager::Update() {
    if (!_isStart) return;
    _secondReal -= engine::Time::deltaTime();
    // Rounding up means 4.2 seconds left reads as 5, and 0 appears only once the time is used up.
    seconds = static_cast<int32_t>(std::ceil(_secondReal));
    if (seconds > 0) {
        WriteTime();
        return;
    }
    // Borrow whole minutes and hours as 60 seconds each, keeping the fraction already run, so every
    // minute taken lasts a full minute.
    if (minutes > 0) {
        --minutes;
        _secondReal += 60.0f;
    } else if (hours > 0) {
        --hours;
        minutes = 59;
        _secondReal += 60.0f;
    }
    // At 00:02:00 a step of 0.25 s leaves -0.25. The borrow gives 1 minute and 59.75, whose
    // ceiling of 60 is folded back below to 2 minutes and 0 seconds. Once -1 is reached, the
    // borrow gives 59 and the text turns to 00:01:59.
    seconds = static_cast<int32_t>(std::ceil(_secondReal));
    if (seconds >= 60) {
        // The borrowed minute has not started to run yet: it still reads as a whole minute.
        ++minutes;
        seconds -= 60;
        _secondReal -= 60.0f;
        if (minutes == 60) {
            minutes = 0;
            ++hours;
        }
    }
    CheckTime();
}

void CountdownManager::SetTime(int32_t hour, int32_t minute, int32_t second) {
    hours = std::max(hour, 0);
    minutes = std::max(minute, 0);
    seconds = std::max(second, 0);
    _secondReal = static_cast<float>(second);
    WriteTime();
}

void CountdownManager::StartCountdown() {
    if (hours > 0 || minutes > 0 || seconds > 0) {
        _isStart = true;
        if (auto* back = backImg.Get()) back->color = activeColor;
    } else {
        // Starting at zero raises the event at once, without running.
        onTimeComplete.Invoke();
    }
}

void CountdownManager::StopCountdown() { _isStart = false; }

// Leaves hours, minutes and seconds as they are.
void CountdownManager::EndIt(bool withCallback) {
    _isStart = false;
    endMessage = Localizator::Localize(kEndTextId, endMessage);
    if (auto* text = timeTxt.Get()) text->SetText(endMessage);
    if (auto* back = backImg.Get()) back->color = endColor;
    if (withCallback) onTimeComplete.Invoke();
}

bool CountdownManager::IsItCompleted() const { return hours <= 0 && minutes <= 0 && seconds <= 0; }

void CountdownManager::CallCompleteEvent() { onTimeComplete.Invoke(); }

void CountdownManager::CheckTime() {
    WriteTime();
    if (IsItCompleted()) {
        // Cleared before the event, so a listener that starts a new countdown is not stopped
        // again.
        _isStart = false;
        onTimeComplete.Invoke();
    }
}

void CountdownManager::WriteTime() {
    if (IsItCompleted()) {
        // No callback here: SetTime and OnEnable also come this way, and writing a zero time must
        // not raise the event.
        EndIt(false);
        return;
    }
    if (auto* text = timeTxt.Get()) text->SetText(TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds));
}
