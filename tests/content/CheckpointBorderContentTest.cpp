// The border check's shipped content: the level file against the limits the car flow relies on,
// the scene built from it (every stage searchable, every queue car with its model and wheels, the
// walk's models and rigs for every skin), the animator controllers it plays and the texts it shows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/objects/GameObject.h"
#include "engine/paths/PathCreator.h"
#include "engine/resources/ContentPath.h"
#include "engine/testing/World.h"
#include "minigames/checkpoint/BorderUI.h"
#include "minigames/checkpoint/border/BorderCarManager.h"
#include "minigames/checkpoint/border/BorderCheckController.h"
#include "minigames/checkpoint/border/BorderContent.h"
#include "minigames/checkpoint/border/BorderScene.h"
#include "minigames/checkpoint/border/BorderStage.h"
#include "minigames/checkpoint/border/CanavarManager.h"
#include "minigames/checkpoint/border/KanirtmaManager.h"
#include "minigames/checkpoint/border/KoltukKesme.h"
#include "minigames/checkpoint/border/MalEvent.h"
#include "minigames/checkpoint/border/MalManager.h"
#include "minigames/checkpoint/border/VitesAcma.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/anim/Animator.h"
#include "minigames/shared/fightkit/BatonManager.h"
#include "minigames/shared/fightkit/PepperGasManager.h"
#include "minigames/shared/fightkit/TazerManager.h"
#include "minigames/checkpoint/border/DogRotater.h"
#include "support/ProcessReset.h"
#include "support/ShippedAnimators.h"

