#pragma once
// The services fixture with the local-notification service installed, the shipped English texts
// loaded, the candidate lists empty and the server clock unsynced. The device clock stands at a
// chosen local time; Local(...) moves it there.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/localization/Localizator.h"
#include "core/servertime/ZeltaDateUtils.h"
#include "engine/testing/ProcessState.h"
#include "sdk/notifications/LocalNotificationService.h"
#include "services/ServicesFixture.h"
#include "services/notifications/LocalNotiPipe.h"
#include "services/notifications/LocalNotiSettings.h"
#include "support/TextFile.h"

namespace notifications_test {

using sdk::notifications::LocalNotificationService;
using Zelta::SDK::Notification::LocalNotiCandidate;
using Zelta::SDK::Notification::LocalNotiPipe;
using Zelta::SDK::Notification::NotificationTrigger;

inline engine::testing::World::Options TwoHoursEastOfUtc() {
    engine::testing::World::Options options;
    options.utcNow = engine::DateTime(2026, 3, 10, 10, 0, 0, engine::DateTimeKind::Utc);
    options.utcOffset = engine::TimeSpan(2, 0, 0);
    return options;
}

class NotificationsTest : public services_test::ServicesTest {
protected:
    explicit NotificationsTest(engine::testing::World::Options options = TwoHoursEastOfUtc()) : ServicesTest(options) {
        Forget();
        service = std::make_shared<LocalNotificationService>();
        sdk::notifications::NotificationService::SetInstance(service);
        Localizator::InitializeLocalizator();
    }
    ~NotificationsTest() override {
        Forget();
        sdk::notifications::NotificationService::SetInstance(nullptr);
    }

    static void Forget() {
        engine::testing::ResetProcessState();
    }

    // Puts the device clock at that local time (two hours ahead of UTC).
    void Local(int year, int month, int day, int hour, int minute, int second, int millisecond = 0) {
        const engine::DateTime local(year, month, day, hour, minute, second, millisecond);
        world.clock().SetUtcNow(engine::DateTime::SpecifyKind(local - world.clock().UtcOffset(), engine::DateTimeKind::Utc));
    }

    std::vector<LocalNotiCandidate> CandidatesOf(NotificationTrigger trigger) const {
        std::vector<LocalNotiCandidate> out;
        for (const auto& c : LocalNotiPipe::AllCandidates)
            if (c.Trigger == trigger) out.push_back(c);
        return out;
    }

    nlohmann::json NotificationsFile() const {
        return nlohmann::json::parse(zelta::testsupport::ReadFile(world.dataDir() / LocalNotificationService::kFileName));
    }

    std::shared_ptr<LocalNotificationService> service;
};

}  // namespace notifications_test
