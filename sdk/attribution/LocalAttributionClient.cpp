/*
 * Plays the attribution vendor in memory, with scripted failures and a scripted conversion result.
 * The vendor calls are first added to calls_, then may throw as scripted, and only then change
 * state. InitSDK stores the receiver, and the first successful StartSDK schedules the conversion
 * callback to it, so InitSDK has to come first for the result to arrive.
 */
#include "sdk/attribution/LocalAttributionClient.h"

#include "engine/runtime/Errors.h"
#include "engine/tasks/Task.h"

namespace sdk::attribution {

std::vector<LocalAttributionClient::Call::Kind> LocalAttributionClient::CallKinds() const {
    std::vector<Call::Kind> out;
    for (const auto& c : calls_) out.push_back(c.kind);
    return out;
}

std::vector<std::string> LocalAttributionClient::EventNames() const {
    std::vector<std::string> out;
    for (const auto& e : events_) out.push_back(e.name);
    return out;
}

void LocalAttributionClient::InitSDK(const std::string& devKey, const std::string& appId, IConversionDataReceiver* receiver) {
    calls_.push_back({Call::Kind::InitSDK, appId, {}, {}, {}, {}});
    // Throws before anything is stored, so a failed call leaves the earlier keys and receiver in
    // place.
    if (initThrows_) throw engine::InvalidOperation("The attribution service could not be initialised.");
    devKey_ = devKey;
    appId_ = appId;
    receiver_ = engine::Ref<IConversionDataReceiver>(receiver);
    initialised_ = true;
}

void LocalAttributionClient::SetConsentData(const AttributionConsent& consent) {
    calls_.push_back({Call::Kind::SetConsentData, {}, {}, {}, consent, {}});
    consent_ = consent;
}

void LocalAttributionClient::StartSDK() {
    calls_.push_back({Call::Kind::StartSDK, {}, {}, {}, {}, {}});
    // Comes before started_ is set, so a start that failed can be tried again.
    if (startThrows_) throw engine::InvalidOperation("The attribution service could not be started.");
    // A repeated start is recorded but schedules no second callback.
    if (started_) return;
    started_ = true;
    if (conversion_.outcome == ConversionScript::Outcome::None) return;
    // The pending callback does not keep the client alive. weak_from_this needs a client owned by
    // a shared_ptr; for one that is not, the pointer is empty and the callback is skipped.
    std::weak_ptr<LocalAttributionClient> weak = weak_from_this();
    // The receiver, outcome and text are read when the continuation runs, so changes made after
    // StartSDK still count.
    engine::Task::Yield().ContinueWith([weak](const engine::Task&) {
        auto self = weak.lock();
        if (!self) return;
        IConversionDataReceiver* receiver = self->receiver_.Get();
        if (!receiver) return;
        if (self->conversion_.outcome == ConversionScript::Outcome::Success) receiver->onConversionDataSuccess(self->conversion_.text);
        else receiver->onConversionDataFail(self->conversion_.text);
    });
}

void LocalAttributionClient::SendEvent(const std::string& eventName, const Parameters& eventValues) {
    calls_.push_back({Call::Kind::SendEvent, eventName, eventValues, {}, {}, {}});
    // The last field marks an event sent before the start: one sent before StartSDK has true, one
    // sent after it false.
    events_.push_back({eventName, eventValues, !started_});
}

void LocalAttributionClient::LogAdRevenue(const AdRevenueData& adRevenue, const Parameters& additionalParameters) {
    calls_.push_back({Call::Kind::LogAdRevenue, {}, additionalParameters, adRevenue, {}, {}});
    revenues_.push_back({adRevenue, additionalParameters});
}

std::optional<std::map<std::string, engine::JsonRaw>> LocalAttributionClient::CallbackStringToDictionary(const std::string& text) {
    calls_.push_back({Call::Kind::CallbackStringToDictionary, {}, {}, {}, {}, text});
    engine::Json::Value document;
    try {
        document = engine::Json::Parse(text);
    } catch (const engine::FormatError&) {
        return std::nullopt;
    }
    // Valid JSON such as [1,2] is refused too, while {} gives an empty map, which is not the same
    // as no result.
    if (!document.is_object()) return std::nullopt;
    // The map sorts by key, so the order in the vendor's text is lost.
    std::map<std::string, engine::JsonRaw> out;
    for (auto it = document.begin(); it != document.end(); ++it)
        out[it.key()] = engine::JsonRaw{engine::Json::KindOf(it.value()), engine::Json::RawText(it.value())};
    return out;
}

void LocalAttributionClient::AFLog(const std::string& methodName, const std::string& text) {
    calls_.push_back({Call::Kind::AFLog, methodName, {}, {}, {}, text});
}

std::string LocalAttributionClient::GetAppsFlyerId() {
    calls_.push_back({Call::Kind::GetAppsFlyerId, {}, {}, {}, {}, {}});
    // The request is already in calls_ when this throws.
    if (idThrows_) throw engine::InvalidOperation("The attribution id is not available yet.");
    return appsFlyerId_;
}

}  // namespace sdk::attribution
