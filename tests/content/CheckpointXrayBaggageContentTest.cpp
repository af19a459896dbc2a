// The baggage scanner's shipped content: the levels against what the scene holds, the scene's
// wiring, the animator states the code plays and the texts it shows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/ContentPath.h"
#include "engine/testing/World.h"
#include "minigames/checkpoint/xraybaggage/XrayBaggage.h"
#include "minigames/checkpoint/xraybaggage/XrayBaggageContent.h"
#include "minigames/checkpoint/xraybaggage/XrayBaggageScene.h"
#include "support/ProcessReset.h"

namespace {

using namespace XrayBaggage;

// Builds no scene: the limits come from the constants and tables of the game's classes. Rules for
// a single passenger or bag are checked inside the loops, while the set and flags declared outside
// them gather what the levels cover as a whole.
TEST(XrayBaggageContent, TheLevelsDressEveryRangeAndNameOnlyWhatTheSceneHolds) {
    // Taking the member by value keeps the levels valid even if Load() hands back a temporary.
    const auto levels = XrayBaggageContent::Load().levels;
    ASSERT_GE(levels.size(), 5u);
    std::set<int> ranges;
    bool guilty = false, innocent = false;
    for (const auto& level : levels) {
        SCOPED_TRACE(level.levelName);
        ASSERT_EQ(level.levelCharacters.size(), XrayBaggageContent::kPassengers);
        // Fatal, because the inner loop counts over levelCharacters but uses the same k to index
        // levelItems.
        ASSERT_EQ(level.levelItems.size(), XrayBaggageContent::kPassengers);
        // Declared inside the loop, so a character may return in another level but not twice in
        // one: indices 2, 5, 2 fail at the third insert, whose second is false.
        std::set<int32_t> inLine;
        for (size_t k = 0; k < level.levelCharacters.size(); ++k) {
            const auto& p = level.levelCharacters[k];
            EXPECT_TRUE(inLine.insert(p.characterIndex).second) << "one character plays one passenger of a level";
            EXPECT_GE(p.characterIndex, 0);
            EXPECT_LT(p.characterIndex, XrayBaggageContent::kCharacters);
            // The bounds are inclusive and tried in rising order: kLastDefault itself gives range
            // 0, kLastDefault + 1 gives range 1, and an index beyond kLastFan gives range 3.
            // Trying a higher bound first would swallow the ranges below it.
            ranges.insert(p.characterIndex <= XrayBaggageLevelManager::kLastDefault      ? 0
                          : p.characterIndex <= XrayBaggageLevelManager::kLastFootballer ? 1
                          : p.characterIndex <= XrayBaggageLevelManager::kLastFan        ? 2
                                                                                         : 3);
            EXPECT_EQ(p.selectedAcc.size(), 3u);
            // Both flags stay set once raised, so one guilty and one innocent passenger anywhere
            // in the levels are enough.
            guilty = guilty || p.isGuilty;
            innocent = innocent || !p.isGuilty;
            // Passenger and bag are tied by position alone, so reordering one list without the
            // other pairs them differently.
            const auto& bag = level.levelItems[k];
            EXPECT_GE(bag.baggageIndex, 0);
            EXPECT_LT(bag.baggageIndex, XrayBaggageContent::kBags);
            // The picture index is not held against a count here; it has to lead to at least one
            // object name instead.
            EXPECT_FALSE(XrayUIManager::ObjectNameIds(bag.baggageUIIndex).empty()) << "picture " << bag.baggageUIIndex;
        }
    }
    EXPECT_EQ(ranges.size(), 4u) << "passengers from all four dressing ranges";
    EXPECT_TRUE(guilty && innocent);
}

// Follows the references down from the game manager. The ASSERTs check pointers before the lines
// below dereference them, so those lines cannot be moved above their guards.
TEST(XrayBaggageContent, TheSceneWiresThePassengersBagsPicturesAndPanels) {
    engine::testing::World world;
    world.LoadScene(XrayBaggageScene::kSceneName, XrayBaggageScene::Build);
    auto* game = engine::FindObjectOfType<XrayBaggageGameManager>(true);
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->controller && game->levelManager && game->uiManager && game->levelCamera);
    const XrayBaggageLevelManager& level = *game->levelManager;
    const XrayBaggageCharacterManager* chars = level.characterManager.Get();
    ASSERT_TRUE(chars && level.baggageManager && level.xrayManager);
    const size_t n = static_cast<size_t>(XrayBaggageContent::kCharacters);
    // An index has to mean the same character in all seven arrays. A failure prints the two sizes
    // but not which array was short or long.
    for (size_t size : {chars->characters.size(), chars->controllers.size(), chars->animators.size(), chars->rigs.size(),
                        chars->lookAts.size(), chars->heads.size(), chars->selector.size()})
        EXPECT_EQ(size, n) << "the registry's arrays run in parallel";
    for (const auto& c : chars->controllers) EXPECT_TRUE(c && c->rightHand && c->rightHandTarget);
    EXPECT_EQ(level.baggageManager->baggages.size(), static_cast<size_t>(XrayBaggageContent::kBags));
    EXPECT_EQ(level.baggagesPosses.size(), level.baggageManager->baggages.size());
    for (const auto& p : level.baggagesPosses) EXPECT_EQ(p.rigPos.size(), 2u) << p.name;
    EXPECT_EQ(level.xrayManager->xrayFrames.size(), static_cast<size_t>(XrayBaggageContent::kXrayPictures));
    // At least, not exactly: a level's passengers each need a starting place, and spare places
    // pass.
    EXPECT_GE(level.startPoses.size(), XrayBaggageContent::kPassengers);

