/*
 * Plays one action of the game again and again in the real host, killed one commit later each
 * time, and compares the stored keys after a restart with the states allowed. Reference runs come
 * first and yield those states: not begun, done and, where the action asks for it, settled at the
 * next start. Each run works on its own copy of the same base save, with the same seed and clock,
 * so the commits fall at the same points. The other functions prepare keys, configurations and
 * names for the tests.
 */
#include "support/KillAtEveryCommit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

namespace zelta::testsupport {

namespace {

namespace fs = std::filesystem;

using Keys = std::map<std::string, std::string>;

// A runaway count stops here: no action of the game takes this many commits.
constexpr int kMostCommits = 60;

ProcessResult Run(const KilledAction& action, const fs::path& dir, const fs::path& data, const std::string& script) {
    const fs::path file = dir / "script.txt";
    // The stream is a temporary, closed at the end of this statement, so the script is completely
    // written before the host reads it.
    std::ofstream(file) << script;
    return PlayScript(data, file, action.seed, kScenarioNow, action.config ? action.config(dir) : fs::path());
}

Keys Read(const fs::path& data, const std::vector<std::string>& keys) {
    Keys out;
    for (const std::string& key : keys) out[key] = StoredText(data, key);
    return out;
}

std::string Show(const Keys& keys) {
    std::string text;
    for (const auto& [key, value] : keys) text += "  " + key + " = " + value + "\n";
    return text;
}

// Clears the target first: "killed" is reused in every round and must not keep anything from the
// previous one.
fs::path Copy(const fs::path& base, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(base, to, fs::copy_options::recursive);
    return to;
}

std::string Tail(const std::string& text) { return text.substr(text.size() > 4000 ? text.size() - 4000 : 0); }

}  // namespace

void KillAtEveryCommit(const KilledAction& action) {
    const fs::path dir = FreshDir(std::string("zelta-e2e-kill-") + action.name);
    const fs::path base = action.save(dir / "base");

    // The two states a kill may leave, each restarted once as the killed runs will be: the action
    // not begun, and the action done.
    const fs::path untouched = Copy(base, dir / "untouched");
    ASSERT_EQ(Run(action, dir, untouched, action.before + "quit\n").exitCode, 0);
    ASSERT_EQ(Run(action, dir, untouched, action.restart).exitCode, 0);
    const Keys none = Read(untouched, action.keys);
    const fs::path whole = Copy(base, dir / "whole");
    const ProcessResult unbroken = Run(action, dir, whole, action.before + action.action);
    ASSERT_EQ(unbroken.exitCode, 0) << unbroken.out << unbroken.err;
    ASSERT_EQ(Run(action, dir, whole, action.restart).exitCode, 0);
    const Keys done = Read(whole, action.keys);
    // An action of the start itself (nothing before it) is also the restart's: both states are one.
    if (!action.before.empty()) {
        // If both states were equal, the comparison in the loop could not tell a lost action from
        // a finished one.
        ASSERT_NE(done, none) << "the action moved none of its keys:\n" << Show(done) << Tail(unbroken.out);
    }
    // Without a third state this stays equal to done, and the extra comparison below changes
    // nothing.
    Keys settled = done;
    if (!action.settledAfter.empty()) {
        const fs::path cut = Copy(base, dir / "settled");
        // The script's crash command ends the host with exit code 3; any other code means the run
        // did not get that far.
        ASSERT_EQ(Run(action, dir, cut, action.before + action.settledAfter + "crash\n").exitCode, 3);
        ASSERT_EQ(Run(action, dir, cut, action.restart).exitCode, 0);
        settled = Read(cut, action.keys);
    }

    int n = 0;
    for (; n < kMostCommits; ++n) {
        SCOPED_TRACE("killed at commit " + std::to_string(n + 1) + " from the action's start");
        const fs::path data = Copy(base, dir / "killed");
        // The counter is set between the two script parts, so commits made by `before` do not
        // count. With n = 0 the host dies as the action's first commit begins.
        const ProcessResult killed =
            Run(action, dir, data, action.before + "crash-after-commits " + std::to_string(n) + "\n" + action.action);
        if (killed.exitCode == 0) break;  // no further commit came: every point has been seen
        // 128 + 9 is the usual way to report a process ended by signal 9, SIGKILL.
        ASSERT_EQ(killed.exitCode, 128 + 9) << Tail(killed.out) << killed.err;
        ASSERT_EQ(Run(action, dir, data, action.restart).exitCode, 0);
        const Keys got = Read(data, action.keys);
        EXPECT_TRUE(got == none || got == done || got == settled)
            << "half an action is saved:\n"
            << Show(got) << "not begun:\n"
            << Show(none) << "done:\n"
            << Show(done) << (settled == done ? "" : "settled at the next start:\n" + Show(settled)) << Tail(killed.out);
    }
    // n is 0 if the very first run ended cleanly, and kMostCommits if no run did.
    EXPECT_GT(n, 0) << "the action committed nothing";
    EXPECT_LT(n, kMostCommits);
    // After a failure the saves and the script stay on disk for inspection.
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

std::vector<std::string> PurseAnd(std::vector<std::string> more) {
    static const std::vector<std::string> purse = {"GoldCount", "DiamondCount", "CurrentBadgeAmount", "XP",
                                                   "OwnedSkipItCount"};
    more.insert(more.begin(), purse.begin(), purse.end());
    return more;
}

fs::path WriteConfig(const fs::path& dir, const std::function<void(nlohmann::json&)>& change) {
    std::ifstream in(SourceDir() / "content" / "remote-config.json");
    nlohmann::json config = nlohmann::json::parse(in);
    change(config);
    const fs::path file = dir / "remote-config.json";
    std::ofstream(file) << config.dump(2);
    return file;
}

void PrintTo(const KilledAction& action, std::ostream* out) { *out << action.name; }

std::string TestName(const KilledAction& action) {
    std::string name = action.name;
    // GoogleTest accepts only letters, digits and underscores in the name of a parameterised test.
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

}  // namespace zelta::testsupport
