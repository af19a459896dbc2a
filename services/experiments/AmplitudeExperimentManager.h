#pragma once
// Fetches once per run the experiment variants the analytics vendor assigns to this device, keeps
// them in memory and answers lookups, reporting each experiment's first exposure as an analytics
// event. Lookups answer their default until the fetch has ended, whatever its outcome. The request
// carries the key only in its "Authorization" header and ends after the configured time-out.
// Main thread only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

class AmplitudeExperimentManager {
public:
    class ABExperiment {
    public:
        std::string ExpKey;  // the experiment's key ("expKey")
        std::string Value;   // the variant ("key")
    };

    AmplitudeExperimentManager() = delete;

    // Stores the analytics key and reads the device id from the analytics client.
    static void Init(const std::string& apiKey);
    // Posts the device id to the evaluation endpoint; `onComplete` (may be empty) runs when the fetch
    // has ended, successfully or not.
    static void FetchVariants(std::function<void()> onComplete);
    static std::string GetVariant(const std::string& key, const std::string& defaultValue);
    static bool IsFetched();

    // The stored experiments by flag key, in the order they were first stored.
    static const std::vector<std::pair<std::string, ABExperiment>>& Experiments();
    static void ResetForTests();
};
