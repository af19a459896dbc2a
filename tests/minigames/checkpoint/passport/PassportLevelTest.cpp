// The passport check played in the real scene: the passenger routine's timeline, the first level's
// tutorial, right and wrong decisions into the result, the takedowns in turn across plays and
// restarts, and the drawing pad under a finger.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/anim/Rig.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/QuadCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneRegistry.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/ScenePaths.h"
#include "flow/levels/LevelManager.h"
#include "minigames/checkpoint/passport/CharacterManager.h"
#include "minigames/checkpoint/passport/PaintReceiver.h"
#include "minigames/checkpoint/passport/Painter.h"
#include "minigames/checkpoint/passport/PassportGameManager.h"
#include "minigames/checkpoint/passport/PassportLevelManager.h"
#include "minigames/checkpoint/passport/PassportManager.h"
#include "minigames/checkpoint/passport/PassportScene.h"
#include "minigames/checkpoint/passport/PassportUIManager.h"

namespace passport_test {
namespace {

using EPassportLevel::PassportGameManager;
using EPassportLevel::PassportLevelManager;
using EPassportLevel::PassportUIManager;
using ZeltaSDK::DataModel;

// Plays whole passport levels by stepping the world and tapping the scene's buttons, then tests
// the drawing pad without any scene. Enter loads a level and fills the pointers that the other
// helpers use, so it comes first in each scene test. From there the tests wait for a passenger at
// the desk, decide, and wait for the next; the last decision leads to the success or fail panel. A
// line drawn on the pad is what opens the arrest panel, which is why the pad's stamps and lines
// are checked to the pixel.
constexpr int32_t kPassportType = 10;

// The scene is registered in the constructor, before a test can call Enter. The pointers are null
// until then and are replaced by each Enter, so a test that plays several levels must use the
// manager returned last.
class PassportLevelTest : public result_panels_test::ResultPanelsTest {
protected:
    static constexpr const char* kScene = EPassportLevel::PassportScene::kSceneName;

    PassportLevelTest() {
        engine::SceneRegistry::Register(kScene, EPassportLevel::PassportScene::Build);
        world.StepSeconds(1.0);
    }
    // The input is static: a test that stops at a failed assertion with the finger down would
    // leave it pressed for the next test. The extra step lets the world see the release.
    ~PassportLevelTest() override {
        engine::Input::ReleasePointer();
        world.Step();
    }

