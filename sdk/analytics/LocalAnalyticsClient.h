#pragma once
// The product-analytics vendor, run locally. Every call is recorded in order. Once initialised, each
// event and each user property is also appended as one JSON line to analytics.jsonl in the data
// folder (engine::Application::persistentDataPath(); nothing is written while that is unset):
//   {"seq":1,"time":"<UTC, round-trip form>","type":"event","name":"LevelStart","properties":{...}}
//   {"seq":2,"time":"...","type":"user_property","name":"current_level_number","value":1}
// Parameters keep their order; floats are written with a fraction ("30.0"). Events and properties
// given before Init are dropped, as the vendor drops them.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "sdk/analytics/AnalyticsClient.h"

namespace sdk::analytics {

class LocalAnalyticsClient : public AnalyticsClient {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    struct Call {
        enum class Kind { SetLogging, TrackSessionEvents, Init, LogEvent, SetUserProperty, UploadEvents, GetDeviceId };
        Kind kind;
        std::string name;  // the event or property name; empty for the switches and the rest
        bool flag = false;  // the switches' value
        EventProperties properties;
        std::optional<UserPropertyValue> value;
    };
    struct Event {
        std::string name;
        EventProperties properties;
    };
    struct UserProperty {
        std::string name;
        UserPropertyValue value;
    };

    // Scripting.
    void SetDeviceId(std::optional<std::string> id) { deviceId_ = std::move(id); }
    void ScriptDeviceIdThrows(bool throws) { deviceIdThrows_ = throws; }

    // The record.
    const std::vector<Call>& Calls() const { return calls_; }
    // What reached the service, in order.
    const std::vector<Event>& Events() const { return events_; }
    const std::vector<UserProperty>& UserProperties() const { return userProperties_; }
    std::vector<std::string> EventNames() const;
    // The latest value of a property; empty when it was never set.
    std::optional<UserPropertyValue> LastUserProperty(const std::string& name) const;
    bool IsInitialised() const { return initialised_; }
    const std::string& InitKey() const { return apiKey_; }
    bool Logging() const { return logging_; }
    bool TracksSessionEvents() const { return trackSessions_; }

    void SetLogging(bool enabled) override;
    void TrackSessionEvents(bool enabled) override;
    void Init(const std::string& apiKey) override;
    void LogEvent(const std::string& eventType, const EventProperties& properties) override;
    void SetUserProperty(const std::string& name, const UserPropertyValue& value) override;
    void UploadEvents() override;
    std::string GetDeviceId() override;

private:
    void Append(const std::string& type, const std::string& name, const std::string& field, const nlohmann::ordered_json& value);

    std::vector<Call> calls_;
    std::vector<Event> events_;
    std::vector<UserProperty> userProperties_;
    bool initialised_ = false;
    bool logging_ = false;
    bool trackSessions_ = false;
    std::string apiKey_;
    std::optional<std::string> deviceId_;
    bool deviceIdThrows_ = false;
    int64_t sequence_ = 0;
    bool reportedWriteError_ = false;
};

}  // namespace sdk::analytics