namespace {

using Border::BorderContent;
using Controller = BorderCheckController;

// Loads the real level file once and asks its own check for faults, then turns the question round:
// fourteen deliberate faults are put into copies of the same data, and the check has to report
// something for each of them. A limit added to Problems() needs its own entry in the table to be
// covered here.
TEST(BorderContent, TheLevelFileKeepsEveryLimitOfTheCarFlow) {
    const BorderContent content = BorderContent::Load();
    // Comparing with an empty list, rather than testing empty(), makes a failure print the problem
    // texts themselves.
    EXPECT_EQ(content.Problems(), std::vector<std::string>{});

    // The queues hold the suspect type once and twice; every car type has a stage.
    std::set<int32_t> suspectCounts, stageTypes;
    // Both sets gather over all stages, so what counts is that a value occurs somewhere, not how
    // often.
    for (const auto& stage : content.stages) {
        stageTypes.insert(stage.aracTipi);
        int32_t n = 0;
        // The comparison binds tighter than +=, so it adds 1 for a match and 0 otherwise: a stage
        // of type 3 with the queue 1, 3, 5, 3 ends with n = 2.
        for (int32_t type : stage.gelenAraclar) n += type == stage.aracTipi;
        suspectCounts.insert(n);
    }
    // Both counts must occur among the stages, but a stage with another count, such as 0 or 3, is
    // not refused by this line.
    EXPECT_TRUE(suspectCounts.count(1) && suspectCounts.count(2));
    // This counts distinct types, so stages may share one, but dropping the last stage of a type
    // fails here. An eighth car type means raising the number.
    EXPECT_EQ(stageTypes.size(), 7u);

    // What the check refuses, one fault each.
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so a fault can depend on
        // nothing but the content it is handed.
        void (*spoil)(BorderContent&);
    };
    // Entries that touch stages[0] or the first car need content with at least one of each. Using
    // iconPool + 1 keeps that fault one past its limit even when the pool size in the level file
    // changes, while the quota of 9 is a fixed number and relies on a queue shorter than 9.
    const Case cases[] = {
        {"no stage", [](BorderContent& c) { c.stages.clear(); }},
        {"a quota above the queue", [](BorderContent& c) { c.carQuota = 9; }},
        {"a quota of 0", [](BorderContent& c) { c.carQuota = 0; }},
        {"too few card texts", [](BorderContent& c) { c.negativeLocalID.resize(2); }},
        {"a stage no tool searches", [](BorderContent& c) { c.stages[0].searchTools.clear(); }},
        {"a queue car without a model", [](BorderContent& c) { c.cars.erase(c.cars.begin()); }},
        {"a find where the walk starts", [](BorderContent& c) { c.stages[0].item.dogStopPoint = 9.5f; }},
        {"a find off the cycle", [](BorderContent& c) { c.stages[0].item.dogStopPoint = 15.0f; }},
        {"a two-valued vector", [](BorderContent& c) { c.stages[0].item.camAngle = {1, 2}; }},
        {"a stage without pieces", [](BorderContent& c) { c.stages[0].pieces = 0; }},
        {"more pieces than icons", [](BorderContent& c) { c.stages[0].pieces = c.iconPool + 1; }},
        {"an unknown mechanic", [](BorderContent& c) { c.stages[0].mechanic = "drill"; }},
        {"a grinder without its tool", [](BorderContent& c) {
             // The mechanic is set along with the tool, so the fault is the pairing itself and
             // does not depend on which mechanic stage 0 ships with.
             c.stages[0].mechanic = "grinder";
             c.stages[0].item.toolType = 0;
         }},
        {"no suspect model", [](BorderContent& c) { c.suspects = 0; }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the faults apart; in one shared object the first fault
        // would still be reported and would mask a later one that goes unnoticed.
        BorderContent spoilt = content;
        c.spoil(spoilt);
        // This proves that some problem is reported, not that it is the intended one, so an entry
        // should break one rule and leave the rest of the content as it was.
        EXPECT_FALSE(spoilt.Problems().empty()) << c.what;
    }
}

// Builds the scene in a test world and compares it with the content loaded separately from the
// file. ASSERT guards the pointers and sizes that later lines rely on and ends the whole test;
// EXPECT records a failure and lets the remaining checks run.
TEST(BorderContent, TheSceneHoldsEveryStageCarToolAndSkin) {
    engine::testing::World world;
    world.LoadScene(Border::BorderScene::kSceneName, Border::BorderScene::Build);
    auto* controller = engine::FindObjectOfType<Controller>(true);
    ASSERT_TRUE(controller);
    const BorderContent content = BorderContent::Load();
    // Fatal because the loop below walks the built stages: with some missing it would still pass
    // on those that remain.
    ASSERT_EQ(controller->checkStages.size(), content.stages.size());
    for (const auto& stage : controller->checkStages) {
        SCOPED_TRACE(stage.name);
        EXPECT_TRUE(stage.stage) << "each stage has its mechanic";
        EXPECT_FALSE(stage.searchTools.empty());
        EXPECT_EQ(stage.wheels.size(), 4u);
        const Controller::BorderCar* car = controller->GetCar(stage.aracTipi);
        // The && stops before obj is read through a null car. A failure here leaves the test, not
        // just this pass of the loop.
        ASSERT_TRUE(car && car->obj);
        bool hasTool = false;
        // A tool counts only if its type matches the stage's item and its object is set, so an
        // entry of the right type with an empty tool leaves hasTool false.
        for (const auto& tool : controller->checkTools) hasTool = hasTool || (tool.toolType == stage.item.toolType && tool.tool);
        EXPECT_TRUE(hasTool) << "the stage tool that opens the hiding place";
        // The queue may hold types other than the stage's own, and each has to resolve to a car.
        for (auto type : stage.gelenAraclar) EXPECT_TRUE(controller->GetCar(type)) << Controller::AracTipiName(type);
    }
    auto* cars = controller->carManager.Get();
    ASSERT_TRUE(cars);
    // The number of cards comes from the file and the text objects from the scene, so changing one
    // without the other fails here. The images then have to match the texts one to one.
    EXPECT_EQ(cars->infoTxts.size(), static_cast<size_t>(content.cards));
    EXPECT_EQ(cars->infoImgs.size(), cars->infoTxts.size());
    // A chain like this reports only that the whole expression was false; to find the missing
    // reference, test its members one by one.
    EXPECT_TRUE(cars->bariyerAnimator && cars->roadmapManager && cars->detectorChanger && cars->dogChanger);
    EXPECT_TRUE(cars->nothingFoundObj && cars->nothingFoundObjTry && cars->nothingFoundObjClean && cars->dailyQuotaObj);

    auto* walk = cars->dogRotater.Get();
    ASSERT_TRUE(walk);
    // Fatal, and placed first, because the length check below reads path(), which needs a path to
    // exist.
    ASSERT_TRUE(walk->pathCreator && walk->pathCreator->hasPath() && walk->pathCreatorkucuk && walk->pathCreatorkucuk->hasPath());
    // A ring of about the walk's 15-unit cycle.
    EXPECT_NEAR(walk->pathCreator->path().length(), DogRotater::kCycle, 0.5f);
    // One officer for each of the 12 character skins, one dog for each of the 10 dog skins.
    EXPECT_EQ(walk->policeAnimators.size(), 12u);
    // The loop runs over addresses so that the lists are not copied, which also means it can only
    // group lists of the same type.
    for (const auto* rigs : {&walk->elAynasiRigs, &walk->fenerRigs}) EXPECT_EQ(rigs->size(), 12u);
    EXPECT_EQ(walk->kafaRigs.size(), 12u);
    for (const auto& head : walk->kafaRigs) EXPECT_EQ(head->data().sourceObjects.Count(), 2);
    for (const auto& arm : walk->fenerRigs) EXPECT_GE(arm->transform().childCount(), 2u) << "the IK target and hint";
    for (const auto* hands : {&walk->elAynalari, &walk->elFenerleri, &walk->elRadarlari}) EXPECT_EQ(hands->size(), 12u);
    EXPECT_EQ(walk->forceRigPosses.size(), 12u);
    // The three dog lists share the length 10, so one skin index from 0 to 9 is in range in all of
    // them; the officer lists do the same with 12.
    EXPECT_EQ(walk->dogAnimators.size(), 10u);
    EXPECT_EQ(walk->dogUnlemPoints.size(), 10u);
    EXPECT_EQ(walk->dogRopePoints.size(), 10u);
    EXPECT_TRUE(walk->glowOrb && walk->unlem && walk->cube && walk->ropeEndPoint && walk->ropeum && walk->camTra);

    auto* ui = BorderUI::instance();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->swipeTutorial && ui->detectorVidObj && ui->dogVidObj && ui->detectorLockObj && ui->dogLockObj);
    EXPECT_TRUE(ui->detectorLvlTxt && ui->dogLvlTxt && ui->detectorMat && ui->dogMat);
}

