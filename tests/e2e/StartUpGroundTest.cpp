// The host started on bad ground: places it cannot start in end at once with one clear line and
// exit code 2; a save that cannot be written for now is played in memory and never lost; dates at
// the ends of the calendar clamp.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"
#include "support/SmallFileSystem.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// Starts the host under conditions that are broken or extreme and checks how it ends or carries
// on. Each test prepares a folder, runs the host on it once or more, and then compares the exit
// code, the console text and the files left behind. Where a test starts the host twice on one
// folder, the second run also shows that the first left a usable save. Lines counts newline
// characters, so a last line without one is not counted.
int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

// Each case gets a folder of its own. Its setUp builds the bad ground there and returns the
// options that lead the host to it; said is the part of the error text that names the trouble.
TEST(StartUpGround, APlaceTheGameCannotStartInEndsWithOneLineAndExitCodeTwo) {
    const fs::path dir = FreshDir("zelta-e2e-ground");
    struct Case {
        const char* name;
        std::function<std::vector<std::string>(const fs::path&)> setUp;  // gives the options
        const char* said;
    };
    const Case cases[] = {
        {"the data folder is a file",
         [](const fs::path& d) {
             std::ofstream(d / "file") << "x";
             return std::vector<std::string>{"--data-dir", (d / "file").string()};
         },
         "is a file, not a folder"},
        {"the data folder cannot be made",
         [](const fs::path& d) {
             // The parent of the wanted folder is an ordinary file, so creating the folder must
             // fail whatever the user's rights.
             std::ofstream(d / "file") << "x";
             return std::vector<std::string>{"--data-dir", (d / "file" / "data").string()};
         },
         "cannot make the data folder"},
        {"the save is a folder",
         [](const fs::path& d) {
             fs::create_directories(d / "data" / "prefs.sqlite");
             return std::vector<std::string>{"--data-dir", (d / "data").string()};
         },
         "prefs.sqlite is a folder, not the save file"},
        {"the log file cannot be opened",
         [](const fs::path& d) {
             fs::create_directories(d / "logs-folder");
             return std::vector<std::string>{"--data-dir", (d / "data").string(), "--log", (d / "logs-folder").string()};
         },
         "cannot open the log file"},
        {"a date that is no date",
         [](const fs::path& d) {
             // Month 13 is what makes this invalid; year 1 by itself is accepted, as the calendar
             // test below shows.
             return std::vector<std::string>{"--data-dir", (d / "data").string(), "--now", "0001-13-01T00:00:00Z"};
         },
         "is not an ISO 8601 date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path here = dir / c.name;
        fs::create_directories(here);
        const auto run = RunHost(c.setUp(here), "quit\n");
        EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        // One line, apart from a usage line after bad options.
        EXPECT_EQ(run.err.rfind("zelta: ", 0), 0u) << run.err;
        // One newline is the limit, or two when the text holds a usage line.
        EXPECT_LE(Lines(run.err), run.err.find("usage:") == std::string::npos ? 1 : 2) << run.err;
    }

    // Without its content the game cannot start either.
    setenv("ZELTA_CONTENT_DIR", (dir / "no-content").c_str(), 1);
    const auto run = RunHost({"--data-dir", (dir / "content-data").string()}, "quit\n");
    // The host inherits this process's environment, so the variable is removed at once; left set,
    // it would break the later tests too.
    unsetenv("ZELTA_CONTENT_DIR");
    EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
    EXPECT_EQ(run.err, "zelta: the content folder " + (dir / "no-content").string() + " is missing\n");
}

TEST(StartUpGround, ALogFileInsideADataFolderThatIsNotThereYetIsWrittenFromTheFirstLine) {
    // Neither the data folder nor its parent is prepared here, so the host has to make the folder
    // before it can open a log inside it.
    const fs::path data = UnusedPath("zelta-e2e-ground-log") / "data";
    const auto run = RunConsole(data, "wait 8\nquit\n", {"--log", (data / "zelta.log").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("Cannot write the log file"), std::string::npos) << run.out;
    // Every log line the console printed is in the file, from the first on.
    std::vector<std::string> printed, logged;
    // The two outputs write a level differently: "warning: text" on the console is "[warning]
    // text" in the file. Console lines are rewritten to the file's form, and lines that start with
    // no level are passed over, so the lists can be compared in order.
    std::istringstream out(run.out), file(ReadFile(data / "zelta.log"));
    for (std::string line; std::getline(out, line);)
        for (const char* level : {"log", "warning", "error"})
            if (line.rfind(std::string(level) + ": ", 0) == 0)
                printed.push_back("[" + std::string(level) + "] " + line.substr(std::string(level).size() + 2));
    for (std::string line; std::getline(file, line);) logged.push_back(line);
    // Without this, two empty lists would count as equal.
    EXPECT_FALSE(printed.empty());
    EXPECT_EQ(logged, printed);
}

TEST(StartUpGround, ClocksAtTheEndsOfTheCalendarStartTheGame) {
    for (const char* now : {"0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z"}) {
        SCOPED_TRACE(now);
        // The first character, 0 or 9, keeps the two dates in separate folders; the check after
        // the loop reads the one ending in 0.
        const fs::path data = FreshDir(std::string("zelta-e2e-ground-date-") + now[0]) / "data";
        for (int start = 1; start <= 2; ++start) {
            const auto run = RunHost({"--fixed-step", "--now", now, "--data-dir", data.string()}, "wait 8\nscreen\nquit\n");
            ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
            EXPECT_NE(LastScreen(run.out).find("panel CharacterSelection"), std::string::npos) << run.out;
            EXPECT_EQ(StoredInt(data, "TotalSessionCount"), start);
        }
    }
    // The daily reward's "a day before now" default is the first day itself.
    const fs::path data = TempPath("zelta-e2e-ground-date-0") / "data";
    EXPECT_EQ(StoredText(data, "DailyRewardTimer"), "1/1/0001 12:00:00 AM");
}

// A remote configuration nested 90,000 deep (a 180 KB file) and a 1 MB text: the game starts, and
// each such value is left out with a warning naming its key.
TEST(StartUpGround, RemoteValuesTooDeepOrTooLongAreLeftOutAndTheGameStarts) {
    const fs::path dir = FreshDir("zelta-e2e-ground-remote");
    // Starting from the shipped configuration keeps the other values ordinary. The two keys are
    // erased first so that the ones added below are not duplicates.
    auto shipped = nlohmann::json::parse(ReadFile(SourceDir() / "content" / "remote-config.json"));
    shipped.erase("tribune_rewards");
    shipped.erase("link_discord");
    std::string text = shipped.dump();
    // The file is finished as text: with the brace gone, the two values are appended after a
    // comma, and the last piece closes the string and the object again.
    text.pop_back();  // the closing brace
    // 28 characters of prefix and 1,048,576 of filler make the 1,048,604 bytes the warning must
    // report.
    const std::string huge = "https://zelta-games.example/" + std::string(1 << 20, 'x');
    text += R"(,"tribune_rewards":)" + std::string(90000, '[') + std::string(90000, ']') + R"(,"link_discord":")" + huge +
            "\"}";
    std::ofstream(dir / "remote-config.json") << text;

    const fs::path data = dir / "data";
    for (int start = 1; start <= 2; ++start) {
        const auto run = RunConsole(data, "wait 8\nscreen\nquit\n", {"--remote-config", (dir / "remote-config.json").string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(LastScreen(run.out).find("panel CharacterSelection"), std::string::npos) << run.out.substr(0, 4000);
        EXPECT_NE(run.out.find("warning: Remote configuration: the value of \"tribune_rewards\""), std::string::npos)
            << run.out.substr(0, 4000);
        EXPECT_NE(run.out.find("warning: Remote configuration: the value of \"link_discord\" is 1048604 bytes long"),
                  std::string::npos)
            << run.out.substr(0, 4000);
        // A run of 16 is enough to catch the filler even if it was printed cut short.
        EXPECT_EQ(run.out.find("xxxxxxxxxxxxxxxx"), std::string::npos) << "the long text reached the console";
    }
    EXPECT_LT(StoredText(data, "DiscordLink").size(), 1000u);
}

// A save on a small file system of its own that turns read-only or full between two starts.
TEST(StartUpGround, ASaveThatCannotBeWrittenIsPlayedInMemoryAndNeverLost) {
    const fs::path dir = FreshDir("zelta-e2e-ground-disk");
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full disk" : "read-only folder");
        SmallFileSystem disk(dir / (full ? "full" : "read-only"), 4 << 20);
        // Where such a file system cannot be set up, this skips the whole test, not just the
        // current round.
        if (!disk.ok()) GTEST_SKIP() << disk.why();
        const fs::path data = disk.path() / "data";
        ASSERT_EQ(RunConsole(data, "pause\nresume\nquit\n").exitCode, 0);
        // These values make a returning player, who gets the home layout instead of the character
        // selection.
        SetStored(data, "CurrentLevel", 3);
        SetStored(data, "CharacterSelectionEnded", 1);
        SetStored(data, "UpdatedUserPropertySet_2", 1);
        SetStored(data, "TotalSessionCount", 5);
        const std::string backup = ReadFile(data / "prefs.sqlite.bak");
        if (full) disk.Fill();
        else ASSERT_TRUE(disk.ReadOnly(true));

        const auto run = RunConsole(data, "wait 8\nscreen\npause\nresume\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(LastScreen(run.out).find("panel HomeLayout"), std::string::npos) << run.out;
        std::vector<std::string> saveErrors;
        for (size_t at = run.out.find("error: PlayerPrefs"); at != std::string::npos;
             at = run.out.find("error: PlayerPrefs", at + 1))
            saveErrors.push_back(run.out.substr(at, run.out.find('\n', at) - at));
        // The script pauses and resumes before it quits, yet the failure may be reported only
        // once.
        ASSERT_EQ(saveErrors.size(), 1u) << run.out;
        EXPECT_NE(saveErrors[0].find((data / "prefs.sqlite").string()), std::string::npos) << saveErrors[0];
        EXPECT_EQ(ReadFile(data / "prefs.sqlite.bak"), backup);
        // A save that cannot be written must not be taken for a damaged one and set aside.
        EXPECT_FALSE(fs::exists(data / "prefs.sqlite.corrupt-1"));

        if (full) disk.Free();
        else ASSERT_TRUE(disk.ReadOnly(false));
        EXPECT_EQ(StoredInt(data, "CurrentLevel"), 3);
        const auto after = RunConsole(data, "wait 8\nscreen\nquit\n");
        ASSERT_EQ(after.exitCode, 0) << after.out << after.err;
        EXPECT_NE(LastScreen(after.out).find("panel HomeLayout"), std::string::npos) << after.out;
        EXPECT_EQ(after.out.find("error: PlayerPrefs"), std::string::npos) << after.out;
        EXPECT_EQ(StoredInt(data, "CurrentLevel"), 3);
        // 5 was stored and only this last start could be saved, which gives 6. The start played in
        // memory is not counted; otherwise this would be 7.
        EXPECT_EQ(StoredInt(data, "TotalSessionCount"), 6);
    }
}

}  // namespace
