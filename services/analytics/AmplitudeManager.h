#pragma once
// The game's analytics facade. Every product-analytics event and user property goes through it;
// the level, mini-game, resource-change and daily-reward families are also mirrored to the remote-
// configuration vendor's analytics once its fetch has succeeded. Until InitSDK runs (after the
// remote configuration arrived), every event and property is dropped without a trace. Event
// parameters keep the order in which they are added. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "liveops/DailyReward.h"
#include "persistence/ZeltaData.h"
#include "sdk/analytics/EventProperties.h"
#include "sdk/analytics/UserPropertyValue.h"
#include "services/analytics/AdTypeParam.h"

class AmplitudeManager {
public:
    using Params = sdk::analytics::EventProperties;

    AmplitudeManager() = delete;

    // Core.
    static void InitSDK(const std::string& sdkKey, const std::string& secretKey);
    static bool isInit();
    static void SendAmplitudeEvent(const std::string& eventName, const Params& params);
    static void SendSessionEvent(const std::string& eventName, const Params& params);
    static void SendAdSpecialEvent(const std::string& eventName, const std::string& paramName,
                                   sdk::analytics::EventValue value);
    static void OnEndSession();
    // True on the first call of a local calendar day (the day is remembered across runs).
    static bool isFirstSessionOfDay();

    // User properties.
    static void SetUserProperty(const std::string& name, int32_t value);
    static void SetUserProperty(const std::string& name, bool value);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetUserProperty(const std::string& name, const char* value);
    static void SetUserProperty(const std::string& name, const std::vector<std::string>& value);
    static void SetUserProperty(const std::string& name, const std::vector<int32_t>& value);
    static void SendAppslyerProperties(const std::string& name, const std::string& value);
    static void SendRemoteGroupEvent(const std::string& groupName);
    static void SetLevelPropertyBomb(int32_t index);
    static void SetLevelPropertyCity(int32_t index);
    static void SetLevelPropertySwat(int32_t index) {}
    static void SetLevelPropertyCSI(int32_t index) {}
    static void SetUserBaseProperties();
    static void UpdateInventoryDatas();
    // The analytics ids of the owned items of a category (0 characters, 1 dogs, 2 cars), in order.
    static std::vector<std::string> GetInventoryDataArr(int32_t category);

    // Ads: the context of the next ad of a format, and the ad events built on it.
    static void LogAdEvent(const std::string& context, const std::string& reward, AdTypeParam format);
    static void SendAdShowEvent(const std::string& provider, const std::string& adUnitId, AdTypeParam format);
    static void SendAdClickRCompleteEvent(bool isClick, const std::string& provider, double revenue,
                                          const std::string& adUnitId, AdTypeParam format);
    static void SendAdFailedEvent(const std::string& provider, int32_t reason, AdTypeParam format);
    // The stored context of a format (plain or click copy); empty before its first LogAdEvent.
    static std::optional<Params> StoredAdContext(AdTypeParam format, bool click);

    // Levels and mini-games. Level numbers are passed 0-based.
    static void SendLevelEvent(bool isStart, int32_t levelNumber, const std::string& levelType, const std::string& levelId,
                               const std::string& userRank, const std::string& result, const std::string& gameMode,
                               int32_t levelTime);
    static void SendOperationLevelEvent(bool isStart, int32_t levelIndex, const std::string& levelName,
                                        const std::string& levelId, bool isSwat, const std::string& result,
                                        int32_t levelTime);
    static void UpdateLevelUserProperties();
    static void SendMiniGameEvent(bool isStart, const std::string& name, int32_t levelNumber, const std::string& result,
                                  int32_t playTime);

    // The rest of the catalogue.
    static void SendResourceChangeEvent(const std::string& resourceName, int32_t change, int32_t balance,
                                        const std::string& context);
    static void SendFTUEEvent(int32_t nb, const std::string& name, int32_t stepNb, const std::string& stepName, bool end);
    static void SendDailyRewardEvent(bool itemState, DailyReward::RewardType rewardType);
    static void SendBoostrapEvent(int32_t stepNb, const std::string& stepName, float duration);
    static void AvatarChangeEvents(int32_t avatarIndex, int32_t frameIndex);
    static void NameChange(const std::string& oldName, const std::string& newName);
    static void RankUpEvent(const std::string& rankName);
    static void RaceEvents(const std::string& rewardType, int32_t rewardAmount, int32_t ranking);
    static void IslandEvent(const ZeltaSDK::ZeltaInt& islandNumber, const std::string& islandName,
                            const std::string& islandProgress);
    static void CharacterSelectionEvent(const std::string& gender, const std::string& skin);
    static void InventoryChangeEvents(int32_t characterIndex, int32_t dogIndex, int32_t carIndex, int32_t gunIndex);
    static void WantedPosterEvent(const std::string& rewardType, int32_t amount, const std::string& suspectName,
                                  int32_t suspectNumber, bool complete) {}
    static void DailyQuestEvents(const std::string& rewardType, int32_t amount, const std::string& source) {}

    // Forgets the client, the stored ad contexts and the initialisation.
    static void ResetForTests();

private:
    static void SetProperty(const std::string& name, sdk::analytics::UserPropertyValue value);
};
