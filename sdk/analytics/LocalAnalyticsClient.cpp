/*
 * Plays the analytics vendor in memory and in a file of JSON lines. Each vendor call is first
 * added to calls_, whatever becomes of it. Init then opens the way for events and user properties,
 * which go into their own lists, are turned into JSON by the ToJson overloads and reach the file
 * through Append.
 */
#include "sdk/analytics/LocalAnalyticsClient.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/culture/NumberFormat.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Errors.h"
#include "engine/time/DateTime.h"

namespace sdk::analytics {

namespace {

using Json = nlohmann::ordered_json;

// The float's own shortest digits, so 0.1f is written 0.1 and not as its double expansion.
Json FloatJson(float value) {
    // JSON has no form for NaN or infinity, so these are written as null.
    if (!std::isfinite(value)) return nullptr;
    return std::strtod(engine::NumberFormat::FormatFloat(value).c_str(), nullptr);
}

Json ToJson(const EventValue& value) {
    if (value.IsText()) return value.Text();
    if (value.IsInt()) return value.Int();
    if (value.IsFloat()) return FloatJson(value.Float());
    return value.Bool();
}

Json ToJson(const EventProperties& properties) {
    // Starting from an object makes an event without parameters write {} and not null.
    Json out = Json::object();
    for (const auto& [name, value] : properties) out[name] = ToJson(value);
    return out;
}

Json ToJson(const UserPropertyValue& value) {
    // The lambda names its return type because std::visit needs the same one for every
    // alternative.
    return std::visit([](const auto& v) -> Json { return Json(v); }, value);
}

}  // namespace

std::vector<std::string> LocalAnalyticsClient::EventNames() const {
    std::vector<std::string> out;
    for (const auto& e : events_) out.push_back(e.name);
    return out;
}

std::optional<UserPropertyValue> LocalAnalyticsClient::LastUserProperty(const std::string& name) const {
    // Each set is appended, so the search runs from the back: after 1 and then 2, it finds 2.
    for (auto it = userProperties_.rbegin(); it != userProperties_.rend(); ++it)
        if (it->name == name) return it->value;
    return std::nullopt;
}

void LocalAnalyticsClient::SetLogging(bool enabled) {
    calls_.push_back({Call::Kind::SetLogging, {}, enabled, {}, {}});
    logging_ = enabled;
}

void LocalAnalyticsClient::TrackSessionEvents(bool enabled) {
    calls_.push_back({Call::Kind::TrackSessionEvents, {}, enabled, {}, {}});
    trackSessions_ = enabled;
}

void LocalAnalyticsClient::Init(const std::string& apiKey) {
    // The key is left out of the call record; InitKey gives it.
    calls_.push_back({Call::Kind::Init, {}, false, {}, {}});
    apiKey_ = apiKey;
    initialised_ = true;
}

void LocalAnalyticsClient::LogEvent(const std::string& eventType, const EventProperties& properties) {
    // Recorded before the check, so Calls also shows the events that are dropped.
    calls_.push_back({Call::Kind::LogEvent, eventType, false, properties, {}});
    if (!initialised_) return;
    events_.push_back({eventType, properties});
    Append("event", eventType, "properties", ToJson(properties));
}

void LocalAnalyticsClient::SetUserProperty(const std::string& name, const UserPropertyValue& value) {
    calls_.push_back({Call::Kind::SetUserProperty, name, false, {}, value});
    if (!initialised_) return;
    userProperties_.push_back({name, value});
    Append("user_property", name, "value", ToJson(value));
}

// Accepted events are appended to the file as they are logged, so there is no queue to send here.
void LocalAnalyticsClient::UploadEvents() { calls_.push_back({Call::Kind::UploadEvents, {}, false, {}, {}}); }

std::string LocalAnalyticsClient::GetDeviceId() {
    calls_.push_back({Call::Kind::GetDeviceId, {}, false, {}, {}});
    if (deviceIdThrows_) throw engine::InvalidOperation("The device id cannot be read.");
    // A scripted id wins over the device's own, even when it is an empty text.
    return deviceId_.value_or(engine::Device::Facts().deviceUniqueIdentifier);
}

void LocalAnalyticsClient::Append(const std::string& type, const std::string& name, const std::string& field,
                                  const Json& value) {
    const auto& folder = engine::Application::persistentDataPath();
    // Leaves before the sequence number is taken, so calls made without a data folder use up none.
    if (folder.empty()) return;
    Json line = Json::object();
    line["seq"] = ++sequence_;
    line["time"] = engine::DateTime::UtcNow().ToString("o");
    line["type"] = type;
    line["name"] = name;
    line[field] = value;
    // Cleared so that an older error is not reported as the cause; if it is still zero after a
    // failure, the message leaves the reason out.
    errno = 0;
    std::ofstream out(folder / kFileName, std::ios::app | std::ios::binary);
    // Flushed here: a full disk shows only when the line leaves the buffer, which the close would
    // do without a word.
    if (out) out << line.dump() << "\n" << std::flush;
    // Logged once per client, so a lasting failure does not repeat the message for every event.
    if (!out && !reportedWriteError_) {
        reportedWriteError_ = true;
        const int error = errno;
        engine::Debug::LogError("Analytics: cannot append to " + (folder / kFileName).string() +
                                (error ? std::string(" (") + std::strerror(error) + ")" : std::string()) +
                                "; the lines that cannot be written are left out of it.");
    }
}

}  // namespace sdk::analytics