    const BandController& band = *game->controller;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(band.bandPosses[i] && band.xrayPosses[i]) << i;
    EXPECT_TRUE(band.cam && band.scanUI && band.alert && band.police && band.policeLook && band.policeAnim);
    EXPECT_TRUE(band.charLineEnd && band.charLineExit);
    const XrayUIManager& ui = *game->uiManager;
    EXPECT_EQ(ui.quataImages.size(), 3u);
    EXPECT_TRUE(ui.screenImage && ui.arrestPanel && ui.dailyQuataPanel && ui.objectsName && ui.dailyQuata &&
                ui.dailyQuataComplete && ui.arrestText && ui.letgoText);

    // The registries reset before the sequencer, whose reset shows what theirs hide.
    size_t sequencer = 0, last = 0;
    // Afterwards sequencer is the index of the level manager and last the highest index among the
    // three registries. With the registries at 0, 1 and 2 and the level manager at 3, the check
    // below is 2 < 3. Without a level manager sequencer stays 0 and the check fails, as last
    // cannot be below 0.
    for (size_t i = 0; i < game->resetables.size(); ++i) {
        if (dynamic_cast<XrayBaggageLevelManager*>(game->resetables[i])) sequencer = i;
        if (dynamic_cast<XrayBaggageCharacterManager*>(game->resetables[i]) || dynamic_cast<XrayBaggageManager*>(game->resetables[i]) ||
            dynamic_cast<XrayManager*>(game->resetables[i]))
            last = i;
    }
    EXPECT_LT(last, sequencer);
    zelta::testsupport::ForgetTexts();
}

TEST(XrayBaggageContent, TheAnimatorControllersHoldTheStatesTheCodePlays) {
    // Used for both passenger and officer, so a takedown added here is demanded of both
    // controllers and the two lists cannot drift apart.
    const std::vector<std::string> takedowns = {"Brutal", "Hell", "Shackle", "Uppercut"};
    struct Expect {
        std::string file;
        std::vector<std::string> states;
    };
    std::vector<std::string> body = {"Idle", "Walk", "Happy Idle", "Sad Idle"};
    body.insert(body.end(), takedowns.begin(), takedowns.end());
    // A copy, so "Stealth" is asked of the officer alone: his list has five states, the
    // passenger's eight.
    std::vector<std::string> officer = takedowns;
    officer.push_back("Stealth");
    const std::vector<Expect> expected = {
        {"XrayBaggagePassenger.json", body},
        {"XrayBaggageFace.json", {"Natural", "Smile"}},
        {"XrayBaggageOfficer.json", officer},
        {"XrayBaggageAlert.json", {"Default", "Good", "Bad"}},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.file);
        auto controller = engine::AnimatorController::LoadFile((engine::ContentRoot() / "Animators" / e.file).string());
        ASSERT_TRUE(controller);
        // Guards the access to layers[0] below.
        ASSERT_FALSE(controller->layers.empty());
        // Only the first layer is searched, so a state that sits in another layer counts as
        // missing.
        for (const std::string& name : e.states) EXPECT_TRUE(controller->layers[0].FindState(name)) << name;
    }
}

TEST(XrayBaggageContent, EveryTextIdIsInEnglish) {
    Localizator::InitializeLocalizator();
    std::set<int32_t> ids = {XrayUIManager::kLetGoText, XrayUIManager::kArrestText, XrayUIManager::kDailyQuotaText,
                             XrayUIManager::kDailyQuotaCompleteText};
    // The names are drawn from ObjectNameIds for pictures 0 to kXrayPictures - 1, so a changed
    // name id is followed without an edit here. Pictures that share a name add its id once.
    for (int32_t picture = 0; picture < XrayBaggageContent::kXrayPictures; ++picture)
        for (int32_t id : XrayUIManager::ObjectNameIds(picture)) ids.insert(id);
    // EXPECT keeps the loop going past a missing text, so the reset after it is still reached.
    for (int32_t id : ids) EXPECT_NE(Localizator::Localize(id, "<missing>"), "<missing>") << id;
    zelta::testsupport::ForgetTexts();
}

}  // namespace