    // Enters passport level `number` from the main page, as the play button does.
    PassportLevelManager& Enter(int32_t number) {
        // The level number is written before the transition starts, so that the loading scene
        // finds it.
        DataModel::PassportCheckLevelNumber().SetValue(number);
        LevelManager::instance()->levelOrder = std::vector<int32_t>(60, kPassportType);
        transition->Show(Transition::LoadType::Load, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        level = engine::FindObjectOfType<PassportLevelManager>();
        // Throws because a function that returns a reference cannot use ASSERT, and the lines
        // below would follow a null pointer.
        if (!level) throw std::runtime_error("the passport level did not load");
        ui = PassportUIManager::instance();
        manager = PassportGameManager::instance();
        pad = level->paintReceivers.at(0).Get();
        return *level;
    }

    // Both conditions are needed. The index changes as soon as a passenger is sent, well before
    // the desk is reached, and AtDesk alone does not tell which passenger is there. It gives up
    // after 600 steps, ten seconds, and returns false, so callers assert on it.
    bool WaitAtDesk(int32_t passenger) {
        return world.StepUntil([&] { return level->AtDesk() && level->characterIndex == passenger; }, 600);
    }

    // The path is relative to PassportUI.
    void Tap(const std::string& path) {
        const std::string full = "PassportUI/" + path;
        scene_paths::TapAt(world, scene_paths::FindInScene(kScene, full), full);
    }

    // Marks the passport, draws a short line on it, and arrests or releases on the arrest panel.
    void MarkAndDecide(bool arrest) {
        Tap("SuspiciousPanel/SuspiciousButton");
        // The line is 0.2 x 28 = 5.6 px long: floor(5.6 / 2 / 1) + 1 = 3, so four stamps. It goes
        // straight to the pad without a finger, and being a line and not a single stamp it opens
        // the arrest panel.
        pad->DrawLine({0.4f, 0.5f}, {0.6f, 0.5f}, 2, 0.8f, 1);
        world.Step();
        Tap(arrest ? "ArrestPanel/ArrestButton" : "ArrestPanel/ReleaseButton");
    }

    // The screen point of a texture coordinate of the pad, through the level camera.
    engine::Vector2 PadPoint(float u, float v) const {
        const auto& quad = *pad->GetComponent<engine::QuadCollider>();
        // Texture coordinates run from 0 to 1 with 0.5 at the collider's centre, hence the shift
        // by a half. Values outside that range are allowed and give points beside the pad: v =
        // -0.5 is half a pad height below its lower edge.
        const engine::Vector3 local = quad.center() + engine::Vector3{(u - 0.5f) * quad.size().x, (v - 0.5f) * quad.size().y, 0};
        const engine::Vector3 s = level->cam->WorldToScreenPoint(quad.transform().TransformPoint(local));
        return {s.x, s.y};
    }

    // The placeholder keeps a missing headline a readable test failure instead of a null access.
    std::string Headline() const { return fail->newTitle ? fail->newTitle->text() : std::string("<no headline>"); }

    PassportLevelManager* level = nullptr;
    PassportUIManager* ui = nullptr;
    PassportGameManager* manager = nullptr;
    PaintReceiver* pad = nullptr;
};

TEST_F(PassportLevelTest, ThePassengerRoutineBringsThePassportToTheDeskInTime) {
    PassportLevelManager& m = Enter(1);
    ASSERT_TRUE(WaitAtDesk(0));
    Tap("SuspiciousPanel/ApproveButton");
    // Lucas walks off; Kemal is sent 0.6 s later.
    ASSERT_TRUE(world.StepUntil([&] { return m.characterIndex == 1; }, 60));
    const auto& kemal = m.levels[1].levelCharData[1];
    EXPECT_EQ(m.passport->Line(0), Text(6373)) << "the passport is filled at once";
    EXPECT_EQ(m.passport->Line(1), Text(6374));
    EXPECT_EQ(m.passport->Line(2), "Kemal Yilmaz");
    EXPECT_EQ(m.passport->Line(3), "7 " + Text(6363) + " 1999");
    ASSERT_TRUE(game->mainSceneAirport);
    EXPECT_TRUE(game->mainSceneAirport->activeSelf()) << "the airport set is up";
    engine::Transform& figure = *m.charController->GetCharacter(kemal.characterID);
    engine::Transform& hand = *m.charController->GetRigTargets(kemal.characterID);
    // Copied now, while the walk is still 0.4 s away, to prove later that the figure really moved.
    const engine::Vector3 start = figure.position();
    // Where the passport first appears; moving more than 0.005 away from here counts as the start
    // of its flight.
    const engine::Vector3 shownAt{2.527f, 1.972f, 0.162f};
    auto near = [](engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude() < 0.005f; };
    // Frame by frame, when each step of the routine shows.
    double walk = -1, passport = -1, reach = -1, lift = -1, fly = -1, panel = -1;
    bool rigHalf = false, bubbleEarly = false;
    // The expected steps add up to 0.4 + 0.3 + 0.2 + 0.4 + 0.5 = 1.8 s, so 150 frames, 2.5 s,
    // leave room for a late one.
    for (int frame = 1; frame <= 150 && panel < 0; ++frame) {
        world.Step();
        const double t = frame / 60.0;
        if (walk < 0 && m.currentChar.Get() == &figure) walk = t;
        if (passport < 0 && m.passportTra->gameObject().activeSelf()) {
            passport = t;
            // Sampled on this very frame, because the weight is back at 0 by the time the panel
            // opens.
            rigHalf = m.charController->rigs[static_cast<size_t>(kemal.characterID)]->weight() == 0.5f;
        }
        if (reach < 0 && near(hand.localPosition(), {0.007f, 1.264f, -0.356f})) reach = t;
        if (lift < 0 && near(hand.localPosition(), {0.14f, 1.7f, 0.674f})) lift = t;
        // Counts only once the passport has been shown; before that it may lie anywhere, which
        // would look like a flight.
        if (fly < 0 && passport > 0 && !near(m.passportTra->position(), shownAt)) fly = t;
        if (panel < 0 && ui->SuspiciousPanelShown()) panel = t;
        // Tested after the panel's time is taken, so a bubble that appears on the same frame as
        // the panel is not early.
        bubbleEarly = bubbleEarly || (panel < 0 && m.talkBubbleTra->gameObject().activeSelf());
    }
    // Each time is known only to the frame on which it was seen, and each check compares two such
    // times, hence a tolerance of two frames.
    const double frame = 1.0 / 60.0;
    EXPECT_NEAR(walk, 0.4, 2 * frame) << "the passport first, the walk 0.4 s later";
    EXPECT_NEAR(passport - walk, 0.3, 2 * frame) << "0.3 s to the desk";
    EXPECT_NEAR(reach - passport, 0.2, 2 * frame) << "the hand reaches in 0.2 s";
    EXPECT_NEAR(lift - reach, 0.4, 2 * frame) << "and lifts the passport in 0.4 s";
    EXPECT_NEAR(fly - lift, 0.0, 2 * frame) << "which then flies to the desk";
    EXPECT_NEAR(panel - fly, 0.5, 2 * frame) << "in 0.5 s, and the panel opens";
    EXPECT_TRUE(rigHalf);
    EXPECT_FALSE(bubbleEarly) << "the bubble waits for the passport";
    EXPECT_EQ(m.talkBubble->text(), Text(kemal.messageLocalID));
    EXPECT_TRUE(m.talkBubbleTra->gameObject().activeSelf());
    EXPECT_LT((figure.position() - m.waitPositions[0]->position()).magnitude(), 0.01f);
    // Being at the desk proves little if the figure had been there all along; this shows that it
    // walked.
    EXPECT_GT((start - figure.position()).magnitude(), 0.5f);
    EXPECT_LT((m.passportTra->position() - engine::Vector3{2.6f, 4.22f, -3.75f}).magnitude(), 0.01f);
    EXPECT_FLOAT_EQ(m.charController->rigs[static_cast<size_t>(kemal.characterID)]->weight(), 0.0f);
    EXPECT_TRUE(near(hand.localPosition(), {0.08f, 1.164f, 0.22f})) << "the hand is back at rest";
    EXPECT_FALSE(m.IsSusTutorial() || m.IsApproveTutorial()) << "no tutorial after the first level";
    EXPECT_FALSE(ui->ButtonGreyed(0) || ui->ButtonGreyed(1) || ui->ButtonGreyed(2));
    m.OnLevelClose();
    EXPECT_FALSE(game->mainSceneAirport->activeSelf());
}

TEST_F(PassportLevelTest, EachPassengerIsPlacedAndDressedByItsFiguresRange) {
    PassportLevelManager& m = Enter(0);
    ASSERT_TRUE(WaitAtDesk(0));
    // A missing renderer, a slot beyond the list and an empty slot all give a dash, so a wrongly
    // dressed figure fails with a readable name instead of a crash.
    auto material = [](const engine::Renderer* r, size_t slot = 0) -> std::string {
        return r && r->sharedMaterials().size() > slot && r->sharedMaterials()[slot] ? r->sharedMaterials()[slot]->name : "-";
    };
    // Indexed by the figure's number, not by the passenger's place in line.
    const auto& dressers = m.charController->selectors;
    // Marco, figure 3, an ordinary person: jester hat and cap of Spain, no scarf, skin left alone.
    const auto& marco = *dressers[3];
    EXPECT_TRUE(marco.defRef.jester->gameObject().activeSelf());
    EXPECT_FALSE(marco.defRef.scarf->gameObject().activeSelf());
    EXPECT_EQ(material(marco.defRef.cap.Get()), "Spain cap");
    // The scarf is hidden, yet it still carries the nation's material: dressing does not depend on
    // what is shown.
    EXPECT_EQ(material(marco.defRef.scarf.Get()), "Spain scarf");
    EXPECT_EQ(material(marco.bodyRef.head.Get()), "Head 0");
    // Tiago, figure 24, a footballer of Brazil with brown skin, beard 0 and hair 1.
    const auto& tiago = *dressers[24];
    EXPECT_EQ(material(tiago.footRef.forma.Get()), "Brazil shirt");
    // The sock renderer has two slots: the first takes the numbered sock material, the second the
    // nation's.
    EXPECT_EQ(material(tiago.footRef.sock.Get(), 0), "Socks 0");
    EXPECT_EQ(material(tiago.footRef.sock.Get(), 1), "Brazil socks");
    EXPECT_EQ(material(tiago.bodyRef.head.Get()), "Brown head");
    EXPECT_TRUE(tiago.headObjects.beards[0]->activeSelf());
    EXPECT_TRUE(tiago.headObjects.hairs[1]->activeSelf());
    EXPECT_FALSE(tiago.headObjects.hats[0]->activeSelf() || tiago.headObjects.hats[1]->activeSelf());
    // Emma, figure 27, an England fan: scarf and cap, glasses 0, hair 0, hat 1.
    const auto& emma = *dressers[27];
    EXPECT_FALSE(emma.fanRef.jester->gameObject().activeSelf());
    EXPECT_TRUE(emma.fanRef.scarf->gameObject().activeSelf());
    EXPECT_EQ(material(emma.fanRef.forma.Get()), "England shirt");
    EXPECT_EQ(material(emma.bodyRef.lowerBody.Get(), 0), "Normal legs");
    EXPECT_EQ(material(emma.bodyRef.lowerBody.Get(), 1), "LowerBody 1");
    EXPECT_TRUE(emma.headObjects.glasses[0]->activeSelf() && emma.headObjects.hairs[0]->activeSelf() &&
                emma.headObjects.hats[1]->activeSelf());
    // Everyone of the level stands in line; no one else is shown.
    int shown = 0;
    // Counts over all figures, so one left visible without belonging to this level would raise the
    // sum above three.
    for (const auto& c : m.charController->characters) shown += c->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    EXPECT_LT((m.charController->GetCharacter(27)->position() - m.waitPositions[3]->position()).magnitude(), 0.01f);
}

TEST_F(PassportLevelTest, TheFirstLevelLetsPassengerZeroOnlyBeArrestedAndPassengerOneOnlyApproved) {
    PassportLevelManager& m = Enter(0);
    ASSERT_TRUE(WaitAtDesk(0));
    EXPECT_TRUE(m.IsSusTutorial());
    EXPECT_TRUE(ui->ButtonGreyed(1)) << "approve greyed";
    EXPECT_TRUE(ui->tutorials[1]->activeSelf());
    // The greyed button is tapped all the same: the refusal must leave both the passenger and the
    // panel as they were.
    Tap("SuspiciousPanel/ApproveButton");
    EXPECT_EQ(m.characterIndex, 0) << "approving passenger 0 is refused";
    EXPECT_TRUE(ui->SuspiciousPanelShown());
    Tap("SuspiciousPanel/SuspiciousButton");
    EXPECT_TRUE(m.passport->TutorialShown()) << "the drawing hint on the first level";
    EXPECT_TRUE(m.painters[0]->canPaint);
    // The line alone opens the arrest panel and hides the hint, checked without a step in between.
    pad->DrawLine({0.4f, 0.5f}, {0.6f, 0.5f}, 2, 0.8f, 1);
    EXPECT_TRUE(ui->ArrestPanelShown());
    EXPECT_FALSE(m.passport->TutorialShown());
    EXPECT_TRUE(ui->ButtonGreyed(2)) << "release greyed";
    Tap("ArrestPanel/ReleaseButton");
    EXPECT_TRUE(ui->ArrestPanelShown()) << "releasing passenger 0 is refused";
    Tap("ArrestPanel/ArrestButton");
    EXPECT_EQ(m.wrongDecidesPerChar, 0);
    ASSERT_TRUE(WaitAtDesk(1));
    EXPECT_TRUE(m.IsApproveTutorial());
    EXPECT_TRUE(ui->ButtonGreyed(0)) << "suspicious greyed";
    EXPECT_TRUE(ui->tutorials[0]->activeSelf());
    Tap("SuspiciousPanel/SuspiciousButton");
    EXPECT_TRUE(ui->SuspiciousPanelShown()) << "marking passenger 1 is refused";
    EXPECT_FALSE(m.painters[0]->canPaint);
    // Called directly because the arrest panel is not open here: the refusal has to hold in the
    // manager too, not only in the greyed buttons.
    manager->Arrest();
    EXPECT_TRUE(m.AtDesk()) << "and so is arresting him";
    Tap("SuspiciousPanel/ApproveButton");
    ASSERT_TRUE(WaitAtDesk(2));
    EXPECT_FALSE(m.IsSusTutorial() || m.IsApproveTutorial());
    EXPECT_FALSE(ui->ButtonGreyed(0) || ui->ButtonGreyed(1));
    Tap("SuspiciousPanel/ApproveButton");
    // The decision alone does not end the level; the request follows within a second, when the
    // passenger has walked off.
    EXPECT_FALSE(m.ResultRequested());
    ASSERT_TRUE(world.StepUntil([&] { return m.ResultRequested(); }, 60)) << "once the third passenger has left";
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 300));
    EXPECT_EQ(success->_goldAmount, success->_staticGoldAmount) << "full success";
    EXPECT_EQ(DataModel::PassportCheckLevelNumber().Value(), 1);
}

TEST_F(PassportLevelTest, OneWrongDecisionSucceedsWithTwoThirdsAndTheSecondFailsWithNobodyComingAfter) {
    // Level 1: Lucas innocent, Kemal and Diego guilty.
    struct Case {
        const char* what;
        // One entry per passenger in order: true marks and arrests, false approves. A list of two
        // ends where the level is already lost.
        std::vector<bool> arrests;
        bool succeeds;
        bool replay;  // on the fail panel
        int32_t counterAfter;
    };
    // Traced against innocent, guilty, guilty: the first row has one wrong decision and succeeds.
    // The second is right, wrong, wrong and fails at the third passenger. The third is wrong,
    // wrong and fails at the second, before Diego has his turn.
    const Case cases[] = {
        {"innocent arrested, then both right", {true, true, true}, true, false, 2},
        {"two guilty released", {false, false, false}, false, false, 2},
        {"wrong, wrong: failed at the second", {true, false}, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PassportLevelManager& m = Enter(1);
        for (size_t i = 0; i < c.arrests.size(); ++i) {
            ASSERT_TRUE(WaitAtDesk(static_cast<int32_t>(i)));
            if (c.arrests[i])
                MarkAndDecide(true);
            else
                Tap("SuspiciousPanel/ApproveButton");
        }
        if (c.succeeds) {
            ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 600));
            // The share is taken in floating point and rounded to the nearest whole number: 100
            // gold would give 67, while 2 / 3 in integers is 0 and would pay nothing.
            EXPECT_EQ(success->_goldAmount, static_cast<int32_t>(std::nearbyint(success->_staticGoldAmount * (2.0f / 3.0f))))
                << "2/3, not the integer share";
            EXPECT_NE(success->_goldAmount, success->_staticGoldAmount);
            // On a success the counter has moved before the reward is claimed; on a failure it
            // waits for the player's answer, as checked further down.
            EXPECT_EQ(DataModel::PassportCheckLevelNumber().Value(), c.counterAfter);
            TapPath(kClaim);
            world.StepSeconds(3.0);
            continue;
        }
        EXPECT_TRUE(m.ResultRequested()) << "at the second wrong decision";
        EXPECT_EQ(m.wrongDecidesPerChar, 2);
        if (c.arrests.size() == 2) {
            // The arrest's takedown still plays, but nobody comes forward after it and no decision counts.
            world.StepSeconds(0.9);
            // Tries both ways to decide, the direct call and the button. The count staying at 2
            // shows that neither got through.
            manager->Arrest();
            Tap("SuspiciousPanel/ApproveButton");
            EXPECT_EQ(m.wrongDecidesPerChar, 2);
        }
        ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 300));
        // Any of the listed texts will do, since the test does not fix which one the panel picks.
        bool alcohol = false;
        for (int32_t id : fail->alcoholLocalID) alcohol = alcohol || Headline() == Text(id);
        EXPECT_TRUE(alcohol) << Headline();
        EXPECT_EQ(DataModel::PassportCheckLevelNumber().Value(), 1) << "nothing moves before the answer";
        if (!c.replay) {
            // Going on after a failure moves to the next level, so the counter goes from 1 to 2
            // although the level was lost.
            TapPath(kContinue);
            world.StepSeconds(3.0);
            EXPECT_EQ(DataModel::PassportCheckLevelNumber().Value(), c.counterAfter);
            continue;
        }
        // The panel answers a replay before its video runs; the level's counter must not move for it.
        ASSERT_TRUE(world.StepUntil([&] { return Shown(kReplay); }, 300));
        TapPath(kReplay);
        world.StepSeconds(3.0);
        EXPECT_EQ(DataModel::PassportCheckLevelNumber().Value(), c.counterAfter) << "a replay plays the same level";
    }
}

