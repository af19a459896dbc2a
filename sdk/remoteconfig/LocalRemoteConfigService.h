#pragma once
// The remote-configuration vendor, run locally. It serves a JSON object of key to value (by default
// the shipped content/remote-config.json, or a file the host names): strings are served as their
// text, any other JSON value as its compact JSON. Answers arrive on the main thread one frame after
// the call (or after a scripted real-time delay); the installation token arrives on a worker thread.
// Every call is recorded in order, and tests script the outcomes.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/remoteconfig/RemoteConfigService.h"

namespace sdk::remoteconfig {

class LocalRemoteConfigService : public RemoteConfigService,
                                 public std::enable_shared_from_this<LocalRemoteConfigService> {
public:
    struct Options {
        std::optional<std::filesystem::path> file;  // absent: content/remote-config.json
        bool failFetch = false;                     // every fetch fails with the reason Error
    };

    // How the next fetches end.
    struct FetchScript {
        enum class Outcome { Success, Throttled, Error, OtherFailure, Pending, NoAnswer };
        Outcome outcome = Outcome::Success;
        // Canceled or Faulted end the fetch task itself that way (the fetch information then says
        // Failure with the reason Error).
        engine::TaskStatus taskEnding = engine::TaskStatus::Succeeded;
        engine::DateTime throttledEndTime;
        double delaySeconds = 0.0;  // real seconds before the answer; 0 answers on the next frame
    };

    struct LoggedEvent {
        std::string name;
        std::vector<Parameter> parameters;
        friend bool operator==(const LoggedEvent&, const LoggedEvent&) = default;
    };

    LocalRemoteConfigService();
    explicit LocalRemoteConfigService(Options options);
    ~LocalRemoteConfigService() override;

    // Scripting.
    void SetServedJson(std::string jsonObject);
    void SetServedValues(const std::map<std::string, std::string>& values);
    void ScriptDependencyStatus(DependencyStatus status) { dependencyStatus_ = status; }
    void ScriptDependencyCheckThrows(bool throws) { dependencyThrows_ = throws; }
    void ScriptFetch(FetchScript script) { fetchScript_ = script; }
    void ScriptToken(TokenResult result);
    // Joins the worker threads of the token requests made so far.
    void WaitForWorkers();

    // The record.
    std::vector<std::string> Calls() const { return calls_; }
    const std::vector<LoggedEvent>& LoggedEvents() const { return loggedEvents_; }
    bool AnalyticsCollectionEnabled() const { return collectionEnabled_; }
    // The threads the token callbacks ran on, in order.
    std::vector<std::thread::id> TokenThreads() const;

    ResultTask<DependencyStatus> CheckAndFixDependenciesAsync() override;
    void TouchDefaultApp() override;
    engine::Task FetchAsync(engine::TimeSpan minimumCacheAge) override;
    ConfigInfo Info() const override;
    ResultTask<bool> ActivateAsync() override;
    std::map<std::string, ConfigValue> AllValues() const override;
    ConfigValue GetValue(const std::string& key) const override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::string& parameterName, int64_t value) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void GetInstallationTokenAsync(bool forceRefresh, std::function<void(TokenResult)> onComplete) override;

    // The served values, each as its text, or nothing when the source cannot be read (a fetch
    // reads them so; public for the fuzz target).
    std::optional<std::map<std::string, std::string>> ReadServed() const;

private:
    void Record(std::string call) const { calls_.push_back(std::move(call)); }

    Options options_;
    std::optional<std::string> servedJson_;

    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    bool dependencyThrows_ = false;
    FetchScript fetchScript_;
    std::optional<TokenResult> tokenScript_;

    ConfigInfo info_;
    std::optional<engine::DateTime> lastSuccessfulFetch_;
    std::optional<std::map<std::string, std::string>> fetched_;
    std::map<std::string, std::string> active_;
    bool collectionEnabled_ = false;

    mutable std::vector<std::string> calls_;
    std::vector<LoggedEvent> loggedEvents_;

    mutable std::mutex workerMutex_;
    std::vector<std::thread> workers_;
    std::vector<std::thread::id> tokenThreads_;
};

}  // namespace sdk::remoteconfig
