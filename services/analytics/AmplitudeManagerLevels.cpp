// The level and mini-game families. Callers pass 0-based level numbers; the product-analytics
// events count from 1, the vendor mirror of the level events keeps the number as passed.
#include <algorithm>
#include <limits>

#include "persistence/BombUIDataModel.h"
#include "persistence/DataModel.h"
#include "persistence/ShooterUIDataModel.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/analytics/AmplitudeManagerState.h"
#include "services/telemetry/FpsCounter.h"
#include "services/telemetry/InventoryItemsBaseMap.h"

using sdk::remoteconfig::Parameter;
using ZeltaSDK::DataModel;

void AmplitudeManager::SendLevelEvent(bool isStart, int32_t levelNumber, const std::string& levelType,
                                      const std::string& levelId, const std::string& userRank, const std::string& result,
                                      const std::string& gameMode, int32_t levelTime) {
    Params params;
    params.Set("level_id", levelId);
    params.Set("level_number", levelNumber + 1);
    params.Set("level_type", levelType);
    params.Set("user_rank", userRank);
    params.Set("game_mode", gameMode);
    params.Set("equipped_skin", InventoryItemsBaseMap::Id(0, DataModel::SelectedCharacter().Value()));
    params.Set("equipped_dog", InventoryItemsBaseMap::Id(1, DataModel::SelectedDog().Value()));
    params.Set("equipped_car", InventoryItemsBaseMap::Id(2, DataModel::SelectedCar().Value()));
    params.Set("level_time", levelTime);
    const std::string eventName = isStart ? "LevelStart" : "LevelEnd";
    if (isStart) {
        UpdateLevelUserProperties();
    } else {
        params.Set("result", result);
        // Only what was measured in this level: a recorder that was not sampling it (an operation
        // level is loaded without one) or took no sample yet holds a start value or an earlier
        // level's, so the fields are left out then.
        if (FpsCounter* recorder = FpsCounter::Instance()) {
            const bool measured = recorder->isRecorderActive && recorder->passedFrameCounter > 0;
            const auto [average, lowest] = recorder->GetFpsValues();
            if (measured) {
                params.Set("average_fps", average);
                params.Set("lowest_fps", lowest);
            }
        }
    }
    SendAmplitudeEvent(eventName, params);
    AmplitudeManagerState::MirrorToFirebase(
        eventName, {Parameter("level_number", levelNumber), Parameter("level_type", levelType),
                    Parameter("user_rank", userRank), Parameter("game_mode", gameMode),
                    Parameter("result", isStart ? std::string("X") : result), Parameter("level_time", levelTime)});
}

namespace {
// Play-time totals stop at the largest value instead of wrapping (a level time can itself be clamped
// to the largest value when the stored start is far back).
int32_t AddClamped(int32_t total, int32_t seconds) {
    const int64_t sum = int64_t{total} + int64_t{seconds};
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}
}  // namespace

void AmplitudeManager::SendOperationLevelEvent(bool isStart, int32_t levelIndex, const std::string& levelName,
                                               const std::string& levelId, bool isSwat, const std::string& result,
                                               int32_t levelTime) {
    const std::string userRank = AmplitudeManagerState::RankName("-");
    SendLevelEvent(isStart, levelIndex, levelName, levelId, userRank, result, isSwat ? "stadium" : "bus", levelTime);
    if (isSwat) {
        auto& total = DataModel::StadiumTotalPlayTime();
        total.SetValue(AddClamped(total.Value(), levelTime));
        SetUserProperty("stadium_playtime", total.Value() / 60);
    } else {
        auto& total = DataModel::BusTotalPlayTime();
        total.SetValue(AddClamped(total.Value(), levelTime));
        SetUserProperty("bus_playtime", total.Value() / 60);
        if (!isStart && result == "Win") SetUserProperty("current_bus_level", levelIndex + 1);
    }
}

void AmplitudeManager::UpdateLevelUserProperties() {
    SetUserProperty("current_level_number", DataModel::CurrentLevel().Value() + 1);
    SetUserProperty("current_stadium_level", ZeltaSDK::ShooterUIDataModel::StadCurrentMissionIndex().Value() + 1);
    SetUserProperty("current_bus_level", ZeltaSDK::BombUIDataModel::BusCurrentMissionIndex().Value() + 1);
}

void AmplitudeManager::SendMiniGameEvent(bool isStart, const std::string& name, int32_t levelNumber,
                                         const std::string& result, int32_t playTime) {
    Params params{{"minigame_name", name}, {"level_number", levelNumber + 1}};
    std::vector<Parameter> mirror{Parameter("minigame_name", name), Parameter("level_number", levelNumber + 1)};
    if (!isStart) {
        params.Set("result", result);
        params.Set("play_time", playTime);
        mirror.emplace_back("result", result);
        mirror.emplace_back("play_time", playTime);
    }
    const std::string eventName = isStart ? "MiniGameStart" : "MiniGameEnd";
    SendAmplitudeEvent(eventName, params);
    AmplitudeManagerState::MirrorToFirebase(eventName, mirror);
}
