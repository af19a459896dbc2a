// The console's screen points of world objects, followed as a player would: in a car-cops level the
// bags are pressed only where the console line prints them, and every press takes its own bag, so
// the decision buttons come.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

struct Printed {
    std::string name, x, y;
};

std::vector<Printed> BagPoints(const std::string& screen) {
    std::vector<Printed> out;
    static const std::regex bag(R"(\[(Bag_\d+) at (\d+) (\d+)\])");
    for (std::sregex_iterator it(screen.begin(), screen.end(), bag), end; it != end; ++it)
        out.push_back({(*it)[1].str(), (*it)[2].str(), (*it)[3].str()});
    return out;
}

TEST(PrintedPointsE2E, TheCarCopsBagsPressedAtTheirPrintedPointsBringTheDecision) {
    const fs::path dir = FreshDir("zelta-e2e-bag-points");
    // Level 23 is a car-cops level; counter 1 plays the wrong-plate driver.
    const fs::path data = ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 23}, {"CarCopsLevelData", 1}});
    const fs::path fresh = dir / "fresh";
    fs::copy(data, fresh);
    const std::string prefix = ReadFile(ScenarioScript("carcops-open-trunk.txt"));
    const auto look = PlayScript(data, ScenarioScript("carcops-open-trunk.txt"), 1, kScenarioNow);
    ASSERT_EQ(look.exitCode, 0) << look.out << look.err;
    const std::vector<Printed> bags = BagPoints(LastScreen(look.out));
    ASSERT_EQ(bags.size(), 3u) << LastScreen(look.out);

    // The same run again (same seed, same save), now pressing the printed points, one bag at a time.
    std::string script = prefix.substr(0, prefix.rfind("quit"));
    for (const Printed& bag : bags) script += "press " + bag.x + " " + bag.y + "\nrelease\nwait 0.5\nscreen\n";
    script += "wait 1\nscreen\nquit\n";
    const fs::path file = dir / "press-bags.txt";
    std::ofstream(file) << script;
    const auto run = PlayScript(fresh, file, 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const int first = ScreenCount(run.out) - static_cast<int>(bags.size());
    for (size_t i = 0; i < bags.size(); ++i) {
        SCOPED_TRACE(bags[i].name);
        const std::string after = Screen(run.out, first + static_cast<int>(i));
        // The pressed bag is gone from the list, the later ones are still there.
        EXPECT_FALSE(Has(after, "[" + bags[i].name + " ")) << after;
        for (size_t j = i + 1; j < bags.size(); ++j) EXPECT_TRUE(Has(after, "[" + bags[j].name + " ")) << after;
    }
    const std::string decided = LastScreen(run.out);
    EXPECT_TRUE(Has(decided, "checks 3")) << decided;
    EXPECT_TRUE(Has(decided, "buttons: card arrest let-go")) << decided;
    fs::remove_all(dir);
}

}  // namespace
