/*
 * Turns the table of text ids into finished messages for each trigger. SetDatas walks the
 * triggers, and Register localises each pair, fills in the nickname and shuffles the result. Get
 * only reads, so SetDatas has to run first or every pool is empty.
 */
#include "services/notifications/LocalNotiData.h"

#include "core/localization/Localizator.h"
#include "core/timers/MHelper.h"
#include "persistence/DataModel.h"

namespace Zelta::SDK::Notification {

namespace {

// Every "XXX" stands for the player's name.
std::string WithNickname(std::string text, const std::string& nickname) {
    static const std::string placeholder = "XXX";
    // The search resumes behind the inserted name, so a name that itself contains the placeholder
    // cannot loop forever: in "Hi XXX!" with the nickname "XXX" the match is at 3, the next search
    // starts at 6 and finds nothing.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + nickname.size()))
        text.replace(at, placeholder.size(), nickname);
    return text;
}

}  // namespace

const std::map<NotificationTrigger, std::vector<std::pair<int32_t, int32_t>>>& LocalNotiData::MessageIds() {
    using T = NotificationTrigger;
    static const std::map<NotificationTrigger, std::vector<std::pair<int32_t, int32_t>>> ids = {
        {T::Rnd_24H_At_19_00, {{1326, 1327}, {1328, 1329}, {1330, 1331}, {1332, 1333}, {1334, 1335}, {1336, 1337}, {1338, 1339}}},
        {T::Rnd_24H_At_Last_Session_Hour, {{1340, 1341}, {1342, 1343}, {1385, 1386}, {1387, 1388}}},
        {T::Rnd_If_No_Login_3_Days, {{1344, 1345}, {1346, 1347}}},
        {T::Rnd_If_No_Login_5_Days, {{1348, 1349}, {1350, 1351}}},
        {T::Rnd_If_No_Login_7_Days, {{1352, 1353}, {1354, 1355}}},
        {T::Seq_On_Daily_Reward_Available, {{1356, 1357}, {1358, 1359}}},
        {T::Seq_On_Promoted_On_Session, {{1360, 1361}, {1362, 1363}}},
        {T::Seq_Played_Stadium_Mission_Less_Than_3, {{1364, 1365}, {1366, 1367}}},
        {T::Seq_Played_Bus_Mission_Less_Than_3, {{1368, 1369}, {1370, 1371}}},
        {T::Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus, {{1372, 1373}, {1374, 1375}}},
    };
    return ids;
}

void LocalNotiData::SetDatas() {
    if (datasSetted) return;
    datasSetted = true;
    _data.clear();
    // Relies on the enumerators running without gaps from 0 to the last one named here. Each needs
    // an entry in MessageIds, as at() throws for a missing key.
    for (int t = 0; t <= static_cast<int>(NotificationTrigger::Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus); ++t) {
        const auto trigger = static_cast<NotificationTrigger>(t);
        Register(trigger, MessageIds().at(trigger), true);
    }
}

const std::vector<NotificationData>& LocalNotiData::Get(NotificationTrigger trigger) const {
    // Static, so the reference returned for a trigger without a pool stays valid after the call.
    static const std::vector<NotificationData> none;
    auto it = _data.find(trigger);
    return it == _data.end() ? none : it->second;
}

void LocalNotiData::Register(NotificationTrigger trigger, const std::vector<std::pair<int32_t, int32_t>>& pairs,
                             bool shuffle) {
    if (pairs.empty() || _data.count(trigger)) return;
    const std::string nickname = ZeltaSDK::DataModel::Nickname().Value();
    std::vector<NotificationData> pool;
    pool.reserve(pairs.size());
    for (const auto& [titleId, bodyId] : pairs)
        pool.push_back({WithNickname(Localizator::Localize(titleId, ""), nickname),
                        WithNickname(Localizator::Localize(bodyId, ""), nickname)});
    // Title and body are already joined in one element, so shuffling changes the order of the
    // messages but never mixes their texts.
    if (shuffle && pool.size() > 1) MHelper::ShuffleArray(pool);
    _data[trigger] = std::move(pool);
}

}  // namespace Zelta::SDK::Notification
