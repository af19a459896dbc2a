#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/events/ZeltaBus.h"
#include "flow/LevelFlowFixture.h"

using namespace level_flow_test;
using ZeltaSDK::DataModel;
using LoadType = Transition::LoadType;

namespace {

class TransitionTest : public LevelFlowTest {
protected:
    int Count(const std::string& entry) const { return static_cast<int>(std::count(trace->begin(), trace->end(), entry)); }
};

TEST_F(TransitionTest, EachKindDoesItsChangeAtTheCentreAndUncoversWhenItIsDone) {
    struct Case {
        LoadType type;
        bool remembered;    // in lastLevelType
        bool loadsLevel;    // the current normal level
        int unloadEvents;   // onUnload invocations
        bool hidesAtEnd;    // the end of the exit tells the menu to hide once more
    };
    const std::vector<Case> cases{
        {LoadType::Load, true, true, 0, true},
        {LoadType::ForcedLoad, false, true, 0, true},
        // Back on the menu with no level playing: the menu must not end hidden.
        {LoadType::Unload, false, false, 1, false},
        {LoadType::Show, false, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        DataModel::lastLevelType() = LoadType::OperationTribune;
        charSelect->SetActive(true);
        unloadEventCount = 0;
        trace->clear();
        bool levelDispatchedBeforeCallback = false;

        ASSERT_TRUE(ShowAndWait(c.type, [&] {
            trace->push_back("callback@" + CoverState());
            levelDispatchedBeforeCallback = loader->isLevelCurrentlyOpen;
        }));

        EXPECT_EQ(DataModel::lastLevelType(), c.remembered ? c.type : LoadType::OperationTribune);
        EXPECT_FALSE(charSelect->activeSelf());
        EXPECT_EQ(unloadEventCount, c.unloadEvents);
        EXPECT_EQ(Count("callback@Enter:end"), 1);
        EXPECT_EQ(levelDispatchedBeforeCallback, c.loadsLevel);
        EXPECT_EQ(IsLoaded("ProbeLevel_00"), c.loadsLevel);
        // Covered at the centre; the end of the exit tells the menu once more (unless it returns to
        // the menu), then the cover goes.
        EXPECT_EQ(trace->front(), "hide@Enter:end");
        EXPECT_EQ(Count("hide@Exit:end"), c.hidesAtEnd ? 1 : 0);
        EXPECT_EQ(CoverState(), "off");
        if (c.loadsLevel) {
            levels->UnloadLevel();
            world.Step();
        }
    }
}

TEST_F(TransitionTest, AnUnloadOverALevelThatIsPlayingAgainKeepsTheMenuHiddenAtItsEnd) {
    // The replay case: the fail panel granted a replay, the level is open again and the Unload
    // that follows leaves it in place.
    ASSERT_TRUE(ShowAndWait(LoadType::Load));
    ASSERT_TRUE(levels->IsLevelPlaying());
    transition->isFromReplay = true;
    trace->clear();
    ASSERT_TRUE(ShowAndWait(LoadType::Unload));
    EXPECT_EQ(unloadEventCount, 0);
    EXPECT_TRUE(levels->IsLevelPlaying());
    EXPECT_EQ(Count("hide@Exit:end"), 1);
    EXPECT_EQ(Count("show@Exit:end") + Count("show@off"), 0);
}

TEST_F(TransitionTest, AKindThatNeitherLoadsNorUnloadsKeepsTheScreenCovered) {
    // Crime has no change at the centre, and only level loads (ready) or Unload and Show uncover.
    transition->Show(LoadType::Crime, nullptr);
    world.StepSeconds(3.0);
    EXPECT_EQ(CoverState(), "Center");
    EXPECT_EQ(trace->size(), 1u);  // the centre's hide message only
}

TEST_F(TransitionTest, ANewShowRestartsTheCoverAndReplacesTheKindAndCallback) {
    int firstCalls = 0, secondCalls = 0;
    transition->Show(LoadType::Load, [&] { ++firstCalls; });
    world.Step(20);  // part way into the cover
    EXPECT_EQ(CoverState(), "Enter");
    transition->Show(LoadType::Unload, [&] { ++secondCalls; });
    world.Step(20);
    EXPECT_TRUE(trace->empty());  // restarted: no centre yet
    ASSERT_TRUE(StepUntilUncovered());
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(unloadEventCount, 1);
    EXPECT_FALSE(IsLoaded("ProbeLevel_00"));
    EXPECT_EQ(DataModel::lastLevelType(), LoadType::Load);  // from the first Show
}

TEST_F(TransitionTest, TheReplayMarkerFollowsTheFailPanelMessages) {
    struct Case {
        std::vector<std::pair<std::string, bool>> messages;
        int unloadEvents;
    };
    const std::vector<Case> cases{
        {{}, 1},
        {{{"FailScreenReplay", true}}, 0},
        {{{"FailScreenReplay", true}, {"OnLevelEndScreen", false}}, 1},
        {{{"OnLevelEndScreen", true}}, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        unloadEventCount = 0;
        for (const auto& [key, value] : cases[i].messages) Zelta::Events::ZeltaBus::Publish(key, value);
        ASSERT_TRUE(ShowAndWait(LoadType::Unload));
        EXPECT_EQ(unloadEventCount, cases[i].unloadEvents);
        EXPECT_FALSE(transition->isFromReplay);  // used up, or never set
    }
}

TEST_F(TransitionTest, WithoutItsAnimatorTheChangeIsMadeAtOnce) {
    transition->animator = nullptr;
    transition->Show(LoadType::Unload, nullptr);
    EXPECT_EQ(unloadEventCount, 1);
    EXPECT_FALSE(transition->IsCovering());
    EXPECT_TRUE(world.logs().Contains("no animator"));

    transition->Show(LoadType::Load, nullptr);
    ASSERT_TRUE(world.StepUntil([] { return Probe("ProbeLevel_00") != nullptr; }, 5));
    EXPECT_EQ(Probe("ProbeLevel_00")->initCount, 1);
    EXPECT_FALSE(transition->IsCovering());
}

}  // namespace
