/*
 * Holds one process-wide State with the key, the device id, the variants and the exposures already
 * reported. Init supplies the credentials and has to come before FetchVariants, which skips the
 * request without a key. The reply passes through OnReply and ProcessReply into the store, and
 * Finish then opens the gate that GetVariant checks before any lookup. A request that fails is
 * logged and still ends the fetch, so a caller waiting for the callback goes on with the defaults
 * or with variants stored earlier.
 */
#include "services/experiments/AmplitudeExperimentManager.h"

#include <memory>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpStatus.h"
#include "sdk/analytics/AnalyticsClient.h"
#include "services/ServicesSettings.h"
#include "services/analytics/AmplitudeManager.h"

namespace {

using Json = nlohmann::ordered_json;

// _isFetched says that a fetch has ended, not that it brought anything. Only ResetForTests clears
// it, so during a second fetch lookups go on answering from the variants already stored.
struct State {
    std::string _apiKey;
    std::string _deviceId;
    std::vector<std::pair<std::string, AmplitudeExperimentManager::ABExperiment>> _experiments;
    std::set<std::string> _exposedExperiments;
    bool _isFetched = false;
};

// Built at the first call, so it does not depend on the order in which static objects are
// initialised.
State& S() {
    static State state;
    return state;
}

// The pointer leads into the vector: a Store that adds a flag, or a reset, can leave it dangling,
// so use it at once and do not keep it.
const AmplitudeExperimentManager::ABExperiment* Find(const std::string& key) {
    for (const auto& [flag, experiment] : S()._experiments)
        if (flag == key) return &experiment;
    return nullptr;
}

// A known flag is replaced in its place: with A and B stored, a new A leaves the order A, B.
// Nothing is removed here, so a flag absent from a later reply keeps its earlier variant.
void Store(const std::string& flag, AmplitudeExperimentManager::ABExperiment experiment) {
    for (auto& [key, stored] : S()._experiments) {
        if (key == flag) {
            stored = std::move(experiment);
            return;
        }
    }
    S()._experiments.emplace_back(flag, std::move(experiment));
}

// A member's text: a string's own text, any other value in its JSON form, nothing for null.
std::string FieldText(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return {};
    // The number 3 gives "3" and false gives "false"; both are non-empty, so ProcessReply accepts
    // them as a variant.
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Expects an object of objects: {"f1": {"key": "on", "expKey": "e1"}} stores flag f1 with Value
// "on" and ExpKey "e1". An entry lacking either text is skipped without affecting the others.
void ProcessReply(const std::string& text) {
    // An empty body would make the parser throw and be logged as an error; here it just means no
    // variants.
    if (text.empty()) return;
    try {
        const Json reply = Json::parse(text);
        // Iterating an array would also work and would yield its indices "0", "1" as flag names,
        // so other shapes are refused first.
        if (!reply.is_object()) throw std::runtime_error("the reply is not a JSON object");
        for (const auto& [flag, value] : reply.items()) {
            if (!value.is_object()) continue;
            AmplitudeExperimentManager::ABExperiment experiment{FieldText(value, "expKey"), FieldText(value, "key")};
            if (experiment.ExpKey.empty() || experiment.Value.empty()) continue;
            Store(flag, std::move(experiment));
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[ExperimentManager] Parse error: ") + e.what());
    }
}

// Falls back to the number when the code has no name, so the log line is never left blank.
std::string StatusName(long code) {
    std::string_view name = engine::HttpStatus::Name(code);
    return name.empty() ? std::to_string(code) : std::string(name);
}

void OnReply(const engine::HttpRequest& request) {
    const long code = request.responseCode();
    if (request.result() == engine::HttpResult::ConnectionError) {
        // No answer at all (the time-out included) ends like an exception of the request.
        engine::Debug::LogError("[ExperimentManager] Fetch error: " + request.error());
    } else if (request.result() == engine::HttpResult::Success && code >= 200 && code < 300) {
        engine::Debug::Log("[ExperimentManager] Fetch success - response: " + request.text());
        ProcessReply(request.text());
    } else {
        // Also takes replies that arrived with a code outside 200 to 299. The stored variants stay
        // as they were.
        engine::Debug::LogError(fmt::format("[ExperimentManager] Fetch failed: {0}", StatusName(code)));
    }
}

void Finish(const std::function<void()>& onComplete) {
    auto& s = S();
    // Set before the callback runs, so that GetVariant called from inside onComplete already
    // answers with the fetched variants.
    s._isFetched = true;
    engine::Debug::Log(fmt::format("[ExperimentManager] Fetch complete - {0} experiment(s) loaded", s._experiments.size()));
    for (const auto& [flag, experiment] : s._experiments)
        engine::Debug::Log("[ExperimentManager]   " + flag + " = " + experiment.Value + " (expKey: " + experiment.ExpKey + ")");
    if (onComplete) onComplete();
}

void ReportExposure(const std::string& key, const std::string& variant) {
    // The flag key is marked before the event is sent, and the variant plays no part: a flag whose
    // variant changes in a later fetch is not reported again.
    if (!S()._exposedExperiments.insert(key).second) return;
    engine::Debug::Log("[ExperimentManager] Exposure tracked - " + key + ": " + variant);
    AmplitudeManager::SendAmplitudeEvent("Experiment Exposure",
                                         AmplitudeManager::Params{{"experiment_key", key}, {"variant", variant}});
}

}  // namespace

void AmplitudeExperimentManager::Init(const std::string& apiKey) {
    auto& s = S();
    s._apiKey = apiKey;
    s._deviceId = sdk::analytics::AnalyticsClient::Instance().GetDeviceId();
    engine::Debug::Log("[ExperimentManager] Init - deviceId=" + s._deviceId);
}

void AmplitudeExperimentManager::FetchVariants(std::function<void()> onComplete) {
    auto& s = S();
    // The analytics client may have had no id yet when Init asked, so an empty one is read again
    // here. An exception counts as still having none.
    if (s._deviceId.empty()) {
        try {
            s._deviceId = sdk::analytics::AnalyticsClient::Instance().GetDeviceId();
        } catch (...) {
            s._deviceId.clear();
        }
        engine::Debug::Log("[ExperimentManager] DeviceId retry result: " + s._deviceId);
    }
    if (s._apiKey.empty() || s._deviceId.empty()) {
        engine::Debug::LogWarning("[ExperimentManager] API key or device ID is not set - skipping fetch.");
        // Counts as an ended fetch: later lookups answer their default without the "before fetch
        // complete" warning, and the callback still runs so that its caller is not left waiting.
        s._isFetched = true;
        if (onComplete) onComplete();
        return;
    }
    const ServicesSettings& settings = ServicesSettings::Current();
    if (settings.experimentEndpoint.empty()) {
        // Not configured: the defaults stand, as after a failed fetch, and nothing is sent.
        engine::Debug::Log("[ExperimentManager] No experiment address is configured - every experiment keeps its default.");
        Finish(onComplete);
        return;
    }
    engine::Debug::Log("[ExperimentManager] Fetching variants from Amplitude...");
    // A key configured for experiments takes precedence; the analytics key given to Init serves
    // only when there is none.
    const std::string& key = settings.experimentKey.empty() ? s._apiKey : settings.experimentKey;
    try {
        auto request = engine::HttpRequest::Post(settings.experimentEndpoint, Json{{"device_id", s._deviceId}}.dump(),
                                                 "application/json");
        request->SetRequestHeader("Authorization", "Api-Key " + key);
        request->SetTimeout(settings.experimentTimeoutSeconds);
        // The continuation holds the request, which keeps it alive until its reply has been read.
        request->Send().ContinueWith([request, onComplete](const engine::Task&) {
            // An error while handling the reply must not skip Finish, or lookups would stay closed
            // and onComplete would not run.
            try {
                OnReply(*request);
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string("[ExperimentManager] Fetch error: ") + e.what());
            }
            Finish(onComplete);
        });
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[ExperimentManager] Fetch error: ") + e.what());
        Finish(onComplete);
    }
}

// Reading a stored variant is what counts as its exposure, so call this where the variant takes
// effect, not to look ahead. A default is never reported.
std::string AmplitudeExperimentManager::GetVariant(const std::string& key, const std::string& defaultValue) {
    if (!S()._isFetched) {
        engine::Debug::LogWarning("[ExperimentManager] GetVariant(" + key +
                                  ") called before fetch complete - returning default: " + defaultValue);
        return defaultValue;
    }
    if (const ABExperiment* experiment = Find(key)) {
        // Copied out of the store, so the returned text does not depend on the list staying
        // unchanged while the exposure is sent.
        const std::string variant = experiment->Value;
        engine::Debug::Log("[ExperimentManager] GetVariant(" + key + ") = " + variant);
        ReportExposure(key, variant);
        return variant;
    }
    engine::Debug::Log("[ExperimentManager] GetVariant(" + key + ") - not found, returning default: " + defaultValue);
    return defaultValue;
}

bool AmplitudeExperimentManager::IsFetched() { return S()._isFetched; }

const std::vector<std::pair<std::string, AmplitudeExperimentManager::ABExperiment>>& AmplitudeExperimentManager::Experiments() {
    return S()._experiments;
}

// Replacing the whole State also forgets the reported exposures, so the same flag can be reported
// again.
void AmplitudeExperimentManager::ResetForTests() { S() = State{}; }
