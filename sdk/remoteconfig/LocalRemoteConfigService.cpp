/*
 * Plays a remote-configuration, analytics and token service from local data and scripted outcomes.
 * ReadServed parses the source, a successful fetch parks the result in fetched_, and ActivateAsync
 * moves it to active_, the map that GetValue and AllValues read, so a fetch alone changes no
 * visible value. Dependency checks, fetches and activations finish through Later and call
 * shared_from_this, so a shared_ptr must own the service. Token requests answer on worker threads
 * instead, which the destructor joins.
 */
#include "sdk/remoteconfig/LocalRemoteConfigService.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "engine/culture/NumberFormat.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/ContentPath.h"
#include "engine/runtime/Errors.h"

namespace sdk::remoteconfig {

namespace {

constexpr const char* kDefaultResource = "remote-config.json";

// Runs the action on the main thread after `seconds` of real time, or on the next frame. The action
// is skipped when the service is gone by then.
template <class Self, class F>
void Later(const std::shared_ptr<Self>& self, double seconds, F action) {
    engine::Task wait = seconds > 0.0 ? engine::Task::Delay(seconds, engine::DelayType::Realtime)
                                      : engine::Task::Yield(engine::PlayerLoopTiming::Update);
    // A strong reference here would keep the service alive for the whole wait.
    std::weak_ptr<Self> weak = self;
    wait.ContinueWith([weak, action](const engine::Task&) mutable {
        if (auto alive = weak.lock()) action(*alive);
    });
}

// Each parameter brings its own leading space, so the text can be appended straight to the event
// name: level 3 gives " level=3". The last branch takes for granted that whatever is neither
// integer nor double is a string.
std::string Describe(const std::vector<Parameter>& parameters) {
    std::string out;
    for (const auto& p : parameters) {
        out += " " + p.name + "=";
        if (auto* i = std::get_if<int64_t>(&p.value)) out += std::to_string(*i);
        else if (auto* d = std::get_if<double>(&p.value)) out += engine::NumberFormat::FormatDouble(*d);
        else out += std::get<std::string>(p.value);
    }
    return out;
}

}  // namespace

LocalRemoteConfigService::LocalRemoteConfigService() : LocalRemoteConfigService(Options{}) {}

LocalRemoteConfigService::LocalRemoteConfigService(Options options) : options_(std::move(options)) {
    // The option merely sets the starting outcome of the fetch script; fetches then fail through
    // the same path as any scripted error.
    if (options_.failFetch) fetchScript_.outcome = FetchScript::Outcome::Error;
}

// Workers capture this and use its mutex and thread list, so they must end before the members are
// destroyed.
LocalRemoteConfigService::~LocalRemoteConfigService() { WaitForWorkers(); }

void LocalRemoteConfigService::SetServedJson(std::string jsonObject) { servedJson_ = std::move(jsonObject); }

// Values are stored as JSON strings and turned back into text by ReadServed, so served values pass
// through the same parsing as a file. An empty map still becomes a valid empty object.
void LocalRemoteConfigService::SetServedValues(const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) object[key] = value;
    servedJson_ = object.dump();
}

void LocalRemoteConfigService::ScriptToken(TokenResult result) { tokenScript_ = std::move(result); }

// Looks at the served text first, then at the configured file, and at the content resource only
// when no file is configured. A configured file that cannot be opened gives nullopt rather than
// falling back to the resource. An empty JSON object is a success with no values.
std::optional<std::map<std::string, std::string>> LocalRemoteConfigService::ReadServed() const {
    std::optional<std::string> text = servedJson_;
    std::string source = "the served values";
    if (!text) {
        if (options_.file) {
            source = options_.file->string();
            std::ifstream in(*options_.file, std::ios::binary);
            if (in) {
                std::ostringstream all;
                all << in.rdbuf();
                text = all.str();
            }
        } else {
            source = std::string("content/") + kDefaultResource;
            text = engine::ReadContentText(kDefaultResource);
        }
    }
    if (!text) {
        engine::Debug::LogError("Remote configuration: cannot read " + source + ".");
        return std::nullopt;
    }
    // A parse error or a wrong top level discards the whole document, whereas a value nested too
    // deep costs just its own key.
    try {
        // Parsed whatever its depth (the parse keeps no stack per level); a value too deep to be
        // written back as text is left out, naming its key.
        engine::Json::Value document = engine::Json::Parse(*text, std::numeric_limits<int>::max());
        if (!document.is_object()) throw engine::FormatError("the top level is not a JSON object");
        std::map<std::string, std::string> values;
        for (auto it = document.begin(); it != document.end(); ++it) {
            if (const int depth = engine::Json::DepthOf(it.value()); depth > engine::Json::kMaxDepth) {
                engine::Debug::LogWarning("Remote configuration: the value of \"" + it.key() + "\" in " + source +
                                          " is nested " + std::to_string(depth) + " levels deep; it is left out.");
                continue;
            }
            values[it.key()] = engine::Json::RawText(it.value());
        }
        return values;
    } catch (const std::exception& e) {
        engine::Debug::LogError("Remote configuration: " + source + " is not usable: " + e.what());
        return std::nullopt;
    }
}

