/*
 * Builds the parts of the scene that show the player's rank: the badges on the XP bar, the
 * scrolling rank page and the promotion ceremony. BuildRanks runs the three steps, which share one
 * RankManager: its rankData supplies the badge icons and limits the page's rows, and it receives
 * the page's widgets in return. The ceremony's officers aren't made with the rest; a callback
 * stored in RankUpManager builds them when called. That callback copies insignia templates onto
 * each officer's bones, then gathers the copies into a Rank3DHelper, so copying has to come before
 * gathering.
 */
#include "flow/scenes/RankContent.h"

#include <string>

#include "core/runtime/ZeltaLogger.h"
#include "core/scenekit/SceneWidgets.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/MainPageManager.h"
#include "progression/Rank3DHelper.h"
#include "progression/RankManager.h"
#include "progression/RankRoadItem.h"
#include "progression/RankUpManager.h"
#include "progression/RoadMapUIController.h"
#include "progression/RoadmapDataManager.h"
#include "progression/RoadmapSliderManager.h"

#ifdef ZELTA_DEVELOPER_BUILD
#include "services/cheat/CheatManager.h"
#include "services/cheat/CheatPanel.h"
#endif

namespace MainSceneNew {

using engine::GameObject;
using engine::UIBuilder;
using namespace Widgets;

namespace {

// Ranks are numbered 0 to 12. Those below kFirstShoulderRank wear arm insignia and the rest
// shoulder insignia, a split that the templates and the ceremony models both follow.
constexpr int kRankCount = 13;
constexpr int kOfficerCount = 12;
constexpr int32_t kTextRanksTitle = 6009;
constexpr int32_t kTextYou = 6010;
constexpr int32_t kTextPromoted = 6011;
constexpr int32_t kTextReward = 939;
constexpr int32_t kTextContinue = 350;
constexpr float kRowSpacing = 260.0f;

// These two tables run in parallel: set s hangs on bone s. The code also reads meaning from the
// position, as even is left, odd is right, and 2 and up are shoulders. Reordering or inserting an
// entry would put insignia on the wrong side or of the wrong kind.
const char* const kSets[] = {"Ranks3DArmL", "Ranks3DArmR", "Ranks3DShoulderL", "Ranks3DShoulderR"};
const char* const kBones[] = {"ArmL", "ArmR", "ShoulderL", "ShoulderR"};

// A plain copy of an object tree: names, local poses, active flags.
GameObject& CopyTree(const GameObject& source, GameObject& parent) {
    // Copies depth first and keeps the children in order, which matters because the copies are
    // later collected by child index. Components aren't carried over.
    GameObject& copy = parent.CreateChild(source.name);
    copy.transform().SetLocalPosition(source.transform().localPosition());
    copy.transform().SetLocalRotation(source.transform().localRotation());
    copy.transform().SetLocalScale(source.transform().localScale());
    for (size_t i = 0; i < source.transform().childCount(); ++i) CopyTree(source.transform().GetChild(i)->gameObject(), copy);
    copy.SetActive(source.activeSelf());
    return copy;
}

// The insignia templates: 7 arm insignia per side, 6 shoulder insignia of 3 stars each.
GameObject& InsigniaTemplates(engine::Scene& scene) {
    // Builds four sets, left and right for arms and for shoulders, under one root. The set names
    // have to match kSets, because the copying step finds them by name.
    GameObject& templates = scene.CreateGameObject("RankInsigniaTemplates");
    for (int s = 0; s < 4; ++s) {
        GameObject& set = templates.CreateChild(kSets[s]);
        const bool shoulder = s >= 2;
        const int count = shoulder ? kRankCount - kFirstShoulderRank : kFirstShoulderRank;
        for (int i = 0; i < count; ++i) {
            // The name carries the overall rank, not the place in the set: an arm set holds Rank0
            // to Rank6 and a shoulder set Rank7 to Rank12. The height offset below uses the place
            // in the set, so it starts from zero again in each one.
            GameObject& insignia = set.CreateChild("Rank" + std::to_string(i + (shoulder ? kFirstShoulderRank : 0)));
            insignia.transform().SetLocalPosition(engine::Vector3(0.0f, 0.02f * static_cast<float>(i), 0.0f));
            if (shoulder)
                for (int p = 0; p < kShoulderInsigniaParts; ++p)
                    insignia.CreateChild("Star" + std::to_string(p))
                        .transform()
                        .SetLocalPosition(engine::Vector3(0.03f * static_cast<float>(p - 1), 0.0f, 0.0f));
        }
    }
    // Hides the originals through their root. Copies are taken from the sets beneath it, so they
    // don't inherit this flag.
    templates.SetActive(false);
    return templates;
}

// One rank row of the rank page, `y` below the top of the list.
RankRoadItem& AddRankRow(GameObject& content, int index, float y) {
    // Creates one row and stores its parts in a RankRoadItem. Which parts show for a locked,
    // reached or current rank isn't decided here.
    GameObject& object = UIBuilder::CreateElement(content, "Rank" + std::to_string(index), {900, 240}, {0, y});
    auto& row = object.AddComponent<RankRoadItem>();
    row.activeColor = engine::Color{1.0f, 0.85f, 0.3f, 1.0f};
    row.passiveIcon = "rank_row_locked";
    row.activeIcon = "rank_row_reached";
    row.backFrameImg = object.AddComponent<engine::Image>();
    row.rankImg = AddImage(object, "Badge", "", {160, 160}, {-330, 0});
    row.rankNameTxt = AddText(object, "Name", {420, 80}, {-40, 40});
    auto& you = AddText(object, "You", {160, 60}, {-40, -50});
    ShowTextId(you, kTextYou, "YOU");
    row.youObj = you.gameObject();
    row.outline = AddImage(object, "Outline", "rank_row_outline", {900, 240}, {0, 0}).gameObject();
    row.totalLockObj = AddImage(object, "Lock", "rank_row_lock", {90, 90}, {-330, 0}).gameObject();
    auto& gift = AddButton(object, "GiftButton", {150, 150}, {340, 0});
    LabelOf(gift).SetText("");
    AddImage(gift.gameObject(), "Icon", "rank_gift", {110, 110}, {0, 0});
    // The listener holds a checked reference, so a click after the row is destroyed does nothing.
    engine::Ref<RankRoadItem> rowRef(row);
    gift.onClick.AddPersistentListener([rowRef] {
        if (rowRef) rowRef->OnGiftButtonClick();
    });
    GameObject& box = Panel(object, "GiftBox", {360, 200}, {140, 0});
    box.AddComponent<engine::Image>().sprite = "rank_gift_box";
    row.giftBox = box;
    // Gold, diamond and skin each get their own holder, so a gift can show any mix of them. Slots
    // of 110 centred at -120, 0 and 120 reach from -175 to 175, just inside the 360 wide box.
    GameObject& gold = Panel(box, "Gold", {110, 160}, {-120, 0}, true);
    AddImage(gold, "Icon", "gold_icon", {80, 80}, {0, 30});
    row.goldTxt = AddText(gold, "Amount", {110, 50}, {0, -50});
    row.goldItem = gold;
    GameObject& diamond = Panel(box, "Diamond", {110, 160}, {0, 0}, true);
    AddImage(diamond, "Icon", "diamond_icon", {80, 80}, {0, 30});
    row.diamondTxt = AddText(diamond, "Amount", {110, 50}, {0, -50});
    row.diamondItem = diamond;
    GameObject& skin = Panel(box, "Skin", {110, 160}, {120, 0}, true);
    row.skinImg = AddImage(skin, "Icon", "", {100, 100}, {0, 0});
    row.skinItem = skin;
    return row;
}

// The XP bar's badges at both ends and its data source.
void DressXPBar(GameObject& managers, MainPageManager& page, RankManager& ranks) {
    auto& data = managers.AddComponent<RoadmapDataManager>();
    data.rankManager = ranks;
    // The data source is added before this check, so it exists even when the page has no bar. Only
    // the link to the bar and the badges are skipped.
    RoadmapSliderManager* bar = page.roadmapSlider.Get();
    if (!bar) {
        engine::Debug::LogWarning("[Ranks] The main page has no XP bar; its badges are not placed.");
        return;
    }
    bar->dataManager = data;
    // Appends one icon per rank in order, so with an empty list at the start, icons[i] belongs to
    // rank i. A second call would add them all again.
    for (const RankManager::RankData& rank : ranks.rankData) bar->icons.push_back(rank.icon);
    GameObject& object = bar->gameObject();
    bar->iconImg = AddImage(object, "RankIcon", "", {50, 50}, {-320, 0});
    bar->nextIconImg = AddImage(object, "NextRankIcon", "", {50, 50}, {320, 0});
}

// The rank page over the main menu, opened by the main page's roadmap button.
void BuildRankPage(engine::Scene& scene, GameObject& mainPage, RankManager& ranks) {
    // Builds the page hidden and spreads its references over two owners: the controller handles
    // opening and closing, while the RankManager receives the list, the rows and the markers.
    GameObject& root = UIBuilder::CreateCanvas("RankPageCanvas", 20, &scene).gameObject();
    GameObject& screen = UIBuilder::CreateStretched(root, "RankPage");
    screen.AddComponent<engine::Image>().sprite = "panel_background";
    auto& controller = screen.AddComponent<RoadMapUIController>();
    if (GameObject* quest = mainPage.Find("QuestButton")) controller.questButton = *quest;
    ShowTextId(AddText(screen, "Title", {700, 100}, {0, 850}), kTextRanksTitle, "RANKS");
    ranks.rankName = AddText(screen, "CurrentRank", {700, 80}, {0, 760});
    engine::Ref<RoadMapUIController> controllerRef(controller);
    AddButton(screen, "CloseButton", {120, 120}, {430, 720}).onClick.AddPersistentListener([controllerRef] {
        if (controllerRef) controllerRef->OnButtonClose();
    });

    // The list hangs from its top edge; the rank page's scroll brings the current row into view.
    GameObject& content = UIBuilder::CreateElement(screen, "Content", {1080, kRowSpacing * kRankCount}, {0, 0});
    UIBuilder::Rect(content).SetPivot({0.5f, 1.0f});
    // Starts with no width, so nothing of it shows until it is sized. At x -330 it runs through
    // the centres of the row badges.
    ranks.greenLine = UIBuilder::Rect(AddImage(content, "GreenLine", "rank_line", {0, 16}, {-330, 0}).gameObject());
    // Stops at the shorter of kRankCount and the rank data. Row centres lie half a spacing in: row
    // 0 at -130 and row 12 at -3250, within a list 3380 high. The height is fixed for 13 rows, so
    // fewer ranks leave empty space at the bottom.
    for (int i = 0; i < kRankCount && i < static_cast<int>(ranks.rankData.size()); ++i)
        ranks.rankData[static_cast<size_t>(i)].item = AddRankRow(content, i, -kRowSpacing * (static_cast<float>(i) + 0.5f));
    ranks.contentRectTra = UIBuilder::Rect(content);
    // A child of the screen and not of the list, so it doesn't move along when the list scrolls.
    ranks.selectedParticle = UIBuilder::Rect(AddImage(screen, "SelectedGlow", "rank_glow", {200, 200}, {0, 0}).gameObject());
    // At the canvas's bottom-right corner: anchored to the top-left it spans the canvas.
    ranks.sizeIdentifier = UIBuilder::Rect(UIBuilder::CreateElement(screen, "SizeIdentifier", {1, 1}, {540, -960}));
    screen.SetActive(false);

    engine::Ref<RankManager> ranksRef(ranks);
    // If the button or its Button component is missing, no listener is added and nothing is
    // logged.
    if (GameObject* button = mainPage.Find("RoadmapButton"))
        if (auto* open = button->GetComponent<engine::Button>())
            open->onClick.AddPersistentListener([controllerRef, ranksRef] {
                // The page's controller is told first, then the rank manager. Each is checked
                // separately, so losing one doesn't stop the other.
                if (controllerRef) controllerRef->OnButtonOpen();
                if (ranksRef) ranksRef->OnShow();
            });
}

// The officers posed for the ceremony, each wearing its insignia sets.
std::vector<GameObject*> BuildCeremonyOfficers(engine::Scene& scene, RankUpManager& ceremony) {
    GameObject& police = scene.CreateGameObject("CeremonyPolice");
    // The pose is set on the shared parent, so all the officers stand on the same spot and turn
    // together.
    police.transform().SetLocalPosition(ceremony.policeOldPos);
    police.transform().SetLocalEulerAngles(ceremony.policeOldRot);
    ceremony.policeRef = police;
    std::vector<GameObject*> rigs;
    for (int i = 0; i < kOfficerCount; ++i) {
        GameObject& rig = police.CreateChild("Officer" + std::to_string(i));
        // Arms sit at height 1.2 and shoulders at 1.5, left at x -0.25 and right at 0.25. So b =
        // 2, ShoulderL, lands at (-0.25, 1.5). The bones take their names from kBones, as the
        // insignia steps look them up by those names.
        for (int b = 0; b < 4; ++b)
            rig.CreateChild(kBones[b]).transform().SetLocalPosition(
                engine::Vector3(b % 2 == 0 ? -0.25f : 0.25f, b < 2 ? 1.2f : 1.5f, 0.0f));
        ceremony.polices.emplace_back(AddAnimator(rig, "../Ranks/RankUpPolice.json"));
        // Since the officers overlap, only the first one starts active.
        rig.SetActive(i == 0);
        // Plain pointers to objects the scene owns. They rely on an officer staying at its address
        // while further ones are created.
        rigs.push_back(&rig);
    }
    return rigs;
}

// The developer panels' rank changes redress the officers' insignia.
void HandOfficersToDeveloperPanels([[maybe_unused]] engine::Scene& scene,
                                   [[maybe_unused]] const std::vector<engine::Ref<Rank3DHelper>>& helpers) {
#ifdef ZELTA_DEVELOPER_BUILD
    // Runs after the officers exist and replaces each panel's helper list as a whole. Panels added
    // to the scene later aren't reached. In other builds the body is empty, hence the maybe_unused
    // marks.
    for (GameObject* root : scene.GetRootGameObjects()) {
        for (auto* manager : root->GetComponentsInChildren<Zelta::Game::Component::Cheat::CheatManager>(true))
            manager->helper = helpers;
        for (auto* panel : root->GetComponentsInChildren<CheatPanel>(true))
            panel->helper = helpers;
    }
#endif
}

// Fills a RankUpManager with what the ceremony uses: the station and camera, objects to hide,
// flying models, particles and the overlay screen. The station and camera have to be in the scene
// already. Props or buttons that aren't found are left out without a message.
void BuildCeremony(engine::Scene& scene, GameObject& managers, GameObject& mainPage, RankManager& ranks) {
    auto& ceremony = managers.AddComponent<RankUpManager>();
    ceremony.rankManager = ranks;
    ceremony.easeType = engine::Ease::OutCubic;
    // Looks at root objects only and compares the full name. If two roots share a name, the later
    // one is kept.
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (root->name == "PoliceStation") ceremony.policeStation = *root;
        if (root->name == "MainCamera") ceremony.cam = *root;
    }
    // Without a station, both the list of stands to hide and the list of shadows stay empty.
    if (GameObject* station = ceremony.policeStation.Get()) {
        // The inventory's showcase stands step aside; shadows fall under the posed officer.
        for (const char* prop : {"OfficerStand", "DogStand", "CarStand", "GunRack"})
            if (GameObject* stand = station->Find(prop)) ceremony.stationCloseObjects.emplace_back(*stand);
        for (const char* name : {"CeremonyShadow", "InsigniaShadow"}) {
            GameObject& shadow = station->CreateChild(name);
            ceremony.shadows.emplace_back(shadow);
        }
    }
    if (GameObject* showcase = mainPage.Find("Showcase")) ceremony.closeObjects.emplace_back(*showcase);
    if (GameObject* bus = mainPage.Find("BombButton")) ceremony.bombUI = *bus;
    if (GameObject* stadium = mainPage.Find("SwatButton")) ceremony.swatUI = *stadium;

