/*
 * Decides whether a submitted password opens the panels and slows down repeated guessing. Submit
 * checks the kill switch first, then a running lock-out, then the hash, and only a failed
 * comparison raises the count. One RunState is shared by all callers and is filled from the save
 * on first need. Within a run the lock-out is measured in real time since startup, while the save
 * holds its end as UTC ticks, so Loaded and Store convert between the two clocks.
 */
#include "services/cheat/CheatPasswordGate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/ContentPath.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "persistence/CheatPasswordHash.h"
#include "persistence/DataModel.h"
#include "persistence/ZeltaData.h"

namespace Zelta::Game::Component::Cheat {

namespace {

constexpr const char* kFile = "Settings/DeveloperPanels.json";
// The doubling stops here so the wait stays finite (about a year from 30 s).
constexpr int kMaxDoublings = 20;

// The count and the lock-out's end are kept in the save, so that a restart gives no fresh tries.
constexpr const char* kWrongSubmitsKey = "DeveloperPanelWrongSubmits";
constexpr const char* kLockedUntilKey = "DeveloperPanelLockedUntil";  // UTC ticks of the device clock

// The settings load separately from the saved count, hence the optional beside `loaded`. A
// lockedUntil of 0 means no lock-out.
struct RunState {
    bool loaded = false;
    int32_t wrongSubmits = 0;
    double lockedUntil = 0.0;  // real time of this run
    std::optional<CheatPasswordGate::Settings> settings;
};

RunState& State() {
    static RunState state;
    return state;
}

double LockSeconds(const CheatPasswordGate::Settings& settings, int32_t wrongSubmits) {
    // With 5 attempts and 30 s, the fifth wrong submit gives 0 doublings and 30 s, the sixth 60 s,
    // the seventh 120 s. From the 25th on the wait stays at 30 s times 2^20.
    const int doublings = std::clamp(wrongSubmits - settings.passwordAttempts, 0, kMaxDoublings);
    return settings.lockoutSeconds * std::ldexp(1.0, doublings);
}

CheatPasswordGate::Settings Read() {
    CheatPasswordGate::Settings settings;
    const std::optional<std::string> text = engine::ReadContentText(kFile);
    // An empty `why` means the file is usable so far; the range check below runs only then, so the
    // first problem is the one logged.
    std::string why = text ? "" : "it is missing";
    try {
        if (text) engine::Json::FromJsonOverwrite(*text, settings);
    } catch (const std::exception& e) {
        why = std::string("it cannot be read: ") + e.what();
    }
    // Written as a negated comparison so that a NaN lock-out is rejected too.
    if (why.empty() && (settings.passwordAttempts < 1 || !(settings.lockoutSeconds > 0.0)))
        why = "it needs at least 1 attempt and a lock-out longer than 0 s";
    if (!why.empty()) {
        engine::Debug::LogError(std::string("The settings file ") + kFile + " is not usable (" + why +
                                "); the password lock-out uses 5 attempts and 30 s.");
        // A failed parse may already have overwritten one field, so both go back to their defaults
        // together.
        settings = {};
    }
    return settings;
}

}  // namespace

const CheatPasswordGate::Settings& CheatPasswordGate::CurrentSettings() {
    auto& loaded = State().settings;
    // Read once per run state, so a bad file is logged once and not on each submit.
    if (!loaded) loaded = Read();
    return *loaded;
}

namespace {

// The run's state from the save: the lock-out's rest goes on in this run's real time, never longer
// than the lock-out itself (a clock set back gives no longer wait).
RunState& Loaded() {
    RunState& state = State();
    if (state.loaded) return state;
    state.loaded = true;
    state.wrongSubmits = std::max(0, ZeltaSDK::ZeltaInt(0, kWrongSubmitsKey).Value());
    const int64_t until = ZeltaSDK::ZeltaLong(0, kLockedUntilKey).Value();
    const int64_t now = engine::DateTime::UtcNow().Ticks();
    // A saved end counts only while the saved count still reaches the limit: with 5 wrong submits
    // saved and the limit since raised to 10, no lock-out is restored.
    if (until > now && state.wrongSubmits >= CheatPasswordGate::CurrentSettings().passwordAttempts) {
        const double rest = static_cast<double>(until - now) / engine::TimeSpan::TicksPerSecond;
        const double most = LockSeconds(CheatPasswordGate::CurrentSettings(), state.wrongSubmits);
        state.lockedUntil = engine::Time::realtimeSinceStartup() + std::min(rest, most);
    }
    return state;
}

void Store(const RunState& state, double lockSeconds) {
    ZeltaSDK::ZeltaInt(0, kWrongSubmitsKey).SetValue(state.wrongSubmits);
    int64_t until = 0;
    if (lockSeconds > 0.0) {
        const engine::DateTime now = engine::DateTime::UtcNow();
        // Caps the end near the last representable date; without it a huge lock-out from the
        // settings could overflow the conversion to int64.
        const double room = static_cast<double>(engine::DateTime::MaxTicks - now.Ticks());
        until = now.Ticks() + static_cast<int64_t>(std::min(lockSeconds * engine::TimeSpan::TicksPerSecond, room));
    }
    ZeltaSDK::ZeltaLong(0, kLockedUntilKey).SetValue(until);
}

}  // namespace

// The flag works opposite to its name: a true CheatPanel value switches the panels off.
bool CheatPasswordGate::IsInert() { return ZeltaSDK::DataModel::CheatPanel().Value(); }

CheatPasswordGate::Result CheatPasswordGate::Submit(const std::string& typed) {
    if (IsInert()) return Result::Inert;
    RunState& state = Loaded();
    const double now = engine::Time::realtimeSinceStartup();
    // A submit during the lock-out is neither compared nor counted, so it does not lengthen the
    // wait.
    if (now < state.lockedUntil) return Result::Refused;
    if (ZeltaSDK::CheatPasswordHash::Matches(typed, ZeltaSDK::DataModel::CheatPassword().Value())) {
        // Spares a write to the save when there is no count to clear.
        const bool counted = state.wrongSubmits != 0;
        state.wrongSubmits = 0;
        state.lockedUntil = 0.0;
        if (counted) Store(state, 0.0);
        return Result::Opened;
    }
    const Settings& settings = CurrentSettings();
    // Stops at the maximum, because overflowing a signed integer is undefined.
    if (state.wrongSubmits < std::numeric_limits<int32_t>::max()) ++state.wrongSubmits;
    if (state.wrongSubmits < settings.passwordAttempts) {
        Store(state, 0.0);
        return Result::Wrong;
    }
    // The submit that reaches the limit already reports Refused. The count is kept after the wait,
    // so a single further wrong one locks again, for twice as long.
    const double seconds = LockSeconds(settings, state.wrongSubmits);
    state.lockedUntil = now + seconds;
    Store(state, seconds);
    return Result::Refused;
}

void CheatPasswordGate::ResetForTests() { State() = RunState{}; }

}  // namespace Zelta::Game::Component::Cheat