// Tells each built stage's mechanic by its runtime type and checks the parts that mechanic needs.
// Along the way it notes what it met, and the checks after the loop use those notes to ask that
// the stages together cover four mechanics, nine kinds of find, both harm values and two pry
// directions.
TEST(BorderContent, EveryHidingPlaceIsWiredToItsMechanicPiecesAndFinds) {
    engine::testing::World world;
    world.LoadScene(Border::BorderScene::kSceneName, Border::BorderScene::Build);
    auto* controller = engine::FindObjectOfType<Controller>(true);
    ASSERT_TRUE(controller);
    auto* mal = MalManager::instance();
    ASSERT_TRUE(mal && mal->cam && mal->malCountParent && mal->malNumberText && mal->malSpriteEndPoint && mal->collectTutorial);
    std::set<std::string> mechanics;
    std::set<int32_t> items;
    std::set<bool> harm;
    std::set<int32_t> axes;
    for (const auto& stage : controller->checkStages) {
        SCOPED_TRACE(stage.name);
        BorderStage* mechanic = stage.stage.Get();
        ASSERT_TRUE(mechanic);
        const auto pieces = mechanic->Mallar();
        EXPECT_FALSE(pieces.empty()) << "a stage without pieces never reaches the analysis";
        // A stage of six pieces needs a pool of at least six icons; spare icons pass.
        EXPECT_LE(pieces.size(), mal->malSpritePool.size()) << "every piece flies on its own icon";
        for (const auto& piece : pieces) EXPECT_TRUE(piece && piece->boxCollider) << "each piece is touchable";
        items.insert(static_cast<int32_t>(stage.item.itemType));
        harm.insert(stage.item.isHarmful);
        // A dynamic_cast to the wrong class gives null, so the chain falls through to the first
        // class that fits. A new mechanic needs its own branch here, or it lands in the final
        // else.
        if (auto* seat = dynamic_cast<KoltukKesme*>(mechanic)) {
            mechanics.insert("seat");
            EXPECT_TRUE(seat->cam && seat->tutorial && seat->tutorialHand && seat->acmaTutorial && seat->el3DParent && seat->sagEl &&
                        seat->solEl && seat->koltukMeshAnimator && seat->koltukAstar && seat->kisimim);
            ASSERT_TRUE(seat->koltukMesh && seat->koltukMesh->sharedMesh());
            // Blend shapes are numbered from 0, so a count of 1 is the least at which shape 0
            // exists.
            EXPECT_GE(seat->koltukMesh->sharedMesh()->blendShapeCount(), 1) << "the cut is blend shape 0";
            ASSERT_TRUE(seat->pathCreator && seat->pathCreator->hasPath());
            // A path shorter than kCutLength would end before the cut does; a longer one passes.
            EXPECT_GE(seat->pathCreator->path().length(), KoltukKesme::kCutLength);
            EXPECT_EQ(stage.item.toolType, Controller::ToolType::Falcata);
        } else if (auto* gear = dynamic_cast<VitesAcma*>(mechanic)) {
            mechanics.insert("gear");
            EXPECT_TRUE(gear->cam && gear->vitesTopuzu && gear->koruk && gear->kanirtmaCubugu && gear->vitesTutorial && gear->kanirtmaTutorial);
            // The float comparison accepts a difference of a few last-place units, so the position
            // need not equal the constant bit for bit. Unlike the other three branches, this one
            // demands no particular toolType.
            EXPECT_FLOAT_EQ(gear->vitesStartPoint.y, VitesAcma::kKnobRest) << "the knob rests at its lowest";
        } else if (auto* grinder = dynamic_cast<CanavarManager*>(mechanic)) {
            mechanics.insert("grinder");
            EXPECT_TRUE(grinder->cam && grinder->kapak && grinder->tutorial && grinder->kisimim);
            ASSERT_TRUE(grinder->pathCreator && grinder->pathCreator->hasPath());
            // The limit is a field of the grinder, not a class constant as for the seat, so each
            // grinder is measured against its own end point: an end at 2.0 needs a path of 2.0 or
            // longer.
            EXPECT_GE(grinder->pathCreator->path().length(), grinder->pathDistanceEndPoint) << "the cut fits its path";
            EXPECT_EQ(stage.item.toolType, Controller::ToolType::Canavar);
        } else if (auto* pry = dynamic_cast<KanirtmaManager*>(mechanic)) {
            mechanics.insert("prybar");
            EXPECT_TRUE(pry->cam && pry->kapak && pry->tutorial && pry->kisimim);
            // Noted for the check after the loop, which wants both 0 and 1, so a single pry bar
            // stage cannot satisfy it.
            axes.insert(static_cast<int32_t>(pry->_rotateDirection));
            EXPECT_EQ(stage.item.toolType, Controller::ToolType::Kanirtma);
        } else {
            // Records the failure without leaving the test, so the remaining stages are still
            // checked.
            ADD_FAILURE() << "a stage of no mechanic";
        }
        // The stage tool carries what its mechanic drives.
        for (const auto& tool : controller->checkTools) {
            // A stage with no matching tool goes through this loop unchecked; that the tool exists
            // is the job of hasTool in the scene test above.
            if (tool.toolType != stage.item.toolType) continue;
            if (dynamic_cast<CanavarManager*>(mechanic)) {
                EXPECT_TRUE(tool.tool->GetComponent<CanavarTool>());
            }
            if (dynamic_cast<KanirtmaManager*>(mechanic)) {
                EXPECT_TRUE(tool.tool->GetComponent<KanirtmaTool>());
            }
        }
    }
    // Set equality catches an extra name as well as a missing one. The outer parentheses are
    // needed because the preprocessor would otherwise split the braced list at its commas into
    // separate macro arguments.
    EXPECT_EQ(mechanics, (std::set<std::string>{"seat", "gear", "grinder", "prybar"}));
    EXPECT_EQ(items.size(), 9u) << "every kind of find";
    // A set of bool holds at most two values, so a size of 2 means that both true and false were
    // seen.
    EXPECT_EQ(harm.size(), 2u) << "harmful and harmless finds";
    EXPECT_TRUE(axes.count(0) && axes.count(1)) << "pry bars rocking about x and y";

    auto* ui = BorderUI::instance();
    ASSERT_TRUE(ui);
    // Without this, an empty list would let the size comparisons below pass as 0 == 0.
    ASSERT_FALSE(ui->mans.empty());
    EXPECT_EQ(ui->knifes.size(), ui->mans.size());
    EXPECT_EQ(ui->rigs.size(), ui->mans.size());
    for (const auto& man : ui->mans) EXPECT_TRUE(man && man->runtimeAnimatorController());
    EXPECT_TRUE(ui->cam && ui->endGamePanel && ui->analyzePanel && ui->foundItemText && ui->foundItemAmountText && ui->foundItemImg &&
                ui->kelepce && ui->carManager && ui->checkController && ui->malManager && ui->suspectObj && ui->suspectBtns &&
                ui->surrenderObj && ui->tazerVidObj && ui->pepperVidObj && ui->tazerChanger && ui->peperSprayChanger);
    EXPECT_TRUE(ui->batonManager && ui->tazerManager && ui->pepperGasManager);
    // Base-class pointers let one loop check the members that the three tools have in common.
    const FightToolBase* tools[] = {ui->batonManager.Get(), ui->tazerManager.Get(), ui->pepperGasManager.Get()};
    // The borderUI test is one of identity: it has to be the very object that instance() returned,
    // not merely set.
    for (const FightToolBase* tool : tools)
        EXPECT_TRUE(tool->borderUI.Get() == ui && tool->hitManager && tool->camTra) << "the fight comes back to this level";
}