ResultTask<DependencyStatus> LocalRemoteConfigService::CheckAndFixDependenciesAsync() {
    Record("CheckAndFixDependenciesAsync");
    // This failure is thrown from the call itself, before a task exists, so a caller must guard
    // the call as well as the returned task.
    if (dependencyThrows_) throw engine::InvalidOperation("The dependency check could not be started.");
    ResultTask<DependencyStatus>::Source source;
    auto task = source.GetTask();
    // The status is copied now, so changing it before the next frame does not alter an answer
    // already on its way.
    const DependencyStatus status = dependencyStatus_;
    auto self = shared_from_this();
    Later(self, 0.0, [source, status](LocalRemoteConfigService&) mutable { source.TrySetResult(status); });
    return task;
}

void LocalRemoteConfigService::TouchDefaultApp() { Record("TouchDefaultApp"); }

// The script is copied and the status set to Pending at the call; the rest happens when the delay
// ends. Throttled, Error and OtherFailure still complete the task normally, so a caller has to
// read Info to learn of them. Only the scripted taskEnding makes the task itself canceled or
// faulted.
engine::Task LocalRemoteConfigService::FetchAsync(engine::TimeSpan minimumCacheAge) {
    Record("FetchAsync " + minimumCacheAge.ToString());
    engine::TaskCompletionSource source;
    engine::Task task = source.GetTask();
    const FetchScript script = fetchScript_;
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // The task stays open and the status stays Pending, which lets a caller's own timeout be
    // exercised.
    if (script.outcome == FetchScript::Outcome::NoAnswer) return task;
    auto self = shared_from_this();
    Later(self, script.delaySeconds, [source, script, minimumCacheAge](LocalRemoteConfigService& service) mutable {
        using Outcome = FetchScript::Outcome;
        ConfigInfo& info = service.info_;
        const engine::DateTime now = engine::DateTime::Now();
        // Set before the branches, so failed, canceled and cached fetches move the fetch time too.
        info.fetchTime = now;
        auto fail = [&](FetchFailureReason reason) {
            info.lastFetchStatus = LastFetchStatus::Failure;
            info.lastFetchFailureReason = reason;
        };
        // The task ending is checked before the outcome, so a script with Canceled and Success
        // ends as a canceled fetch and reads no values.
        if (script.taskEnding == engine::TaskStatus::Canceled) {
            fail(FetchFailureReason::Error);
            source.TrySetCanceled();
            return;
        }
        if (script.taskEnding == engine::TaskStatus::Faulted) {
            fail(FetchFailureReason::Error);
            source.TrySetException(std::make_exception_ptr(engine::InvalidOperation("The fetch failed.")));
            return;
        }
        switch (script.outcome) {
            case Outcome::Success: {
                // With a minimum age of 12 hours and a success 3 hours ago, the fetch succeeds
                // without reading the source and leaves fetched_ as it was. At exactly 12 hours,
                // or with a minimum age of zero, the source is read again.
                const bool cached = service.lastSuccessfulFetch_ && minimumCacheAge.Ticks() > 0 &&
                                    now - *service.lastSuccessfulFetch_ < minimumCacheAge;
                if (cached) {
                    info.lastFetchStatus = LastFetchStatus::Success;
                    break;
                }
                if (auto served = service.ReadServed()) {
                    // Replaces an earlier fetch that was not activated yet. When reading fails,
                    // that earlier fetch and the time of the last success both stay.
                    service.fetched_ = std::move(*served);
                    service.lastSuccessfulFetch_ = now;
                    info.lastFetchStatus = LastFetchStatus::Success;
                } else {
                    fail(FetchFailureReason::Error);
                }
                break;
            }
            case Outcome::Throttled:
                fail(FetchFailureReason::Throttled);
                info.throttledEndTime = script.throttledEndTime;
                break;
            case Outcome::Error: fail(FetchFailureReason::Error); break;
            case Outcome::OtherFailure: fail(FetchFailureReason::Invalid); break;
            // NoAnswer has already returned above and is listed to complete the switch; Pending
            // does get here and completes the task while the status still says Pending.
            case Outcome::Pending:
            case Outcome::NoAnswer: info.lastFetchStatus = LastFetchStatus::Pending; break;
        }
        // Completed last, so whoever waits on the task finds the finished state in Info.
        source.TrySetResult();
    });
    return task;
}

