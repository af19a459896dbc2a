#pragma once
// The attribution vendor, run locally. Every call is recorded in order (the developer key is kept
// apart from the record and never written anywhere). One frame after the start, the scripted
// conversion data (by default an organic install) reaches the receiver, if it still exists. Tests
// script failing steps and the conversion answer. Make it with std::make_shared.
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "sdk/attribution/AttributionClient.h"

namespace sdk::attribution {

class LocalAttributionClient : public AttributionClient, public std::enable_shared_from_this<LocalAttributionClient> {
public:
    // What the vendor answers after the start.
    struct ConversionScript {
        enum class Outcome { Success, Failure, None };
        Outcome outcome = Outcome::Success;
        std::string text = R"({"af_status":"Organic","af_message":"organic install","is_first_launch":true})";
    };

    struct Call {
        enum class Kind {
            InitSDK, SetConsentData, StartSDK, SendEvent, LogAdRevenue, CallbackStringToDictionary, AFLog, GetAppsFlyerId
        };
        Kind kind;
        std::string name;  // the event name, the log's method name, the app id of InitSDK
        Parameters parameters;
        std::optional<AdRevenueData> revenue;
        std::optional<AttributionConsent> consent;
        std::string text;  // the log text, the parsed text
    };
    struct Event {
        std::string name;
        Parameters parameters;
        bool beforeStart = false;
    };
    struct Revenue {
        AdRevenueData data;
        Parameters parameters;
    };

    // Scripting.
    void ScriptInitThrows(bool throws) { initThrows_ = throws; }
    void ScriptStartThrows(bool throws) { startThrows_ = throws; }
    void ScriptAppsFlyerIdThrows(bool throws) { idThrows_ = throws; }
    void ScriptConversion(ConversionScript script) { conversion_ = std::move(script); }
    void SetAppsFlyerId(std::string id) { appsFlyerId_ = std::move(id); }

    // The record.
    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call::Kind> CallKinds() const;
    const std::vector<Event>& Events() const { return events_; }
    std::vector<std::string> EventNames() const;
    const std::vector<Revenue>& Revenues() const { return revenues_; }
    bool IsInitialised() const { return initialised_; }
    bool IsStarted() const { return started_; }
    const std::string& DevKey() const { return devKey_; }
    const std::string& AppId() const { return appId_; }
    // The consent last given; empty before any.
    const std::optional<AttributionConsent>& Consent() const { return consent_; }

    void InitSDK(const std::string& devKey, const std::string& appId, IConversionDataReceiver* receiver) override;
    void SetConsentData(const AttributionConsent& consent) override;
    void StartSDK() override;
    void SendEvent(const std::string& eventName, const Parameters& eventValues) override;
    void LogAdRevenue(const AdRevenueData& adRevenue, const Parameters& additionalParameters) override;
    std::optional<std::map<std::string, engine::JsonRaw>> CallbackStringToDictionary(const std::string& text) override;
    void AFLog(const std::string& methodName, const std::string& text) override;
    std::string GetAppsFlyerId() override;

private:
    std::vector<Call> calls_;
    std::vector<Event> events_;
    std::vector<Revenue> revenues_;
    bool initThrows_ = false;
    bool startThrows_ = false;
    bool idThrows_ = false;
    ConversionScript conversion_;
    std::string appsFlyerId_ = "1700000000000-0000000000000000000";
    bool initialised_ = false;
    bool started_ = false;
    std::string devKey_;
    std::string appId_;
    std::optional<AttributionConsent> consent_;
    engine::Ref<IConversionDataReceiver> receiver_;
};

}  // namespace sdk::attribution
