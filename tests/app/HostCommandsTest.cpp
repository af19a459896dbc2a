// The console's command list: `help` says exactly what the console plays, a misused command prints
// the usage `help` shows for it, and a backgrounded game refuses every finger and key command but
// nothing else.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Host.h"
#include "app/HostOptions.h"

namespace {

namespace fs = std::filesystem;
using zelta::host::Host;

class HostCommands : public ::testing::Test {
protected:
    HostCommands() : dataDir(Options().dataDir), host(Options(), out) {}
    ~HostCommands() override {
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
    }
    static zelta::host::HostOptions Options() {
        zelta::host::HostOptions options;
        options.fixedStep = true;
        options.seed = 3;
        options.now = "2026-03-01T12:00:00Z";
        options.dataDir = fs::temp_directory_path() /
                          ("zelta-host-commands-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                           "-" + std::to_string(::getpid()));
        fs::remove_all(options.dataDir);
        return options;
    }
    std::string Say(const std::string& line) {
        out.str("");
        host.Execute(line);
        return out.str();
    }
    // Each entry of `help` as its left column reads (`pause | resume`, `frames N`).
    std::vector<std::string> Listed() {
        std::vector<std::string> columns;
        std::istringstream lines(Say("help"));
        for (std::string line; std::getline(lines, line);) {
            if (line.size() < 3 || line.compare(0, 2, "  ") != 0 || line[2] == ' ') continue;
            const size_t gap = line.find("  ", 2);
            columns.push_back(line.substr(2, gap - 2));
        }
        return columns;
    }
    // The commands an entry names: its first word, and the first word after each " | ".
    static std::vector<std::string> Names(const std::string& column) {
        std::vector<std::string> names{column.substr(0, column.find(' '))};
        for (size_t bar = column.find(" | "); bar != std::string::npos; bar = column.find(" | ", bar + 3))
            names.push_back(column.substr(bar + 3, column.find(' ', bar + 3) - bar - 3));
        return names;
    }

    fs::path dataDir;
    std::ostringstream out;
    Host host;
};

TEST_F(HostCommands, HelpListsTheCommandsInTheirOrderWithTheirColumns) {
    std::string expected =
        "commands:\n"
        "  frames N          run N frames\n"
        "  wait SECONDS      run frames for that long\n"
        "  screen [all]      show the screen (all: every panel, also empty and covered ones)\n"
        "  load SCENE [additive]   load a scene by name\n"
        "  unload SCENE      unload a loaded scene\n";
#ifdef ZELTA_DEVELOPER_BUILD
    expected +=
        "  play SCENE        start a level scene through the level flow (developer)\n"
        "  crash-after-commits N   let N more commits of the save land, then die at the next one\n"
        "                    as a kill would (developer)\n";
#endif
    expected +=
        "  pause | resume    send the application to the background and back\n"
        "  network on|off    switch the device's network\n"
        "  ad watch|close|fail   answer the ad on screen: watch it to the end, close it, or let it fail\n"
        "  rate now|later|never  answer the rate-me dialog on screen\n"
        "  quit              quit cleanly (quit callbacks, save)\n"
        "  crash             stop at once, as a crash would\n"
        "  tap PATH|TEXT     tap a UI element at its centre, by path or by its text\n"
        "  press X Y | release   put the finger down at a pixel (origin bottom-left), lift it\n"
        "  drag X1 Y1 X2 Y2 SECONDS   drag the finger in a straight line\n"
        "  hold SECONDS      keep the finger down where it is, then lift it\n"
        "  type PATH TEXT    type into an input field\n"
        "  select PATH N     pick option N of a drop-down\n"
        "  key K             press a key (escape is the back button)\n";
    EXPECT_EQ(Say("help"), expected);
}

TEST_F(HostCommands, EveryListedCommandIsPlayedAndAMisuseShowsTheUsageHelpGives) {
    const std::vector<std::string> listed = Listed();
    ASSERT_FALSE(listed.empty());
    for (const std::string& column : listed) {
        for (const std::string& name : Names(column)) {
            // Played last: the one stops the game, the other would end a real run.
            if (name == "quit" || name == "crash") continue;
            // Words no command takes: either a usage line, or a command that takes no words at all.
            const std::string said = Say(name + " 1 2 3 4 5 6 7");
            EXPECT_EQ(said.find("unknown command"), std::string::npos) << name << ": " << said;
            if (said.rfind("usage: ", 0) == 0) {
                const std::string usage = said.substr(7, said.find('\n') - 7);
                // The usage is the entry's left column, or its part for this command.
                EXPECT_NE(column.find(usage), std::string::npos) << name << ": usage '" << usage << "', listed as '" << column << "'";
                EXPECT_EQ(usage.rfind(name, 0), 0u) << usage;
            }
        }
    }
    Say("resume");  // the pause above sent the game to the background
    EXPECT_EQ(host.Execute("crash"), Host::Outcome::Crash);
    EXPECT_EQ(host.Execute("quit"), Host::Outcome::Quit);
}

TEST_F(HostCommands, AnUnlistedWordIsUnknownAndChangesNothing) {
    EXPECT_EQ(Say("helpme"), "unknown command 'helpme' (help lists the commands)\n");
    EXPECT_EQ(Say("Frames 1"), "unknown command 'Frames' (help lists the commands)\n");
    EXPECT_FALSE(host.paused());
}

TEST_F(HostCommands, InTheBackgroundOnlyTheFingerAndKeyCommandsAreRefused) {
    Say("pause");
    ASSERT_TRUE(host.paused());
    for (const std::string_view command : {"tap X", "press 1 1", "release", "drag 1 1 2 2 1", "hold 1", "type X y", "select X 0", "key a"}) {
        const std::string name(command.substr(0, command.find(' ')));
        EXPECT_EQ(Say(std::string(command)), name + ": the game is in the background (resume first)\n") << command;
    }
    // The rest still answer: the network switch, the frame counter's word, the screen.
    EXPECT_EQ(Say("network off"), "");
    EXPECT_EQ(Say("frames 1"), "the game is in the background: no frame runs until resume\n");
    EXPECT_NE(Say("screen").find("the game is in the background (resume brings it back)"), std::string::npos);
    Say("resume");
    EXPECT_FALSE(host.paused());
}

}  // namespace
