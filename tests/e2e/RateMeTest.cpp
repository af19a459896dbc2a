// The rate-me dialog's answers through the real host, over several starts on one save: "later"
// keeps it away for a day (also when the main page shows again in the run), then it asks again;
// "never" keeps it away for good. The answer lies in the data folder beside the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"
#include "support/TextFile.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

constexpr const char* kDialogShown = "rate-me: dialog on screen";

// The number of dialogs the run put up.
size_t Dialogs(const std::string& out) {
    size_t dialogs = 0;
    for (size_t at = out.find(kDialogShown); at != std::string::npos; at = out.find(kDialogShown, at + 1)) ++dialogs;
    return dialogs;
}

ProcessResult StartAt(const fs::path& data, const std::string& now, const std::string& input) {
    return RunHost({"--fixed-step", "--seed", "11", "--now", now, "--remote-config-fail", "--data-dir", data.string()}, input);
}

std::string StoredAnswer(const fs::path& data) {
    const auto stored = nlohmann::json::parse(ReadFile(data / "rateme.json"), nullptr, false);
    return stored.is_object() ? stored.value("answer", "") : "";
}

TEST(RateMeE2E, LaterWaitsADayAcrossStartsAndNeverIsForGood) {
    const fs::path dir = FreshDir("zelta-e2e-rate-me");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 3}});
    // The main page shown again by the tab bar asks for the dialog again.
    const std::string homeAgain =
        "tap Canvas/HomeLayout/BottomBar/TabButton1\nwait 1\ntap Canvas/HomeLayout/BottomBar/TabButton2\nwait 2\n";

    const auto first = StartAt(data, "2026-03-10T09:00:00Z", "wait 8\nrate later\n" + homeAgain + "screen\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    EXPECT_EQ(Dialogs(first.out), 1u) << first.out;
    EXPECT_TRUE(Has(first.out, "rate-me: the player will rate later")) << first.out;
    EXPECT_FALSE(Has(Screen(first.out, 1), "rate-me on screen")) << Screen(first.out, 1);
    EXPECT_EQ(StoredAnswer(data), "later");

    struct Start {
        const char* now;
        size_t dialogs;
        const char* answer;
        const char* stored;
    };
    for (const Start& start : {Start{"2026-03-11T08:59:00Z", 0, nullptr, "later"},  // under a day: still waiting
                               Start{"2026-03-11T09:01:00Z", 1, "never", "never"},  // a day on: asked, and never
                               Start{"2026-04-20T09:00:00Z", 0, nullptr, "never"}}) {
        SCOPED_TRACE(start.now);
        const std::string answer = start.answer ? std::string("rate ") + start.answer + "\n" : "";
        const auto run = StartAt(data, start.now, "wait 8\n" + answer + homeAgain + "quit\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(Dialogs(run.out), start.dialogs) << run.out;
        EXPECT_EQ(StoredAnswer(data), start.stored);
    }
    fs::remove_all(dir);
}

}  // namespace
