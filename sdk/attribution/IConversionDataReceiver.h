#pragma once
// What the attribution vendor calls back with the install's conversion data and app-open
// attributions, each as the vendor's text (JSON for the data, an error text for the failures).
#include <string>

namespace sdk::attribution {

class IConversionDataReceiver {
public:
    virtual ~IConversionDataReceiver() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

}  // namespace sdk::attribution
