/*
 * Simulates a phone's local notifications in memory, mirrored to a JSON file that is rewritten
 * after changes. Calls that use the status or the lists first run EnsureLoaded, and those for the
 * lists then run DeliverDue, which compares fire times with the clock, since no timer moves
 * entries on its own. Answers go through Later, so callbacks run after the call has returned. The
 * helpers at the top turn entries into JSON and back, throwing on bad data so that Load discards
 * the file as a whole.
 */
#include "sdk/notifications/LocalNotificationService.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/culture/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"
#include "engine/tasks/Task.h"
#include "sdk/StandInFiles.h"

namespace sdk::notifications {

namespace {

using Json = nlohmann::ordered_json;

// Runs the action on the main thread after `seconds` of real time, or on the next frame; skipped
// when the service is gone by then.
template <class F>
void Later(const std::shared_ptr<LocalNotificationService>& self, double seconds, F action) {
    engine::Task wait = seconds > 0.0 ? engine::Task::Delay(seconds, engine::DelayType::Realtime)
                                      : engine::Task::Yield(engine::PlayerLoopTiming::Update);
    // The waiting task owns nothing, so an outstanding answer does not extend the service's life;
    // lock() then keeps it alive while the action runs.
    std::weak_ptr<LocalNotificationService> weak = self;
    wait.ContinueWith([weak, action](const engine::Task&) mutable {
        if (auto alive = weak.lock()) action(*alive);
    });
}

// Whole numbers print without a fraction, so 259203.0 gives 259203 in the call record. The bound
// of 1e15 keeps the cast to int64_t in range; infinity fails it and NaN fails the equality, so
// both reach FormatDouble.
std::string SecondsText(double seconds) {
    if (std::floor(seconds) == seconds && std::fabs(seconds) < 1e15)
        return engine::NumberFormat::FormatInt(static_cast<int64_t>(seconds));
    return engine::NumberFormat::FormatDouble(seconds);
}

Json SecondsJson(double seconds) {
    if (std::floor(seconds) == seconds && std::fabs(seconds) < 1e15) return static_cast<int64_t>(seconds);
    return seconds;
}

Json ToJson(const PendingNotification& n) {
    Json out = Json::object();
    out["id"] = n.identifier;
    out["title"] = n.title;
    out["body"] = n.body;
    out["seconds"] = SecondsJson(n.timeInterval);
    out["repeats"] = n.repeats;
    out["scheduledUtc"] = n.scheduledUtc.ToString("o");
    out["fireUtc"] = n.fireUtc.ToString("o");
    return out;
}

const Json& Field(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) throw engine::FormatError(std::string("\"") + key + "\" is missing");
    return *it;
}

std::string TextField(const Json& object, const char* key) {
    const Json& value = Field(object, key);
    if (!value.is_string()) throw engine::FormatError(std::string("\"") + key + "\" is not a text");
    return value.get<std::string>();
}

engine::DateTime TimeField(const Json& object, const char* key) {
    engine::DateTime time;
    if (!engine::DateTime::TryParseIso8601(TextField(object, key), time))
        throw engine::FormatError(std::string("\"") + key + "\" is not an ISO 8601 time");
    return time;
}

// Everything except "repeats" is required. One faulty entry throws out through ListField, so Load
// rejects the whole file rather than skipping the entry.
PendingNotification FromJson(const Json& entry) {
    if (!entry.is_object()) throw engine::FormatError("an entry is not an object");
    PendingNotification n;
    n.identifier = TextField(entry, "id");
    n.title = TextField(entry, "title");
    n.body = TextField(entry, "body");
    const Json& seconds = Field(entry, "seconds");
    if (!seconds.is_number()) throw engine::FormatError("\"seconds\" is not a number");
    n.timeInterval = seconds.get<double>();
    if (auto it = entry.find("repeats"); it != entry.end()) {
        if (!it->is_boolean()) throw engine::FormatError("\"repeats\" is not a boolean");
        n.repeats = it->get<bool>();
    }
    n.scheduledUtc = TimeField(entry, "scheduledUtc");
    n.fireUtc = TimeField(entry, "fireUtc");
    // Holds stored entries to the limit that Schedule sets. DeliverDue divides by this interval,
    // so a repeating entry with zero must not get in.
    if (n.repeats && !(n.timeInterval >= 60.0)) throw engine::FormatError("a repeating entry fires more often than once a minute");
    return n;
}

std::vector<PendingNotification> ListField(const Json& document, const char* key) {
    std::vector<PendingNotification> out;
    auto it = document.find(key);
    if (it == document.end()) return out;
    if (!it->is_array()) throw engine::FormatError(std::string("\"") + key + "\" is not a list");
    for (const Json& entry : *it) out.push_back(FromJson(entry));
    return out;
}

AuthorizationStatus StatusFromName(const std::string& name) {
    for (auto status : {AuthorizationStatus::NotDetermined, AuthorizationStatus::Denied, AuthorizationStatus::Authorized,
                        AuthorizationStatus::Provisional})
        if (AuthorizationStatusName(status) == name) return status;
    throw engine::FormatError("\"authorizationStatus\" is not a known status");
}

std::filesystem::path DataFile() { return sdk::StandInFile(LocalNotificationService::kFileName); }

}  // namespace

