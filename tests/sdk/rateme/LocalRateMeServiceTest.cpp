/*
 * Checks the local rate-me service: it records calls, keeps counters, and shows a simulated dialog
 * that stays up until the test answers it. An answer is written with its time to a JSON file in
 * the data folder, and a service built later on the same folder reads it to decide whether it may
 * ask again. The tests play through several starts of the game by building short-lived services
 * and moving the world's clock between them. The data path has to be set before a request is made,
 * or the answers would not land in the world's folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/Application.h"
#include "engine/testing/World.h"
#include "engine/time/DateTime.h"
#include "sdk/rateme/LocalRateMeService.h"
#include "support/TextFile.h"

using engine::testing::World;

namespace {

TEST(LocalRateMeService, RecordsEveryCallInOrderAndKeepsEachCounterApart) {
    sdk::rateme::LocalRateMeService service;
    service.TriggerCounter(1);
    service.IncrementCounter(2, true);
    service.ShowRateBox(1, false, true);
    service.DecrementCounter(1);
    service.DecrementCounter(1);
    EXPECT_EQ(service.Calls(), (std::vector<std::string>{"Trigger 1", "Increment 2 force=1",
                                                         "Show 1 ignoreGlobal=0 forceCustom=1", "Decrement 1",
                                                         "Decrement 1"}));
    // Counters aren't held at zero: one trigger brings counter 1 to 1, and two decrements take it
    // to -1. Counter 3 was never touched and reads as 0.
    EXPECT_EQ(service.Counter(1), -1);
    EXPECT_EQ(service.Counter(2), 1);
    EXPECT_EQ(service.Counter(3), 0);
    EXPECT_EQ(service.ShownCount(), 1);
}

TEST(LocalRateMeService, TheDialogIsAnOverlayShownOncePerRequestUntilAnswered) {
    using Answer = sdk::rateme::LocalRateMeService::Answer;
    sdk::rateme::LocalRateMeService service;
    std::vector<std::string> seen;
    service.SetPresenter([&](const std::string& line) { seen.push_back(line); });
    EXPECT_FALSE(service.AnswerDialog(Answer::Later)) << "nothing on screen to answer";

    // Three requests while the first dialog is up: one dialog, every call recorded.
    for (int i = 0; i < 3; ++i) service.ShowRateBox(0, true, false);
    EXPECT_EQ(service.Calls().size(), 3u);
    EXPECT_EQ(service.ShownCount(), 1);
    // OnScreen is an optional box number. Box 0 counts as shown, so test for a value and not for a
    // number other than zero.
    EXPECT_EQ(service.OnScreen(), 0);
    ASSERT_EQ(seen.size(), 1u);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test that
    // leaves the rest of the line open.
    EXPECT_EQ(seen[0].rfind("rate-me: dialog on screen: ", 0), 0u) << seen[0];
    ASSERT_EQ(service.Presentation().size(), 1u);

    // Each answer takes the dialog down and, for now, keeps it away: a later request shows nothing.
    EXPECT_TRUE(service.AnswerDialog(Answer::Later));
    EXPECT_EQ(seen.back(), "rate-me: the player will rate later");
    EXPECT_FALSE(service.OnScreen());
    EXPECT_TRUE(service.Presentation().empty());
    service.ShowRateBox(0, true, false);
    EXPECT_FALSE(service.OnScreen());
    EXPECT_EQ(service.ShownCount(), 1);
}

// The answer outlives the run: a service on the same data folder (the next start) goes on from it.
// "now" and "never" are for good; "later" holds for a day on the device clock.
class LocalRateMeAnswers : public ::testing::Test {
protected:
    using Answer = sdk::rateme::LocalRateMeService::Answer;
    LocalRateMeAnswers() { engine::Application::SetPersistentDataPath(world.dataDir()); }
    ~LocalRateMeAnswers() override { engine::Application::SetPersistentDataPath({}); }
    std::filesystem::path File() const { return world.dataDir() / sdk::rateme::LocalRateMeService::kFileName; }
    // A request on a fresh service over the same folder, as at the next start; true when it showed.
    static bool AsksAtNextStart() {
        // The service lives only for this call, so a dialog it puts up goes with it. Nothing is
        // answered here, so a stored answer stays as it was and the check can be repeated.
        sdk::rateme::LocalRateMeService next;
        next.ShowRateBox(0, true, false);
        return next.OnScreen().has_value();
    }

    World world;
};

TEST_F(LocalRateMeAnswers, EachAnswerIsKeptAcrossStartsAndLaterWaitsADay) {
    struct Case {
        Answer answer;
        const char* stored;
        bool asksAfterADay;
    };
    for (const Case& c : {Case{Answer::RateNow, "now", false}, Case{Answer::Later, "later", true},
                          Case{Answer::Never, "never", false}}) {
        SCOPED_TRACE(c.stored);
        // Without this, the answer stored by the previous case would keep the dialog away and the
        // assertion on OnScreen would fail.
        std::filesystem::remove(File());
        {
            sdk::rateme::LocalRateMeService service;
            service.ShowRateBox(0, true, false);
            ASSERT_TRUE(service.OnScreen());
            ASSERT_TRUE(service.AnswerDialog(c.answer));
        }
        const nlohmann::json stored = nlohmann::json::parse(zelta::testsupport::ReadFile(File()));
        EXPECT_EQ(stored.value("answer", ""), c.stored);
        // Exact equality works because the simulated clock doesn't move between the answer and
        // this line.
        EXPECT_EQ(stored.value("answeredUtc", ""), engine::DateTime::UtcNow().ToString("o"));

        EXPECT_FALSE(AsksAtNextStart());
        // Tests the edge of the day: after 23 h no answer allows a new dialog, and after exactly
        // 24 h "later" does while "now" and "never" still don't.
        world.clock().Advance(23.0 * 3600.0);
        EXPECT_FALSE(AsksAtNextStart());
        world.clock().Advance(3600.0);
        EXPECT_EQ(AsksAtNextStart(), c.asksAfterADay);
        // Takes back the 23 h + 1 h, so the next case starts from the same moment.
        world.clock().Advance(-24.0 * 3600.0);
    }
    // A clock put back before a "later" answer waits on rather than asking.
    world.clock().Advance(-3600.0);
    EXPECT_FALSE(AsksAtNextStart());
}

TEST_F(LocalRateMeAnswers, ADamagedAnswerFileCountsAsNotAskedWithOneErrorAndTheNextAnswerRepairsIt) {
    // In order: cut-off JSON, an unknown answer, a known answer without its time, and JSON that
    // isn't an object. Even a plain "never" doesn't count when the time is missing.
    for (const char* damaged : {"{", R"({"answer":"sometimes","answeredUtc":"2026-01-01T00:00:00Z"})",
                                R"({"answer":"never"})", "[]"}) {
        SCOPED_TRACE(damaged);
        // Opening the stream for writing empties the file, so the valid "never" left by the
        // previous pass is gone.
        std::ofstream(File()) << damaged;
        world.logs().Clear();
        sdk::rateme::LocalRateMeService service;
        service.ShowRateBox(0, true, false);
        EXPECT_TRUE(service.OnScreen());
        // Exactly one line for each damaged file: the problem is reported, but not repeated.
        EXPECT_EQ(world.logs().Count("Rate-me: "), 1u);
        service.AnswerDialog(Answer::Never);
        // The next start stays quiet, which it can do only if the answer has replaced the damaged
        // text.
        EXPECT_FALSE(AsksAtNextStart());
    }
}

TEST(RateMeService, TheDefaultIsLocalAndAnInstalledServiceIsUsed) {
    auto installed = std::make_shared<sdk::rateme::LocalRateMeService>();
    sdk::rateme::RateMeService::SetInstance(installed);
    sdk::rateme::RateMeService::Instance().TriggerCounter(9);
    EXPECT_EQ(installed->Calls(), (std::vector<std::string>{"Trigger 9"}));
    // Passing null brings back the local default and also undoes the installation, which is
    // process-wide and would otherwise carry over into later tests.
    sdk::rateme::RateMeService::SetInstance(nullptr);
    EXPECT_NE(dynamic_cast<sdk::rateme::LocalRateMeService*>(&sdk::rateme::RateMeService::Instance()), nullptr);
}

}  // namespace
