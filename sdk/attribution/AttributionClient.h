#pragma once
// The attribution vendor as the game sees it: initialise with the developer key, the app id and a
// receiver of the conversion data, take the player's consent, start, then events with text
// parameters and ad-revenue records. Events sent before the start are accepted and kept unstarted.
// Callbacks reach the receiver on the main thread. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "sdk/attribution/AdRevenueData.h"
#include "sdk/attribution/AttributionConsent.h"
#include "sdk/attribution/IConversionDataReceiver.h"

namespace sdk::attribution {

class AttributionClient {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~AttributionClient();

    // The installed vendor; a LocalAttributionClient until one is set.
    static AttributionClient& Instance();
    // Null restores a fresh default.
    static void SetInstance(std::shared_ptr<AttributionClient> client);

    // The receiver must be a scene component (it is held weakly, and skipped once destroyed). May throw.
    virtual void InitSDK(const std::string& devKey, const std::string& appId, IConversionDataReceiver* receiver) = 0;
    virtual void SetConsentData(const AttributionConsent& consent) = 0;
    // May throw.
    virtual void StartSDK() = 0;
    virtual void SendEvent(const std::string& eventName, const Parameters& eventValues) = 0;
    virtual void LogAdRevenue(const AdRevenueData& adRevenue, const Parameters& additionalParameters) = 0;
    // The vendor's callback text as a map of each key to its value; empty when it is not a JSON object.
    virtual std::optional<std::map<std::string, engine::JsonRaw>> CallbackStringToDictionary(const std::string& text) = 0;
    // The vendor's own log.
    virtual void AFLog(const std::string& methodName, const std::string& text) = 0;
    // The install's id at the vendor; may throw when it cannot be read.
    virtual std::string GetAppsFlyerId() = 0;
};

}  // namespace sdk::attribution
