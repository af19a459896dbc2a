#pragma once
// The service layer's settings, shipped in content/Settings/Services.json: the experiment service's
// address and key, and the time-outs of the remote-configuration start-up and the experiment
// request. Keys are read here and handed only to the vendor calls that need them; no value is ever
// logged.
#include <string>

class ServicesSettings {
public:
    // Evaluation endpoint of the experiment service (POST).
    std::string experimentEndpoint;
    // The experiment service's own key; empty means the analytics key is used, as the vendor allows.
    std::string experimentKey;
    double experimentTimeoutSeconds = 10.0;
    // Longest wait for the remote configuration before start-up goes on with a failure answer.
    double remoteConfigTimeoutSeconds = 15.0;
    // Remote values beyond these are refused, each with a warning naming its key: arrays and
    // objects nested deeper, or a text longer (in bytes).
    int remoteValueMaxDepth = 64;
    int remoteValueMaxBytes = 65536;

    // Read from the content file on first use. A missing or unreadable file keeps the built-in
    // time-outs and an empty endpoint, with an error log naming the file.
    static const ServicesSettings& Current();
    // The host and tests replace them.
    static void Set(ServicesSettings settings);
    // The next Current() reads the file again.
    static void ResetForTests();

    template <class F>
    static void JsonFields(F& field) {
        field("ExperimentEndpoint", &ServicesSettings::experimentEndpoint);
        field("ExperimentKey", &ServicesSettings::experimentKey);
        field("ExperimentTimeoutSeconds", &ServicesSettings::experimentTimeoutSeconds);
        field("RemoteConfigTimeoutSeconds", &ServicesSettings::remoteConfigTimeoutSeconds);
        field("RemoteValueMaxDepth", &ServicesSettings::remoteValueMaxDepth);
        field("RemoteValueMaxBytes", &ServicesSettings::remoteValueMaxBytes);
    }
};
