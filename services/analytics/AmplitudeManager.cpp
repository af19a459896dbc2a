/*
 * Passes events and user properties to one shared analytics client and drops them, without
 * queueing, while the shared state is not ready. InitSDK fills that state; after it,
 * SendAmplitudeEvent and SetProperty are the two gates that the event and property helpers go
 * through. A stored flag lets one run per install create the account id and send the base
 * properties. The inventory properties are rebuilt from the saved data whenever they are sent, so
 * callers save a change first and report it afterwards.
 */
#include "services/analytics/AmplitudeManager.h"

#include "core/runtime/BubbleWrap.h"
#include "engine/runtime/Application.h"
#include "engine/time/DateTime.h"
#include "persistence/DataModel.h"
#include "progression/RankManager.h"
#include "sdk/remoteconfig/RemoteConfigService.h"
#include "services/analytics/AmplitudeManagerState.h"
#include "services/remoteconfig/FirebaseManager.h"
#include "services/telemetry/InventoryItemsBaseMap.h"

using ZeltaSDK::DataModel;

// Built on first use and kept until the program ends. The other parts of the class reach the
// client and the stored ad contexts through this one object.
AmplitudeManagerState& AmplitudeManagerState::Get() {
    static AmplitudeManagerState state;
    return state;
}

// Depends only on the remote-configuration side being initialised, not on Ready(), so an event
// that the product analytics drops can still be mirrored.
void AmplitudeManagerState::MirrorToFirebase(const std::string& eventName,
                                             const std::vector<sdk::remoteconfig::Parameter>& parameters) {
    if (!ZeltaSDK::FirebaseManager::initialized()) return;
    sdk::remoteconfig::RemoteConfigService::Instance().LogEvent(eventName, parameters);
}

// The fallback covers calls made while no RankManager exists; each caller picks its own, such as
// "Officer I" for the base properties.
std::string AmplitudeManagerState::RankName(const std::string& fallback) {
    RankManager* ranks = RankManager::instance();
    return ranks ? ranks->CurrentRank().name : fallback;
}

namespace {

// The stored account id, or one made now from the local time (17 digits).
std::string AccountTimestamp() {
    // "X" stands for an id that has not been made yet. Anything else is returned unchanged, so an
    // existing account keeps its id.
    const std::string stored = DataModel::AccountID().Value();
    if (stored != "X") return stored;
    return engine::DateTime::Now().ToString("yyyyMMddHHmmssfff");
}

}  // namespace

// The client has to be in place before the base properties are sent, because SetProperty discards
// whatever arrives while the state is not ready.
void AmplitudeManager::InitSDK(const std::string& sdkKey, const std::string& secretKey) {
    auto& s = AmplitudeManagerState::Get();
    s.amplitude = sdk::analytics::AnalyticsClient::SharedInstance();
    s.amplitude->SetLogging(true);
    s.amplitude->TrackSessionEvents(true);
    s.amplitude->Init(sdkKey);
    s.isInit = true;

    // Later runs stop here, which keeps install_date and first_app_version at the values of the
    // run that first got this far.
    if (DataModel::UpdatedUserPropertySet_2().Value()) return;
    // Set first, so a step that fails below is never retried on a later run.
    DataModel::UpdatedUserPropertySet_2().SetValue(true);
    // Must come before SetUserBaseProperties, which reads the stored id back and sends it as
    // account_id.
    BubbleWrap::Execute([] { DataModel::AccountID().SetValue(AccountTimestamp()); });
    BubbleWrap::Execute([] { SetUserBaseProperties(); });
}

bool AmplitudeManager::isInit() { return AmplitudeManagerState::Get().isInit; }

// The gate for events: one sent too early is lost, not kept for later.
void AmplitudeManager::SendAmplitudeEvent(const std::string& eventName, const Params& params) {
    auto& s = AmplitudeManagerState::Get();
    if (!s.Ready()) return;
    s.amplitude->LogEvent(eventName, params);
}

void AmplitudeManager::SendSessionEvent(const std::string& eventName, const Params& params) {
    SendAmplitudeEvent(eventName, params);
}

void AmplitudeManager::SendAdSpecialEvent(const std::string& eventName, const std::string& paramName,
                                          sdk::analytics::EventValue value) {
    Params params;
    params.Set(paramName, std::move(value));
    SendAmplitudeEvent(eventName, params);
}

void AmplitudeManager::OnEndSession() {
    auto& s = AmplitudeManagerState::Get();
    if (s.Ready()) s.amplitude->UploadEvents();
}

// Asking uses up the answer: the first call stores today's key, so a second call on the same day
// returns false. A caller that needs the result twice must keep it.
bool AmplitudeManager::isFirstSessionOfDay() {
    // The whole local date is kept as yyyymmdd, so the same day number of another month is a new
    // day. A value of 1..31 comes from older versions, which kept only the day of the month: it is
    // compared by day once and then replaced.
    const engine::DateTime today = engine::DateTime::Now();
    // Month and day get two digits each, so different dates never share a key, and no key can fall
    // into the legacy range 1..31.
    const int32_t todayKey = today.Year() * 10000 + today.Month() * 100 + today.Day();
    auto& stored = DataModel::PreviousDayIndex();
    const int32_t previous = stored.Value();
    const bool legacy = previous >= 1 && previous <= 31;
    const bool sameDay = legacy ? previous == today.Day() : previous == todayKey;
    // A legacy value is rewritten even when the day matches. A stored 9 read on the 9th returns
    // false but becomes the full key; read on the 10th it returns true and is replaced as well.
    if (!sameDay || legacy) stored.SetValue(todayKey);
    return !sameDay;
}

