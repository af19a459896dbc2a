#pragma once
// The device's local-notification service, run locally. It keeps the player's permission decision,
// the scheduled notifications with their fire times and the delivered ones in notifications.json in
// the data folder (engine::Application::persistentDataPath(); memory only while that is unset), so
// they outlive a run as on a phone and a player can read what is scheduled:
//   {"authorizationStatus": "Authorized",
//    "pending": [{"id": "...", "title": "...", "body": "...", "seconds": 33, "repeats": false,
//                 "scheduledUtc": "2026-01-01T18:59:30.0000000Z", "fireUtc": "2026-01-01T19:00:03.0000000Z"}],
//    "delivered": [...]}
// A notification whose fire time has passed on the device clock counts as delivered from the next
// call on. Answers arrive on the main thread on the next frame (the permission answer after a
// scripted real-time delay, or never). Every call of the game is recorded in order, and tests script
// the outcomes. Make it with std::make_shared (its answers hold it weakly).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/notifications/NotificationService.h"
#include "sdk/notifications/PendingNotification.h"

namespace sdk::notifications {

class LocalNotificationService : public NotificationService,
                                 public std::enable_shared_from_this<LocalNotificationService> {
public:
    static constexpr const char* kFileName = "notifications.json";

    // How the next permission requests end when the player has not decided yet.
    struct PermissionScript {
        enum class Outcome { Grant, Deny, GrantProvisional, Throws, NoAnswer };
        Outcome outcome = Outcome::Grant;
        double delaySeconds = 0.0;  // real seconds before the answer; 0 answers on the next frame
    };

    // Hears every notification as it is scheduled (the host prints it); one listener for the process,
    // null to stop.
    using ScheduledListener = std::function<void(const PendingNotification&)>;
    static void SetScheduledListener(ScheduledListener listener);

    // Scripting.
    void SetAuthorizationStatus(AuthorizationStatus status);
    void ScriptPermission(PermissionScript script) { permissionScript_ = script; }
    void ScriptSettingsThrows(bool throws) { settingsThrow_ = throws; }
    // Every later schedule fails with this error text; nullopt restores success.
    void ScriptScheduleError(std::optional<std::string> error) { scheduleError_ = std::move(error); }

    // The record: one text per call of the game ("Schedule airport-Rnd_If_No_Login_3_Days-1 259203").
    const std::vector<std::string>& Calls() const { return calls_; }
    // Scheduled and not yet due, by fire time (equal times in scheduling order).
    std::vector<PendingNotification> Pending();
    // Delivered and not removed, in delivery order.
    std::vector<PendingNotification> Delivered();
    AuthorizationStatus Status();
    const std::optional<PermissionOptions>& LastPermissionOptions() const { return lastPermissionOptions_; }

    bool IsAuthorized() override;
    void RequestPermission(const PermissionOptions& options, std::function<void(PermissionResult)> onAnswer) override;
    void GetSettings(std::function<void(NotificationSettings)> onSettings) override;
    void RemoveAllDeliveredNotifications() override;
    void CancelAllScheduledNotifications() override;
    void CancelScheduledNotification(const std::string& identifier) override;
    void Schedule(const NotificationRequest& request, std::function<void(ScheduleResult)> onResult) override;

private:
    // Reads the file once the data folder is known; a missing file is a fresh device.
    void EnsureLoaded();
    void Load(const std::filesystem::path& file);
    // Moves every notification whose time has come to the delivered list.
    void DeliverDue();
    void Save();
    void Record(std::string call) { calls_.push_back(std::move(call)); }

    bool loaded_ = false;
    AuthorizationStatus status_ = AuthorizationStatus::NotDetermined;
    std::vector<PendingNotification> pending_;
    std::vector<PendingNotification> delivered_;

    PermissionScript permissionScript_;
    bool settingsThrow_ = false;
    std::optional<std::string> scheduleError_;
    std::optional<PermissionOptions> lastPermissionOptions_;

    std::vector<std::string> calls_;
    bool reportedWriteError_ = false;
};

}  // namespace sdk::notifications
