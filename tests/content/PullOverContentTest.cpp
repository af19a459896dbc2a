// The pull-over's shipped content: the day pools, the scene built from them, the animator
// controllers it plays and the texts it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/ContentPath.h"
#include "engine/scene/Scene.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "minigames/traffic/pullover/Driver.h"
#include "minigames/traffic/pullover/PullOverCharacter.h"
#include "minigames/traffic/pullover/PullOverDayPool.h"
#include "minigames/traffic/pullover/PullOverManager.h"
#include "minigames/traffic/pullover/PullOverRules.h"
#include "minigames/traffic/pullover/PullOverScene.h"
#include "minigames/traffic/pullover/RoleDistributor.h"

namespace {

using namespace Levels::PullOver;
using Choice = PullOverRules::Choice;

TEST(PullOverContent, TheDayPoolsHoldEveryInvariantTheLevelExpects) {
    const PullOverDayPool pool = PullOverDayPool::Load();
    // An empty pool ends the test here, because a list with no days could pass the check below
    // without a single driver being looked at.
    ASSERT_FALSE(pool.days.empty());
    EXPECT_EQ(pool.Problems(), std::vector<std::string>{});
}

// The level draws a driver from the day's summed weights in 32 bits: a day weighing more cannot be
// drawn from, so a file holding one is refused as an unreadable one is, with one error line.
TEST(PullOverContent, ADayWeighingPastWhatADrawCountsIsRefusedWithOneErrorLine) {
    const auto root = std::filesystem::temp_directory_path() / "zelta-pullover-weights";
    std::filesystem::create_directories(root / "PullOver");
    // The sink is held here and also handed to Debug, so the test can read back what Load logs. It
    // has to be removed again at the end, since Debug outlives this test.
    auto sink = std::make_shared<engine::MemoryLogSink>();
    engine::Debug::AddSink(sink);
    // Load takes its file from the content root, so from here on it reads what the loop writes
    // instead of the shipped pool. The root is process-wide. Nothing but EXPECT checks follow
    // until it is put back, so a failed check cannot leave later tests on the temporary folder.
    engine::SetContentRoot(root);
    struct Case {
        const char* what;
        int64_t first, second;
        bool kept;
    };
    // The limit is on the sum of the two weights, not on either weight alone. 2147483646 + 1 is
    // 2147483647, the largest signed 32-bit value, and is kept; 2147483647 + 1 is one too many.
    // The last sum, 4294967294, would wrap to -2 in 32 bits, so a check that only compared a
    // wrapped total with the limit would let it through.
    const Case cases[] = {
        {"the 32-bit range exactly", 2147483646, 1, true},
        {"one past it", 2147483647, 1, false},
        {"both at the most", 2147483647, 2147483647, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Load opens it. Each case overwrites the file of the case before. The
        // drivers carry a weight and nothing else, so the kept case also needs Load to accept a
        // driver whose other fields are left out.
        std::ofstream(root / "PullOver" / "DayDrivers.json", std::ios::trunc)
            << R"({"days":[{"name":"d","drivers":[{"weight":)" << c.first << R"(},{"weight":)" << c.second << "}]}]}";
        // Without this, the error line of an earlier refused case would be counted again in the
        // next one.
        sink->Clear();
        const PullOverDayPool pool = PullOverDayPool::Load();
        EXPECT_EQ(pool.days.size(), c.kept ? 1u : 0u);
        EXPECT_EQ(sink->Texts(engine::LogLevel::Error).size(), c.kept ? 0u : 1u);
        if (!c.kept) {
            EXPECT_TRUE(sink->Contains("day 0 weighs"));
        }
    }
    // An empty path drops the override, and it has to go before the folder it points to is
    // deleted.
    engine::SetContentRoot({});
    engine::Debug::RemoveSink(sink);
    std::filesystem::remove_all(root);

    // The check the content tests run says so too, without counting past 32 bits.
    PullOverDayPool heavy;
    // This pool is filled in memory because Load would refuse such a file, and Problems could then
    // never be asked about it.
    heavy.days.resize(1);
    heavy.days[0].drivers.resize(2);
    for (auto& d : heavy.days[0].drivers) d.weight = 2147483647;
    const auto problems = heavy.Problems();
    // The drivers here have only their weight set, so Problems may list other complaints too. The
    // test looks for this one text and ignores the rest.
    EXPECT_NE(std::find_if(problems.begin(), problems.end(),
                           [](const std::string& p) { return p.find("weighs more than a draw counts") != std::string::npos; }),
              problems.end());
}

TEST(PullOverContent, EveryRowOfTheDecisionTableIsReachableBySomeShippedDriver) {
    // A row is a choice with its outcome (and cause when it fails).
    using Key = std::tuple<Choice, PullOverRules::Outcome, FailNewsTitle>;
    // The cause counts only for a Fail. For other outcomes it is replaced by Innocent, so that
    // whatever the verdict holds there cannot split one row into several keys. A Fail whose own
    // cause is Innocent still has a key of its own, because the outcome is part of the key.
    auto key = [](Choice c, const PullOverRules::Verdict& v) {
        return Key{c, v.outcome, v.outcome == PullOverRules::Outcome::Fail ? v.cause : FailNewsTitle::Innocent};
    };
    std::set<Key> reached;
    for (const PullOverDayData& day : PullOverDayPool::Load().days)
        for (const PullOverDriverData& d : day.drivers) {
            // Both ends of the speed range are read by index below, so a driver without exactly
            // two speeds stops the test.
            ASSERT_EQ(d.speeds.size(), 2u);
            // Tries each speed from the lower bound up to, but not including, the upper one and
            // keeps the distinct answers, so the set holds at most two values. A range that
            // crosses the fining limit gives both false and true, and the driver is then judged
            // once for each.
            std::set<bool> fined;
            for (int speed = d.speeds[0]; speed < d.speeds[1]; ++speed) fined.insert(PullOverRules::StopEarns(speed));
            for (bool shouldBeFined : fined) {
                // The values are matched to the fields of PullOverFacts by position. Reordering
                // that struct would still compile wherever the swapped fields have the same type,
                // and would judge the wrong facts.
                const PullOverFacts facts{d.drunkness, d.isRuner, d.shouldSearched, d.searchItemDangerous, shouldBeFined};
                // All six choices are judged for each set of facts, so one driver can reach
                // several rows.
                for (Choice c : {Choice::Fine, Choice::LetGoInterview, Choice::LetGoAfterAlcohol, Choice::ArrestAfterAlcohol,
                                 Choice::LetGoAfterSearch, Choice::ArrestAfterSearch})
                    reached.insert(key(c, PullOverRules::Judge(c, facts)));
            }
        }
    using O = PullOverRules::Outcome;
    // The fifteen rows expected. Only the let-go choices fail with Alcohol or Drug as the cause,
    // and letting go after the interview can fail with either. A failed fine or arrest has
    // Innocent.
    const std::set<Key> table = {
        {Choice::Fine, O::FineAccepted, FailNewsTitle::Innocent},       {Choice::Fine, O::Fail, FailNewsTitle::Innocent},
        {Choice::LetGoInterview, O::Success, FailNewsTitle::Innocent},  {Choice::LetGoInterview, O::Fail, FailNewsTitle::Alcohol},
        {Choice::LetGoInterview, O::Fail, FailNewsTitle::Drug},         {Choice::LetGoAfterAlcohol, O::Fail, FailNewsTitle::Alcohol},
        {Choice::LetGoAfterAlcohol, O::Success, FailNewsTitle::Innocent}, {Choice::ArrestAfterAlcohol, O::Chase, FailNewsTitle::Innocent},
        {Choice::ArrestAfterAlcohol, O::Success, FailNewsTitle::Innocent}, {Choice::ArrestAfterAlcohol, O::Fail, FailNewsTitle::Innocent},
        {Choice::LetGoAfterSearch, O::Fail, FailNewsTitle::Drug},       {Choice::LetGoAfterSearch, O::Success, FailNewsTitle::Innocent},
        {Choice::ArrestAfterSearch, O::Chase, FailNewsTitle::Innocent}, {Choice::ArrestAfterSearch, O::Success, FailNewsTitle::Innocent},
        {Choice::ArrestAfterSearch, O::Fail, FailNewsTitle::Innocent},
    };
    // Equality checks both directions. A row missing from the reached set means no shipped driver
    // leads to it any more, and an extra one means Judge gave a verdict that the table does not
    // list.
    EXPECT_EQ(reached, table);
}

TEST(PullOverContent, EveryTextIdOfTheDayPoolsIsInEnglish) {
    Localizator::InitializeLocalizator();
    for (const PullOverDayData& day : PullOverDayPool::Load().days)
        for (const PullOverDriverData& d : day.drivers) {
            // The fallback passed in doubles as a marker: getting it back means the id has no
            // text.
            EXPECT_NE(Localizator::Localize(d.dialogId, "<missing>"), "<missing>") << d.inspectorName;
            EXPECT_NE(Localizator::Localize(d.searchItemId, "<missing>"), "<missing>") << d.inspectorName;
        }
    // These ids are listed by hand, so they are checked whatever the pools refer to.
    for (int id : {289, 290, 715, 746, 747}) EXPECT_NE(Localizator::Localize(id, "<missing>"), "<missing>") << id;
    // The localizator is shared by the whole process, so its state is cleared for the tests that
    // follow. The checks above are all EXPECTs, so a missing text does not skip this.
    engine::testing::ResetProcessState();
}

TEST(PullOverContent, TheAnimatorControllersHoldTheStatesAndEventsTheCodePlays) {
    // For each controller file, the states it must have at the least. Further states are allowed;
    // renaming one of these in the content has to be matched here and where it is played.
    const std::map<std::string, std::vector<std::string>> states = {
        {"PullOverPanel.json", {"Activate", "DeActivate"}},
        {"PullOverCutScene.json", {"CutScene"}},
        {"PullOverPoliceCar.json", {"Idle", "WheelAnimation"}},
        {"PullOverDriverBody.json", {"Sitting", "IdleStand"}},
        {"PullOverDriverFace.json", {"Idle", "Nervous", "Angry", "Shock", "Exale"}},
        {"PullOverDizzyMeter.json", {"Idle", "ToRed", "ToGreen", "Red", "Green"}},
        {"PullOverSlip.json", {"SlipAnimation"}},
        {"PullOverHands.json", {"Idle"}},
        {"PullOverWheels.json", {"Roll"}},
    };
    for (const auto& [file, names] : states) {
        SCOPED_TRACE(file);
        auto controller = engine::AnimatorController::LoadFile((engine::ContentRoot() / "Animators" / file).string());
        ASSERT_TRUE(controller);
        // Only the first layer is searched, so a state moved to another layer counts as missing.
        for (const std::string& name : names) EXPECT_TRUE(controller->layers.front().FindState(name)) << name;
    }
    // The panels switch themselves off at the end of "DeActivate".
    auto panel = engine::AnimatorController::LoadFile((engine::ContentRoot() / "Animators" / "PullOverPanel.json").string());
    ASSERT_TRUE(panel);
    bool hides = false;
    // One event with this function name is enough, in whichever clip it sits.
    for (const auto& clip : panel->clips)
        for (const auto& e : clip.events) hides = hides || e.functionName == "OnStepAnimationEvent";
    EXPECT_TRUE(hides);
}

TEST(PullOverContent, TheSceneWiresEverythingTheManagerNeeds) {
    engine::testing::World world;
    world.LoadScene(PullOverScene::kSceneName, PullOverScene::Build);
    PullOverManager* m = PullOverManager::instance();
    // The instance exists only once the scene is built, and everything below reads through it, so
    // a null one ends the test.
    ASSERT_TRUE(m);
    EXPECT_GE(m->cams.size(), 4u);
    EXPECT_EQ(m->camTransforms.size(), 3u);
    EXPECT_EQ(m->handcuffs.size(), 2u);
    EXPECT_EQ(m->policeCars.size(), static_cast<size_t>(PullOverScene::kPoliceCarModels));
    for (const auto& cam : m->cams) EXPECT_TRUE(cam);
    ASSERT_TRUE(m->roleController);
    // The scene must carry over each day of the file; comparing with a fresh load avoids a fixed
    // count that would need changing with the content.
    EXPECT_EQ(m->roleController->dayDrivers.size(), PullOverDayPool::Load().days.size());
    for (const auto& day : m->roleController->dayDrivers)
        for (const auto& driver : day.GetDrivers()) {
            ASSERT_TRUE(driver);
            EXPECT_TRUE(driver->GetCharacter()) << driver->inspectorName;
            // The bounds must differ, because the upper one is left out when speeds are run
            // through: equal bounds would leave no speed at all.
            EXPECT_LT(driver->GetSpeeds()[0], driver->GetSpeeds()[1]);
        }
    EXPECT_TRUE(m->spikeController && m->dragSearch && m->dialogController && m->carController && m->UIController &&
                m->rayController && m->dizzyMeterController && m->_slipController);
}

}  // namespace
