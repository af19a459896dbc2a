/*
 * Builds the level-complete and level-failed screens in code, each under a root object the caller
 * supplies. On both sides a panel component goes onto the root, widgets are created and stored in
 * its fields, button clicks are routed back to it, and it is handed to the game manager at the
 * end. The two sides share the rewarded-video mark, whose icon and ticket text also go into lists
 * on the game manager. The video sprite and the main page's XP bar are read while building, so
 * they have to be set beforehand.
 */
#include "flow/scenes/ResultPanels.h"

#include "core/scenekit/SceneWidgets.h"

#include <string>
#include <vector>

#include "core/localization/LocalizedText.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/ContentPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/result/FailPanelManager.h"
#include "flow/game/GameManager.h"
#include "flow/result/KarvoMultiplyManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/result/MultiplyManager.h"
#include "flow/result/SuccessPanelManager.h"
#include "progression/RoadmapSliderManager.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using namespace Widgets;

// Text ids of the panels' fixed captions.
constexpr int32_t kSuccessTitle = 2233;
constexpr int32_t kFailTitle = 2234;
constexpr int32_t kClaimCaption = 2230;
constexpr int32_t kNextLevelCaption = 2231;
constexpr int32_t kContinueCaption = 2232;

// The zones of the multiplier bar, left to right, as the needle's sweep reports them.
const std::vector<int32_t> kZones = {2, 3, 5, 3, 2};

// One reward row: icon, amount, and the reduced-amount marker with its own amount.
struct RewardRow {
    // These pointers own nothing: the objects live in the scene, and the struct is dropped once
    // its fields are stored in the panel.
    GameObject* section;
    engine::UIText* amount;
    // Parent of lessText and inactive after building, so switching this one object shows the
    // marker and its amount together.
    GameObject* less;
    engine::UIText* lessText;
};

// The row reaches 400 units to either side of its centre: the icon covers x -360 to -240, the
// amount -150 to 150 and the marker 150 to 390. Amount and marker touch at 150, so widening one
// means moving the other.
RewardRow AddRewardRow(GameObject& parent, const std::string& name, const std::string& icon, float y) {
    GameObject& row = UIBuilder::CreateElement(parent, name, {800, 140}, {0, y});
    AddImage(row, "Icon", icon, {120, 120}, {-300, 0});
    engine::UIText& amount = AddText(row, "Amount", {300, 120}, {0, 0});
    GameObject& less = UIBuilder::CreateElement(row, "Less", {240, 120}, {270, 0});
    less.AddComponent<engine::Image>().sprite = "less_marker";
    less.GetComponent<engine::Image>()->raycastTarget = false;
    engine::UIText& lessText = AddText(less, "LessText", {200, 100}, {0, 0});
    less.SetActive(false);
    return {&row, &amount, &less, &lessText};
}

// A rewarded-video button's icon, and the "+N" of the skip-ad tickets that pay instead while the
// player holds some; the game manager redraws both on every ticket change.
GameObject& AddRewardedVideoMark(GameObject& button, GameManager& game, engine::Vector2 at) {
    // The sprite is read once here, so a later change of game.rvSprite has to be applied to the
    // image through the list below.
    engine::Image& icon = AddImage(button, "VideoIcon", game.rvSprite, {60, 60}, at);
    game.rvButtonImages.emplace_back(icon);
    engine::UIText& amount = AddText(icon.gameObject(), "SkipAmount", {80, 50}, {0, -45});
    amount.gameObject().SetActive(false);
    // Icon and text are appended in the same call, so an icon and its text share an index as long
    // as additions to the two lists stay paired.
    game.rvSkipAmountTxts.emplace_back(amount);
    return icon.gameObject();
}

