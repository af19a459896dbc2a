// The remaining event families of the catalogue: resources, the tutorial funnel, daily rewards,
// start-up steps and the main-menu features.
#include <string>

#include "persistence/DataModel.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/analytics/AmplitudeManagerState.h"
#include "services/telemetry/InventoryItemsBaseMap.h"

using sdk::remoteconfig::Parameter;
using ZeltaSDK::DataModel;

// The balance parameter goes only into the event and its mirror. The three currency properties are
// read from the saved data, so the caller must store the change before calling, or they will show
// the old amounts.
void AmplitudeManager::SendResourceChangeEvent(const std::string& resourceName, int32_t change, int32_t balance,
                                               const std::string& context) {
    const Params params{{"resource_name", resourceName}, {"change_amount", change}, {"balance", balance}, {"context", context}};
    SendAmplitudeEvent("ResourceChange", params);
    SetUserProperty("current_gold_balance", DataModel::GoldCount().Value());
    SetUserProperty("current_gem_balance", DataModel::DiamondCount().Value());
    SetUserProperty("current_skipad_balance", DataModel::OwnedSkipItCount().Value());
    // Runs even if the product event was dropped, as the mirror has its own readiness check. Both
    // carry the same four fields, so a field added to one belongs in the other too.
    AmplitudeManagerState::MirrorToFirebase(
        "ResourceChange", {Parameter("resource_name", resourceName), Parameter("change_amount", change),
                           Parameter("balance", balance), Parameter("context", context)});
}

void AmplitudeManager::SendFTUEEvent(int32_t nb, const std::string& name, int32_t stepNb, const std::string& stepName,
                                     bool end) {
    // The funnel ends for good with the first step of the last tutorial, initialised or not.
    auto& closed = DataModel::IsLastFtueShowed();
    // Once the flag is stored, later steps are ignored on this and every following run, including
    // the remaining steps of tutorial 11.
    if (closed.Value()) return;
    // With nb 10 the flag stays false and the event says "FALSE". The first call with nb 11 stores
    // true and is itself still sent, with "TRUE"; the next call returns above.
    closed.SetValue(nb == 11);
    // Sent with each step that gets through, so the property follows the same flag that
    // SetUserBaseProperties reads.
    SetUserProperty("ftue_status", closed.Value());
    const Params params{{"tutorial_nb", nb},
                        {"tutorial_name", name},
                        {"tutorial_step_nb", stepNb},
                        {"tutorial_step_name", stepName},
                        {"tutorial_end", closed.Value() ? "TRUE" : "FALSE"}};
    SendAmplitudeEvent("FTUE", params);
}

// Both texts are worked out once and shared, so the event and its mirror cannot differ.
void AmplitudeManager::SendDailyRewardEvent(bool itemState, DailyReward::RewardType rewardType) {
    const std::string itemType = DailyReward::RewardTypeName(rewardType);
    const std::string status = itemState ? "claimed" : "used";
    SendAmplitudeEvent("DAILYREWARD", Params{{"item_type", itemType}, {"status", status}});
    AmplitudeManagerState::MirrorToFirebase("DAILYREWARD", {Parameter("item_type", itemType), Parameter("status", status)});
}

// Steps reported before InitSDK has run are lost, since SendAmplitudeEvent keeps no backlog.
void AmplitudeManager::SendBoostrapEvent(int32_t stepNb, const std::string& stepName, float duration) {
    SendAmplitudeEvent("Bootstrap",
                       Params{{"bootstrap_step_nb", stepNb}, {"bootstrap_step_name", stepName}, {"duration", duration}});
}

// Both values go out as the numeric indexes passed in, not as display names.
void AmplitudeManager::AvatarChangeEvents(int32_t avatarIndex, int32_t frameIndex) {
    SendAmplitudeEvent("AvatarChange", Params{{"avatar_name", avatarIndex}, {"frame_name", frameIndex}});
}

void AmplitudeManager::NameChange(const std::string& oldName, const std::string& newName) {
    SendAmplitudeEvent("NameChange", Params{{"old_name", oldName}, {"new_name", newName}});
}

void AmplitudeManager::RankUpEvent(const std::string& rankName) { SendAmplitudeEvent("RankUp", Params{{"Rank", rankName}}); }

// The ranking is sent as text with a trailing dot, so 3 becomes "3.", while the reward amount
// stays a number.
void AmplitudeManager::RaceEvents(const std::string& rewardType, int32_t rewardAmount, int32_t ranking) {
    SendAmplitudeEvent("Race", Params{{"reward_type", rewardType},
                                      {"reward_amount", rewardAmount},
                                      {"ranking", std::to_string(ranking) + "."}});
}

// The number is unwrapped with Value() and sent as text: 7 arrives as "7".
void AmplitudeManager::IslandEvent(const ZeltaSDK::ZeltaInt& islandNumber, const std::string& islandName,
                                   const std::string& islandProgress) {
    SendAmplitudeEvent("Island", Params{{"island_number", std::to_string(islandNumber.Value())},
                                        {"island_name", islandName},
                                        {"island_progress", islandProgress}});
}

void AmplitudeManager::CharacterSelectionEvent(const std::string& gender, const std::string& skin) {
    SendAmplitudeEvent("CharacterSelection", Params{{"character_gender", gender}, {"character_skin", skin}});
}

// The event describes the indexes passed in, translated to analytics ids by category: 0
// characters, 1 dogs, 2 cars.
void AmplitudeManager::InventoryChangeEvents(int32_t characterIndex, int32_t dogIndex, int32_t carIndex, int32_t gunIndex) {
    SendAmplitudeEvent("Inventory", Params{{"character", InventoryItemsBaseMap::Id(0, characterIndex)},
                                           {"dog", InventoryItemsBaseMap::Id(1, dogIndex)},
                                           {"car", InventoryItemsBaseMap::Id(2, carIndex)}});
    // Refreshes the owned and equipped properties from the saved data, not from the arguments, so
    // the new selection must be stored before this method is called for the two to agree.
    UpdateInventoryDatas();
}