// The takedown follows the number of arrests made so far, not the level or the passenger.
// Approvals do not advance it, the second level goes on where the first stopped, and the fourth
// arrest is back at the triple jump.
TEST_F(PassportLevelTest, ArrestsPlayTheThreeTakedownsInTurnAcrossPlaysAndRestarts) {
    struct Step {
        bool arrest;
        const char* takedown;
        float length;  // from the arrest to the next passenger being sent
    };
    struct Play {
        int32_t level;
        std::vector<Step> steps;
    };
    // Level 2: Jonas guilty, Sofia innocent, Daan guilty. Level 1: Lucas innocent, Kemal and Diego guilty.
    const Play plays[] = {
        {2, {{true, "triple jump", 3.1f}, {false, "", 0}, {true, "flying kick", 2.5f}}},
        {1, {{false, "", 0}, {true, "flying knee", 3.7f}, {true, "triple jump", 3.1f}}},
    };
    // Runs on across both plays, like the stored counter it is compared with.
    int32_t arrests = 0;
    for (const Play& play : plays) {
        SCOPED_TRACE(play.level);
        PassportLevelManager& m = Enter(play.level);
        for (size_t i = 0; i < play.steps.size(); ++i) {
            const Step& step = play.steps[i];
            ASSERT_TRUE(WaitAtDesk(static_cast<int32_t>(i)));
            if (!step.arrest) {
                Tap("SuspiciousPanel/ApproveButton");
                continue;
            }
            SCOPED_TRACE(step.takedown);
            MarkAndDecide(true);
            EXPECT_EQ(manager->Playing(), step.takedown);
            EXPECT_EQ(DataModel::PassportAnimationCounter().Value(), ++arrests);
            EXPECT_FALSE(ui->ArrestPanelShown() || ui->SuspiciousPanelShown() || m.passportTra->gameObject().activeSelf());
            // Brackets the takedown's end: for 3.1 s the next passenger must not have been sent
            // after 3.0 s, but must have been 0.15 s later.
            world.StepSeconds(step.length - 0.1f);
            EXPECT_EQ(m.characterIndex, static_cast<int32_t>(i));
            EXPECT_TRUE(m.currentChar->gameObject().activeSelf());
            world.StepSeconds(0.15);
            EXPECT_EQ(m.characterIndex, static_cast<int32_t>(i) + 1) << "the takedown's end sends the next passenger";
            // The index has already moved on, but currentChar still refers to the arrested
            // passenger: it changes only when the next one starts to walk, 0.4 s after being sent.
            EXPECT_FALSE(m.currentChar->gameObject().activeSelf()) << "the arrested passenger is taken away";
            EXPECT_EQ(manager->Playing(), "");
        }
        ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 300));
        TapPath(kClaim);
        world.StepSeconds(3.0);
        // A restart: the counter comes back from the save.
        ReopenStore();
        // Read after the store was reopened, so a count held only in memory would not match.
        EXPECT_EQ(DataModel::PassportAnimationCounter().Value(), arrests);
    }
}

