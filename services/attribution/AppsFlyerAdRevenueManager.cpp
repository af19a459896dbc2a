/*
 * Builds an ad-revenue record from one paid impression and passes it straight to the attribution
 * client, storing nothing in between.
 */
#include "services/attribution/AppsFlyerAdRevenueManager.h"

#include "sdk/attribution/AttributionClient.h"

void AppsFlyerAdRevenueManager::LogRevenue(const std::string& networkName, const std::string& adUnitId,
                                           const std::string& adFormat, const std::string& placement, double revenue) {
    sdk::attribution::AdRevenueData data;
    data.monetizationNetwork = networkName;
    data.mediationNetwork = sdk::attribution::MediationNetwork::ApplovinMax;
    // No conversion happens here: the amount goes out as given, so callers must supply it in
    // dollars.
    data.currencyIso4217Code = "USD";
    data.eventRevenue = revenue;
    sdk::attribution::AttributionClient::Instance().LogAdRevenue(
        data, {{"ad_unit", adUnitId}, {"ad_type", adFormat}, {"placement", placement}});
}
