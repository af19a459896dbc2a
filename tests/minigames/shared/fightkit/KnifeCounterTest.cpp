/*
 * Checks how a fight is lost. Hits come either from the suspect's real swing timing or from direct
 * calls to Hit, and the fifth one ends the tool and brings up the fail panel a second later. Every
 * test arms a tool with Init first. One test also answers the fail dialog itself, to see which
 * progress number moves.
 */
#include <gtest/gtest.h>

#include "minigames/shared/fightkit/FightKitFixture.h"

using namespace fight_kit_test;
using ZeltaSDK::DataModel;

namespace {

class KnifeCounterTest : public FightKitTest {
protected:
    static constexpr int kInjuryLine = 2221;
    FailPanelManager& FailPanel() { return *game->failPanel; }
    engine::UIText& WireHeadline() {
        auto& headline = failPanel->CreateChild("Headline").AddComponent<engine::UIText>();
        FailPanel().newTitle = headline;
        // The only id handed over, so the headline can be compared with one exact text.
        FailPanel().injuryLocalID = {kInjuryLine};
        return headline;
    }
};

TEST_F(KnifeCounterTest, FiveLandedSwingsLoseWithAnInjuryHeadlineAfterOneSecond) {
    engine::UIText& headline = WireHeadline();
    baton->Init(suspect.Get());
    // Swings every 150 frames (3 s of 0.02 steps at 60 frames a second), the first 25 frames after
    // arming; each lands 0.6 s into the swing: at 1.02, 3.52, 6.02, 8.52 and 11.02 s.
    world.StepSeconds(10.9);
    // The fifth hit is due at 25/60 + 0.6 + 4 * 2.5 = 11.02 s, so 10.9 s stops just short of it
    // and the next 0.2 s cross it.
    EXPECT_EQ(counter->_hitCount, 4);
    EXPECT_TRUE(baton->_initialized);
    world.StepSeconds(0.2);
    EXPECT_EQ(counter->_hitCount, 5);
    EXPECT_FALSE(baton->_initialized);
    EXPECT_FALSE(counter->_isReady);
    EXPECT_FALSE(failPanel->activeSelf());
    world.StepSeconds(1.0);
    EXPECT_TRUE(failPanel->activeSelf());
    EXPECT_EQ(headline.text(), Localizator::Localize(kInjuryLine, "<missing>"));
}

TEST_F(KnifeCounterTest, ContinuingPastALostFightAdvancesTheCounterItsOwnerHandsIt) {
    struct Case {
        bool isBorderCheck;
        bool advancesLevelCounter;
        bool replay;
        int border, kabin;
    };
    // Only continuing with advancesLevelCounter set moves a number, and isBorderCheck chooses
    // which; a replay leaves both at 0.
    for (const Case c : {Case{true, true, false, 1, 0}, Case{false, true, false, 0, 1}, Case{true, true, true, 0, 0},
                         Case{true, false, false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.isBorderCheck << c.advancesLevelCounter << c.replay);
        DataModel::BorderCheckNumber().SetValue(0);
        DataModel::XrayKabinNumber().SetValue(0);
        counter->isBorderCheck = c.isBorderCheck;
        counter->advancesLevelCounter = c.advancesLevelCounter;
        // Cleared so that the ASSERT below proves this round's loss set the callback, not the
        // round before.
        FailPanel()._onDialogResult = nullptr;
        tazer->Init(suspect.Get());
        for (int i = 0; i < 5; ++i) counter->Hit();
        world.StepSeconds(1.1);
        ASSERT_TRUE(FailPanel()._onDialogResult);
        FailPanel()._onDialogResult(c.replay);
        EXPECT_EQ(DataModel::BorderCheckNumber().Value(), c.border);
        EXPECT_EQ(DataModel::XrayKabinNumber().Value(), c.kabin);
    }
}

TEST_F(KnifeCounterTest, AFifthHitDuringAPauseCountsButOnlyAHitWhileRunningLoses) {
    pepper->Init(suspect.Get());
    for (int i = 0; i < 4; ++i) counter->Hit();
    counter->PauseCounter();
    // The fifth hit is counted but does not lose, so the loss comes with the sixth, after the
    // resume.
    counter->Hit();
    EXPECT_EQ(counter->_hitCount, 5);
    EXPECT_TRUE(pepper->_initialized);
    counter->ResumeCounter();
    counter->Hit();
    EXPECT_FALSE(pepper->_initialized);
    world.StepSeconds(1.1);
    EXPECT_TRUE(failPanel->activeSelf());
}

}  // namespace
