#pragma once
// Reports each paid ad impression to the attribution service as an ad-revenue record: the
// monetising network, AppLovin MAX as the mediation, US dollars, the revenue, and the ad unit,
// format label and placement as text parameters.
#include <concepts>
#include <string>

class AppsFlyerAdRevenueManager {
public:
    AppsFlyerAdRevenueManager() = delete;

    // From the ad SDK's record of the impression.
    template <class Ad>
        requires requires(const Ad& ad) {
            { ad.networkName } -> std::convertible_to<std::string>;
            { ad.adUnitIdentifier } -> std::convertible_to<std::string>;
            { ad.adFormat } -> std::convertible_to<std::string>;
            { ad.placement } -> std::convertible_to<std::string>;
            { ad.revenue } -> std::convertible_to<double>;
        }
    static void LogRevenue(const Ad& ad) {
        LogRevenue(ad.networkName, ad.adUnitIdentifier, ad.adFormat, ad.placement, ad.revenue);
    }
    static void LogRevenue(const std::string& networkName, const std::string& adUnitId, const std::string& adFormat,
                           const std::string& placement, double revenue);

    static void InitSDK() {}
};
