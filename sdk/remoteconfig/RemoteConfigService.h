#pragma once
// The remote-configuration vendor as the game sees it: the platform dependency check, remote
// configuration of the default instance, the vendor's analytics and the installation token. Every
// continuation except the token's reaches the game on the main thread; the token request completes on
// a worker thread, and the caller hands it over itself.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/time/TimeSpan.h"
#include "sdk/remoteconfig/ConfigInfo.h"
#include "sdk/remoteconfig/ConfigValue.h"
#include "sdk/remoteconfig/DependencyStatus.h"
#include "sdk/remoteconfig/Parameter.h"
#include "sdk/remoteconfig/ResultTask.h"
#include "sdk/remoteconfig/TokenResult.h"

namespace sdk::remoteconfig {

class RemoteConfigService {
public:
    virtual ~RemoteConfigService();

    // The installed vendor; a LocalRemoteConfigService serving the shipped defaults until one is set.
    static RemoteConfigService& Instance();
    // Null restores a fresh default.
    static void SetInstance(std::shared_ptr<RemoteConfigService> service);

    // May throw when the check cannot be started.
    virtual ResultTask<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // Makes sure the default app instance exists.
    virtual void TouchDefaultApp() = 0;

    // Fetches from the server unless the last fetch is younger than the cache age.
    virtual engine::Task FetchAsync(engine::TimeSpan minimumCacheAge) = 0;
    virtual ConfigInfo Info() const = 0;
    // Makes the fetched values active; the result tells whether anything changed.
    virtual ResultTask<bool> ActivateAsync() = 0;
    virtual std::map<std::string, ConfigValue> AllValues() const = 0;
    // The active value; an empty static value for an unknown key.
    virtual ConfigValue GetValue(const std::string& key) const = 0;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, int64_t value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;

    // `onComplete` runs once, on a worker thread.
    virtual void GetInstallationTokenAsync(bool forceRefresh, std::function<void(TokenResult)> onComplete) = 0;
};

}  // namespace sdk::remoteconfig
