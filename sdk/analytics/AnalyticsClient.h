#pragma once
// The product-analytics vendor as the game sees it: one shared client with a logging switch and a
// session-tracking switch, initialised with the project key, then events with typed parameters,
// typed user properties, an upload of the queue and the device id. Main thread only.
#include <memory>
#include <string>

#include "sdk/analytics/EventProperties.h"
#include "sdk/analytics/UserPropertyValue.h"

namespace sdk::analytics {

class AnalyticsClient {
public:
    virtual ~AnalyticsClient();

    // The shared client: the installed one, or a LocalAnalyticsClient made on first use.
    static AnalyticsClient& Instance();
    static std::shared_ptr<AnalyticsClient> SharedInstance();
    // Null restores a fresh default.
    static void SetInstance(std::shared_ptr<AnalyticsClient> client);

    virtual void SetLogging(bool enabled) = 0;
    virtual void TrackSessionEvents(bool enabled) = 0;
    virtual void Init(const std::string& apiKey) = 0;
    virtual void LogEvent(const std::string& eventType, const EventProperties& properties) = 0;
    virtual void SetUserProperty(const std::string& name, const UserPropertyValue& value) = 0;
    virtual void UploadEvents() = 0;
    // May throw when the id cannot be read; empty when there is none yet.
    virtual std::string GetDeviceId() = 0;
};

}  // namespace sdk::analytics
