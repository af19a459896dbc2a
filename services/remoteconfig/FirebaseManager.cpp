/*
 * Runs the remote configuration start-up: dependency check, fetch, activation, then one answer to
 * the callback. Each run has its own Attempt, shared by its continuations and its time-out, and
 * whichever reaches Answer first settles it. A failed check or fetch is answered with a default
 * response so that the caller can go on. The shared State keeps the latest callback for later runs
 * and the flag that lets events through. The installation token takes a side path over the
 * main-thread queue to ZeltaBus.
 */
#include "services/remoteconfig/FirebaseManager.h"

#include <algorithm>
#include <memory>

#include "core/events/FirebaseEvents.h"
#include "core/events/ZeltaBus.h"
#include "engine/culture/NumberFormat.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Task.h"
#include "sdk/remoteconfig/RemoteConfigService.h"
#include "services/ServicesSettings.h"

namespace ZeltaSDK {

namespace {

using sdk::remoteconfig::RemoteConfigService;

// One start-up: its callback, answered at most once.
struct Attempt {
    // Copied from State when the attempt starts, so a later Init with another callback does not
    // redirect a running one.
    FirebaseManager::ConfigCallback callback;
    bool answered = false;
    // Cancelled by the answer, which ends the waiting delay early.
    engine::CancellationTokenSource timeout;
};

struct State {
    // Set by the first fetch that reports success and cleared only by ResetForTests.
    bool initialized = false;
    FirebaseManager::ConfigCallback configCallback;
};

State& S() {
    static State state;
    return state;
}

RemoteConfigService& Vendor() { return RemoteConfigService::Instance(); }

void Answer(const std::shared_ptr<Attempt>& attempt, RemoteConfigResponse response) {
    if (attempt->answered) return;
    // Set before the cancel and the callback, so that anything they trigger in turn finds the
    // attempt already settled.
    attempt->answered = true;
    attempt->timeout.Cancel();
    if (attempt->callback) attempt->callback(std::move(response));
}

RemoteConfigResponse FailureAnswer() { return RemoteConfigResponse{}; }

// The attempt is held by shared_ptr because the delay and the start-up chain both capture it and
// either may finish last.
std::shared_ptr<Attempt> NewAttempt() {
    auto attempt = std::make_shared<Attempt>();
    attempt->callback = S().configCallback;
    const double seconds = ServicesSettings::Current().remoteConfigTimeoutSeconds;
    // A time-out of zero or less sets no limit.
    if (seconds > 0.0) {
        engine::Task::Delay(seconds, engine::DelayType::Realtime, engine::PlayerLoopTiming::Update, attempt->timeout.Token())
            .ContinueWith([attempt, seconds](const engine::Task& wait) {
                // A cancelled delay ends up here too, as not completed successfully.
                if (!wait.IsCompletedSuccessfully() || attempt->answered) return;
                engine::Debug::LogError("Remote configuration: no answer within " + engine::NumberFormat::FormatDouble(seconds) +
                                        " s; start-up goes on without it.");
                Answer(attempt, FailureAnswer());
            });
    }
    return attempt;
}

// The vendor completes the token on a worker thread: only the main-thread queue is touched there.
void RequestToken() {
    Vendor().GetInstallationTokenAsync(true, [](sdk::remoteconfig::TokenResult result) {
        // A failed token request is dropped silently; it has no effect on the configuration
        // answer.
        if (result.status != engine::TaskStatus::Succeeded) return;
        engine::MainThread::Post([token = std::move(result.token)] {
            Zelta::Events::ZeltaBus::Publish(Zelta::Events::FirebaseEvents::ON_GET_FIREBASE_TOKEN, token);
        });
    });
}

// Values from outside that nothing in the game should hold: too long a text, or arrays and
// objects nested deeper than the game's JSON code will go. Each is left out with a warning.
RemoteConfigResponse::ConfigMap WithinLimits(RemoteConfigResponse::ConfigMap values) {
    const ServicesSettings& settings = ServicesSettings::Current();
    // A negative setting becomes 0, which lets only empty texts pass. Cast directly, it would turn
    // into a huge limit.
    const size_t maxBytes = static_cast<size_t>(std::max(0, settings.remoteValueMaxBytes));
    // The setting can tighten the depth limit but not raise it above what the JSON code accepts.
    const int maxDepth = std::min(settings.remoteValueMaxDepth, engine::Json::kMaxDepth);
    for (auto it = values.begin(); it != values.end();) {
        const std::string& text = it->second.StringValue();
        std::string refused;
        // Size is tested first, so an overlong text is not scanned for depth. A text of exactly
        // maxBytes passes.
        if (text.size() > maxBytes) {
            refused = std::to_string(text.size()) + " bytes long, more than the " + std::to_string(maxBytes) + " allowed";
        } else if (const int depth = engine::Json::DepthOfText(text); depth > maxDepth) {
            refused = "nested " + std::to_string(depth) + " levels deep, more than the " + std::to_string(maxDepth) +
                      " allowed";
        }
        if (refused.empty()) {
            ++it;
            continue;
        }
        // Logged before the erase, which destroys the key and the text.
        engine::Debug::LogWarning("Remote configuration: the value of \"" + it->first + "\" is " + refused +
                                  "; it is left out.");
        // Erasing returns the next entry, so the iterator is not advanced again.
        it = values.erase(it);
    }
    return values;
}

void OnFetchCompleted(const std::shared_ptr<Attempt>& attempt, const engine::Task& fetch) {
    using sdk::remoteconfig::FetchFailureReason;
    using sdk::remoteconfig::LastFetchStatus;
    // Requested whatever the outcome of the fetch, since the token does not depend on it.
    RequestToken();
    // The fetch information describes a finished fetch only.
    if (fetch.IsCanceled() || fetch.IsFaulted()) {
        Answer(attempt, FailureAnswer());
        engine::Debug::LogError(fetch.IsCanceled() ? std::string("Fetch was canceled")
                                                   : "Fetch faulted: " + engine::DescribeExceptionPtr(fetch.Error()));
        return;
    }
    const sdk::remoteconfig::ConfigInfo info = Vendor().Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success:
            // Set before activation and regardless of the time-out, so events may flow even when
            // the attempt was already answered as failed.
            S().initialized = true;
            // The values are read only once activation has completed. If the time-out came first,
            // Answer discards them.
            Vendor().ActivateAsync().Task().ContinueWith([attempt](const engine::Task&) {
                auto values = std::make_shared<const RemoteConfigResponse::ConfigMap>(WithinLimits(Vendor().AllValues()));
                Answer(attempt, RemoteConfigResponse{values, true});
            });
            break;
        case LastFetchStatus::Failure:
            Answer(attempt, FailureAnswer());
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
                engine::Debug::LogError("Fetch throttled until " + info.throttledEndTime.ToString());
            } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
                engine::Debug::LogError("Fetch failed for unknown reason");
            }
            break;
        case LastFetchStatus::Pending:
            // Waiting on would leave start-up hanging: go on as after a failure.
            Answer(attempt, FailureAnswer());
            engine::Debug::LogWarning("Fetch completed with its status still pending; start-up goes on without it.");
            break;
    }
}