// The gate for user properties: the overloads below only wrap their argument in the variant type
// and end here.
void AmplitudeManager::SetProperty(const std::string& name, sdk::analytics::UserPropertyValue value) {
    auto& s = AmplitudeManagerState::Get();
    if (!s.Ready()) return;
    s.amplitude->SetUserProperty(name, value);
}

void AmplitudeManager::SetUserProperty(const std::string& name, int32_t value) { SetProperty(name, value); }
void AmplitudeManager::SetUserProperty(const std::string& name, bool value) { SetProperty(name, value); }
void AmplitudeManager::SetUserProperty(const std::string& name, const std::string& value) { SetProperty(name, value); }
// Needed for string literals: without this overload a const char* would convert to bool in
// preference to std::string, and the property would be sent as true.
void AmplitudeManager::SetUserProperty(const std::string& name, const char* value) { SetProperty(name, std::string(value)); }
void AmplitudeManager::SetUserProperty(const std::string& name, const std::vector<std::string>& value) {
    SetProperty(name, value);
}
void AmplitudeManager::SetUserProperty(const std::string& name, const std::vector<int32_t>& value) {
    SetProperty(name, value);
}

void AmplitudeManager::SendAppslyerProperties(const std::string& name, const std::string& value) {
    SetUserProperty(name, value);
}

void AmplitudeManager::SendRemoteGroupEvent(const std::string& groupName) { SetUserProperty("ab_test_group", groupName); }

void AmplitudeManager::SetLevelPropertyBomb(int32_t index) { SetUserProperty("current_bus_level", index); }

void AmplitudeManager::SetLevelPropertyCity(int32_t index) { SetUserProperty("current_city", index); }

// Meant for the one-time block in InitSDK. Calling it again would reset the level properties to 0
// and move install_date to the current day. UpdateLevelUserProperties later replaces the zeros
// with numbers counted from 1.
void AmplitudeManager::SetUserBaseProperties() {
    SetUserProperty("current_level_number", 0);
    SetUserProperty("current_stadium_level", 0);
    SetUserProperty("current_bus_level", 0);
    SetUserProperty("install_date", engine::DateTime::Now().ToString("yyyy-MM-dd"));
    SetUserProperty("nb_active_days", DataModel::NumberOfActiveDays().Value());
    SetUserProperty("total_sessions", DataModel::TotalSessionCount().Value());
    BubbleWrap::Execute([] { UpdateInventoryDatas(); });
    SetUserProperty("user_rank", AmplitudeManagerState::RankName("Officer I"));
    const std::string nickname = DataModel::Nickname().Value();
    SetUserProperty("player_name", nickname.empty() ? std::string("YOU") : nickname);
    SetUserProperty("player_avatar", DataModel::AvatarIndex().Value());
    SetUserProperty("player_frame", DataModel::FrameIndex().Value());
    SetUserProperty("ftue_status", DataModel::IsLastFtueShowed().Value());
    SetUserProperty("first_app_version", engine::Application::version());
    SetUserProperty("account_id", DataModel::AccountID().Value());
}

std::vector<std::string> AmplitudeManager::GetInventoryDataArr(int32_t category) {
    std::vector<std::string> owned;
    // The negative test has to come before the cast to size_t below, which would turn -1 into a
    // huge index. An unknown category gives an empty list.
    if (category < 0 || category >= static_cast<int32_t>(InventoryItemsBaseMap::MapValue().size())) return owned;
    const auto& ids = InventoryItemsBaseMap::MapValue()[static_cast<size_t>(category)];
    // The position in the id list is also the item index in the saved states, so both must keep
    // the same order. With items 0 and 2 of three owned, the result holds ids[0] and ids[2].
    for (size_t i = 0; i < ids.size(); ++i)
        if (DataModel::InventoryStates().Item(category, static_cast<int32_t>(i))) owned.push_back(ids[i]);
    return owned;
}

// Counts and lists come from the same three snapshots, so nb_skins_owned matches the length of
// skins_owned. The equipped items are read from the saved selection.
void AmplitudeManager::UpdateInventoryDatas() {
    const auto skins = GetInventoryDataArr(0);
    const auto dogs = GetInventoryDataArr(1);
    const auto cars = GetInventoryDataArr(2);
    SetUserProperty("nb_skins_owned", static_cast<int32_t>(skins.size()));
    SetUserProperty("nb_dogs_owned", static_cast<int32_t>(dogs.size()));
    SetUserProperty("nb_cars_owned", static_cast<int32_t>(cars.size()));
    SetUserProperty("equipped_skin", InventoryItemsBaseMap::Id(0, DataModel::SelectedCharacter().Value()));
    SetUserProperty("equipped_dog", InventoryItemsBaseMap::Id(1, DataModel::SelectedDog().Value()));
    SetUserProperty("equipped_car", InventoryItemsBaseMap::Id(2, DataModel::SelectedCar().Value()));
    SetUserProperty("skins_owned", skins);
    SetUserProperty("dogs_owned", dogs);
    SetUserProperty("cars_owned", cars);
}

// Assigns into the existing object, so references from Get() stay valid. The saved flag is
// untouched: if it is set, a later InitSDK does not send the base properties again.
void AmplitudeManager::ResetForTests() { AmplitudeManagerState::Get() = AmplitudeManagerState{}; }