TEST(BorderContent, TheAnimatorControllersHoldTheStatesAndEventsTheCodeUses) {
    struct Expect {
        std::string file;
        std::vector<std::string> states;
        std::vector<std::string> parameters;
    };
    // These names have to change together with the code that plays them and with the JSON files.
    const std::vector<Expect> expected = {
        {"BorderBarrier.json", {"Open", "Close"}, {}},
        {"BorderTollBar.json", {"indir"}, {}},
        {"BorderWheels.json", {"Roll"}, {}},
        {"BorderOfficer.json", {"Idle", "Walk"}, {"is_walking"}},
        {"BorderDog.json", {"Idle", "WalkRight", "WalkLeft", "Bark"}, {"is_moving", "to_right", "to_left", "is_barking"}},
        // The driver: his reactions here, and the states the fight kit plays on him.
        {"BorderMan.json",
         {"happy", "bicak", "sadwalk", "FightIdle", "BicakSalla", "jop0", "jop1", "jop2", "elektrik", "bibergazi", "sersem", "Yalvar"},
         {"bicak_salla", "bicak_sallama", "yalvar"}},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.file);
        // A fatal assertion inside a helper returns only from the helper. The wrapper turns it
        // into a return from this test, so the files after a broken one are not looked at.
        ASSERT_NO_FATAL_FAILURE(zelta::testsupport::ExpectShippedAnimator(e.file, e.states, e.parameters));
    }
    // The barrier's closing clip carries the arrival events.
    auto barrier = engine::AnimatorController::LoadFile((engine::ContentRoot() / "Animators" / "BorderBarrier.json").string());
    ASSERT_TRUE(barrier);
    std::set<std::string> events;
    // Events of all clips go into one set, so the check below proves that each name occurs in some
    // clip of the controller, not in which one.
    for (const auto& clip : barrier->clips)
        for (const auto& event : clip.events) events.insert(event.functionName);
    for (const char* name : {"OnCarWarning", "OnCarStop", "OnCarComplete"}) EXPECT_TRUE(events.count(name)) << name;
}