ConfigInfo LocalRemoteConfigService::Info() const {
    Record("Info");
    return info_;
}

// fetched_ is looked at when the action runs, not at the call, so a fetch that ends in between is
// included. Activating again without a new fetch answers false and keeps the active values.
ResultTask<bool> LocalRemoteConfigService::ActivateAsync() {
    Record("ActivateAsync");
    ResultTask<bool>::Source source;
    auto task = source.GetTask();
    auto self = shared_from_this();
    Later(self, 0.0, [source](LocalRemoteConfigService& service) mutable {
        bool changed = false;
        if (service.fetched_) {
            // The comparison has to come before the move empties the fetched map. The whole map is
            // replaced, so a key absent from the new fetch disappears, and that counts as a
            // change.
            changed = *service.fetched_ != service.active_;
            service.active_ = std::move(*service.fetched_);
            service.fetched_.reset();
        }
        source.TrySetResult(changed);
    });
    return task;
}

std::map<std::string, ConfigValue> LocalRemoteConfigService::AllValues() const {
    Record("AllValues");
    std::map<std::string, ConfigValue> out;
    for (const auto& [key, text] : active_) out.emplace(key, ConfigValue(text, ValueSource::RemoteValue));
    return out;
}

ConfigValue LocalRemoteConfigService::GetValue(const std::string& key) const {
    Record("GetValue " + key);
    auto it = active_.find(key);
    // StaticValue lets a caller tell an unknown key from one that was fetched with an empty text.
    if (it == active_.end()) return ConfigValue("", ValueSource::StaticValue);
    return ConfigValue(it->second, ValueSource::RemoteValue);
}

void LocalRemoteConfigService::SetAnalyticsCollectionEnabled(bool enabled) {
    Record(std::string("SetAnalyticsCollectionEnabled ") + (enabled ? "True" : "False"));
    collectionEnabled_ = enabled;
}

void LocalRemoteConfigService::LogEvent(const std::string& name, const std::string& parameterName, int64_t value) {
    // Wrapping the value in a one-element list sends both overloads through the same recording and
    // collection check.
    LogEvent(name, std::vector<Parameter>{Parameter(parameterName, value)});
}

void LocalRemoteConfigService::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // Recorded even while collection is off, so the call record can hold events that loggedEvents_
    // lacks.
    Record("LogEvent " + name + Describe(parameters));
    // Like the vendor, events sent while collection is off never reach the service.
    if (collectionEnabled_) loggedEvents_.push_back({name, parameters});
}

// The result is fixed at the call, so a later ScriptToken affects later requests only. onComplete
// runs on the worker thread, so it must not assume the main thread, and an exception escaping it
// would end the process.
void LocalRemoteConfigService::GetInstallationTokenAsync(bool forceRefresh, std::function<void(TokenResult)> onComplete) {
    Record(std::string("GetInstallationTokenAsync ") + (forceRefresh ? "True" : "False"));
    TokenResult result = tokenScript_.value_or(TokenResult{engine::TaskStatus::Succeeded, "local-installation-token", ""});
    std::lock_guard<std::mutex> lock(workerMutex_);
    workers_.emplace_back([this, result = std::move(result), onComplete = std::move(onComplete)]() {
        {
            // The lock is released before onComplete runs, so the callback can call TokenThreads
            // or request another token without deadlocking. A worker that starts at once waits
            // here until the requesting call lets go of the mutex.
            std::lock_guard<std::mutex> inner(workerMutex_);
            tokenThreads_.push_back(std::this_thread::get_id());
        }
        if (onComplete) onComplete(result);
    });
}

// The threads are moved out under the lock and joined without it; joining while holding the mutex
// would deadlock with a worker waiting to add its id.
void LocalRemoteConfigService::WaitForWorkers() {
    std::vector<std::thread> running;
    {
        std::lock_guard<std::mutex> lock(workerMutex_);
        running.swap(workers_);
    }
    for (auto& t : running)
        if (t.joinable()) t.join();
}

// Returns a copy made under the lock, since workers may still be appending to the list.
std::vector<std::thread::id> LocalRemoteConfigService::TokenThreads() const {
    std::lock_guard<std::mutex> lock(workerMutex_);
    return tokenThreads_;
}

}  // namespace sdk::remoteconfig