    // Only stored here; nothing is built until it is called. It captures nothing and works on the
    // manager passed in. A full run makes 12 officers and copies 66 objects onto each: two arm
    // sets of 1 + 7 and two shoulder sets of 1 + 6 x 4. It adds to the manager's lists without
    // clearing them, so it is meant to run once per manager.
    ceremony.buildOfficers = [](RankUpManager& self) {
        engine::Scene* scene = self.gameObject().scene();
        if (!scene) return;
        const std::vector<GameObject*> rigs = BuildCeremonyOfficers(*scene, self);
        GameObject& templates = InsigniaTemplates(*scene);
        // The order is fixed: the copies have to hang on the bones before the next step can find
        // them, and that step adds the Rank3DHelper which the loop then collects.
        RankDuplicateHelperMethod(templates, rigs, false);
        Rank3DScriptAttacherMethod(rigs, false);
        for (GameObject* rig : rigs) self.rankTarget.emplace_back(rig->GetComponent<Rank3DHelper>());
        HandOfficersToDeveloperPanels(*scene, self.rankTarget);
    };

    // One flying insignia per rank, resting above the station; the shoulder ones land star by star.
    GameObject& models = scene.CreateGameObject("RankModels");
    for (int r = 0; r < kRankCount; ++r) {
        GameObject& model = models.CreateChild("RankModel" + std::to_string(r));
        // Rank r is stored at index r. With the first shoulder rank at 7, models 0 to 6 are single
        // pieces and 7 to 12 have star children.
        RankModel record;
        record.rankObject = model.transform();
        record.parent = models.transform();
        record.hasChild = r >= kFirstShoulderRank;
        if (record.hasChild)
            for (int p = 0; p < kShoulderInsigniaParts; ++p) model.CreateChild("Star" + std::to_string(p));
        // Called once the transform, parent and child flag are set, and before the push, because
        // the list keeps a copy and later changes to this record wouldn't reach it.
        record.Reset();
        ceremony.rankModels.push_back(record);
    }
    // The burst and the confetti neither start by themselves nor loop, so each one plays once per
    // explicit start.
    auto& burst = scene.CreateGameObject("ArmBurst").AddComponent<engine::ParticleSystem>();
    burst.main().playOnAwake = false;
    burst.main().loop = false;
    ceremony.armParticle = burst;
    for (const char* name : {"ConfettiLeft", "ConfettiRight"}) {
        auto& confetti = scene.CreateGameObject(name).AddComponent<engine::ParticleSystem>();
        confetti.main().playOnAwake = false;
        confetti.main().loop = false;
        ceremony.confetties.emplace_back(confetti);
    }

