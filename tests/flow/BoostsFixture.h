#pragma once
// The notifications fixture with the server clock synced at a known moment, the main page's queue
// and popup registry in the scene, and the boost manager created on demand (its creation is part of
// what the tests look at). Bus messages of the boosts are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/BoostEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/servertime/ZeltaDateUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "flow/boosts/BoostManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/popups/PopupManager.h"
#include "persistence/DataModel.h"
#include "services/notifications/NotificationsFixture.h"

namespace boosts_test {

using engine::DateTime;
using ZeltaSDK::DataModel;

struct BoostBusTrace {
    std::vector<std::string> messages;
    void OnStarted(BoostType type) { messages.push_back("started " + std::to_string(static_cast<int>(type))); }
    void OnEnded(BoostType type) { messages.push_back("ended " + std::to_string(static_cast<int>(type))); }
};

class BoostsTest : public notifications_test::NotificationsTest {
protected:
    // The server's UTC at the sync; the device clock agrees.
    static inline const DateTime T0 = DateTime(2026, 3, 10, 10, 0, 0, engine::DateTimeKind::Utc);

    BoostsTest() {
        Zelta::Utils::ZeltaDateUtils::SyncToServer(T0);
        auto& page = world.CreateObject("MainPage");
        queue = page.AddComponent<MainPageOrganizator>();
        popups = page.AddComponent<PopupManager>();
        using Zelta::Events::ZeltaBus;
        ZeltaBus::Subscribe(BoostEvents::ON_BOOST_STARTED, &bus, &BoostBusTrace::OnStarted);
        ZeltaBus::Subscribe(BoostEvents::ON_BOOST_ENDED, &bus, &BoostBusTrace::OnEnded);
    }

    BoostManager& CreateManager() {
        auto& manager = world.CreateObject("BoostManager").AddComponent<BoostManager>();
        boosts = manager;
        return manager;
    }

    // Seconds of server time from the sync.
    static DateTime At(double seconds) { return T0.AddSeconds(seconds); }
    // Moves every clock on in one frame.
    void Advance(double seconds) { world.StepFrame(seconds); }

    // The warnings the device holds: id and seconds as requested.
    std::vector<std::pair<std::string, double>> Warnings() {
        std::vector<std::pair<std::string, double>> out;
        for (const auto& n : service->Pending()) out.emplace_back(n.identifier, n.timeInterval);
        return out;
    }

    engine::Ref<MainPageOrganizator> queue;
    engine::Ref<PopupManager> popups;
    engine::Ref<BoostManager> boosts;
    BoostBusTrace bus;
};

}  // namespace boosts_test
