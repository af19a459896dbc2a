// The four hiding-place mechanics of the border level in the shipped scene: the seat cut and its
// two-handed opening, the gear knob and the pry of the boot, the grinder held along its cut, the pry
// bar on its rocking axes, and the one-tap collection into the counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/UIText.h"
#include "minigames/checkpoint/border/CanavarManager.h"
#include "minigames/checkpoint/border/KanirtmaManager.h"
#include "minigames/checkpoint/border/KoltukKesme.h"
#include "minigames/checkpoint/border/MalEvent.h"
#include "minigames/checkpoint/border/VitesAcma.h"
#include "minigames/checkpoint/border/BorderLevelFixture.h"
#include "progression/QuestSystem.h"

namespace border_test {
namespace {

using Section = BorderStage::StageSection;
using ZeltaSDK::DataModel;
using ZeltaSDK::QuestEnum;

// Works each hiding place open with the pointer and checks that its pieces can then be collected.
// Stage loads the level at a counter and returns that counter's mechanic: the seat at 1, the
// grinder at 2 and 5, the pry bar at 3 and 6, the gear console at 4. A mechanic moves through its
// sections until Toplama, after which the pieces' colliders come on and MalManager accepts a tap.
// Stage unloads the level before it, so a mechanic from an earlier call must not be used after the
// next one.
class BorderStagesTest : public BorderLevelTest {
protected:
    // A daily quest counting opened harmful hiding places, at 0 of 10.
    void CountHarmfulOpenings() {
        auto* quests = ZeltaSDK::QuestSystem::Instance();
        // An existing system is reused, so calling this once per case does not pile up further
        // ones.
        if (!quests) quests = &world.CreateObject("Quests").AddComponent<ZeltaSDK::QuestSystem>();
        ZeltaSDK::Quest quest;
        quest.totalAmount = 10;
        quest.questEnum = QuestEnum::QuestID_16;
        // The list is replaced whole, which makes this quest index 0, the same index that is reset
        // below and read by HarmfulOpenings.
        quests->currentDailyQuests = {quest};
        DataModel::QuestDatas().SetItem(0, 0);
    }
    static int32_t HarmfulOpenings() { return DataModel::QuestDatas().Item(0); }