void LocalNotificationService::EnsureLoaded() {
    if (loaded_) return;
    const auto file = DataFile();
    // With no data folder yet, loaded_ stays false and the next call looks again.
    if (file.empty()) return;
    // Set before loading, so a damaged file is read and reported once, not on every call.
    loaded_ = true;
    if (std::filesystem::exists(file)) Load(file);
}

void LocalNotificationService::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    try {
        if (!in) throw engine::FormatError("it cannot be read");
        Json document = Json::parse(text.str());
        if (!document.is_object()) throw engine::FormatError("the top level is not a JSON object");
        AuthorizationStatus status = AuthorizationStatus::NotDetermined;
        if (auto it = document.find("authorizationStatus"); it != document.end()) {
            if (!it->is_string()) throw engine::FormatError("\"authorizationStatus\" is not a text");
            status = StatusFromName(it->get<std::string>());
        }
        // Both lists are parsed into locals before any member is assigned, so an error in the
        // second cannot leave a half-loaded state.
        auto pending = ListField(document, "pending");
        auto delivered = ListField(document, "delivered");
        status_ = status;
        pending_ = std::move(pending);
        delivered_ = std::move(delivered);
    } catch (const std::exception& e) {
        // A damaged file stands for a device that lost its notifications: start clean and write a
        // sound file at the next change.
        engine::Debug::LogError("Notifications: " + file.string() + " is not usable (" + e.what() +
                                "); the service starts with nothing scheduled and no permission decided.");
        status_ = AuthorizationStatus::NotDetermined;
        pending_.clear();
        delivered_.clear();
    }
}

void LocalNotificationService::Save() {
    const auto file = DataFile();
    if (file.empty()) return;
    Json document = Json::object();
    document["authorizationStatus"] = AuthorizationStatusName(status_);
    // Only this copy is sorted by fire time; pending_ keeps its own order, and the stable sort
    // leaves equal times in that order.
    auto byFireTime = pending_;
    std::stable_sort(byFireTime.begin(), byFireTime.end(), [](const auto& a, const auto& b) { return a.fireUtc < b.fireUtc; });
    Json pending = Json::array();
    for (const auto& n : byFireTime) pending.push_back(ToJson(n));
    document["pending"] = std::move(pending);
    Json delivered = Json::array();
    for (const auto& n : delivered_) delivered.push_back(ToJson(n));
    document["delivered"] = std::move(delivered);

    const bool written = sdk::WriteAside(file, document.dump(2) + "\n");
    if (!written && !reportedWriteError_) {
        reportedWriteError_ = true;
        engine::Debug::LogError("Notifications: cannot write " + file.string() + ".");
    }
}

