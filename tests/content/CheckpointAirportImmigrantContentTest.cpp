// The airport breath check's and catch-the-immigrant's shipped content: the level files against
// the limits the levels rely on, the scenes built from them, the animator controllers they play
// and the texts they show.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/resources/ContentPath.h"
#include "engine/testing/World.h"
#include "minigames/checkpoint/airport/AirPortCharacter.h"
#include "minigames/checkpoint/airport/AirPortDizzyMeterManager.h"
#include "minigames/checkpoint/airport/AirPortManager.h"
#include "minigames/checkpoint/airport/AirPortQueManager.h"
#include "minigames/checkpoint/airport/AirPortUIManager.h"
#include "minigames/checkpoint/airport/AirportArrestAnimationController.h"
#include "minigames/checkpoint/airport/AirportContent.h"
#include "minigames/checkpoint/airport/AirportScene.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantContent.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantController.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantPathController.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantScene.h"
#include "minigames/checkpoint/catchimmigrant/ImmigrantBot.h"
#include "support/ProcessReset.h"
#include "support/ShippedAnimators.h"

namespace {

// Checks the airport and catch-the-immigrant files, the scenes built from them and the names and
// texts they use. Each content object reports its own faults through Problems(), and the tests use
// that in two ways: the shipped file must give an empty list, and copies with one deliberate
// mistake must give exactly one entry. The immigrant levels refer to bots and paths by id, so
// their check needs the scene first, to learn how many of each there are. The closing tests cover
// animator names and text ids.
TEST(AirportContent, EveryDayHoldsEnoughPassengersAndTheDaysHoldEveryKind) {
    const AirPort::AirportContent content = AirPort::AirportContent::Load();
    EXPECT_EQ(content.Problems(), std::vector<std::string>{});
    ASSERT_GE(content.days.size(), 2u) << "the counter alternates two days";
    // The flags gather over all days, so the kinds may be spread between them. Only the last one
    // needs two things at once: the same passenger has to be both wanted and drunk.
    bool drunk = false, sober = false, two = false, wantedDrunk = false;
    for (const auto& day : content.days)
        for (const auto& p : day.passengers) {
            drunk = drunk || p.drunkNess == 1;
            sober = sober || p.drunkNess == 0;
            two = two || p.drunkNess == 2;
            wantedDrunk = wantedDrunk || (p.isWanted && p.drunkNess == 1);
        }
    EXPECT_TRUE(drunk && sober && two && wantedDrunk);

    // What the check refuses: a day short of the three decisions, a wanted mark naming nobody.
    AirPort::AirportContent shortDay = content;
    // The changes are made to copies, so each one is tested alone. Two passengers are one short of
    // three decisions, and a count of exactly one also shows that the mistake sets off no second
    // report.
    shortDay.days[0].passengers.resize(2);
    EXPECT_EQ(shortDay.Problems().size(), 1u);
    AirPort::AirportContent badWanted = content;
    badWanted.days[0].passengers[0].isWanted = true;
    badWanted.days[0].passengers[0].wantedPersonID = 9;
    EXPECT_EQ(badWanted.Problems().size(), 1u);
    // Content without any days has to be reported as well, with a single entry.
    EXPECT_EQ(AirPort::AirportContent{}.Problems().size(), 1u);
}

TEST(AirportContent, TheSceneHoldsAPlaceForEveryoneThePuppetsAndTheDecisionUI) {
    engine::testing::World world;
    world.LoadScene(AirPort::AirportScene::kSceneName, AirPort::AirportScene::Build);
    auto* manager = engine::FindObjectOfType<AirPort::AirPortManager>(true);
    ASSERT_TRUE(manager);
    const AirPort::AirportContent content = AirPort::AirportContent::Load();
    ASSERT_EQ(manager->queueCharsByDay.size(), content.days.size());
    // Finds the longest queue over all days, because one set of queue positions serves every day.
    // If the longest day had five passengers, six positions would be needed.
    size_t longest = 0;
    for (const auto& day : manager->queueCharsByDay) {
        longest = std::max(longest, day.chars.size());
        for (const auto& c : day.chars) {
            ASSERT_TRUE(c);
            EXPECT_TRUE(c->mouthPosition && c->animator && c->headAnimator && c->charRig) << c->gameObject().name;
        }
    }
    ASSERT_TRUE(manager->queManager);
    EXPECT_GE(manager->queManager->queuePositions.size(), longest + 1) << "one more place than the longest day";
    ASSERT_TRUE(manager->airportArrestAnimationController);
    const auto& takedowns = *manager->airportArrestAnimationController;
    // The three takedowns differ in how many puppets they use, three for the first and one for
    // each of the others, so the lists are checked one by one.
    EXPECT_EQ(takedowns.firstAnimationData.pupetList.size(), 3u);
    EXPECT_EQ(takedowns.secondAnimationData.pupetList.size(), 1u);
    EXPECT_EQ(takedowns.thirdAnimationData.pupetList.size(), 1u);
    EXPECT_TRUE(takedowns.particleKick && takedowns.particleKnee);
    ASSERT_TRUE(manager->uiManager);
    // The decisions are shown by one tick each, so the number of ticks follows the constant in the
    // content.
    EXPECT_EQ(manager->uiManager->tickUI.size(), AirPort::AirportContent::kDecisions);
    EXPECT_EQ(manager->uiManager->decideButtons.size(), 2u);
    EXPECT_TRUE(manager->talkBubble && manager->dizzyMeter && manager->activeCam);
}

TEST(CatchImmigrantContent, EveryLevelNamesDistinctBotsAndPathsTheSceneHolds) {
    engine::testing::World world;
    world.LoadScene(CatchImmigrantScene::kSceneName, CatchImmigrantScene::Build);
    auto* controller = engine::FindObjectOfType<CatchImmigrantController>(true);
    auto* paths = engine::FindObjectOfType<CatchImmigrantPathController>(true);
    ASSERT_TRUE(controller && paths);
    const CatchImmigrantContent content = CatchImmigrantContent::Load();
    // The limits are the sizes of the lists in the built scene, so removing a bot or a path there
    // can make an unchanged level file fail here.
    EXPECT_EQ(content.Problems(controller->bots.size(), paths->paths.size()), std::vector<std::string>{});
    EXPECT_EQ(controller->lvData.size(), content.levels.size());
    EXPECT_FLOAT_EQ(controller->timerCount, 30.0f);
    // The light is the "Mal" trigger the bots answer to.
    ASSERT_TRUE(controller->spotOnGround);
    auto* light = controller->spotOnGround->gameObject().GetComponent<engine::Collider>();
    ASSERT_TRUE(light);
    // Both halves are needed: the collider has to be a trigger, and its tag has to match this
    // exact text.
    EXPECT_TRUE(light->isTrigger());
    EXPECT_EQ(controller->spotOnGround->gameObject().tag, "Mal");
    for (const auto& bot : controller->bots) {
        ASSERT_TRUE(bot);
        EXPECT_TRUE(bot->follower && bot->botAnimator && bot->spriteRenderer && bot->tickTransform && bot->destroyParticle);
        EXPECT_FALSE(bot->outlines.empty());
        EXPECT_FALSE(bot->meshRenderers.empty());
    }

    // What the check refuses: a repeated bot type (the level could never be won), unknown ones.
    CatchImmigrantContent repeated = content;
    // Giving the second bot the type of the first leaves all other values as shipped, so the
    // repetition is the one thing left to report.
    repeated.levels[0].bots[1].botType = repeated.levels[0].bots[0].botType;
    EXPECT_EQ(repeated.Problems(controller->bots.size(), paths->paths.size()).size(), 1u);
    CatchImmigrantContent unknown = content;
    // Path 99 lies beyond the paths of the scene, while the bot's type stays valid.
    unknown.levels[0].bots[0].botPathID = 99;
    EXPECT_EQ(unknown.Problems(controller->bots.size(), paths->paths.size()).size(), 1u);
}

TEST(AirportImmigrantContent, TheAnimatorControllersHoldTheStatesTheCodePlays) {
    struct Expect {
        std::string file;
        std::vector<std::string> states;
        std::vector<std::string> parameters;
    };
    // Names have to match letter for letter. The body's parameter and the face's are spelled
    // differently, and each row follows its own controller.
    const std::vector<Expect> expected = {
        {"AirportPassengerBody.json", {"Idle", "Move", "Walk", "LookAround", "Slipping", "Dying"}, {"Drunkness"}},
        {"AirportPassengerFace.json", {"Shock", "Exale", "Idle"}, {"Drunkess"}},
        {"AirportDizzyMeter.json", {"Idle", "ToRed", "ToGreen", "Red", "Green"}, {}},
        {"AirportPuppet.json", {"JumpRight", "JumpLeft", "FlyingKnee", "PoliceFlyingKick", "Stand To Roll"}, {}},
        {"ImmigrantBot.json", {"Walk", "LookAround"}, {}},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.file);
        // A fatal failure inside the helper ends only the helper; this wrapper ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(zelta::testsupport::ExpectShippedAnimator(e.file, e.states, e.parameters));
    }
}

TEST(AirportImmigrantContent, EveryTextIdIsInEnglish) {
    Localizator::InitializeLocalizator();
    // A set is used because passengers may share a line, and each id then needs only one lookup.
    std::set<int32_t> ids = {AirPort::AirPortDizzyMeterManager::kTextDrunk, AirPort::AirPortDizzyMeterManager::kTextSober,
                             CatchImmigrantController::kTextHint, 3706, 3707, 3807};
    for (const auto& day : AirPort::AirportContent::Load().days)
        for (const auto& p : day.passengers) ids.insert(p.talkID);
    for (int32_t id : ids) EXPECT_NE(Localizator::Localize(id, "<missing>"), "<missing>") << id;
    // Drops the loaded texts again so that later tests do not start with them.
    zelta::testsupport::ForgetTexts();
}

}  // namespace
