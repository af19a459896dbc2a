// The console's notification lines: one for each local notification as the game schedules it, with
// the texts the player will read and when it fires.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "sdk/notifications/LocalNotificationService.h"
#include "sdk/notifications/NotificationService.h"

namespace {

TEST(HostNotifications, EachScheduledNotificationPrintsItsTextsAndFireTime) {
    zelta::host::HostOptions options;
    options.fixedStep = true;
    options.now = "2026-03-10T09:00:00Z";
    // The process id keeps test runs that overlap from deleting each other's data.
    options.dataDir = std::filesystem::temp_directory_path() / ("zelta-host-notifications-" + std::to_string(::getpid()));
    std::filesystem::remove_all(options.dataDir);
    auto service = std::make_shared<sdk::notifications::LocalNotificationService>();
    // Installed before the host is built and started. The test keeps its own pointer to schedule
    // on the service directly, without going through a game screen.
    sdk::notifications::NotificationService::SetInstance(service);
    std::ostringstream out;
    {
        zelta::host::Host host(options, out);
        host.Execute("wait 8");
        // Drops what start-up printed, so the comparison below can be exact.
        out.str("");
        sdk::notifications::NotificationRequest request;
        request.identifier = "airport-Rnd_24H_At_19_00-2";
        request.title = "Your <b>shift</b> starts";
        request.body = "The city\nneeds you";
        request.trigger.timeInterval = 3600;
        service->Schedule(request, nullptr);
        // The wait moved the clock from 09:00:00 to 09:00:08, and 3600 seconds more give 10:00:08.
        // The bold tags are dropped and the line break in the body is printed as a backslash and
        // an n, which keeps the notification on one line.
        EXPECT_EQ(out.str(),
                  "notification: Your shift starts | The city\\nneeds you | at 2026-03-10T10:00:08Z (airport-Rnd_24H_At_19_00-2)\n");
        // A request the service refuses is no notification.
        out.str("");
        // Only the interval changes, so the silence that follows is due to the zero.
        request.trigger.timeInterval = 0;
        service->Schedule(request, nullptr);
        EXPECT_EQ(out.str(), "");
        host.Execute("quit");
    }
    sdk::notifications::NotificationService::SetInstance(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(options.dataDir, ignored);
}

}  // namespace
