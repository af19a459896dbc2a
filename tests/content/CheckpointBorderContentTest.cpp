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
#include "minigames/checkpoint/border/DogRotater.h"
#include "support/ProcessReset.h"

namespace {

using Border::BorderContent;
using Controller = BorderCheckController;

TEST(BorderContent, TheLevelFileKeepsEveryLimitOfTheCarFlow) {
    const BorderContent content = BorderContent::Load();
    EXPECT_EQ(content.Problems(), std::vector<std::string>{});

    // The queues hold the suspect type once and twice; every car type has a stage.
    std::set<int32_t> suspectCounts, stageTypes;
    for (const auto& stage : content.stages) {
        stageTypes.insert(stage.aracTipi);
        int32_t n = 0;
        for (int32_t type : stage.gelenAraclar) n += type == stage.aracTipi;
        suspectCounts.insert(n);
    }
    EXPECT_TRUE(suspectCounts.count(1) && suspectCounts.count(2));
    EXPECT_EQ(stageTypes.size(), 7u);

    // What the check refuses, one fault each.
    struct Case {
        const char* what;
        void (*spoil)(BorderContent&);
    };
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
    };
    for (const Case& c : cases) {
        BorderContent spoilt = content;
        c.spoil(spoilt);
        EXPECT_FALSE(spoilt.Problems().empty()) << c.what;
    }
}

TEST(BorderContent, TheSceneHoldsEveryStageCarToolAndSkin) {
    engine::testing::World world;
    world.LoadScene(Border::BorderScene::kSceneName, Border::BorderScene::Build);
    auto* controller = engine::FindObjectOfType<Controller>(true);
    ASSERT_TRUE(controller);
    const BorderContent content = BorderContent::Load();
    ASSERT_EQ(controller->checkStages.size(), content.stages.size());
    for (const auto& stage : controller->checkStages) {
        SCOPED_TRACE(stage.name);
        EXPECT_TRUE(stage.stage) << "each stage has its mechanic";
        EXPECT_FALSE(stage.searchTools.empty());
        EXPECT_EQ(stage.wheels.size(), 4u);
        const Controller::BorderCar* car = controller->GetCar(stage.aracTipi);
        ASSERT_TRUE(car && car->obj);
        bool hasTool = false;
        for (const auto& tool : controller->checkTools) hasTool = hasTool || (tool.toolType == stage.item.toolType && tool.tool);
        EXPECT_TRUE(hasTool) << "the stage tool that opens the hiding place";
        for (auto type : stage.gelenAraclar) EXPECT_TRUE(controller->GetCar(type)) << Controller::AracTipiName(type);
    }
    auto* cars = controller->carManager.Get();
    ASSERT_TRUE(cars);
    EXPECT_EQ(cars->infoTxts.size(), static_cast<size_t>(content.cards));
    EXPECT_EQ(cars->infoImgs.size(), cars->infoTxts.size());
    EXPECT_TRUE(cars->bariyerAnimator && cars->roadmapManager && cars->detectorChanger && cars->dogChanger);
    EXPECT_TRUE(cars->nothingFoundObj && cars->nothingFoundObjTry && cars->nothingFoundObjClean && cars->dailyQuotaObj);

    auto* walk = cars->dogRotater.Get();
    ASSERT_TRUE(walk);
    ASSERT_TRUE(walk->pathCreator && walk->pathCreator->hasPath() && walk->pathCreatorkucuk && walk->pathCreatorkucuk->hasPath());
    // A ring of about the walk's 15-unit cycle.
    EXPECT_NEAR(walk->pathCreator->path().length(), DogRotater::kCycle, 0.5f);
    // One officer for each of the 12 character skins, one dog for each of the 10 dog skins.
    EXPECT_EQ(walk->policeAnimators.size(), 12u);
    for (const auto* rigs : {&walk->elAynasiRigs, &walk->fenerRigs}) EXPECT_EQ(rigs->size(), 12u);
    EXPECT_EQ(walk->kafaRigs.size(), 12u);
    for (const auto& head : walk->kafaRigs) EXPECT_EQ(head->data().sourceObjects.Count(), 2);
    for (const auto& arm : walk->fenerRigs) EXPECT_GE(arm->transform().childCount(), 2u) << "the IK target and hint";
    for (const auto* hands : {&walk->elAynalari, &walk->elFenerleri, &walk->elRadarlari}) EXPECT_EQ(hands->size(), 12u);
    EXPECT_EQ(walk->forceRigPosses.size(), 12u);
    EXPECT_EQ(walk->dogAnimators.size(), 10u);
    EXPECT_EQ(walk->dogUnlemPoints.size(), 10u);
    EXPECT_EQ(walk->dogRopePoints.size(), 10u);
    EXPECT_TRUE(walk->glowOrb && walk->unlem && walk->cube && walk->ropeEndPoint && walk->ropeum && walk->camTra);

    auto* ui = BorderUI::instance();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->swipeTutorial && ui->detectorVidObj && ui->dogVidObj && ui->detectorLockObj && ui->dogLockObj);
    EXPECT_TRUE(ui->detectorLvlTxt && ui->dogLvlTxt && ui->detectorMat && ui->dogMat);
}

TEST(BorderContent, TheAnimatorControllersHoldTheStatesAndEventsTheCodeUses) {
    struct Expect {
        std::string file;
        std::vector<std::string> states;
        std::vector<std::string> parameters;
    };
    const std::vector<Expect> expected = {
        {"BorderBarrier.json", {"Open", "Close"}, {}},
        {"BorderTollBar.json", {"indir"}, {}},
        {"BorderWheels.json", {"Roll"}, {}},
        {"BorderOfficer.json", {"Idle", "Walk"}, {"is_walking"}},
        {"BorderDog.json", {"Idle", "WalkRight", "WalkLeft", "Bark"}, {"is_moving", "to_right", "to_left", "is_barking"}},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.file);
        auto controller = engine::AnimatorController::LoadFile((engine::ContentRoot() / "Animators" / e.file).string());
        ASSERT_TRUE(controller);
        ASSERT_FALSE(controller->layers.empty());
        for (const std::string& name : e.states) EXPECT_TRUE(controller->layers[0].FindState(name)) << name;
        for (const std::string& name : e.parameters) {
            bool found = false;
            for (const auto& p : controller->parameters) found = found || p.name == name;
            EXPECT_TRUE(found) << name;
        }
    }
    // The barrier's closing clip carries the arrival events.
    auto barrier = engine::AnimatorController::LoadFile((engine::ContentRoot() / "Animators" / "BorderBarrier.json").string());
    ASSERT_TRUE(barrier);
    std::set<std::string> events;
    for (const auto& clip : barrier->clips)
        for (const auto& event : clip.events) events.insert(event.functionName);
    for (const char* name : {"OnCarWarning", "OnCarStop", "OnCarComplete"}) EXPECT_TRUE(events.count(name)) << name;
}

TEST(BorderContent, EveryTextIdIsInEnglish) {
    Localizator::InitializeLocalizator();
    const BorderContent content = BorderContent::Load();
    std::set<int32_t> ids = {BorderCarManager::kTextStillHas, BorderCarManager::kTextNothing, 3004, 3005};
    for (int32_t id = 6308; id <= 6316; ++id) ids.insert(id);
    ids.insert(content.positiveLocalID.begin(), content.positiveLocalID.end());
    ids.insert(content.negativeLocalID.begin(), content.negativeLocalID.end());
    for (int32_t id : ids) EXPECT_NE(Localizator::Localize(id, "<missing>"), "<missing>") << id;
    zelta::testsupport::ForgetTexts();
}

}  // namespace
