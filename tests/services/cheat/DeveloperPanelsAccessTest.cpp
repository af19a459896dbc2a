// How the developer panels open: the tap gesture, the password (by hash only), the lock-out after
// wrong submits and the remote kill switch.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/ContentPath.h"
#include "services/cheat/CheatActions.h"
#include "engine/testing/ProcessState.h"
#include "services/cheat/DeveloperPanelsFixture.h"
#include "support/ProcessReset.h"

namespace cheat_test {
namespace {

const std::string kManagerButton = "DeveloperCanvas/CheatManagerButton";
const std::string kPanelButton = "DeveloperCanvas/CheatPanelButton";
const std::string kManagerPassword = std::string(kManager) + "/PasswordPanel";

TEST_F(DeveloperPanelsTest, CheatManagerNeedsEightTapsLessThanAlmostASecondApart) {
    TapTimes(kManagerButton, 7);
    world.StepSeconds(1.0);
    Tap(kManagerButton);
    // Seven taps, a one-second pause and one more tap make eight in total, but the last counts as
    // the first of a new run. Seven further taps then complete the eight.
    EXPECT_FALSE(Shown(kManagerPassword)) << "the pause starts the count over";
    TapTimes(kManagerButton, 7);
    EXPECT_TRUE(Shown(kManagerPassword));
    EXPECT_FALSE(Shown(std::string(kManager) + "/Panel"));
}

// Pauses do not matter for this button: taps two seconds apart still add up, and the eighth opens
// the password panel.
TEST_F(DeveloperPanelsTest, CheatPanelCountsEveryTapOfTheRun) {
    for (int i = 0; i < 7; ++i) {
        Tap(kPanelButton);
        world.StepSeconds(2.0);
    }
    EXPECT_FALSE(Shown(std::string(kPanel) + "/PasswordPanel"));
    Tap(kPanelButton);
    EXPECT_TRUE(Shown(std::string(kPanel) + "/PasswordPanel"));
}

TEST_F(DeveloperPanelsTest, OnlyTheExactPasswordOpensAndTheFieldNeverKeepsTheText) {
    TapTimes(kManagerButton, 8);
    const std::string input = kManagerPassword + "/PasswordInput";
    // A near miss, an empty text and blanks are all refused. Three wrong submits stay below the
    // five that start a lock-out, so the right password still works afterwards.
    for (const char* wrong : {"test-owl-1", "", "   "}) {
        SCOPED_TRACE(std::string("'") + wrong + "'");
        Find(input)->GetComponent<engine::InputField>()->SetText(wrong);
        Tap(kManagerPassword + "/SubmitButton");
        EXPECT_FALSE(Shown(std::string(kManager) + "/Panel"));
        EXPECT_EQ(Find(input)->GetComponent<engine::InputField>()->text(), "");
        EXPECT_TRUE(Toasted("Password Wrong"));
    }
    Type(input, kPassword);
    EXPECT_EQ(Find(input)->GetComponent<engine::InputField>()->displayText(), "••••••••••");
    Tap(kManagerPassword + "/SubmitButton");
    EXPECT_TRUE(Shown(std::string(kManager) + "/Panel"));
    EXPECT_FALSE(Shown(kManagerPassword));
    EXPECT_EQ(Find(input)->GetComponent<engine::InputField>()->text(), "");
    EXPECT_FALSE(world.logs().Contains(kPassword));
    // The data model holds a hash, so the plain text must appear neither there nor in the logs.
    EXPECT_TRUE(ZeltaSDK::CheatPasswordHash::IsHash(DataModel::CheatPassword().Value()));

    // Activated: after closing, the second tap shows the panel again.
    Tap(std::string(kManager) + "/Panel/close/Button");
    EXPECT_FALSE(Shown(std::string(kManager) + "/Panel"));
    world.StepSeconds(1.0);
    Tap(kManagerButton);
    EXPECT_FALSE(Shown(std::string(kManager) + "/Panel"));
    Tap(kManagerButton);
    EXPECT_TRUE(Shown(std::string(kManager) + "/Panel"));
}

TEST_F(DeveloperPanelsTest, TheToastHidesAfterItsTimeAndANewerMessageGetsItsOwn) {
    using Zelta::Game::Component::Cheat::CheatActions;
    TapTimes(kManagerButton, 8);
    const std::string input = kManagerPassword + "/PasswordInput";
    Type(input, "wrong");
    Tap(kManagerPassword + "/SubmitButton");
    ASSERT_TRUE(Toasted("Password Wrong"));
    // The second message comes 0.5 s before the first would end. One second later the first timer
    // has run out by 0.5 s, yet the toast must still be up.
    world.StepSeconds(CheatActions::kToastSeconds - 0.5);
    // A second wrong submit just before the first toast's end: it stays up for the second one's time.
    Type(input, "wrong again");
    Tap(kManagerPassword + "/SubmitButton");
    world.StepSeconds(1.0);
    EXPECT_TRUE(Toasted("Password Wrong")) << "the first toast's timer must not hide the second";
    // Counted from the second message this is its full time plus one second, so it must be gone.
    world.StepSeconds(CheatActions::kToastSeconds);
    EXPECT_FALSE(Shown("DeveloperCanvas/DeveloperToast"));
}

TEST_F(DeveloperPanelsTest, FiveWrongSubmitsLockBothPanelsOutForThirtySeconds) {
    TapTimes(kManagerButton, 8);
    const std::string input = kManagerPassword + "/PasswordInput";
    const std::string submit = kManagerPassword + "/SubmitButton";
    for (int i = 0; i < 5; ++i) {
        Type(input, "wrong");
        Tap(submit);
    }
    // The fifth wrong submit itself starts the lock-out and shows this message instead of
    // "Password Wrong".
    EXPECT_TRUE(Toasted("Too many attempts"));
    // Refused while locked, even the right password and on the other panel.
    Type(input, kPassword);
    Tap(submit);
    EXPECT_FALSE(Shown(std::string(kManager) + "/Panel"));
    // Both panels ask the same gate, so failures on one also block the other.
    Open(kPanel);
    EXPECT_FALSE(Shown(std::string(kPanel) + "/Panel"));
    EXPECT_TRUE(Toasted("Too many attempts"));
    Find(std::string(kPanel) + "/PasswordPanel")->SetActive(false);  // it covers the other one

    // The right passwords refused above do not lengthen the lock-out: 30 seconds after it began,
    // the panel opens.
    world.StepSeconds(30.0);
    Type(input, kPassword);
    Tap(submit);
    EXPECT_TRUE(Shown(std::string(kManager) + "/Panel"));
}

// The lock-out's timing on real time, without a scene: each wrong submit after the fifth doubles it,
// and the right password starts the count over.
class CheatPasswordGateTest : public services_test::ServicesTest {
protected:
    CheatPasswordGateTest() {
        // There is no scene here to set up a password, so the fixture stores the hash that Submit
        // compares against.
        DataModel::CheatPassword().SetValue(ZeltaSDK::CheatPasswordHash::Hash(kPassword));
    }
    // The gate is reached through static calls and its count outlives this object, so process
    // state is reset to keep one test's failures out of the next.
    ~CheatPasswordGateTest() override { engine::testing::ResetProcessState(); }
    using Result = CheatPasswordGate::Result;
};

TEST_F(CheatPasswordGateTest, TheLockOutDoublesWithEachFurtherWrongSubmit) {
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(CheatPasswordGate::Submit("nope"), Result::Wrong) << i;
    EXPECT_EQ(CheatPasswordGate::Submit("nope"), Result::Refused);
    // Each round tries the right password half a second before the lock-out ends and is refused,
    // then moves half a second past the end. There a further wrong submit starts the next, doubled
    // one: 30, 60, then 120 seconds. The last round submits nothing wrong, which leaves the gate
    // free to open after the loop.
    const double waits[] = {30.0, 60.0, 120.0};
    for (double wait : waits) {
        SCOPED_TRACE(wait);
        world.StepSeconds(wait - 0.5);
        EXPECT_EQ(CheatPasswordGate::Submit(kPassword), Result::Refused);
        world.StepSeconds(1.0);
        if (wait < 120.0) {
            EXPECT_EQ(CheatPasswordGate::Submit("nope"), Result::Refused) << "a further wrong one";
        }
    }
    EXPECT_EQ(CheatPasswordGate::Submit(kPassword), Result::Opened);
    // Four plain Wrong answers show that opening cleared the count; had it stayed, the first of
    // them would be Refused.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(CheatPasswordGate::Submit("nope"), Result::Wrong) << "counted afresh " << i;
}

// A restart (the run's state read again from the save) gives no fresh tries and no end to a
// lock-out; a device clock set back gives no longer one.
TEST_F(CheatPasswordGateTest, ARestartKeepsTheCountAndTheLockOut) {
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(CheatPasswordGate::Submit("nope"), Result::Wrong) << i;
    // Drops the state in memory so that the next submit reads the save. Three failures before and
    // two after make five, so the last one locks; with a lost count it would have been only the
    // second.
    zelta::testsupport::ForgetDeveloperGate();
    EXPECT_EQ(CheatPasswordGate::Submit("nope"), Result::Wrong);
    EXPECT_EQ(CheatPasswordGate::Submit("nope"), Result::Refused);
    world.StepSeconds(10.0);
    zelta::testsupport::ForgetDeveloperGate();
    EXPECT_EQ(CheatPasswordGate::Submit(kPassword), Result::Refused);
    // 10 seconds before the restart and 19 after it make 29, one short of the 30 of the lock-out.
    world.StepSeconds(19.0);
    EXPECT_EQ(CheatPasswordGate::Submit(kPassword), Result::Refused);

    // The clock a day back: still at most the lock-out's own length.
    world.clock().SetUtcNow(world.clock().UtcNow() - engine::TimeSpan::FromDays(1));
    // Read again with the earlier clock, the saved end lies about a day ahead. The wait is capped
    // at 30 seconds, so the gate refuses now and opens 30.5 seconds later.
    zelta::testsupport::ForgetDeveloperGate();
    EXPECT_EQ(CheatPasswordGate::Submit(kPassword), Result::Refused);
    world.StepSeconds(30.5);
    EXPECT_EQ(CheatPasswordGate::Submit(kPassword), Result::Opened);
    // The cleared count has to be in the save as well, or this restart would bring the old
    // failures back.
    zelta::testsupport::ForgetDeveloperGate();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(CheatPasswordGate::Submit("nope"), Result::Wrong) << "counted afresh " << i;
}

// A settings file that is missing, damaged or holds nonsense: one error line saying which and why,
// and the built-in lock-out of 5 attempts and 30 s.
TEST_F(CheatPasswordGateTest, AnUnusableSettingsFileIsReportedOnceAndTheBuiltInLockOutHolds) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        const char* why;
    };
    // The damaged text breaks off after a comma and "five" is valid JSON of the wrong type; both
    // are reported as unreadable. Zero attempts and a negative lock-out can be read but fail the
    // same range check, so they share one message.
    const Case cases[] = {
        {"missing", nullptr, "it is missing"},
        {"damaged", R"({"PasswordAttempts": 5,)", "it cannot be read: "},
        {"of the wrong kind", R"({"PasswordAttempts": "five"})", "it cannot be read: "},
        {"no attempts", R"({"PasswordAttempts": 0, "LockoutSeconds": 30})", "at least 1 attempt"},
        {"no lock-out", R"({"PasswordAttempts": 3, "LockoutSeconds": -1})", "at least 1 attempt"},
    };
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("zelta-developer-settings-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Settings");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the gate reads it.
        if (c.text) std::ofstream(root / "Settings" / "DeveloperPanels.json") << c.text;
        engine::SetContentRoot(root);
        // Settings are kept once read, so the gate has to forget them after the content root
        // changes or it would answer from the previous case.
        zelta::testsupport::ForgetDeveloperGate();
        world.logs().Clear();
        const auto& settings = CheatPasswordGate::CurrentSettings();
        EXPECT_EQ(settings.passwordAttempts, 5);
        EXPECT_EQ(settings.lockoutSeconds, 30.0);
        const auto errors = world.logs().Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find("Settings/DeveloperPanels.json is not usable ("), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
        // A second request must answer from the kept settings and log nothing, so the error count
        // stays at 1.
        CheatPasswordGate::CurrentSettings();
        EXPECT_EQ(world.logs().Texts(engine::LogLevel::Error).size(), 1u) << "read once a run";
    }
    engine::SetContentRoot({});
    std::filesystem::remove_all(root);
    // Done last, with the content root already put back, so that later tests do not keep the
    // fallback settings of the final case.
    zelta::testsupport::ForgetDeveloperGate();
}

TEST_F(DeveloperPanelsTest, TheRemoteKillSwitchMakesBothPanelsInert) {
    // True switches the panels off, not on. The taps below would otherwise be enough to open both
    // password panels.
    DataModel::CheatPanel().SetValue(true);
    TapTimes(kManagerButton, 8);
    TapTimes(kPanelButton, 8);
    EXPECT_FALSE(Shown(kManagerPassword));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/PasswordPanel"));
    // Even a password panel left open opens nothing.
    Find(kManagerPassword)->SetActive(true);
    // The right password is used on purpose: the switch is checked at submit as well as at the tap
    // gesture.
    Type(kManagerPassword + "/PasswordInput", kPassword);
    Tap(kManagerPassword + "/SubmitButton");
    EXPECT_FALSE(Shown(std::string(kManager) + "/Panel"));
}

}  // namespace
}  // namespace cheat_test
