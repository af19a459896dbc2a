/*
 * Builds the one in-memory registry of the player's state and hands out references into it. The
 * key lists are expanded twice here, once into fields of Registry and once into accessors, so a
 * key added to a list gets both without further code. Each accessor goes through Instance, whose
 * first call constructs the whole Registry: the clock reading, the persisted values, the sealing
 * of the cheat password, then the tables held in memory. The helpers above it supply defaults and
 * run during that construction, so they must not call an accessor.
 */
#include "persistence/DataModel.h"

#include <algorithm>

#include "persistence/CheatPasswordHash.h"
#include "persistence/ContentSettings.h"
#include "persistence/DefaultValues.h"
#include "persistence/LazyRegistry.h"

namespace ZeltaSDK {

namespace {

using namespace Defaults;

// A default some time from the device's now; a clock at either end of the calendar gives the
// end itself rather than a date that cannot be.
engine::DateTime ShiftedClamped(engine::DateTime from, engine::TimeSpan by) {
    // room is the signed distance from the date to the end of the calendar that the shift points
    // to. For a date at tick 5 and a shift of -8, room is -5, the larger of the two is -5, and the
    // result is tick 0.
    const int64_t room = by.Ticks() < 0 ? -from.Ticks() : engine::DateTime::MaxTicks - from.Ticks();
    const int64_t ticks = by.Ticks() < 0 ? std::max(by.Ticks(), room) : std::min(by.Ticks(), room);
    return from.AddTicks(ticks);
}

std::string Setting(std::string_view file, std::string_view name) { return ContentSettings::Text(file, name); }
std::string HashedSetting(std::string_view file, std::string_view name) {
    return CheatPasswordHash::Stored(ContentSettings::Text(file, name));
}

// A save from before the password was hashed holds the text: it is replaced by its hash.
bool SealCheatPassword(ZeltaString& password) {
    const std::string stored = password.Value();
    // The test keeps this repeatable: it runs each time the registry is made, and a stored hash
    // must not be hashed again.
    if (!CheatPasswordHash::IsHash(stored)) password.SetValue(CheatPasswordHash::Stored(stored));
    // The result carries no information; it lets Registry run this step as a member initializer,
    // which must stand after CheatPassword.
    return true;
}

RVMoneyChangeValues Price(const char* buttonID, int32_t amount) {
    RVMoneyChangeValues price;
    price.buttonID = buttonID;
    price.amount = amount;
    return price;
}

RvButtonChange DefaultToolPrices() {
    return RvButtonChange(MakeArray<RVMoneyChangeValues>({
        Price("catch_moto_n_car", 50),
        Price("arrest_tazer", 150),
        Price("arrest_pepper_spray", 250),
        Price("talk_vip", 150),
        Price("pull_over_spike", 250),
        Price("search_tool_detector", 250),
        Price("read_plate_ram_car", 250),
        Price("tow_car", 250),
        Price("street_patrol_vip_talk", 250),
        Price("street_patrol_tazer", 250),
        Price("dog_search", 250),
    }));
}

// Makes 14 levels of five rewards, as many levels as FenceLevelDatas has rows by default; a change
// to one table needs the other checked.
std::vector<FenceRewards> DefaultFenceRewards() {
    // Plain integers, because CreateRewards takes integer pairs and casts the type back to the
    // enum.
    constexpr int32_t Dia = static_cast<int32_t>(FenceRewardType::Dia);
    constexpr int32_t Gold = static_cast<int32_t>(FenceRewardType::Gold);
    constexpr int32_t Badge = static_cast<int32_t>(FenceRewardType::Badge);
    const std::vector<std::vector<std::pair<int32_t, int32_t>>> levels = {
        {{Dia, 1}, {Gold, 20}, {Badge, 5}, {Gold, 25}, {Dia, 1}},
        {{Gold, 30}, {Dia, 1}, {Badge, 8}, {Gold, 40}, {Badge, 10}},
        {{Badge, 10}, {Gold, 50}, {Dia, 2}, {Badge, 12}, {Dia, 2}},
        {{Dia, 2}, {Gold, 60}, {Badge, 15}, {Dia, 3}, {Gold, 70}},
        {{Gold, 80}, {Badge, 15}, {Dia, 3}, {Gold, 90}, {Dia, 4}},
        {{Badge, 18}, {Dia, 4}, {Gold, 100}, {Badge, 20}, {Dia, 5}},
        {{Dia, 5}, {Gold, 100}, {Badge, 20}, {Gold, 100}, {Dia, 5}},
        {{Badge, 20}, {Gold, 100}, {Dia, 5}, {Badge, 20}, {Gold, 100}},
        {{Gold, 100}, {Dia, 5}, {Badge, 20}, {Gold, 100}, {Dia, 5}},
        {{Dia, 5}, {Badge, 20}, {Gold, 100}, {Dia, 5}, {Badge, 20}},
        {{Badge, 20}, {Gold, 100}, {Dia, 5}, {Badge, 20}, {Gold, 100}},
        {{Gold, 100}, {Dia, 5}, {Badge, 20}, {Gold, 100}, {Dia, 5}},
        {{Dia, 5}, {Badge, 20}, {Gold, 100}, {Dia, 5}, {Badge, 20}},
        {{Badge, 20}, {Gold, 100}, {Dia, 5}, {Badge, 20}, {Dia, 5}},
    };
    std::vector<FenceRewards> list;
    list.reserve(levels.size());
    // CreateRewards is static and touches no registry member, so it can be called while the
    // registry is still being made.
    for (const auto& level : levels) list.emplace_back(DataModel::CreateRewards(level));
    return list;
}

}  // namespace

// Members are made in declaration order; `now` comes first so every time default shares it.
struct DataModel::Registry {
    const engine::DateTime now = engine::DateTime::Now();
    // Defaults in the key lists name this member and now, so both must stay above the generated
    // fields.
    const engine::DateTime MinimumDate = engine::DateTime::MinValue();

// The field's name is also turned into its store key, so renaming a field leaves its saved value
// behind under the old key.
#define ZELTA_DATAMODEL_FIELD(Form, Name, Default) Form Name{Default, #Name};
    ZELTA_DATAMODEL_ECONOMY_KEYS(ZELTA_DATAMODEL_FIELD)
    ZELTA_DATAMODEL_LIVEOPS_KEYS(ZELTA_DATAMODEL_FIELD)
    ZELTA_DATAMODEL_SETTINGS_KEYS(ZELTA_DATAMODEL_FIELD)
#undef ZELTA_DATAMODEL_FIELD
    const bool cheatPasswordSealed = SealCheatPassword(CheatPassword);

