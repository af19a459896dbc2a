// The save as the game reads it back at start-up: a store filled with entries of any kind under the
// real keys, then every persisted registry made from it and each value read. A bad entry must give
// its default, and a second start on the store the first one left must read the very same state.
//
// Input: one entry a line, "KEY KIND VALUE" with KIND i (int), f (float) or s (string). A KEY the
// registries do not know picks one of theirs, so mutated names still land on real keys.
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "persistence/BombUIDataModel.h"
#include "persistence/DataManipulation.h"
#include "persistence/DataModel.h"
#include "persistence/IslandDataModel.h"
#include "persistence/RaceEventDataModel.h"
#include "persistence/ShooterUIDataModel.h"
#include "persistence/StoredEncoding.h"
#include "persistence/TribuneUIDataModel.h"

using namespace ZeltaSDK;

namespace {

// The cache and the registries are process-wide; each run starts as a fresh process would.
void ForgetRun() {
    DataModel::ResetForTests();
    BombUIDataModel::ResetForTests();
    ShooterUIDataModel::ResetForTests();
    IslandDataModel::ResetForTests();
    RaceEventDataModel::ResetForTests();
    TribuneUIDataModel::ResetForTests();
    DataManipulation::ResetForTests();
}

std::string Text(int32_t v) { return std::to_string(v); }
std::string Text(int64_t v) { return std::to_string(v); }
std::string Text(bool v) { return v ? "true" : "false"; }
std::string Text(float v) {
    if (std::isnan(v)) return "nan";
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return std::to_string(bits);
}
std::string Text(const std::string& v) { return v; }
// The stored form keeps whole seconds: a default made from the clock loses its fraction once saved.
std::string Text(engine::DateTime v) { return std::to_string(v.Ticks() / engine::TimeSpan::TicksPerSecond); }
template <class T>
std::string Text(const Array<T>& a) {
    if (!a) return "null";
    std::string out = "[";
    for (const auto& e : *a) out += Text(T(e)) + ";";
    return out + "]";
}
template <class T>
std::string Text(const Array2D<T>& rows) {
    if (!rows) return "null";
    std::string out = "{";
    for (const auto& row : *rows) out += Text(row);
    return out + "}";
}

template <class T>
std::string Read(const ZeltaData<T>& v) {
    return Text(v.Value());
}
template <class T>
std::string Read(const ZeltaDataArray<T>& v) {
    // The live array has the default's length at least: the game indexes it by the default's shape.
    return Text(v.Value());
}
template <class T>
std::string Read(const ZeltaDataArray2D<T>& v) {
    return Text(v.Value());
}

const std::vector<std::string>& Keys() {
#define ZELTA_FUZZ_KEY(Form, Name, Default) #Name,
    static const std::vector<std::string> keys = {
        ZELTA_DATAMODEL_ECONOMY_KEYS(ZELTA_FUZZ_KEY) ZELTA_DATAMODEL_LIVEOPS_KEYS(ZELTA_FUZZ_KEY)
            ZELTA_DATAMODEL_SETTINGS_KEYS(ZELTA_FUZZ_KEY) ZELTA_BOMB_KEYS(ZELTA_FUZZ_KEY)
                ZELTA_SHOOTER_KEYS(ZELTA_FUZZ_KEY) ZELTA_ISLAND_KEYS(ZELTA_FUZZ_KEY) ZELTA_RACE_KEYS(ZELTA_FUZZ_KEY)
                    ZELTA_TRIBUNE_KEYS(ZELTA_FUZZ_KEY)};
#undef ZELTA_FUZZ_KEY
    return keys;
}

// Every persisted value, made as the game makes them at start-up, then read.
std::vector<std::string> Start() {
    DataModel::EnsureCreated();
    BombUIDataModel::EnsureCreated();
    ShooterUIDataModel::EnsureCreated();
    IslandDataModel::EnsureCreated();
    RaceEventDataModel::EnsureCreated();
    TribuneUIDataModel::EnsureCreated();
    std::vector<std::string> state;
#define ZELTA_FUZZ_DATAMODEL(Form, Name, Default) state.push_back(Read(DataModel::Name()));
#define ZELTA_FUZZ_BOMB(Form, Name, Default) state.push_back(Read(BombUIDataModel::Name()));
#define ZELTA_FUZZ_SHOOTER(Form, Name, Default) state.push_back(Read(ShooterUIDataModel::Name()));
#define ZELTA_FUZZ_ISLAND(Form, Name, Default) state.push_back(Read(IslandDataModel::Name()));
#define ZELTA_FUZZ_RACE(Form, Name, Default) state.push_back(Read(RaceEventDataModel::Name()));
#define ZELTA_FUZZ_TRIBUNE(Form, Name, Default) state.push_back(Read(TribuneUIDataModel::Name()));
    ZELTA_DATAMODEL_ECONOMY_KEYS(ZELTA_FUZZ_DATAMODEL)
    ZELTA_DATAMODEL_LIVEOPS_KEYS(ZELTA_FUZZ_DATAMODEL)
    ZELTA_DATAMODEL_SETTINGS_KEYS(ZELTA_FUZZ_DATAMODEL)
    ZELTA_BOMB_KEYS(ZELTA_FUZZ_BOMB)
    ZELTA_SHOOTER_KEYS(ZELTA_FUZZ_SHOOTER)
    ZELTA_ISLAND_KEYS(ZELTA_FUZZ_ISLAND)
    ZELTA_RACE_KEYS(ZELTA_FUZZ_RACE)
    ZELTA_TRIBUNE_KEYS(ZELTA_FUZZ_TRIBUNE)
#undef ZELTA_FUZZ_DATAMODEL
#undef ZELTA_FUZZ_BOMB
#undef ZELTA_FUZZ_SHOOTER
#undef ZELTA_FUZZ_ISLAND
#undef ZELTA_FUZZ_RACE
#undef ZELTA_FUZZ_TRIBUNE
    // The tribune's reward look-ups take the stored mission index, whatever it holds.
    const int32_t mission = TribuneUIDataModel::TribuneCurrentMissionIndex().Value();
    for (int32_t index : {mission, -1, 0, 1 << 30}) {
        state.push_back(Text(TribuneUIDataModel::GetCoinRewardForMission(index)));
        state.push_back(Text(TribuneUIDataModel::GetDiamondRewardForMission(index)));
        state.push_back(Text(TribuneUIDataModel::GetBadgeRewardForMission(index)));
        state.push_back(Text(TribuneUIDataModel::GetXPRewardForMission(index)));
    }
    return state;
}

void Fill(std::string_view input) {
    const auto& keys = Keys();
    while (!input.empty()) {
        const size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        const size_t space = line.find(' ');
        if (space == std::string_view::npos || space + 2 > line.size()) continue;
        std::string key(line.substr(0, space));
        const char kind = line[space + 1];
        const std::string value(line.size() > space + 3 ? line.substr(space + 3) : std::string_view());
        bool known = false;
        for (const std::string& k : keys) known = known || k == key;
        if (!known) key = keys[std::hash<std::string>{}(key) % keys.size()];
        if (kind == 'i')
            engine::PlayerPrefs::SetInt(key, static_cast<int32_t>(std::strtoll(value.c_str(), nullptr, 10)));
        else if (kind == 'f')
            engine::PlayerPrefs::SetFloat(key, std::strtof(value.c_str(), nullptr));
        else
            engine::PlayerPrefs::SetString(key, value);
    }
    engine::PlayerPrefs::Save();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Debug::ClearSinks(), true);
    (void)quiet;
    ForgetRun();
    engine::PlayerPrefs::OpenInMemory();
    Fill(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<std::string> first = Start();
    // The next start reads what this one left in the store.
    ForgetRun();
    const std::vector<std::string> second = Start();
    for (size_t i = 0; i < first.size(); ++i)
        if (first[i] != second[i]) {
            fprintf(stderr, "value %zu (%s) read %s at the first start and %s at the next\n", i,
                    i < Keys().size() ? Keys()[i].c_str() : "a tribune reward", first[i].c_str(), second[i].c_str());
            std::abort();
        }
    return 0;
}
