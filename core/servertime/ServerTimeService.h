#pragma once
// Fetches the server's UTC time once, when the component is created, and syncs the server clock to
// it. One attempt, 5 s; on any failure the clock keeps reading the device's UTC time and the
// failure is logged once as an unhandled error. An address left empty is not configured: one info
// line, no request, and the fetch fails without an error log.
#include <memory>
#include <optional>
#include <string>

#include "core/servertime/AsyncCallbackAwaiter.h"
#include "engine/objects/Behaviour.h"
#include "engine/tasks/Task.h"

namespace Zelta::ServerTime {

class ServerTimeService : public engine::Behaviour {
public:
    struct TimeDto {
        std::optional<std::string> serverTime;
        template <class F>
        static void JsonFields(F& field) {
            field("serverTime", &TimeDto::serverTime);
        }
    };

    static constexpr double kRequestTimeoutSeconds = 5.0;

    // The endpoint, from the content setting Settings/ServerTime.json "remoteURL" (empty when left empty).
    std::optional<std::string> _remoteURL;
    // How long the one attempt may take; a test of the time-out shortens it before the creation step.
    double _requestTimeoutSeconds = kRequestTimeoutSeconds;
    // The outcome of the fetch that is running or last ran.
    std::shared_ptr<Zelta::Utils::AsyncCallbackAwaiter<>> _initAwaiter;

    ServerTimeService();

    // The address components made from now on start with, in place of the shipped setting (tests
    // point it at a local server); cleared, they read the setting again.
    static void OverrideRemoteUrl(std::string url);
    static void ClearRemoteUrlOverride();

    // Runs the fetch; succeeds once the clock is synced, fails with the fetch's error.
    engine::Task InitializeAsync();

    void Awake() override;
};

}  // namespace Zelta::ServerTime