    RvButtonChange RvButtonChangeVals = DefaultToolPrices();
    TransitionLoadType lastLevelType = TransitionLoadType::Load;
    std::vector<FenceRewards> FenceRewardsList = DefaultFenceRewards();
};

DataModel::Registry& DataModel::Instance() { return LazyRegistry<Registry>::Get(); }

#define ZELTA_DATAMODEL_ACCESSOR(Form, Name, Default) \
    Form& DataModel::Name() { return Instance().Name; }
ZELTA_DATAMODEL_ECONOMY_KEYS(ZELTA_DATAMODEL_ACCESSOR)
ZELTA_DATAMODEL_LIVEOPS_KEYS(ZELTA_DATAMODEL_ACCESSOR)
ZELTA_DATAMODEL_SETTINGS_KEYS(ZELTA_DATAMODEL_ACCESSOR)
#undef ZELTA_DATAMODEL_ACCESSOR

RvButtonChange& DataModel::RvButtonChangeVals() { return Instance().RvButtonChangeVals; }
TransitionLoadType& DataModel::lastLevelType() { return Instance().lastLevelType; }
std::vector<FenceRewards>& DataModel::FenceRewardsList() { return Instance().FenceRewardsList; }

// Each call allocates a new array, so no two levels share one; empty input gives an empty array,
// not a null one.
Array<FenceRewardData> DataModel::CreateRewards(const std::vector<std::pair<int32_t, int32_t>>& rewards) {
    auto out = std::make_shared<std::vector<FenceRewardData>>();
    out->reserve(rewards.size());
    for (const auto& [type, amount] : rewards) {
        FenceRewardData reward;
        reward.rewardType = static_cast<FenceRewardType>(type);
        reward.amount = amount;
        out->push_back(reward);
    }
    return out;
}

void DataModel::EnsureCreated() { Instance(); }

// Hides the base class's function of the same name and does not call it: the cache of saved values
// stays, and emptying it takes DataManipulation::ResetForTests. References taken from accessors
// earlier must not be used afterwards.
void DataModel::ResetForTests() { LazyRegistry<Registry>::Reset(); }

}  // namespace ZeltaSDK
