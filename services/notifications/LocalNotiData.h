#pragma once
// The message pools of the notification kinds: for each trigger its localised (title, body) pairs in
// an order shuffled once. Built once per instance, so the language and the nickname of that moment
// stay for the rest of the run.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/events/NotificationTrigger.h"
#include "services/notifications/NotificationData.h"

namespace Zelta::SDK::Notification {

class LocalNotiData {
public:
    // Text ids of the (title, body) pairs of each kind that has messages; the boost warnings bring
    // their own texts.
    static const std::map<NotificationTrigger, std::vector<std::pair<int32_t, int32_t>>>& MessageIds();

    std::map<NotificationTrigger, std::vector<NotificationData>> _data;
    bool datasSetted = false;

    // Builds the pools of triggers 0 to 9 the first time; later calls keep them.
    void SetDatas();
    // The trigger's pool; empty when it has none.
    const std::vector<NotificationData>& Get(NotificationTrigger trigger) const;

private:
    void Register(NotificationTrigger trigger, const std::vector<std::pair<int32_t, int32_t>>& pairs, bool shuffle);
};

}  // namespace Zelta::SDK::Notification
