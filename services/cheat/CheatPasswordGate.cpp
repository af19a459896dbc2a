#include "services/cheat/CheatPasswordGate.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/ContentPath.h"
#include "engine/time/Time.h"
#include "persistence/CheatPasswordHash.h"
#include "persistence/DataModel.h"

namespace Zelta::Game::Component::Cheat {

namespace {

constexpr const char* kFile = "Settings/DeveloperPanels.json";
// The doubling stops here so the wait stays finite (about a year from 30 s).
constexpr int kMaxDoublings = 20;

struct RunState {
    int32_t wrongSubmits = 0;
    double lockedUntil = 0.0;
    std::optional<CheatPasswordGate::Settings> settings;
};

RunState& State() {
    static RunState state;
    return state;
}

CheatPasswordGate::Settings Read() {
    CheatPasswordGate::Settings settings;
    const std::optional<std::string> text = engine::ReadContentText(kFile);
    try {
        if (text) engine::Json::FromJsonOverwrite(*text, settings);
    } catch (const std::exception&) {
        settings = {};
    }
    if (!text || settings.passwordAttempts < 1 || !(settings.lockoutSeconds > 0.0)) {
        engine::Debug::LogError(std::string("The settings file ") + kFile +
                                " is missing or not usable; the password lock-out uses 5 attempts and 30 s.");
        settings = {};
    }
    return settings;
}

}  // namespace

const CheatPasswordGate::Settings& CheatPasswordGate::CurrentSettings() {
    auto& loaded = State().settings;
    if (!loaded) loaded = Read();
    return *loaded;
}

bool CheatPasswordGate::IsInert() { return ZeltaSDK::DataModel::CheatPanel().Value(); }

CheatPasswordGate::Result CheatPasswordGate::Submit(const std::string& typed) {
    if (IsInert()) return Result::Inert;
    RunState& state = State();
    const double now = engine::Time::realtimeSinceStartup();
    if (now < state.lockedUntil) return Result::Refused;
    if (ZeltaSDK::CheatPasswordHash::Matches(typed, ZeltaSDK::DataModel::CheatPassword().Value())) {
        state.wrongSubmits = 0;
        state.lockedUntil = 0.0;
        return Result::Opened;
    }
    const Settings& settings = CurrentSettings();
    ++state.wrongSubmits;
    if (state.wrongSubmits < settings.passwordAttempts) return Result::Wrong;
    const int doublings = std::min(state.wrongSubmits - settings.passwordAttempts, kMaxDoublings);
    state.lockedUntil = now + settings.lockoutSeconds * std::ldexp(1.0, doublings);
    return Result::Refused;
}

void CheatPasswordGate::ResetForTests() { State() = RunState{}; }

}  // namespace Zelta::Game::Component::Cheat