// Needs EnsureLoaded to have run. Splits pending_ against a single reading of the clock: entries
// due at or before it are copied to delivered_, and repeating ones also go back with a later fire
// time. The file is written only when something was delivered.
void LocalNotificationService::DeliverDue() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    bool changed = false;
    std::vector<PendingNotification> still;
    for (auto& n : pending_) {
        if (n.fireUtc > now) {
            still.push_back(std::move(n));
            continue;
        }
        changed = true;
        delivered_.push_back(n);
        if (n.repeats) {
            // The next occurrence after now; the interval is at least a minute.
            const double periods = std::floor((now - n.fireUtc).TotalSeconds() / n.timeInterval) + 1.0;
            try {
                // With an interval of 60, a fire time of 12:00:00 and a clock at 12:02:30, periods
                // is floor(150 / 60) + 1 = 3 and the next time is 12:03:00. The missed occurrences
                // yield one delivered entry, not three. When the sum is beyond what DateTime can
                // hold, AddSeconds throws and the entry is dropped from pending_.
                n.fireUtc = n.fireUtc.AddSeconds(periods * n.timeInterval);
                still.push_back(std::move(n));
            } catch (const engine::ArgumentError&) {
            }
        }
    }
    pending_ = std::move(still);
    if (changed) Save();
}

// Sets the decision without a prompt and without an entry in calls_. Setting NotDetermined lets
// the next permission request apply its scripted outcome again.
void LocalNotificationService::SetAuthorizationStatus(AuthorizationStatus status) {
    EnsureLoaded();
    status_ = status;
    Save();
}

std::vector<PendingNotification> LocalNotificationService::Pending() {
    EnsureLoaded();
    DeliverDue();
    auto out = pending_;
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.fireUtc < b.fireUtc; });
    return out;
}

std::vector<PendingNotification> LocalNotificationService::Delivered() {
    EnsureLoaded();
    DeliverDue();
    return delivered_;
}

AuthorizationStatus LocalNotificationService::Status() {
    EnsureLoaded();
    return status_;
}

bool LocalNotificationService::IsAuthorized() {
    EnsureLoaded();
    Record("IsAuthorized");
    // Provisional gives false here, although RequestPermission reports it as granted.
    return status_ == AuthorizationStatus::Authorized;
}

void LocalNotificationService::RequestPermission(const PermissionOptions& options,
                                                 std::function<void(PermissionResult)> onAnswer) {
    EnsureLoaded();
    std::string call = "RequestPermission";
    if (options.badge) call += " badge";
    if (options.sound) call += " sound";
    if (options.alert) call += " alert";
    if (options.prePermissionDialog) call += " pre-permission-dialog";
    Record(std::move(call));
    lastPermissionOptions_ = options;
    // The script is copied now, so changing it later does not affect a request already waiting.
    // Throws and NoAnswer apply even when the player has decided, and the call and its options are
    // recorded by then.
    const PermissionScript script = permissionScript_;
    using Outcome = PermissionScript::Outcome;
    if (script.outcome == Outcome::Throws) throw engine::InvalidOperation("The permission request could not be made.");
    if (script.outcome == Outcome::NoAnswer) return;
    Later(shared_from_this(), script.delaySeconds, [script, onAnswer](LocalNotificationService& service) {
        // The data folder may have become known during the wait, in which case the stored decision
        // must be loaded before it is tested.
        service.EnsureLoaded();
        // The prompt shows only while the player has not decided; later requests answer the decision.
        if (service.status_ == AuthorizationStatus::NotDetermined) {
            service.status_ = script.outcome == Outcome::Grant            ? AuthorizationStatus::Authorized
                              : script.outcome == Outcome::GrantProvisional ? AuthorizationStatus::Provisional
                                                                            : AuthorizationStatus::Denied;
            service.Save();
        }
        // Reports the status as it stands now, not the script: with Deny scripted but Authorized
        // stored, the answer is granted. When two requests overlap on an undecided status, the
        // first to be answered decides for both.
        const AuthorizationStatus status = service.status_;
        const bool granted = status == AuthorizationStatus::Authorized || status == AuthorizationStatus::Provisional;
        if (onAnswer) onAnswer(PermissionResult{granted, status});
    });
}

