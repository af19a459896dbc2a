#pragma once
// The client of the remote-configuration vendor. Init checks the vendor's dependencies, fetches the
// whole configuration with no caching, activates it and hands every value in one answer to the
// start-up callback. The callback is answered exactly once per Init: with the values, or with a
// failure answer when the check fails, the fetch fails, is throttled, ends cancelled, faulted or
// still pending, or nothing has arrived within the start-up time-out (ServicesSettings), so start-up
// never waits for ever. Every completed fetch also publishes the installation token on the bus.
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/remoteconfig/ConfigValue.h"
#include "services/remoteconfig/RemoteConfigResponse.h"

namespace ZeltaSDK {

class FirebaseManager {
public:
    using RemoteConfigResponse = ZeltaSDK::RemoteConfigResponse;
    using ConfigCallback = std::function<void(RemoteConfigResponse)>;

    FirebaseManager() = delete;

    // True once a fetch has completed with the status success; never reset during the run. The
    // vendor's analytics events are sent only while it is true.
    static bool initialized();

    // Stores the callback and starts the check, the fetch and the activation.
    static void Init(ConfigCallback callback);
    // The same with the callback stored last.
    static void Init();
    // The active value of a key (an empty static value for an unknown one).
    static sdk::remoteconfig::ConfigValue GetValue(const std::string& key);
    // One vendor analytics event with one integer parameter, while initialized.
    static void SendFireBaseEvent(const std::string& eventName, const std::string& parameterName, int32_t value);
    // A fetch alone, without the dependency check, answering the stored callback.
    static void InitializeFirebase();
    // No in-app defaults are registered: a key missing from the project reads as the empty value.
    static void SetDefaultValuesForRemote() {}

    static void ResetForTests();
};

}  // namespace ZeltaSDK