TEST_F(PassportLevelTest, AFingerOnThePadStampsDrawsAndStartsAgainAfterLeavingIt) {
    PassportLevelManager& m = Enter(1);
    ASSERT_TRUE(WaitAtDesk(0));
    // Before the passport is marked, a finger paints nothing.
    engine::Input::PressPointer(PadPoint(0.5f, 0.5f));
    world.Step();
    engine::Input::ReleasePointer();
    world.Step();
    EXPECT_EQ(pad->PaintedCount(), 0);
    Tap("SuspiciousPanel/SuspiciousButton");

    // A tap: one 5 x 5 stamp, no arrest panel.
    engine::Input::PressPointer(PadPoint(0.5f, 0.5f));
    world.Step();
    // A second frame with the finger held still must add nothing: the count below is that of a
    // single stamp.
    world.Step();
    engine::Input::ReleasePointer();
    world.Step();
    EXPECT_EQ(pad->PaintedCount(), 25);
    // Each entry is a row followed by its first and last painted column. The tap lands at 0.5 x 28
    // = 14, and two pixels to either side give 12 to 16.
    EXPECT_EQ(pad->PaintedRuns(), "12[12-16] 13[12-16] 14[12-16] 15[12-16] 16[12-16]");
    EXPECT_FALSE(ui->ArrestPanelShown()) << "a stamp alone never opens the panel";
    EXPECT_TRUE(m.painters[0]->m_LastDrawPosition == std::nullopt) << "the lifted finger ends the stroke";

    // Down at (0.2, 0.2), out past the pad's edge, back in at (0.8, 0.2): two stamps, no line between.
    engine::Input::PressPointer(PadPoint(0.2f, 0.2f));
    world.Step();
    engine::Input::MovePointer(PadPoint(0.5f, -0.5f));
    world.Step();
    EXPECT_FALSE(m.painters[0]->m_LastDrawPosition.has_value()) << "off the pad the stroke ends";
    engine::Input::MovePointer(PadPoint(0.8f, 0.2f));
    world.Step();
    EXPECT_FALSE(ui->ArrestPanelShown()) << "coming back starts a new stroke with a stamp";
    // The stamps are centred at x = 5.6 and x = 22.4, covering columns 4 to 8 and 20 to 24. Column
    // 14 lies in the gap, so only a line joining them could have painted it.
    EXPECT_TRUE(pad->Painted(6, 6) && pad->Painted(22, 6));
    EXPECT_FALSE(pad->Painted(14, 6)) << "nothing between the two stamps";

    // Moving on while held draws a line and opens the arrest panel.
    engine::Input::MovePointer(PadPoint(0.8f, 0.5f));
    world.Step();
    EXPECT_TRUE(ui->ArrestPanelShown());
    // The stamp at the start covers rows 4 to 8 and the one at the end rows 12 to 16, so row 10
    // can only come from stamps in between.
    EXPECT_TRUE(pad->Painted(22, 10)) << "the line fills the way up";
    engine::Input::ReleasePointer();
    world.Step();
    // Pixels are stored row by row, so column x of row y is at x + y * 28. These are the uploaded
    // pixels, so the drawing has reached the texture and not just the pad's own record.
    EXPECT_EQ(pad->m_NewTexture->uploadedPixels32()[22 + 10 * 28].r, 0) << "painted black, uploaded";
    EXPECT_EQ(pad->m_NewTexture->uploadedPixels32()[14 + 6 * 28].r, 255);
}

