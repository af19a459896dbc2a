#pragma once
// A console player for host scenarios: it plays from what the console prints. Each step replays the
// run so far from the same save and seed, then looks at the screen every quarter second until the
// screen shows what the player waits for, and the player's next command follows that look.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/Console.h"
#include "support/Process.h"
#include "support/Scenario.h"

namespace zelta::testsupport {

// What the console answered to the taps of a run.
inline std::string Taps(const std::string& out) {
    std::string taps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("tap", 0) == 0 || line.rfind("> tap", 0) == 0 || line.rfind("toast", 0) == 0) taps += line + "\n";
    return taps;
}

class ConsolePlayer {
public:
    ConsolePlayer(const std::filesystem::path& dir, const std::filesystem::path& save, int seed, std::string start)
        : dir_(dir), save_(save), seed_(seed), script_(std::move(start)) {}

    // The screen at the first look that holds `wanted` (any of them); empty when it never came.
    std::string WaitFor(const std::string& wanted, int looks = 60) { return WaitForAny({wanted}, looks); }
    std::string WaitForAny(const std::vector<std::string>& wanted, int looks = 60) {
        std::string probe = script_;
        for (int i = 0; i < looks; ++i) probe += "wait 0.25\nscreen\n";
        const auto run = Run(probe + "quit\n");
        // The screens of the run so far: one per `screen` command.
        int before = 0;
        std::istringstream lines(script_);
        for (std::string line; std::getline(lines, line);) before += line == "screen";
        for (int i = 1; i <= looks; ++i) {
            const std::string screen = Screen(run.out, before + i);
            bool seen = false;
            for (const std::string& w : wanted) seen = seen || Has(screen, w);
            if (!seen) continue;
            for (int j = 0; j < i; ++j) script_ += "wait 0.25\n";
            return screen;
        }
        ADD_FAILURE() << "never came: " << wanted.front() << "\n" << LastScreen(run.out) << Taps(run.out);
        return {};
    }
    void Do(const std::string& command) { script_ += command + "\n"; }
    ProcessResult Finish() { return Run(script_ + "quit\n"); }

private:
    ProcessResult Run(const std::string& script) {
        const std::filesystem::path data = dir_ / "run";
        std::filesystem::remove_all(data);
        std::filesystem::copy(save_, data);
        const std::filesystem::path file = dir_ / "script.txt";
        std::ofstream(file) << script;
        return PlayScript(data, file, seed_, kScenarioNow);
    }
    std::filesystem::path dir_, save_;
    int seed_;
    std::string script_;
};

}  // namespace zelta::testsupport
