// The passport check's shipped content: the level file against what the level relies on (three
// passengers, known figures and texts, both verdicts), and the scene built from it (a dressed figure
// for every id, a place for everyone, the pad, the puppets and the panels).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/QuadCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/World.h"
#include "minigames/checkpoint/passport/CharacterManager.h"
#include "minigames/checkpoint/passport/PaintReceiver.h"
#include "minigames/checkpoint/passport/Painter.h"
#include "minigames/checkpoint/passport/PassportContent.h"
#include "minigames/checkpoint/passport/PassportGameManager.h"
#include "minigames/checkpoint/passport/PassportLevelManager.h"
#include "minigames/checkpoint/passport/PassportManager.h"
#include "minigames/checkpoint/passport/PassportScene.h"
#include "minigames/checkpoint/passport/PassportUIManager.h"
#include "persistence/DataModel.h"

namespace {

using EPassportLevel::PassportContent;
using CharacterSelect::CharacterType;

// Checks the passport level data first as plain content and then as the scene built from it. The
// content's own check reports its problems as texts; one test expects none for the shipped levels
// and exactly one for each deliberately broken copy. The other loads the scene, finds its managers
// and compares their lists with the content and with the number of figures. Both share the
// fixture's world and its loaded texts, which decide whether a text id counts as known. Figure ids
// carry meaning in both tests, as their ranges separate ordinary people, footballers and fans.
class PassportContentTest : public ::testing::Test {
protected:
    // The world is a member and so exists before this body runs. The language is set before the
    // localizator starts, which makes the known ids independent of any stored choice.
    PassportContentTest() {
        ZeltaSDK::DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
    }
    // An id with an empty text counts as unknown, just like an id that has none. It is static so
    // that it can be handed to the content check as a plain function.
    static bool Known(int32_t id) { return !Localizator::Localize(id, "").empty(); }
    engine::testing::World world;
};

TEST_F(PassportContentTest, EveryLevelHasThreePassengersOnKnownFiguresAndTexts) {
    const PassportContent content = PassportContent::Load();
    // Compared with an empty list, not just tested for emptiness, so that a failure prints the
    // problems themselves.
    EXPECT_EQ(content.Problems(Known), std::vector<std::string>{});
    ASSERT_GE(content.levels.size(), 2u) << "a first level with its tutorial and at least one after it";
    const auto& first = content.levels[0].levelCharData;
    // Guards the two passengers indexed below; the broken cases further down rely on the first
    // level having them too.
    ASSERT_GE(first.size(), 3u);
    // The tutorial marks and arrests passenger 0, approves passenger 1: their verdicts must agree.
    EXPECT_TRUE(first[0].isGuilty);
    EXPECT_FALSE(first[1].isGuilty);
    // Collected over all levels together, so a single level may lack a verdict or a kind of figure
    // as long as another one has it.
    bool guilty = false, innocent = false, kinds[3] = {false, false, false};
    for (const auto& level : content.levels)
        for (const auto& p : level.levelCharData) {
            (p.isGuilty ? guilty : innocent) = true;
            // Ids up to 22 are ordinary people, 23 to 25 footballers and higher ones fans, so 24
            // sets the second flag. The scene test below uses the same limits, and both must
            // change together.
            kinds[p.characterID <= 22 ? 0 : p.characterID <= 25 ? 1 : 2] = true;
        }
    EXPECT_TRUE(guilty && innocent);
    EXPECT_TRUE(kinds[0] && kinds[1] && kinds[2]) << "ordinary people, footballers and fans all come";

    // What the check refuses.
    struct Case {
        const char* what;
        // Edits a copy in place. The lambdas below capture nothing, so they convert to this plain
        // function pointer.
        void (*breakIt)(PassportContent&);
    };
    // Each case breaks one rule only. The two unknown text cases need 6399 to stay without a text;
    // giving that id one would make them report nothing.
    const Case cases[] = {
        {"two passengers", [](PassportContent& c) { c.levels[0].levelCharData.resize(2); }},
        {"figure 29", [](PassportContent& c) { c.levels[0].levelCharData[0].characterID = 29; }},
        {"a figure twice", [](PassportContent& c) { c.levels[0].levelCharData[1].characterID = c.levels[0].levelCharData[0].characterID; }},
        {"an unknown line", [](PassportContent& c) { c.levels[0].levelCharData[0].messageLocalID = 6399; }},
        {"an unknown month", [](PassportContent& c) { c.levels[0].levelCharData[0].passPortInfo[0].dateName = 6399; }},
        {"no passport", [](PassportContent& c) { c.levels[0].levelCharData[0].passPortInfo.clear(); }},
        {"two accessory flags", [](PassportContent& c) { c.levels[0].levelCharData[0].selectedAcc.resize(2); }},
        {"team 9", [](PassportContent& c) { c.levels[0].levelCharData[0].footballerTeamID = static_cast<CharacterSelect::FootballTeams>(9); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so an earlier breakage does not add to the count.
        PassportContent broken = content;
        c.breakIt(broken);
        // Exactly one: none means the rule is not enforced, and two mean that one mistake is
        // reported twice or trips another rule.
        EXPECT_EQ(broken.Problems(Known).size(), 1u);
    }
    // Content without levels must be reported as well, and not pass because there is nothing to
    // look at.
    EXPECT_EQ(PassportContent{}.Problems(Known).size(), 1u);
}

TEST_F(PassportContentTest, TheSceneHoldsADressedFigureForEveryIdThePadThePuppetsAndThePanels) {
    world.LoadScene(EPassportLevel::PassportScene::kSceneName, EPassportLevel::PassportScene::Build);
    auto* level = engine::FindObjectOfType<EPassportLevel::PassportLevelManager>(true);
    ASSERT_TRUE(level);
    const PassportContent content = PassportContent::Load();
    EXPECT_EQ(level->levels.size(), content.levels.size());
    // The longest level decides how many places are needed: if levels have 3 and 4 passengers, at
    // least 5 positions must exist.
    size_t most = 0;
    for (const auto& l : content.levels) most = std::max(most, l.levelCharData.size());
    EXPECT_GE(level->waitPositions.size(), most + 1) << "the desk and a place for every passenger";

    ASSERT_TRUE(level->charController);
    const auto& figures = *level->charController;
    // The lists of figures run in parallel and are indexed by the figure id, so a figure added to
    // one has to be added to all of them.
    ASSERT_EQ(figures.characters.size(), static_cast<size_t>(PassportContent::kFigures));
    ASSERT_EQ(figures.selectors.size(), figures.characters.size());
    EXPECT_EQ(figures.animations.size(), figures.characters.size());
    EXPECT_EQ(figures.rigTargets.size(), figures.characters.size());
    EXPECT_EQ(figures.rigs.size(), figures.characters.size());
    for (int32_t id = 0; id < PassportContent::kFigures; ++id) {
        SCOPED_TRACE(id);
        const auto* dresser = figures.selectors[static_cast<size_t>(id)].Get();
        ASSERT_TRUE(dresser);
        // The limits fall between 22 and 23 and between 25 and 26. The type decides which set of
        // clothing references has to be filled below.
        const CharacterType expected = id <= 22 ? CharacterType::Default : id <= 25 ? CharacterType::Football : CharacterType::Fan;
        EXPECT_EQ(dresser->type, expected);
        EXPECT_TRUE(dresser->bodyRef.lowerBody && dresser->bodyRef.upperBody && dresser->bodyRef.head);
        if (expected == CharacterType::Default) {
            EXPECT_TRUE(dresser->defRef.jester && dresser->defRef.scarf && dresser->defRef.cap);
        }
        if (expected == CharacterType::Fan) {
            EXPECT_TRUE(dresser->fanRef.forma && dresser->fanRef.cap);
        }
        if (expected == CharacterType::Football) {
            // Asserted because the next line reads the materials through it.
            ASSERT_TRUE(dresser->footRef.sock);
            EXPECT_GE(dresser->footRef.sock->sharedMaterials().size(), 2u) << "the sock colour is the second material";
        }
        EXPECT_TRUE(figures.animations[static_cast<size_t>(id)]);
    }
    EXPECT_EQ(level->lvlMats.teamBody.size(), 9u);
    EXPECT_EQ(level->lvlMats.accessories.size(), 9u);
    EXPECT_EQ(level->lvlMats.bodyColor.size(), 3u);

    ASSERT_EQ(level->paintReceivers.size(), 1u);
    ASSERT_EQ(level->painters.size(), 1u);
    const PaintReceiver& pad = *level->paintReceivers[0];
    EXPECT_EQ(pad.m_Width, 28);
    EXPECT_EQ(pad.m_Height, 28);
    EXPECT_TRUE(pad.GetComponent<engine::QuadCollider>()) << "the pad is a uv-mapped quad";
    // Compares addresses, so the painter must point at this very pad and not at another one of the
    // same size.
    EXPECT_EQ(level->painters[0]->m_PaintReceiver.Get(), &pad);
    EXPECT_TRUE(level->painters[0]->cam);

    auto* game = engine::FindObjectOfType<EPassportLevel::PassportGameManager>(true);
    ASSERT_TRUE(game);
    ASSERT_EQ(game->animSeries.size(), 3u);
    // Officers per series, in order: three in the first and one in each of the others. Each
    // officer needs an entry in both lists, so the two sizes are checked against the same number.
    const size_t officers[3] = {3, 1, 1};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(game->animSeries[i].polices.size(), officers[i]);
        EXPECT_EQ(game->animSeries[i].policesTra.size(), officers[i]);
    }
    auto* ui = engine::FindObjectOfType<EPassportLevel::PassportUIManager>(true);
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->buttonTexts.size(), 4u);
    EXPECT_EQ(ui->buttons.size(), 3u);
    EXPECT_EQ(ui->tutorials.size(), 2u);
    EXPECT_TRUE(ui->arrestPanel && ui->suspiciousPanel && ui->passport && ui->talkBubble);
    ASSERT_TRUE(level->passport);
    EXPECT_EQ(level->passport->dataText.size(), 4u);
    EXPECT_TRUE(level->passport->tutorial && level->passport->tutorialText);
    EXPECT_TRUE(level->cam && level->passportTra && level->talkBubble && level->talkBubbleTra);
    // One frame has to run before the list is read. The references above are checked as the scene
    // was built, without a step.
    world.Step();
    EXPECT_EQ(level->resetables.size(), 3u) << "the figures, the decisions and the panels";
}

}  // namespace