    GameObject& root = UIBuilder::CreateCanvas("RankUpCanvas", 25, &scene).gameObject();
    GameObject& screen = UIBuilder::CreateStretched(root, "RankUpScreen");
    // The station set fills the screen: the main page under it takes no tap until a button ends it.
    UIBuilder::CreateStretched(screen, "Station").AddComponent<engine::Image>().sprite = "rank_up_station";
    ShowTextId(AddText(screen, "Title", {900, 120}, {0, 700}), kTextPromoted, "PROMOTED!");
    ceremony.rankName = AddText(screen, "RankName", {900, 100}, {0, 580});
    ceremony.levelUpAnim = AddAnimator(screen, "../Ranks/RankUpOverlay.json");
    engine::Ref<RankUpManager> self(ceremony);
    auto& reward = AddButton(screen, "RewardButton", {560, 160}, {0, -290});
    // The button's label is also the manager's reward text, so whatever the manager writes there
    // replaces the wording set below.
    ceremony.rewardText = LabelOf(reward);
    ShowTextId(LabelOf(reward), kTextReward, "GET 1000");
    reward.onClick.AddPersistentListener([self] {
        if (self) self->OnGetRewardButtonClicked();
    });
    ceremony.rewardButton = reward.gameObject();
    auto& next = AddButton(screen, "ContinueButton", {400, 110}, {0, -440});
    ceremony.continueText = LabelOf(next);
    ShowTextId(LabelOf(next), kTextContinue, "CONTINUE");
    next.onClick.AddPersistentListener([self] {
        if (self) self->OnContinueButtonClicked();
    });
    screen.SetActive(false);
    // This field holds the screen and not the canvas root, so switching it on or off shows or
    // hides the whole overlay while the canvas stays active.
    ceremony.canvas = screen;
}

}  // namespace