// The manager sits on the root while the visuals hang under the child "Panel", so the visuals can
// be switched off without deactivating the manager's own object.
void BuildSuccess(GameObject& root, GameManager& game, MainPageManager& mainPage) {
    auto& success = root.AddComponent<SuccessPanelManager>();
    // The click handlers outlive this call, so they copy this Ref instead of capturing a local
    // reference. Their test before the call makes a click do nothing once the Ref is empty.
    engine::Ref<SuccessPanelManager> self(success);
    success.mainPage = mainPage;
    success.multiplyFactor = 3;
    success.successGoldColor = engine::Color(1.0f, 0.84f, 0.0f);
    success.successXPColor = engine::Color(0.35f, 0.8f, 1.0f);
    success.successDiaColor = engine::Color(0.55f, 0.95f, 1.0f);
    success.successRozetColor = engine::Color(1.0f, 0.6f, 0.2f);
    success.failColor = engine::Color(0.9f, 0.2f, 0.2f);

    GameObject& panel = UIBuilder::CreateStretched(root, "Panel");
    panel.AddComponent<engine::Image>().sprite = "success_bg";
    success.panel = panel;
    ShowTextId(AddText(panel, "Title", {900, 160}, {0, 800}), kSuccessTitle, "LEVEL COMPLETE!");
    // The player's rank badge under the title, kept current by the main page's XP bar.
    engine::Image& rankBadge = AddImage(panel, "RankBadge", "", {140, 140}, {0, 650});
    // A missing bar is reported but does not stop the build: the rest of the panel is still made
    // and the badge simply has no link to the bar.
    if (RoadmapSliderManager* bar = mainPage.roadmapSlider.Get())
        bar->succScreenIcon = rankBadge;
    else
        engine::Debug::LogError("BuildSuccess: the main page has no XP bar; the success panel shows no rank badge.");

    GameObject& rewards = UIBuilder::CreateElement(panel, "Rewards", {900, 700}, {0, 330});
    // Rows are 140 high and 160 apart, from 240 down to -240, which leaves 20 between neighbours
    // and fills 620 of the holder's 700.
    const RewardRow gold = AddRewardRow(rewards, "GoldSection", "icon_gold", 240);
    const RewardRow xp = AddRewardRow(rewards, "XPSection", "icon_xp", 80);
    const RewardRow diamond = AddRewardRow(rewards, "DiamondSection", "icon_diamond", -80);
    const RewardRow rozet = AddRewardRow(rewards, "RozetSection", "icon_badge", -240);
    // The numbered lessSection fields follow the row order: 1 gold, 2 XP, 3 diamond, 4 rozet.
    // Swapping two would tie one reward's marker to another's amount.
    success.goldSection = *gold.section;
    success.goldTxt = *gold.amount;
    success.lessSection1 = *gold.less;
    success.goldLessTxt = *gold.lessText;
    success.xpSection = *xp.section;
    success.xpTxt = *xp.amount;
    success.lessSection2 = *xp.less;
    success.xpLessTxt = *xp.lessText;
    success.diaSection = *diamond.section;
    success.diaTxt = *diamond.amount;
    success.lessSection3 = *diamond.less;
    success.diaLessTxt = *diamond.lessText;
    success.rozetSection = *rozet.section;
    success.rozetTxt = *rozet.amount;
    success.lessSection4 = *rozet.less;
    success.rozetLessTxt = *rozet.lessText;

    // The multiplier bar: five zones and the needle sweeping over them.
    GameObject& multiplier = UIBuilder::CreateElement(panel, "Multiplier", {900, 360}, {0, -230});
    GameObject& bar = UIBuilder::CreateElement(multiplier, "Bar", {900, 120}, {0, 80});
    for (size_t i = 0; i < kZones.size(); ++i) {
        // Zone centres run -360, -180, 0, 180, 360; at 180 wide they cover -450 to 450, exactly
        // the bar's 900. Start, step and width are tied to five zones, so a different length of
        // kZones means recomputing them.
        GameObject& zone = UIBuilder::CreateElement(bar, "Zone" + std::to_string(i), {180, 120},
                                                    {-360.0f + 180.0f * static_cast<float>(i), 0});
        auto& marker = zone.AddComponent<MultiplyManager>();
        marker.arrow = AddImage(zone, "Arrow", "multiply_arrow", {160, 60}, {0, 20});
        marker.amountText = AddText(zone, "Amount", {170, 50}, {0, -35});
        marker.ColorX2 = engine::Color(0.3f, 0.8f, 0.3f);
        marker.ColorX3 = engine::Color(0.2f, 0.5f, 1.0f);
        marker.ColorX5 = engine::Color(1.0f, 0.3f, 0.8f);
        marker.endGameAmount = 150;
        // Comes after the arrow, text and colours are assigned, so they are in place for whatever
        // this call draws.
        marker.SetToX(kZones[i]);
        // Appended in zone order, so zoneMarkers[i] stands for kZones[i]; index 2, the middle
        // zone, is the 5.
        success.zoneMarkers.emplace_back(marker);
    }
    // Created after the bar at the same height, so it lies over the zones; being 160 high, it
    // sticks out 20 above and below the 120 high bar.
    GameObject& needleObject = UIBuilder::CreateElement(multiplier, "Needle", {40, 160}, {0, 80});
    auto& needleImage = needleObject.AddComponent<engine::Image>();
    needleImage.sprite = "multiply_needle";
    needleImage.raycastTarget = false;
    auto& animator = needleObject.AddComponent<engine::Animator>();
    // If the controller cannot be loaded, the needle is still built and wired, but its animator
    // has nothing to play.
    if (auto controller = engine::AnimatorController::LoadFile(
            (engine::ContentRoot() / "Animators" / "MultiplyNeedle.json").string()))
        animator.SetRuntimeAnimatorController(controller);
    auto& needle = needleObject.AddComponent<KarvoMultiplyManager>();
    needle._myAnimator = animator;
    // Needle and panel are linked in both directions, here and in the next line; replacing either
    // component means renewing both links.
    needle.successPanel = success;
    success.multiplyManager = needle;
    GameObject& multiplied = UIBuilder::CreateElement(multiplier, "MultipliedRewards", {900, 120}, {0, -90});
    success.multiplyGoldTxt = AddText(multiplied, "Gold", {200, 100}, {-330, 0});
    success.multiplyXPTxt = AddText(multiplied, "XP", {200, 100}, {-110, 0});
    success.multiplyDiamondTxt = AddText(multiplied, "Diamond", {200, 100}, {110, 0});
    success.multiplyRozetTxt = AddText(multiplied, "Rozet", {200, 100}, {330, 0});

    GameObject& buttons = UIBuilder::CreateElement(panel, "Buttons", {1000, 200}, {0, -650});
    success.buttonContent = buttons;
    auto& claim = AddButton(buttons, "ClaimButton", {300, 160}, {-340, 0});
    ShowTextId(LabelOf(claim), kClaimCaption, "CLAIM");
    claim.onClick.AddPersistentListener([self] {
        if (self) self->OnNextButonClick();
    });
    auto& video = AddButton(buttons, "VideoButton", {300, 160}, {0, 0});
    // Unlike the labels on either side, this one gets no text id here; its caption is left to the
    // panel manager.
    success.videoBtnTxt = LabelOf(video);
    AddRewardedVideoMark(video.gameObject(), game, {-110, 0});
    video.onClick.AddPersistentListener([self] {
        if (self) self->OnVideoButonClick();
    });
    auto& next = AddButton(buttons, "NextLevelButton", {300, 160}, {340, 0});
    ShowTextId(LabelOf(next), kNextLevelCaption, "NEXT LEVEL");
    next.onClick.AddPersistentListener([self] {
        if (self) self->OnNextLevelClicked();
    });

    game.successPanel = success;
}

