#pragma once
// The consent layer's settings, shipped in content/Settings/Consent.json: the country-lookup
// endpoint and its time-out, how long start-up waits for that lookup on a Brazilian device, and the
// privacy-policy address the fallback dialog opens.
#include <string>

class ConsentSettings {
public:
    // A plain-text endpoint answering key=value lines, one of them "loc=<country>".
    std::string geoIpUrl;
    double geoIpTimeoutSeconds = 2.0;
    // Longest real-time wait for the lookup before consent is asked without it.
    double brazilLookupWaitSeconds = 3.0;
    std::string privacyPolicyUrl;

    // Read from the content file on first use. A missing or unreadable file keeps the built-in
    // time-outs and empty addresses (the lookup then fails at once), with an error log naming the file.
    static const ConsentSettings& Current();
    // Tests replace them.
    static void Set(ConsentSettings settings);
    // The next Current() reads the file again.
    static void ResetForTests();

    template <class F>
    static void JsonFields(F& field) {
        field("GeoIpUrl", &ConsentSettings::geoIpUrl);
        field("GeoIpTimeoutSeconds", &ConsentSettings::geoIpTimeoutSeconds);
        field("BrazilLookupWaitSeconds", &ConsentSettings::brazilLookupWaitSeconds);
        field("PrivacyPolicyUrl", &ConsentSettings::privacyPolicyUrl);
    }
};