// Hangs a copy of each insignia set on the matching bone of each rig. It doesn't look for earlier
// copies, so a second run on the same rig stacks another set under each bone.
void RankDuplicateHelperMethod(GameObject& templates, const std::vector<GameObject*>& rigs, bool logFinished) {
    for (GameObject* rig : rigs) {
        if (!rig) continue;
        for (int s = 0; s < 4; ++s) {
            const GameObject* set = templates.Find(kSets[s]);
            GameObject* bone = rig->Find(kBones[s]);
            // A missing set or bone is logged with the rig's name and costs only that one set; the
            // remaining ones are still copied.
            if (!set || !bone) {
                Zelta::Utils::ZeltaLogger::LogError(std::string("[Ranks] No ") + kSets[s] + " template or " + kBones[s] +
                                                    " bone on " + rig->name + ".");
                continue;
            }
            // A copy takes over its source's active flag, so it is switched on here in case the
            // template set was off.
            CopyTree(*set, *bone).SetActive(true);
        }
    }
    if (logFinished) Zelta::Utils::ZeltaLogger::Log("Finished");
}

// Gathers the copied insignia into each rig's Rank3DHelper, adding the helper if there is none. An
// existing helper is reused and its lists are emptied first, so a repeated run doesn't list items
// twice.
void Rank3DScriptAttacherMethod(const std::vector<GameObject*>& rigs, bool logFinished) {
    for (GameObject* rig : rigs) {
        if (!rig) continue;
        auto* worn = rig->GetComponent<Rank3DHelper>();
        if (!worn) worn = &rig->AddComponent<Rank3DHelper>();
        worn->parentL.clear();
        worn->parentR.clear();
        worn->itemsL.clear();
        worn->itemsR.clear();
        for (int s = 0; s < 4; ++s) {
            // Looks for a path such as "ShoulderL/Ranks3DShoulderL". A missing holder is passed
            // over without a message.
            GameObject* holder = rig->Find(std::string(kBones[s]) + "/" + kSets[s]);
            if (!holder) continue;
            const bool left = s % 2 == 0;
            (left ? worn->parentL : worn->parentR).emplace_back(*holder);
            // Arms come before shoulders in the tables, so a side's list runs through the ranks in
            // order: entries 0 to 6 come from the arm set and 7 to 12 from the shoulder set. If
            // the arm holder were missing, entry 0 would be Rank7 and the indices would no longer
            // match the ranks.
            auto& items = left ? worn->itemsL : worn->itemsR;
            for (size_t i = 0; i < holder->transform().childCount(); ++i)
                items.emplace_back(holder->transform().GetChild(i)->gameObject());
        }
        // Comes after all four sets have been gathered, so the helper works with full lists.
        worn->ApplyValue();
    }
    if (logFinished) Zelta::Utils::ZeltaLogger::Log("Finished");
}

// The rank data has to be loaded before this call: the XP bar copies its icons and the rank page
// makes one row per entry, and neither is refreshed here later. `managers` receives the
// RoadmapDataManager and the RankUpManager, so a second call would add both again.
void BuildRanks(engine::Scene& scene, GameObject& managers, GameObject& mainPage, MainPageManager& page,
                RankManager& ranks) {
    DressXPBar(managers, page, ranks);
    BuildRankPage(scene, mainPage, ranks);
    BuildCeremony(scene, managers, mainPage, ranks);
}

}  // namespace MainSceneNew