TEST(BorderContent, EveryTextIdIsInEnglish) {
    Localizator::InitializeLocalizator();
    const BorderContent content = BorderContent::Load();
    // A set, so an id that is named twice, say by a range here and by the level file, is looked up
    // once.
    std::set<int32_t> ids = {BorderCarManager::kTextStillHas, BorderCarManager::kTextNothing, 3004, 3005};
    // Both ends of these ranges are included: 6308 to 6316 makes nine ids.
    for (int32_t id = 6308; id <= 6316; ++id) ids.insert(id);
    for (int32_t id = 6600; id <= 6608; ++id) ids.insert(id);
    for (int32_t id : {124, 261, 3006, 3308, 3309, 3312, 3313, 5144}) ids.insert(id);
    for (int32_t id = 698; id <= 707; ++id) ids.insert(id);
    // These ids are read from the level file, so one added there is checked without touching this
    // test.
    ids.insert(content.positiveLocalID.begin(), content.positiveLocalID.end());
    ids.insert(content.negativeLocalID.begin(), content.negativeLocalID.end());
    // The marker is handed in as the fallback, and getting it back is taken as proof that the id
    // has no text. EXPECT carries on after a failure, so one run names all the missing ids.
    for (int32_t id : ids) EXPECT_NE(Localizator::Localize(id, "<missing>"), "<missing>") << id;
    // Has to stay after the last lookup, which needs the loaded texts.
    zelta::testsupport::ForgetTexts();
}

}  // namespace