// Reached from Init after the dependency check, and from InitializeFirebase without it.
void StartFetch(const std::shared_ptr<Attempt>& attempt) {
    engine::Task fetch = Vendor().FetchAsync(engine::TimeSpan::Zero());
    Vendor().SetAnalyticsCollectionEnabled(true);
    Vendor().TouchDefaultApp();
    fetch.ContinueWith([attempt](const engine::Task& done) { OnFetchCompleted(attempt, done); });
}

}  // namespace

bool FirebaseManager::initialized() { return S().initialized; }

void FirebaseManager::Init(ConfigCallback callback) {
    // Stored first, because the attempt made by Init() copies it.
    S().configCallback = std::move(callback);
    Init();
}

void FirebaseManager::Init() {
    // Created before the check, so the time limit covers the dependency check as well as the fetch
    // and activation.
    auto attempt = NewAttempt();
    sdk::remoteconfig::ResultTask<sdk::remoteconfig::DependencyStatus> check;
    try {
        check = Vendor().CheckAndFixDependenciesAsync();
    } catch (...) {
        // A check that throws at once never yields a task to continue from, so it is answered
        // here.
        Answer(attempt, FailureAnswer());
        return;
    }
    // The continuation receives an untyped task, so the status travels separately through the
    // result handle.
    check.Task().ContinueWith([attempt, result = check.ResultHandle()](const engine::Task& done) {
        const auto& status = *result;
        // The status may be empty when the check did not finish, so it is tested before it is
        // dereferenced.
        if (!done.IsCompletedSuccessfully() || !status || *status != sdk::remoteconfig::DependencyStatus::Available) {
            Answer(attempt, FailureAnswer());
            engine::Debug::LogError(std::string("Remote configuration: dependencies not available (") +
                                    (status ? sdk::remoteconfig::DependencyStatusName(*status) : "check failed") + ")");
            return;
        }
        StartFetch(attempt);
    });
}

// Asks the vendor directly and does not use the map handed to the callback.
sdk::remoteconfig::ConfigValue FirebaseManager::GetValue(const std::string& key) { return Vendor().GetValue(key); }

void FirebaseManager::SendFireBaseEvent(const std::string& eventName, const std::string& parameterName, int32_t value) {
    // Events sent before the first successful fetch are dropped, not queued.
    if (!S().initialized) return;
    Vendor().LogEvent(eventName, parameterName, int64_t{value});
}

// Starts a new attempt with its own time-out, answering the callback stored by the last Init.
void FirebaseManager::InitializeFirebase() { StartFetch(NewAttempt()); }

// Attempts still running keep their own copy of the callback and can still answer it.
void FirebaseManager::ResetForTests() { S() = State{}; }

}  // namespace ZeltaSDK
