/*
 * Plays levels and operations on a simulated clock and follows each result from its report to its
 * panel. A report sends the analytics events at once, and for a win also adds the play time, while
 * the level counter, the unloading and the panel wait for the reported delay. The tests therefore
 * check state right after the report, just before the delay ends and just after it. A second
 * report within the delay takes the place of the first, and operations go the same way without
 * level events or progress. The shared fixture supplies the world, the panels and the recorded
 * events.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/testing/ProcessState.h"
#include "engine/ui/UIText.h"
#include "flow/LevelFlowFixture.h"

using namespace level_flow_test;
using ZeltaSDK::DataModel;

namespace {

// Adds to the level flow fixture the readers for event and user properties and access to both
// panel managers. A test starts a level with PlayLevel and then reports through the returned
// probe, which stands for the running level.
class ResultFlowTest : public LevelFlowTest {
protected:
    // Starts the current normal level through the transition and returns its probe.
    ProbeLevel& PlayLevel() {
        // EXPECT is used because gtest's ASSERT macros return without a value and so can't be used
        // in a function that returns a reference.
        EXPECT_TRUE(ShowAndWait(Transition::LoadType::Load));
        ProbeLevel* probe = LoadedProbe();
        // There is no reference to return without a level, so the throw ends the test as failed
        // instead of dereferencing null.
        if (!probe) throw std::runtime_error("no level was loaded");
        return *probe;
    }
    // A property that is absent or not an integer gives -999, a value no test expects, so the
    // comparison fails instead of dereferencing null.
    int32_t EventInt(const sdk::analytics::LocalAnalyticsClient::Event& e, const std::string& key) const {
        const auto* value = e.properties.Find(key);
        return value && value->IsInt() ? value->Int() : -999;
    }
    std::string EventText(const sdk::analytics::LocalAnalyticsClient::Event& e, const std::string& key) const {
        const auto* value = e.properties.Find(key);
        return value && value->IsText() ? value->Text() : "<none>";
    }
    // An unset property and one of another type both give nullopt, which differs from any minute
    // count a test compares with.
    std::optional<int32_t> PlayTimeProperty() const {
        const auto value = analytics->LastUserProperty("normal_playtime");
        if (!value || !std::holds_alternative<int32_t>(*value)) return std::nullopt;
        return std::get<int32_t>(*value);
    }
    SuccessPanelManager& SuccessPanel() { return *game->successPanel; }
    FailPanelManager& FailPanel() { return *game->failPanel; }

    // Runs before the base fixture's destructor, as C++ destroys the derived part first, so the
    // world still exists while the process-wide state is reset.
    ~ResultFlowTest() override { engine::testing::ResetProcessState(); }
    // The fail panel's headline text, with one English line per cause the tests name.
    engine::UIText& WireHeadline() {
        // The language is chosen before the localizator is initialised, so the lines read below
        // are the English ones.
        DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
        auto& headline = failPanel->CreateChild("Headline").AddComponent<engine::UIText>();
        FailPanel().newTitle = headline;
        // Each cause gets a list of one id, so the expected headline is certain however the panel
        // picks from a list.
        FailPanel().weaponsLocalID = {kWeaponLine};
        FailPanel().drugLocalID = {kDrugLine};
        FailPanel().parkingLocalID = {kParkingLine};
        FailPanel().injuryLocalID = {kInjuryLine};
        FailPanel().tankLocalID = {kTankLine};
        return headline;
    }
    static std::string Line(int id) { return Localizator::Localize(id, "<missing>"); }
    static constexpr int kWeaponLine = 2200, kDrugLine = 2206, kParkingLine = 2209, kInjuryLine = 2221, kTankLine = 2224;
};

// Traces one win with a delay of 2.0 s. The events and play time belong to the report, while the
// counter, the closing of the level and the panel belong to the end of the delay, in that order.
TEST_F(ResultFlowTest, AWonLevelCountsAtOnceThenAdvancesUnloadsAndOpensThePanelAfterTheDelay) {
    DataModel::CurrentLevel().SetValue(7);
    ProbeLevel& probe = PlayLevel();
    // What the level sees when it is closed: the counter already advanced, no panel yet.
    std::optional<int32_t> levelAtClose;
    // The values are kept outside the probe because its level is gone by the time they are
    // checked. An empty optional would also fail the checks, which reveals a close that never
    // happened.
    std::optional<bool> panelAtClose;
    probe.onClose = [&] {
        levelAtClose = DataModel::CurrentLevel().Value();
        panelAtClose = successPanel->activeSelf();
    };
    world.clock().Advance(75.0);

    probe.ReportSuccess(0.5f, 2.0f);
    // The context is 2 from the reported win until the panel opens, when it returns to 0. A
    // reported loss sets 3 instead.
    EXPECT_EQ(levels->game_context, 2);
    const auto ends = EventsNamed("LevelEnd");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(EventInt(ends[0], "level_number"), 8);  // the level played, before the advance, shown 1-based
    EXPECT_EQ(EventText(ends[0], "result"), "win");
    EXPECT_EQ(EventInt(ends[0], "level_time"), 75);
    EXPECT_EQ(EventText(ends[0], "level_type"), levels->_loadedLevelSceneName);
    EXPECT_EQ(EventText(ends[0], "level_id"), std::to_string(levels->_loadedLevelID));
    ASSERT_EQ(EventsNamed("MiniGameEnd").size(), 1u);
    EXPECT_EQ(EventText(EventsNamed("MiniGameEnd")[0], "result"), "win");
    // The seconds are stored exactly, but the user property holds whole minutes: 75 / 60 gives 1.
    EXPECT_EQ(DataModel::NormalLevelTotalPlayTime().Value(), 75);
    EXPECT_EQ(PlayTimeProperty(), 1);

    // Still 0.1 s short of the delay, so the counter stays at 7 and the level is not closed.
    world.StepSeconds(1.9);
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 7);
    EXPECT_EQ(probe.closeCount, 0);
    EXPECT_FALSE(successPanel->activeSelf());

    // Now 2.1 s after the report. The close callback saw level 8 and no panel, which proves the
    // order advance, close, open.
    world.StepSeconds(0.2);
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 8);
    EXPECT_EQ(levelAtClose, 8);
    EXPECT_EQ(panelAtClose, false);
    EXPECT_TRUE(successPanel->activeSelf());
    EXPECT_TRUE(SuccessPanelManager::IsOpen);
    EXPECT_TRUE(SuccessPanel()._isMainLevel);
    EXPECT_EQ(levels->game_context, 0);
    EXPECT_FALSE(levels->IsLevelPlaying());

    // A second level of 75 s: 150 s in all are two whole minutes.
    ProbeLevel& next = PlayLevel();
    world.clock().Advance(75.0);
    next.ReportSuccess(1.0f, 0.0f);
    EXPECT_EQ(DataModel::NormalLevelTotalPlayTime().Value(), 150);
    EXPECT_EQ(PlayTimeProperty(), 2);
    // The second win has no delay, so a few frames are enough to take the counter from 8 to 9.
    world.Step(3);

    // Reading the values after reopening the store shows that both were saved and not just held in
    // memory.
    ReopenStore();
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 9);
    EXPECT_EQ(DataModel::NormalLevelTotalPlayTime().Value(), 150);
}

// The first report would fall due at 2.0 s, but the second at 0.5 s moves the end to 2.5 s. The
// events and play time of the first report must not be repeated by the second.
TEST_F(ResultFlowTest, ALaterReportWithinTheDelayReplacesThePendingOneButTheLevelIsCountedOnce) {
    DataModel::CurrentLevel().SetValue(3);
    ProbeLevel& probe = PlayLevel();
    world.clock().Advance(40.0);
    probe.ReportSuccess(1.0f, 2.0f);
    world.StepSeconds(0.5);
    probe.ReportSuccess(1.0f, 2.0f);

    world.StepSeconds(1.6);  // 2.1 s after the first report
    EXPECT_FALSE(successPanel->activeSelf());
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 3);

    world.StepSeconds(0.5);  // 2.1 s after the second
    EXPECT_TRUE(successPanel->activeSelf());
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 4);
    EXPECT_EQ(EventsNamed("LevelEnd").size(), 1u);
    EXPECT_EQ(EventsNamed("MiniGameEnd").size(), 1u);
    // Counting both reports would give about 80 s.
    EXPECT_EQ(DataModel::NormalLevelTotalPlayTime().Value(), 40);

    // Waits well past both due times, so a leftover first report would have raised the counter to
    // 5.
    world.StepSeconds(3.0);
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 4) << "the replaced report never runs";
}

// The win would be due at 1.0 s. The loss at 0.3 s replaces it and is due at 1.3 s, so at 1.5 s
// both times have passed and a surviving win would show.
TEST_F(ResultFlowTest, AFailReportReplacingAWinOpensOnlyTheFailPanelAndKeepsTheLevel) {
    DataModel::CurrentLevel().SetValue(5);
    ProbeLevel& probe = PlayLevel();
    probe.ReportSuccess(1.0f, 1.0f);
    world.StepSeconds(0.3);
    probe.ReportFail(1.0f, true);
    world.StepSeconds(1.2);
    EXPECT_FALSE(successPanel->activeSelf());
    EXPECT_TRUE(failPanel->activeSelf());
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 5);
}

TEST_F(ResultFlowTest, ALostChaseKeepsTheLevelAndHandsTheCallbackToThePanelUnchanged) {
    DataModel::CurrentLevel().SetValue(2);
    // The name is copied because the chase loaded next replaces this level and its probe.
    const std::string levelScene = PlayLevel().sceneName;
    // The chase must be chosen before the transition starts, as the Catch load takes its level
    // from this index.
    levels->SetCatchLevelData(1, true);
    ASSERT_TRUE(ShowAndWait(Transition::LoadType::Catch));
    ProbeLevel* chaseLevel = Probe(ChaseName(1));
    ASSERT_NE(chaseLevel, nullptr);
    EXPECT_FALSE(IsLoaded(levelScene));

    // A list records both how often the callback ran and what it received, so a repeated call or a
    // flipped value fails.
    std::vector<bool> outcomes;
    chaseLevel->ReportFail(0.5f, false, [&](bool replay) { outcomes.push_back(replay); });
    EXPECT_TRUE(game->replayButton->activeSelf());
    EXPECT_EQ(levels->game_context, 3);
    ASSERT_EQ(EventsNamed("LevelEnd").size(), 1u);
    EXPECT_EQ(EventText(EventsNamed("LevelEnd")[0], "result"), "lost");
    // A lost chase is reported under the number of the normal level: counter 2, shown as 3.
    EXPECT_EQ(EventInt(EventsNamed("LevelEnd")[0], "level_number"), 3);

    world.StepSeconds(0.6);
    EXPECT_FALSE(IsLoaded(ChaseName(1)));
    EXPECT_TRUE(failPanel->activeSelf());
    EXPECT_FALSE(FailPanel().isMainLevel);
    // Stops the test here if no callback arrived, since the next line calls it.
    ASSERT_TRUE(FailPanel()._onDialogResult);
    FailPanel()._onDialogResult(false);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 2);
    EXPECT_EQ(levels->game_context, 0);
}

TEST_F(ResultFlowTest, OperationResultsSendNoLevelEventsAndLeaveTheLevelCounter) {
    DataModel::CurrentLevel().SetValue(6);
    struct Case {
        Transition::LoadType load;
        bool shooting;
        int headline;
    };
    engine::UIText& headline = WireHeadline();
    // The shooting flag alone picks the headline cause: true gives the weapon line, false the
    // injury line.
    for (const Case c : {Case{Transition::LoadType::OperationShoot, true, kWeaponLine},
                         Case{Transition::LoadType::OperationBomb, false, kInjuryLine}}) {
        SCOPED_TRACE(c.shooting);
        ASSERT_TRUE(ShowAndWait(c.load));
        // Plants a headline from another cause with its own text, so the check below fails unless
        // the operation replaces both.
        FailPanel().SetNewspaper(FailNewsTitle::Tank, "left over");
        bool called = false;
        game->ShowOperationFailPanel(c.shooting, 0.5f, [&](bool) { called = true; });
        // The headline is already set at the report, before the 0.5 s delay lets the panel open.
        EXPECT_EQ(headline.text(), Line(c.headline));
        EXPECT_EQ(levels->game_context, 3);
        world.StepSeconds(0.6);
        EXPECT_TRUE(failPanel->activeSelf());
        EXPECT_FALSE(FailPanel().isMainLevel);
        ASSERT_TRUE(FailPanel()._onDialogResult);
        FailPanel()._onDialogResult(true);
        EXPECT_TRUE(called);
        // Hidden again so that the next case can't pass on a panel left open by this one.
        failPanel->SetActive(false);
    }

    ASSERT_TRUE(ShowAndWait(Transition::LoadType::OperationBomb));
    // Gives the operation 30 s of play, so the total of 0 checked at the end shows that the time
    // was left out and not merely absent.
    world.clock().Advance(30.0);
    game->ShowOperationSuccessPanel(false, 1.0f, 0.5f, 900, std::nullopt, 12, std::nullopt);
    EXPECT_EQ(levels->game_context, 2);
    world.StepSeconds(0.6);
    EXPECT_TRUE(successPanel->activeSelf());
    EXPECT_FALSE(SuccessPanel()._isMainLevel);
    EXPECT_FALSE(levels->IsLevelPlaying());

    EXPECT_TRUE(EventsNamed("LevelEnd").empty());
    EXPECT_TRUE(EventsNamed("MiniGameEnd").empty());
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 6);
    EXPECT_EQ(DataModel::NormalLevelTotalPlayTime().Value(), 0);
}

// A given text wins over the cause, and an empty one falls back to the line of the cause.
TEST_F(ResultFlowTest, TheNewspaperTitleIsForwardedAndTheForcedCloseHidesTheSuccessPanel) {
    engine::UIText& headline = WireHeadline();
    game->SetNewspaperTitle(FailNewsTitle::Parking, "");
    EXPECT_EQ(headline.text(), Line(kParkingLine));
    game->SetNewspaperTitle(FailNewsTitle::Drug, "HEADLINE");
    EXPECT_EQ(headline.text(), "HEADLINE");
    game->SetNewspaperTitle(FailNewsTitle::Drug, "");
    EXPECT_EQ(headline.text(), Line(kDrugLine));

    EXPECT_FALSE(game->IsSuccessPanelOn());
    successPanel->SetActive(true);
    // The panel is activated directly here, so the open flag that goes with it is set by hand.
    SuccessPanelManager::IsOpen = true;
    EXPECT_TRUE(game->IsSuccessPanelOn());
    game->CloseSuccessPanelForced();
    EXPECT_FALSE(game->IsSuccessPanelOn());
    // Open until the end of its closing transition.
    EXPECT_TRUE(SuccessPanelManager::IsOpen);
    // The two states part during the closing: the panel counts as off at once, but the static flag
    // holds until the transition has uncovered the screen.
    ASSERT_TRUE(StepUntilUncovered());
    EXPECT_FALSE(SuccessPanelManager::IsOpen);
}

}  // namespace
