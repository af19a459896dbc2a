/*
 * Exercises the local remote configuration service, which serves values from JSON set by the test,
 * a host file or the shipped defaults. Values pass through two steps: a fetch brings them in, and
 * an activation makes them visible to GetValue and AllValues. Both return tasks that complete
 * while the world is stepped, so tests step before looking at results. How a fetch went is read
 * from Info, separately from the state of its task.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/testing/World.h"
#include "sdk/remoteconfig/LocalRemoteConfigService.h"

using namespace sdk::remoteconfig;
using engine::testing::World;

namespace {

struct LocalRemoteConfig : ::testing::Test {
    World world;
    std::shared_ptr<LocalRemoteConfigService> service = std::make_shared<LocalRemoteConfigService>();

    // Fetches and activates, as a client would.
    void FetchAndActivate() {
        // Activation starts after the fetch has completed, since it can only make visible what has
        // already arrived. A failed ASSERT leaves this helper but not the calling test, which runs
        // on.
        engine::Task fetch = service->FetchAsync(engine::TimeSpan::Zero());
        ASSERT_TRUE(world.StepUntil([&] { return fetch.IsCompleted(); }, 10));
        ResultTask<bool> activate = service->ActivateAsync();
        ASSERT_TRUE(world.StepUntil([&] { return activate.Task().IsCompleted(); }, 10));
    }
};

TEST_F(LocalRemoteConfig, ServesTextsVerbatimAndOtherJsonValuesAsCompactJson) {
    // One key for each kind of JSON value. Text loses its quotes, the object loses its spaces, and
    // null becomes the four-letter text "null", so the key still counts among the six.
    service->SetServedJson(R"({"a": "x y", "n": 30, "f": 30.5, "b": true, "o": {"k": [1, 2]}, "z": null})");
    FetchAndActivate();
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Success);
    auto all = service->AllValues();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all.at("a").StringValue(), "x y");
    EXPECT_EQ(all.at("n").LongValue(), 30);
    EXPECT_EQ(all.at("f").DoubleValue(), 30.5);
    EXPECT_TRUE(all.at("b").BooleanValue());
    EXPECT_EQ(all.at("o").StringValue(), R"({"k":[1,2]})");
    EXPECT_EQ(all.at("z").StringValue(), "null");
    EXPECT_EQ(all.at("a").Source(), ValueSource::RemoteValue);
    // An unknown key gives an empty text and no error. The source tells it apart from a key that
    // was served with empty text.
    const ConfigValue missing = service->GetValue("absent");
    EXPECT_EQ(missing.StringValue(), "");
    EXPECT_EQ(missing.Source(), ValueSource::StaticValue);
}

TEST_F(LocalRemoteConfig, ValuesBecomeActiveOnlyWithActivationWhichTellsWhetherAnythingChanged) {
    service->SetServedValues({{"k", "1"}});
    engine::Task fetch = service->FetchAsync(engine::TimeSpan::Zero());
    world.Step(2);
    // The fetch has had its frames, yet nothing is visible before the activation.
    EXPECT_TRUE(service->AllValues().empty());
    ResultTask<bool> first = service->ActivateAsync();
    world.Step(2);
    EXPECT_EQ(first.Result(), std::optional<bool>(true));
    EXPECT_EQ(service->GetValue("k").StringValue(), "1");
    FetchAndActivate();
    // Nothing was fetched since the last activation, so this one has nothing new to apply and
    // answers false.
    ResultTask<bool> again = service->ActivateAsync();
    world.Step(2);
    EXPECT_EQ(again.Result(), std::optional<bool>(false));
}

TEST_F(LocalRemoteConfig, TheShippedDefaultsAndAHostFileAreServed) {
    // No values were set on this service, so what arrives here are the shipped defaults.
    FetchAndActivate();
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_FALSE(service->GetValue("amplitude_key").StringValue().empty());

    const auto file = world.dataDir() / "remote.json";
    std::ofstream(file) << R"({"only": "this"})";
    service = std::make_shared<LocalRemoteConfigService>(LocalRemoteConfigService::Options{file, false});
    FetchAndActivate();
    // A size of 1 shows that the host file takes the place of the defaults and isn't merged with
    // them.
    EXPECT_EQ(service->AllValues().size(), 1u);
    EXPECT_EQ(service->GetValue("only").StringValue(), "this");
}

TEST_F(LocalRemoteConfig, AnUnusableSourceOrTheFailOptionEndTheFetchAsAFailure) {
    // This is valid JSON, but an array has no keys to serve. The fetch task still completes, as
    // the helper requires; the failure shows in Info and in the log.
    service->SetServedJson("[1, 2]");
    FetchAndActivate();
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(service->Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_TRUE(world.logs().Contains("is not usable"));

    // The second option makes fetches fail without a bad source. Activating afterwards, as the
    // helper does, must not bring in any values.
    service = std::make_shared<LocalRemoteConfigService>(LocalRemoteConfigService::Options{std::nullopt, true});
    FetchAndActivate();
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_TRUE(service->AllValues().empty());
}

TEST_F(LocalRemoteConfig, ScriptedOutcomesReachTheFetchInformationAndTheTask) {
    using Outcome = LocalRemoteConfigService::FetchScript::Outcome;
    const engine::DateTime until(2026, 1, 1, 13, 0, 0);
    // A throttled fetch can still end with a successful task, so a caller that looks only at the
    // task would miss it. Info carries the reason and the end of the throttling.
    service->ScriptFetch({Outcome::Throttled, engine::TaskStatus::Succeeded, until, 0.0});
    engine::Task throttled = service->FetchAsync(engine::TimeSpan::Zero());
    world.Step(2);
    EXPECT_TRUE(throttled.IsCompletedSuccessfully());
    EXPECT_EQ(service->Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(service->Info().throttledEndTime, until);

    // Outcome and task status are scripted independently: here the task is canceled although the
    // outcome says success.
    service->ScriptFetch({Outcome::Success, engine::TaskStatus::Canceled, {}, 0.0});
    engine::Task canceled = service->FetchAsync(engine::TimeSpan::Zero());
    world.Step(2);
    EXPECT_TRUE(canceled.IsCanceled());

    service->ScriptFetch({Outcome::Success, engine::TaskStatus::Succeeded, {}, 2.0});
    engine::Task slow = service->FetchAsync(engine::TimeSpan::Zero());
    // The scripted delay is 2 s: still open at 1.9 s, complete at 2.1 s.
    world.StepSeconds(1.9);
    EXPECT_FALSE(slow.IsCompleted());
    world.StepSeconds(0.2);
    EXPECT_TRUE(slow.IsCompleted());

    service->ScriptFetch({Outcome::NoAnswer, engine::TaskStatus::Succeeded, {}, 0.0});
    engine::Task never = service->FetchAsync(engine::TimeSpan::Zero());
    world.StepSeconds(5);
    EXPECT_FALSE(never.IsCompleted());
    // A fetch without an answer stays pending in Info as well, so waiting for it needs a time
    // limit of its own.
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Pending);
}

TEST_F(LocalRemoteConfig, TheTokenArrivesOnAWorkerThreadAndEveryCallIsRecordedInOrder) {
    service->ScriptDependencyStatus(DependencyStatus::Available);
    (void)service->CheckAndFixDependenciesAsync();
    std::thread::id delivered;
    std::string token;
    // The callback runs on another thread and writes to these locals by reference.
    service->GetInstallationTokenAsync(true, [&](TokenResult r) {
        delivered = std::this_thread::get_id();
        token = r.token;
    });
    // Must come before the locals are read: it makes sure that the worker has finished writing to
    // them.
    service->WaitForWorkers();
    EXPECT_NE(delivered, std::this_thread::get_id());
    EXPECT_EQ(token, "local-installation-token");
    // Sent before collection is enabled, so it appears in the record of calls but not among the
    // logged events, which hold just "Late".
    service->LogEvent("Early", "n", 1);
    service->SetAnalyticsCollectionEnabled(true);
    service->LogEvent("Late", {Parameter("n", 2), Parameter("t", "x")});
    ASSERT_EQ(service->LoggedEvents().size(), 1u);
    EXPECT_EQ(service->LoggedEvents()[0].name, "Late");
    EXPECT_EQ(service->Calls(), (std::vector<std::string>{"CheckAndFixDependenciesAsync", "GetInstallationTokenAsync True",
                                                          "LogEvent Early n=1", "SetAnalyticsCollectionEnabled True",
                                                          "LogEvent Late n=2 t=x"}));
    service->ScriptDependencyCheckThrows(true);
    EXPECT_ANY_THROW(service->CheckAndFixDependenciesAsync());
}

}  // namespace
