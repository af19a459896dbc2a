#include <gtest/gtest.h>

#include "minigames/shared/fightkit/FightKitFixture.h"

using namespace fight_kit_test;
using ZeltaSDK::DataModel;

namespace {

class FightToolsTest : public FightKitTest {};

TEST_F(FightToolsTest, HoldingTheBatonFromTheStartPausesTheKnifeForGoodAndTheTenthImpactWins) {
    baton->borderUI = borderUI;
    baton->gameObject().SetActive(true);
    baton->Init(suspect.Get());
    ASSERT_TRUE(baton->batonAnimator->gameObject().activeSelf());
    Press();
    // The swing's impact event comes every 0.5 s from 0.25 s on: nine by 4.6 s, the tenth at 4.75 s.
    world.StepSeconds(4.6);
    EXPECT_EQ(baton->_hitCount, 9);
    EXPECT_EQ(batonEnds, 0);
    EXPECT_EQ(baton->_sira, 0);  // 0, 1, 2, 0, ...: nine impacts later it is back at 0
    world.StepSeconds(0.3);
    EXPECT_EQ(baton->_hitCount, 10);
    EXPECT_EQ(batonEnds, 1);
    EXPECT_FALSE(baton->batonAnimator->gameObject().activeSelf());
    EXPECT_TRUE(suspect->GetBool("yalvar"));
    EXPECT_EQ(DataModel::BorderCheckNumber().Value(), 1);
    // The first impact came before the first swing was due, so the knife never landed.
    EXPECT_EQ(counter->_hitCount, 0);
    EXPECT_FALSE(counter->_isReady);
}

TEST_F(FightToolsTest, ReleasingTheTaserAtOnceFiresAndTheSuspectSurrendersThreeSecondsLater) {
    auto& surrender = world.CreateObject("Surrender");
    surrender.SetActive(false);
    kabinUI->surrenderObject = surrender;
    tazer->kabinUI = kabinUI;
    tazer->Init(suspect.Get());
    Press();
    world.Step();
    Release();
    world.Step();
    EXPECT_EQ(tazerShots, 1);
    EXPECT_FALSE(tazer->aimObj->gameObject().activeSelf());
    EXPECT_TRUE(tazer->hitEffect->gameObject().activeSelf());
    EXPECT_FALSE(counter->_isReady);
    world.StepSeconds(2.9);
    EXPECT_EQ(tazerEnds, 0);
    EXPECT_FALSE(surrender.activeSelf());
    world.StepSeconds(0.2);
    EXPECT_EQ(tazerEnds, 1);
    EXPECT_TRUE(suspect->GetBool("yalvar"));
    EXPECT_TRUE(surrender.activeSelf());
    EXPECT_TRUE(tazer->hitEffect->gameObject().activeSelf());
    world.StepSeconds(1.0);
    EXPECT_FALSE(tazer->hitEffect->gameObject().activeSelf());
}

TEST_F(FightToolsTest, AKnifeHitBlocksTheToolsInputForHalfASecond) {
    tazer->Init(suspect.Get());
    counter->Hit();
    EXPECT_TRUE(redFrame->activeSelf());
    Press();
    world.Step();
    Release();
    world.StepSeconds(0.3);
    EXPECT_EQ(tazerShots, 0);  // the tap fell into the block
    world.StepSeconds(0.3);
    Press();
    world.Step();
    Release();
    world.Step();
    EXPECT_EQ(tazerShots, 1);
    // The red frame hides itself at the end of its animation.
    EXPECT_FALSE(redFrame->activeSelf());
}

TEST_F(FightToolsTest, SprayingTimeAddsUpAcrossReleasesAndTheCounterRunsInBetween) {
    pepper->borderUI = borderUI;
    pepper->Init(suspect.Get());
    // The spraying counts the physics step (0.02) once a frame: 75 frames are 1.5 s of spray.
    Press();
    world.Step(75);
    EXPECT_FALSE(counter->_isReady);
    EXPECT_TRUE(pepper->sprayEffect->gameObject().activeSelf());
    Release();
    world.Step();
    EXPECT_TRUE(counter->_isReady);
    EXPECT_FALSE(pepper->sprayEffect->gameObject().activeSelf());
    EXPECT_TRUE(pepper->_initialized);
    Press();
    world.Step(70);
    EXPECT_TRUE(pepper->_initialized);
    world.Step(10);
    EXPECT_FALSE(pepper->_initialized);
    EXPECT_FALSE(pepper->sprayTra->gameObject().activeSelf());
    EXPECT_TRUE(suspect->GetBool("yalvar"));
    EXPECT_FALSE(counter->_isReady);
    EXPECT_EQ(DataModel::BorderCheckNumber().Value(), 1);
}

}  // namespace