// Headline ids per cause, three lines each from 2200 on, in the order of the causes.
std::vector<int32_t> Headlines(FailNewsTitle cause) {
    // A cause with the value 4 gives 2200 + 12 = 2212, so its lines are 2212, 2213 and 2214. The
    // fixed captions start at 2230, so the value 9 (2227 to 2229) is the highest that fits; 10
    // would run into the claim caption. Reordering the causes shifts their headlines.
    const int32_t first = 2200 + 3 * static_cast<int32_t>(cause);
    return {first, first + 1, first + 2};
}

// Unlike the success side, the background image sits on the root itself, next to the manager, so
// hiding the visuals by deactivating the root also deactivates the manager's object.
void BuildFail(GameObject& root, GameManager& game, MainPageManager& mainPage) {
    root.AddComponent<engine::Image>().sprite = "fail_bg";
    auto& fail = root.AddComponent<FailPanelManager>();
    engine::Ref<FailPanelManager> self(fail);
    fail.mainPage = mainPage;
    fail.weaponsLocalID = Headlines(FailNewsTitle::Weapon);
    fail.alcoholLocalID = Headlines(FailNewsTitle::Alcohol);
    fail.drugLocalID = Headlines(FailNewsTitle::Drug);
    fail.parkingLocalID = Headlines(FailNewsTitle::Parking);
    fail.heliLocalID = Headlines(FailNewsTitle::Helicopter);
    fail.motorLocalID = Headlines(FailNewsTitle::Motor);
    fail.innocentLocalID = Headlines(FailNewsTitle::Innocent);
    fail.injuryLocalID = Headlines(FailNewsTitle::Injury);
    fail.tankLocalID = Headlines(FailNewsTitle::Tank);
    fail.borderLocalID = Headlines(FailNewsTitle::Border);

    ShowTextId(AddText(root, "Title", {900, 140}, {0, 840}), kFailTitle, "LEVEL FAILED");
    GameObject& newspaper = UIBuilder::CreateElement(root, "Newspaper", {900, 420}, {0, 540});
    newspaper.AddComponent<engine::Image>().sprite = "newspaper";
    newspaper.GetComponent<engine::Image>()->raycastTarget = false;
    fail.newTitle = AddText(newspaper, "Headline", {820, 300}, {0, 0});

    GameObject& rankView = UIBuilder::CreateElement(root, "RankView", {900, 360}, {0, 120});
    fail.demoteText = AddText(rankView, "DemoteText", {800, 80}, {0, 140});
    fail.currentRank = AddImage(rankView, "CurrentRank", "", {160, 160}, {-250, 20});
    fail.currentRankText = AddText(rankView, "CurrentRankText", {360, 80}, {-250, -120});
    AddImage(rankView, "Arrow", "demote_arrow", {120, 80}, {0, 20});
    fail.targetRank = AddImage(rankView, "TargetRank", "", {160, 160}, {250, 20});
    fail.targetRankText = AddText(rankView, "TargetRankText", {360, 80}, {250, -120});
    fail.infoText = AddText(root, "InfoText", {900, 140}, {0, -200});

    auto& replay = AddButton(root, "ReplayButton", {500, 160}, {0, -500});
    fail.replayText = LabelOf(replay);
    GameObject& videoIcon = AddRewardedVideoMark(replay.gameObject(), game, {-190, 0});
    fail.videoIcon = videoIcon;
    replay.onClick.AddPersistentListener([self] {
        if (self) self->OnReplayButtonClick();
    });
    // The button starts hidden, and the game manager receives its object so that it can be shown
    // later.
    replay.gameObject().SetActive(false);
    game.replayButton = replay.gameObject();

    auto& next = AddButton(root, "ContinueButton", {500, 120}, {0, -720});
    ShowTextId(LabelOf(next), kContinueCaption, "CONTINUE");
    next.onClick.AddPersistentListener([self] {
        if (self) self->OnContinueButtonClick();
    });

    game.failPanel = fail;
}

}  // namespace

// Meant to run once per pair of roots: a second call would add another set of managers and widgets
// and append further marks to the game manager's lists. The success panel goes first, so its video
// mark precedes the replay button's there.
void BuildResultPanels(GameObject& success, GameObject& fail, GameManager& game, MainPageManager& mainPage) {
    BuildSuccess(success, game, mainPage);
    BuildFail(fail, game, mainPage);
}

}  // namespace MainSceneNew