    static int ShownPieces(const BorderStage& stage) {
        int n = 0;
        for (const auto& piece : stage.Mallar()) n += piece->gameObject().activeSelf();
        return n;
    }
    // True when there is at least one piece and each has its collider on. A false result therefore
    // means that some collider is off, not that all are.
    static bool CollidersOn(const BorderStage& stage) {
        for (const auto& piece : stage.Mallar())
            if (!piece->boxCollider->enabled()) return false;
        // An empty stage counts as off; otherwise a stage without pieces would pass as
        // collectable.
        return !stage.Mallar().empty();
    }
    // The cut done: a long downward swipe.
    void Cut() { Drag(540, 1300, 540, 700); }
};

// The cut adds up over separate swipes, and the seat's blend shape follows it all the way.
TEST_F(BorderStagesTest, TheSeatCutFollowsTheSwipeAndCompletesExactlyAtItsLength) {
    KoltukKesme& seat = Stage<KoltukKesme>(1);
    EXPECT_EQ(ShownPieces(seat), static_cast<int>(seat.mallar.size())) << "the pieces show from the start";
    EXPECT_FALSE(CollidersOn(seat)) << "but cannot be touched";
    ASSERT_TRUE(seat.tutorial->activeSelf());
    // An upward swipe moves the cutter back; the cut goes on from wherever the last swipe left it.
    struct Case {
        float fromY, toY;
        float distance;
        Section section;
    };
    // A thousand pixels make one unit, downward counting as forward. 100 up gives -0.1, 300 down
    // brings it to 0.2, and 120 more to 0.32, where the cut is done and the section changes.
    for (const Case c : {Case{1000, 1100, -0.1f, Section::Cikarma}, Case{1000, 700, 0.2f, Section::Cikarma},
                         Case{1000, 880, 0.32f, Section::Acma}}) {
        SCOPED_TRACE(c.distance);
        Drag(540, c.fromY, 540, c.toY);
        EXPECT_NEAR(seat.distanceTravelled, c.distance, 1e-4f);
        // The weight is proportional to the distance with no lower stop, so the first case expects
        // a negative one.
        EXPECT_NEAR(seat.koltukMesh->GetBlendShapeWeight(0), 2.0f * c.distance / KoltukKesme::kCutLength, 1e-3f);
        EXPECT_EQ(seat.Section(), c.section);
    }
    EXPECT_FALSE(seat.tutorialHand->activeSelf()) << "the hand goes at the first press";
    EXPECT_FALSE(seat.tutorial->activeSelf());
    EXPECT_TRUE(seat.el3DParent->activeSelf());
    EXPECT_TRUE(seat.acmaTutorial->activeSelf());
    EXPECT_TRUE(seat.koltukMeshAnimator->enabled()) << "the seat breathes while it waits to be opened";
}

// Either hand may be dragged, and both move: the openness falls from 90 with the outward distance
// and the stage turns collectable at 2 or less.
TEST_F(BorderStagesTest, TheSeatOpensOutwardFromEitherHalfOnceTheOpennessFallsToTwo) {
    struct Case {
        const char* half;
        float x, partlyTo, notYet, open;
    };
    // 50 pixels outward leave 42 of 90; the last pixel before and after an openness of 2.
    for (const Case c : {Case{"left", 300, 250, 208, 207}, Case{"right", 800, 850, 892, 893}}) {
        SCOPED_TRACE(c.half);
        KoltukKesme& seat = Stage<KoltukKesme>(1);
        // The hands take over only after the cut, so each case has to finish it first.
        Cut();
        ASSERT_EQ(seat.Section(), Section::Acma);
        EXPECT_NEAR(seat.Openness(), 90.0f, 0.01f);
        Drag(c.x, 900, c.partlyTo, 900);
        EXPECT_NEAR(seat.Openness(), 42.38f, 0.01f);
        // Opening drives the same blend shape as the cut, now as what is missing from 100: an
        // openness of 42.38 gives 57.62.
        EXPECT_NEAR(seat.koltukMesh->GetBlendShapeWeight(0), 100.0f - seat.Openness(), 1e-3f);
        EXPECT_NEAR(seat.solEl->transform().localPosition().x, -seat.sagEl->transform().localPosition().x, 1e-5f)
            << "the hands open symmetrically";
        // Pressed again, the drag goes on from where the hands are.
        Press(c.partlyTo, 900);
        MoveTo(c.notYet, 900);
        EXPECT_GT(seat.Openness(), 2.0f);
        EXPECT_EQ(seat.Section(), Section::Acma);
        EXPECT_FALSE(mal->StartCollecting());
        MoveTo(c.open, 900);
        EXPECT_LE(seat.Openness(), 2.0f);
        // The section changes while the pointer is still down; the release is not what opens the
        // seat.
        EXPECT_EQ(seat.Section(), Section::Toplama);
        Release();
        EXPECT_TRUE(CollidersOn(seat));
        EXPECT_TRUE(mal->collectTutorial->activeSelf());
        EXPECT_TRUE(mal->StartCollecting());
    }
}

// One horizontal drag both lifts and turns the knob, measured from where each press began, and the
// rest height is a floor it cannot go below.
TEST_F(BorderStagesTest, TheGearKnobRestsBelowItsHeightTurnsAsItRisesAndFliesOffAtTheTop) {
    VitesAcma& gear = Stage<VitesAcma>(4);
    engine::Transform& knob = gear.vitesTopuzu->transform();
    ASSERT_FLOAT_EQ(knob.localPosition().y, VitesAcma::kKnobRest);
    EXPECT_FALSE(gear.kanirtmaCubugu->activeSelf());
    // A drag to the right would lower it: it stays at its rest, unturned.
    Drag(540, 900, 640, 900);
    EXPECT_FLOAT_EQ(knob.localPosition().y, VitesAcma::kKnobRest);
    EXPECT_NEAR(knob.localEulerAngles().y, 180.0f, 1e-3f);
    // 125 pixels to the left: a quarter turn and an eighth of a unit up.
    Drag(540, 900, 415, 900);
    // The knob rises 0.001 and turns 0.72 degrees a pixel: 125 pixels lift it from 3.5 to 3.625
    // and turn it from 180 to 270 degrees.
    EXPECT_NEAR(knob.localPosition().y, 3.625f, 1e-4f);
    EXPECT_NEAR(knob.localEulerAngles().y, 270.0f, 1e-3f);
    EXPECT_EQ(gear.Section(), Section::Dondurme);
    // 875 more reach 4.5: the knob flies off and the pry bar slides in.
    Drag(940, 900, 65, 900);
    EXPECT_FLOAT_EQ(knob.localPosition().y, VitesAcma::kKnobOff);
    // The section is None while the bar slides in, so neither the knob nor the bar is being
    // worked; the 0.6 s below outlast the slide.
    EXPECT_EQ(gear.Section(), Section::None);
    EXPECT_TRUE(gear.kanirtmaCubugu->activeSelf());
    world.StepSeconds(0.6);
    EXPECT_EQ(gear.Section(), Section::Cikarma);
    EXPECT_NEAR(knob.localPosition().z, -15.0f, 1e-3f);
    EXPECT_NEAR(gear.kanirtmaCubugu->transform().localPosition().x, gear.cubukStartPoint.x, 1e-3f);
    EXPECT_FALSE(gear.vitesTutorial->activeSelf());
    EXPECT_TRUE(gear.kanirtmaTutorial->activeSelf());
}

TEST_F(BorderStagesTest, TheConsolesPryBarSwingsOnTheFixedStepAndItsBootOpensAtFive) {
    VitesAcma& gear = Stage<VitesAcma>(4);
    // 1060 pixels in one drag are more than the 1000 from rest to the top, so the knob comes off
    // at once.
    Drag(1060, 900, 0, 900);
    world.StepSeconds(0.6);
    ASSERT_EQ(gear.Section(), Section::Cikarma);

    // Held with a boot that cannot open: up to 285, down to 255, straight back to 285 and down again.
    gear._kapakMaxAngleMiktari = 1e6f;
    Press(540, 900);
    std::vector<float> swing;
    // At 0.3 degrees a frame the bar needs about 50 frames from 270 to 285, 100 down to 255 and,
    // after the snap, another 100 down again. 300 frames hold all of it.
    for (int i = 0; i < 300; ++i) {
        swing.push_back(270.0f + gear.artisAmount2);
        world.Step();
    }
    Release();
    float top = 0, bottom = 1000;
    for (float a : swing) top = std::max(top, a), bottom = std::min(bottom, a);
    EXPECT_FLOAT_EQ(top, 285.0f);
    // The swing runs 15 degrees a second of fixed steps, however long the frame: 0.3 a frame.
    EXPECT_NEAR(swing[2] - swing[1], 15.0f * engine::Time::fixedDeltaTime(), 1e-4f);
    // std::find compares exactly, so the upper bound has to be reached as precisely 285, not
    // merely approached.
    const auto firstTop = std::find(swing.begin(), swing.end(), 285.0f);
    ASSERT_NE(firstTop, swing.end());
    // One step of tolerance, because the sample before the snap may stop up to 0.3 short of the
    // bound.
    auto low = std::find_if(firstTop, swing.end(), [](float a) { return a <= 255.0f + 0.3f; });
    ASSERT_NE(low, swing.end());
    EXPECT_NEAR(*low, 255.0f, 0.31f);
    const auto snap = std::find_if(low, swing.end(), [](float a) { return a >= 284.99f; });
    ASSERT_NE(snap, swing.end());
    // Climbing back at the normal pace would take about 100 frames, so two at most can only be a
    // jump.
    EXPECT_LE(snap - low, 2) << "the lower bound snaps straight back to the upper";

    // At the default of 5 the boot opens within the first swing and the console is open.
    VitesAcma& again = Stage<VitesAcma>(4);
    Drag(1060, 900, 0, 900);
    world.StepSeconds(0.6);
    Press(540, 900);
    ASSERT_TRUE(world.StepUntil([&] { return again.Section() == Section::Toplama; }, 60));
    Release();
    EXPECT_FLOAT_EQ(again.kapakArtisAmount2, 5.0f);
    EXPECT_FALSE(again.kanirtmaCubugu->activeSelf());
    EXPECT_EQ(ShownPieces(again), static_cast<int>(again.mallar.size()));
    EXPECT_TRUE(CollidersOn(again));
    EXPECT_TRUE(mal->StartCollecting());
}

// Holding moves the grinder along its path and releasing stops it where it is. The finished cut is
// logged for the quest if the find was harmful: counter 2 logs one, counter 5 with its sugar none.
TEST_F(BorderStagesTest, TheGrinderCutsWhileHeldPausesOnReleaseAndLogsOnlyHarmfulFinds) {
    struct Case {
        int32_t counter;
        int32_t logged;
    };
    for (const Case c : {Case{2, 1}, Case{5, 0}}) {
        SCOPED_TRACE(c.counter);
        CanavarManager& stage = Stage<CanavarManager>(c.counter);
        // Back to zero for each case, and before the cut can finish, so the count belongs to this
        // opening alone.
        CountHarmfulOpenings();
        CanavarTool& grinder = *stage.Tool();
        ASSERT_TRUE(stage.IsMechanicReady());
        ASSERT_EQ(stage.Section(), Section::Cikarma);
        Press(540, 900);
        world.StepSeconds(0.5);
        EXPECT_TRUE(grinder.Shaking());
        EXPECT_TRUE(grinder.canavarSpinAnimator->enabled());
        Release();
        EXPECT_FALSE(grinder.Shaking()) << "the shake ends with the release";
        EXPECT_FALSE(grinder.canavarSpinAnimator->enabled());
        const float paused = grinder.distanceTravelled;
        // The press steps one frame and the half second 30 more: 31 frames at 2 units a second
        // make about 1.03.
        EXPECT_NEAR(paused, 2.0f * 31.0f / 60.0f, 0.05f);
        world.StepSeconds(0.5);
        EXPECT_FLOAT_EQ(grinder.distanceTravelled, paused);
        // 1.425 s of holding in all.
        Press(540, 900);
        // 1.425 s at 2 units a second is a path of 2.85, so about 1.82 remains, or 55 frames. The
        // press and 53 steps make 54, one short of the end; the 0.1 s that follows carries it
        // over.
        const int framesLeft = static_cast<int>(std::ceil((stage.pathDistanceEndPoint - paused) / (2.0f / 60.0f)));
        for (int i = 0; i < framesLeft - 2; ++i) world.Step();
        EXPECT_EQ(stage.Section(), Section::Cikarma);
        world.StepSeconds(0.1);
        EXPECT_EQ(stage.Section(), Section::Toplama);
        EXPECT_FALSE(grinder.Shaking());
        EXPECT_FALSE(grinder.kanirtmaCubugu->activeSelf());
        EXPECT_EQ(ShownPieces(stage), static_cast<int>(stage.mallar.size()));
        Release();
        // The section is already Toplama here, so the section alone does not tell whether the
        // pieces can be tapped.
        EXPECT_FALSE(CollidersOn(stage)) << "the pieces wait for the camera";
        world.StepSeconds(0.6);
        EXPECT_TRUE(CollidersOn(stage));
        EXPECT_TRUE(mal->StartCollecting());
        EXPECT_EQ(HarmfulOpenings(), c.logged);
    }
}

// About y and z the lid is open in the first held frame; about x it has to be worked up to its
// limit while the pointer stays down.
TEST_F(BorderStagesTest, ThePryBarOpensAboutYAndZAtTheFirstHeldFrameAndAboutXByAccumulation) {
    struct Case {
        int32_t counter;
        KanirtmaTool::RotateDirection axis;
        int32_t logged;
        void (*prepare)(KanirtmaManager&);
    };
    // Counter 3 is authored for y. The z case borrows it and changes the axis through `prepare`,
    // which runs before the stage starts; a null one leaves the authored axis.
    const Case cases[] = {
        {3, KanirtmaTool::RotateDirection::y, 1, nullptr},
        {3, KanirtmaTool::RotateDirection::z, 1, [](KanirtmaManager& m) { m._rotateDirection = KanirtmaTool::RotateDirection::z; }},
        {6, KanirtmaTool::RotateDirection::x, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        // Settles for 1.0 s rather than the usual 1.1, so that the bar is still on its way in for
        // the next checks.
        KanirtmaManager& stage = Stage<KanirtmaManager>(c.counter, 1.0, c.prepare);
        CountHarmfulOpenings();
        EXPECT_EQ(stage._rotateDirection, c.axis);
        EXPECT_FALSE(stage.IsMechanicReady()) << "the bar slides in first";
        Press(540, 900);
        Release();
        EXPECT_EQ(stage.Section(), Section::Cikarma) << "a press before the bar is in does nothing";
        world.StepSeconds(0.6);
        ASSERT_TRUE(stage.IsMechanicReady());
        EXPECT_TRUE(stage.tutorial->activeSelf());
        Press(540, 900);
        if (c.axis == KanirtmaTool::RotateDirection::x) {
            EXPECT_EQ(stage.Section(), Section::Cikarma);
            EXPECT_FALSE(stage.tutorial->activeSelf());
            // The pointer is held throughout, since the release comes after the branch; the limit
            // is 5 s at 60 frames a second.
            ASSERT_TRUE(world.StepUntil([&] { return stage.Section() == Section::Toplama; }, 60 * 5));
            // The limit about x is the sum of two tunable values, so the expectation follows them
            // rather than a fixed number.
            EXPECT_FLOAT_EQ(stage.Tool()->kapakArtisAmount, stage._maxAngleEk + stage._kapakMaxAngleMiktari);
        } else {
            EXPECT_EQ(stage.Section(), Section::Toplama) << "below 350 at once";
            EXPECT_FLOAT_EQ(stage.Tool()->kapakArtisAmount, 350.0f);
        }
        Release();
        EXPECT_FALSE(stage.IsMechanicReady());
        EXPECT_FALSE(stage.Tool()->kanirtmaCubugu->activeSelf());
        for (const auto& piece : stage.mallar) {
            EXPECT_TRUE(piece->gameObject().activeSelf());
            // Euler angles are read in the range 0 to 360, so 270 here is a tilt of -90 degrees.
            const engine::Vector3 tilt = piece->transform().localEulerAngles();
            EXPECT_NEAR(tilt.x, 270.0f, 1e-2f);
        }
        world.StepSeconds(0.6);
        EXPECT_TRUE(mal->StartCollecting());
        EXPECT_EQ(HarmfulOpenings(), c.logged);
    }
}

// A tap hides the pieces and sends one icon each to the counter; the icons come from a pool used
// in a circle, and the first to land opens the analysis.
TEST_F(BorderStagesTest, OneTapCollectsEveryPieceAndTheFirstLandingOpensTheAnalysisOnce) {
    KoltukKesme& seat = Stage<KoltukKesme>(1);
    Cut();
    // 200 pixels outward, well past the 93 that open the seat.
    Drag(300, 900, 100, 900);
    ASSERT_TRUE(mal->StartCollecting());
    const int32_t pieces = static_cast<int32_t>(seat.mallar.size());
    // With fewer icons than pieces, the count of flying icons below could not match.
    ASSERT_GE(static_cast<int32_t>(mal->malSpritePool.size()), pieces);
    const int32_t sira = mal->MalSpriteSira();
    Press(540, 900);
    Release();
    EXPECT_EQ(ShownPieces(seat), 0) << "one tap took them all";
    int flying = 0;
    for (const auto& icon : mal->malSpritePool) flying += icon->gameObject().activeSelf();
    EXPECT_EQ(flying, pieces);
    EXPECT_FALSE(mal->collectTutorial->activeSelf());
    EXPECT_FALSE(ui->analyzePanel->activeSelf());
    // Long enough for the icons to land, yet short of the 2 s after which the analysis closes.
    world.StepSeconds(1.05);
    EXPECT_EQ(mal->malNumberText->text(), std::to_string(pieces));
    EXPECT_TRUE(ui->analyzePanel->activeSelf());
    EXPECT_FALSE(mal->StartCollecting());
    // A second tap finds nothing left; the panel gives way to the decision 2 s later, once.
    Press(540, 900);
    Release();
    world.StepSeconds(2.0);
    EXPECT_FALSE(ui->analyzePanel->activeSelf());
    EXPECT_TRUE(ui->endGamePanel->activeSelf());
    // The next stage's icons go on from where these stopped.
    EXPECT_EQ(mal->MalSpriteSira(), (sira + pieces) % static_cast<int32_t>(mal->malSpritePool.size()));
    // A new stage sets the shown number back to 0 but keeps the place in the pool.
    mal->Init(seat.mallar, {}, {});
    EXPECT_EQ(mal->MalSpriteSira(), (sira + pieces) % static_cast<int32_t>(mal->malSpritePool.size()));
    EXPECT_EQ(mal->malNumberText->text(), "0");
}

TEST_F(BorderStagesTest, TheNextCarsArrivalClosesAndRestoresAStage) {
    KoltukKesme& seat = Stage<KoltukKesme>(1);
    Cut();
    Drag(300, 900, 250, 900);
    // The hands must have left their start, or the restored pose checked below would prove
    // nothing.
    ASSERT_NE(seat.solEl->transform().localPosition().x, KoltukKesme::kHandStartX);
    // The same stage is handed over again while half open, so whatever the pointer changed has to
    // be undone here.
    controller->SetCarReady(controller->checkStage());
    EXPECT_EQ(ShownPieces(seat), 0);
    EXPECT_FALSE(seat.el3DParent->activeSelf());
    EXPECT_FLOAT_EQ(seat.koltukMesh->GetBlendShapeWeight(0), 0.0f);
    EXPECT_FLOAT_EQ(seat.solEl->transform().localPosition().x, KoltukKesme::kHandStartX) << "the authored pose again";
    // The right hand mirrors the left, hence the same start with its sign turned.
    EXPECT_FLOAT_EQ(seat.sagEl->transform().localPosition().x, -KoltukKesme::kHandStartX);
}

}  // namespace
}  // namespace border_test