void LocalNotificationService::GetSettings(std::function<void(NotificationSettings)> onSettings) {
    EnsureLoaded();
    Record("GetSettings");
    if (settingsThrow_) throw engine::InvalidOperation("The notification settings could not be read.");
    Later(shared_from_this(), 0.0, [onSettings](LocalNotificationService& service) {
        service.EnsureLoaded();
        if (onSettings) onSettings(NotificationSettings{service.status_});
    });
}

void LocalNotificationService::RemoveAllDeliveredNotifications() {
    EnsureLoaded();
    Record("RemoveAllDeliveredNotifications");
    // Entries that have just come due are moved over first, so they are removed as well; a
    // repeating one stays scheduled for its next time.
    DeliverDue();
    if (delivered_.empty()) return;
    delivered_.clear();
    Save();
}

void LocalNotificationService::CancelAllScheduledNotifications() {
    EnsureLoaded();
    Record("CancelAllScheduledNotifications");
    // Moves due entries to delivered_ before clearing, so they do not vanish with the ones still
    // waiting.
    DeliverDue();
    pending_.clear();
    Save();
}

void LocalNotificationService::CancelScheduledNotification(const std::string& identifier) {
    EnsureLoaded();
    Record("CancelScheduledNotification " + identifier);
    // After this step an overdue one-time entry is in delivered_ and can no longer be cancelled,
    // while a repeating one is still found and loses its future occurrences.
    DeliverDue();
    const auto before = pending_.size();
    std::erase_if(pending_, [&](const auto& n) { return n.identifier == identifier; });
    if (pending_.size() != before) Save();
}

namespace {
LocalNotificationService::ScheduledListener& ScheduledListenerSlot() {
    static LocalNotificationService::ScheduledListener listener;
    return listener;
}
}  // namespace

void LocalNotificationService::SetScheduledListener(ScheduledListener listener) { ScheduledListenerSlot() = std::move(listener); }

// Decides the outcome at once but reports it through Later, for failures as well as success. The
// first check that fails gives the text, with a scripted error ahead of them all.
void LocalNotificationService::Schedule(const NotificationRequest& request, std::function<void(ScheduleResult)> onResult) {
    EnsureLoaded();
    Record("Schedule " + request.identifier + " " + SecondsText(request.trigger.timeInterval));
    DeliverDue();
    // NaN fails every ordered comparison, so the check written as !(seconds > 0.0) refuses it
    // along with zero and negatives. For repeats, 59 is refused and 60 accepted.
    const double seconds = request.trigger.timeInterval;
    ScheduleResult result{true, {}};
    if (scheduleError_) {
        result = {false, *scheduleError_};
    } else if (request.identifier.empty()) {
        result = {false, "The notification has no identifier."};
    } else if (!(seconds > 0.0)) {
        result = {false, "The time interval must be greater than 0."};
    } else if (request.trigger.repeats && seconds < 60.0) {
        result = {false, "A repeating time interval must be at least 60 seconds."};
    }
    if (result.success) {
        PendingNotification n{request.identifier, request.title, request.body, seconds, request.trigger.repeats, {}, {}};
        n.scheduledUtc = engine::DateTime::UtcNow();
        try {
            // A start of 18:59:30 plus 33 seconds gives 19:00:03. This comes before pending_ is
            // touched, so an interval too long for DateTime leaves an earlier entry with the same
            // identifier scheduled.
            n.fireUtc = n.scheduledUtc.AddSeconds(seconds);
        } catch (const engine::ArgumentError&) {
            result = {false, "The time interval is too long."};
        }
        if (result.success) {
            // A request with the identifier of a scheduled one replaces it.
            std::erase_if(pending_, [&](const auto& p) { return p.identifier == request.identifier; });
            // Appending keeps scheduling order, on which the stable sorts in Pending and Save rely
            // for equal fire times.
            pending_.push_back(n);
            Save();
            // The listener runs inside this call, after the save and before onResult, and only for
            // accepted requests.
            if (const auto& listener = ScheduledListenerSlot()) listener(n);
        }
    }
    Later(shared_from_this(), 0.0, [result, onResult](LocalNotificationService&) {
        if (onResult) onResult(result);
    });
}

}  // namespace sdk::notifications