// The pad alone: stamps, their edges and rounding, the line's stamp count and the upload.
class PaintReceiverTest : public ::testing::Test {
protected:
    // The size is set first, so that the two calls after it work with that size. Each call adds a
    // further pad to the same world; the earlier ones stay.
    PaintReceiver& Pad(int32_t width = 28, int32_t height = 28) {
        auto& go = world.CreateObject("Pad");
        auto& pad = go.AddComponent<PaintReceiver>();
        pad.m_Width = width;
        pad.m_Height = height;
        pad.ResetColor();
        pad.InitializePaintedPixels();
        return pad;
    }
    engine::testing::World world;
};

TEST_F(PaintReceiverTest, StampsAreFiveByFiveClippedAtTheEdgesAndRoundHalvesToEven) {
    struct Case {
        const char* what;
        int32_t width;
        engine::Vector2 uv;
        int32_t count;
        std::string runs;
    };
    // The stamp reaches two pixels each way and is cut at the edges. At (0, 0) that is -2 to 2,
    // cut to 0 to 2, so 3 x 3 = 9. At (1, 1) the centre is 28, and 26 to 30 is cut to 26 to 27, so
    // 4. At u = 1.2 the centre is 33.6, and even the nearest column, 32, is past the last one, 27.
    const Case cases[] = {
        {"the middle", 28, {0.5f, 0.5f}, 25, "12[12-16] 13[12-16] 14[12-16] 15[12-16] 16[12-16]"},
        {"the bottom-left corner", 28, {0, 0}, 9, "0[0-2] 1[0-2] 2[0-2]"},
        {"the top-right corner", 28, {1, 1}, 4, "26[26-27] 27[26-27]"},
        {"past the edge", 28, {1.2f, 0.5f}, 0, ""},
        // x = 4.5: columns from N(2.5) = 2 to N(6.5) = 6, halves to the even neighbour.
        {"a half", 8, {0.5625f, 0.5f}, 25, "12[2-6] 13[2-6] 14[2-6] 15[2-6] 16[2-6]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaintReceiver& pad = Pad(c.width, 28);
        pad.CreateSplash(c.uv, 2, 0.8f);
        EXPECT_EQ(pad.PaintedCount(), c.count);
        EXPECT_EQ(pad.PaintedRuns(), c.runs);
        // Stamps never mark the pad as painted, however many pixels they fill; that is why a tap
        // does not open the arrest panel.
        EXPECT_FALSE(pad.IsPainted());
    }
}

TEST_F(PaintReceiverTest, ALineStampsAlongItsLengthAndAStepOfZeroOrLessStampsOnce) {
    struct Case {
        const char* what;
        engine::Vector2 from, to;
        float distance, spacing;
        // The value DrawLine returns. It is one more than the computed step count because both
        // ends are stamped: a line without length has floor(0) + 1 = 1 step and so two stamps.
        int32_t stamps;
    };
    // Every ordered comparison with a NaN is false, so a test for a step of zero or less does not
    // catch it; it needs a row of its own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The last row would ask for about 39.6 / 2 / 1e-9, some 20 billion steps, more than an
    // int32_t holds. The count is capped at kMaxStampsPerLine, plus the one extra stamp.
    const Case cases[] = {
        // 0.4 x 28 = 11.2 px; floor(11.2 / 2 / 1) + 1 = 6, stamps i = 0..6.
        {"11.2 px", {0.1f, 0.1f}, {0.5f, 0.1f}, 2, 1, 7},
        // 3-4-5: 5 px, spacing 0.5 -> floor(5) + 1 = 6.
        {"a diagonal", {0, 0}, {3.0f / 28, 4.0f / 28}, 2, 0.5f, 7},
        {"no length", {0.3f, 0.3f}, {0.3f, 0.3f}, 2, 1, 2},
        {"spacing 0", {0.1f, 0.1f}, {0.9f, 0.9f}, 2, 0, 1},
        {"spacing below 0", {0.1f, 0.1f}, {0.9f, 0.9f}, 2, -1, 1},
        {"distance 0", {0.1f, 0.1f}, {0.9f, 0.9f}, 0, 1, 1},
        {"spacing not a number", {0.1f, 0.1f}, {0.9f, 0.9f}, 2, nan, 1},
        {"a spacing too fine to finish", {0, 0}, {1, 1}, 2, 1e-9f, PaintReceiver::kMaxStampsPerLine + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaintReceiver& pad = Pad();
        EXPECT_EQ(pad.DrawLine(c.from, c.to, c.distance, 0.8f, c.spacing), c.stamps);
        EXPECT_TRUE(pad.IsPainted()) << "any line marks the pad";
    }
    // The single stamp of a step of zero lands at the line's end.
    PaintReceiver& pad = Pad();
    // The end is at 0.5 x 28 = 14 and gives the same rows as a stamp in the middle; one at the
    // start, 2.8, would have covered 1 to 5.
    pad.DrawLine({0.1f, 0.1f}, {0.5f, 0.5f}, 2, 0.8f, 0);
    EXPECT_EQ(pad.PaintedRuns(), "12[12-16] 13[12-16] 14[12-16] 15[12-16] 16[12-16]");
}

TEST_F(PaintReceiverTest, AFrameThatChangedPixelsUploadsThemOnceAndRaisesTheEvent) {
    PaintReceiver& pad = Pad();
    int raised = 0;
    std::shared_ptr<engine::Texture2D> seen;
    // The listener holds references to locals of this test, so the world must not raise the event
    // after the test body has ended.
    pad.OnUpdatedTexture.AddListener([&](std::shared_ptr<engine::Texture2D> t) {
        ++raised;
        seen = t;
    });
    world.Step();
    EXPECT_EQ(raised, 1) << "the fresh white texture goes up first";
    world.Step();
    EXPECT_EQ(raised, 1) << "an unchanged frame uploads nothing";
    // Only the difference from this count is checked, so the uploads made while the pad was set up
    // do not matter.
    const int applied = pad.m_NewTexture->applyCount();
    pad.CreateSplash({0.5f, 0.5f}, 2, 0.8f);
    pad.CreateSplash({0.1f, 0.9f}, 2, 0.8f);
    world.Step();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(pad.m_NewTexture->applyCount(), applied + 1) << "one upload for the frame's stamps";
    EXPECT_EQ(seen, pad.m_NewTexture);
    const auto& up = seen->uploadedPixels32();
    int black = 0;
    for (const auto& p : up) black += (p.r == 0 && p.a == 255) ? 1 : 0;
    // The second stamp covers columns 1 to 5 and rows 23 to 27, inside the pad and clear of the
    // first at 12 to 16, so nothing is cut or counted twice: 25 + 25.
    EXPECT_EQ(black, 50);
    EXPECT_EQ(up[0].r, 255) << "the rest stays white";
    pad.ResetColor();
    // The record of painted pixels is cleared at once, while the white texture goes up only with
    // the next step.
    EXPECT_EQ(pad.PaintedCount(), 0);
    world.Step();
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(pad.m_NewTexture->uploadedPixels32()[14 + 14 * 28].r, 255) << "a reset pad is white again";
}

}  // namespace
}  // namespace passport_test
