/*
 * Builds the narrator with its speech box, the tutorial overlay with its hole, and the table that
 * ties eight tutorials to buttons of the main scene. BuildNarratorAndTutorials makes the overlay
 * before the tutorials, which need its focuser. The buttons must already be in the scene by then,
 * because WireTutorialButtons looks them up by path at once. A tap on the focused button passes
 * two layers: the overlay's own filter and OverlayHolePassThrough on the narrator's canvas. Both
 * canvases keep their controller on the root and hide a child, so hiding the visuals doesn't
 * switch the controller off.
 */
#include "flow/scenes/NarratorContent.h"

#include <array>
#include <string>
#include <vector>

#include "core/localization/LocalizatorDataManager.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "engine/ui/Unmask.h"
#include "engine/ui/UnmaskRaycastFilter.h"
#include "flow/narrator/CaptainController.h"
#include "flow/narrator/MainPageTutorials.h"
#include "flow/narrator/TutorialFocuser.h"
#include "core/scenekit/SceneWidgets.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using Info = TutorialFocuser::InfoPosition;
using Click = TutorialFocuser::ClickType;

// Above the main page and the level scenes, below the transition's cover (100). The narrator is
// above the tutorial overlay, so its line beside a tutorial reads clearly; the overlay's hole lets
// taps through both.
constexpr int kNarratorOrder = 60;
constexpr int kTutorialOrder = 50;
// At alpha 0.7 about 30% of the picture behind shows through. The narrator's background and the
// overlay both use it, so where both are up only about 0.3 x 0.3 = 9% is left.
const engine::Color kDim(0.0f, 0.0f, 0.0f, 0.7f);

// The speech box's press feedback, forwarded to the narrator.
class SpeechBoxPress : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Set by BuildNarrator right after the component is added; while it is empty, presses are
    // dropped.
    engine::Ref<CaptainController> captain;

    void OnPointerDown(engine::PointerEventData&) override {
        if (captain) captain->OnPointerDown();
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (captain) captain->OnPointerUp();
    }
};

// Lets taps through the narrator inside the hole of the run's tutorial overlay (the one that
// survived the scene loads), so the focused button gets them.
class OverlayHolePassThrough : public engine::Behaviour, public engine::ICanvasRaycastFilter {
public:
    // False means the narrator isn't hit at this point, so the tap goes on to what lies below.
    // With no overlay, or no hole set on it, the answer is true everywhere and the narrator takes
    // taps as usual.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override {
        const TutorialFocuser* overlay = TutorialFocuser::Instance();
        const engine::Unmask* hole = overlay ? overlay->_unmask.Get() : nullptr;
        return !(hole && hole->Contains(screenPoint));
    }
};

// One row of the tutorial table.
struct TutorialRow {
    // Picks the slot in the tutorial list, so the rows may stand in any order, but a second row
    // with the same type would overwrite the first.
    TutorialTypes type;
    const char* name;
    // By full path: bare names repeat across the scene (every tab bar has its TabButton3).
    const char* button;
    int32_t tutorialLocalID;
    const char* title;  // the hint's fallback
    int32_t captainLocalID;
    CaptainPose pose;
    Info infoPos;
    Click click;
    float rotation;
    engine::Vector2 offset;
};

// The narrator's box sits mid-screen (captainYPos 0) during a tutorial, clear of the main page's
// buttons along the edges and of the tab bar.
const std::array<TutorialRow, 8> kTutorials = {{
    {TutorialTypes::CrimeBoard, "CrimeBoard", "Canvas/HomeLayout/MainPage/CrimeBoardButton", 2500, "Tap the crime board", 25, CaptainPose::Pointing,
     Info::RightCenter, Click::Single, 0.0f, {0.0f, 0.0f}},
    {TutorialTypes::Play, "Play", "Canvas/HomeLayout/MainPage/PlayButton", 2501, "Tap PLAY", 889, CaptainPose::FingerOk, Info::CenterTop,
     Click::Single, 0.0f, {0.0f, 0.0f}},
    {TutorialTypes::RoadMap, "RoadMap", "Canvas/HomeLayout/MainPage/RoadmapButton", 2502, "Open the roadmap", 890, CaptainPose::Pointing2,
     Info::CenterBottom, Click::Single, 180.0f, {-120.0f, 80.0f}},
    {TutorialTypes::Quests, "Quests", "Canvas/HomeLayout/MainPage/QuestButton", 2503, "Check your quests", 2510, CaptainPose::Pointing3,
     Info::RightCenter, Click::Single, 0.0f, {0.0f, 0.0f}},
    {TutorialTypes::Race, "Race", "Canvas/HomeLayout/MainPage/RaceButton", 2504, "Join the race", 917, CaptainPose::Victory, Info::LeftCenter,
     Click::Single, 0.0f, {-120.0f, 0.0f}},
    {TutorialTypes::Bomb, "Bomb", "Canvas/HomeLayout/MainPage/BombButton", 2505, "Open the bus escape missions", 2511, CaptainPose::Pointing,
     Info::RightCenter, Click::Single, 0.0f, {0.0f, 0.0f}},
    {TutorialTypes::Swat, "Swat", "Canvas/HomeLayout/MainPage/SwatButton", 2506, "Open the stadium missions", 2512, CaptainPose::WithGun,
     Info::LeftCenter, Click::Single, 0.0f, {-120.0f, 0.0f}},
    {TutorialTypes::Island, "Island", "Canvas/HomeLayout/BottomBar/TabButton3", 2507, "Visit your island", -1, CaptainPose::Default, Info::CenterTop,
     Click::Double, 0.0f, {0.0f, 0.0f}},
}};

// Portraits by CaptainPose.
const std::vector<std::string> kPoseSprites = {
    "captain_invest",    "captain_fold_arms", "captain_finger_ok", "captain_thinking", "captain_take_photo",
    "captain_circle_ok", "captain_pointing",  "captain_angry",     "captain_victory",  "captain_with_gun",
    "captain_pointing2", "captain_pointing3", "captain_chad_face", "captain_default",  "captain_on_radio",
    "captain_angry_with_hand",
};

// Splits at the first slash: Canvas/HomeLayout/MainPage/PlayButton gives the root name Canvas and
// leaves HomeLayout/MainPage/PlayButton for Find. A path without a slash names a root object
// itself.
GameObject* FindByPath(engine::Scene& scene, const std::string& path) {
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (root->name != rootName) continue;
        if (slash == std::string::npos) return root;
        // A root with the right name but without the rest of the path doesn't end the search; a
        // later root of the same name is still tried.
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Checks the root objects themselves, not their children, and stops at the first that has the
// manager. If none has it, the narrator stays unregistered and nothing is reported.
void RegisterForLanguageChanges(engine::Scene& scene, GameObject& narrator) {
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (auto* localization = root->GetComponent<LocalizatorDataManager>()) {
            localization->relocalizeHolders.emplace_back(&narrator);
            return;
        }
    }
}

}  // namespace

// Reads only the table; whether an object exists at that path is settled in FindByPath.
const char* TutorialButtonPath(TutorialTypes type) {
    for (const TutorialRow& row : kTutorials)
        if (row.type == type) return row.button;
    return "";
}

CaptainController& BuildNarrator(engine::Scene& scene) {
    engine::Canvas& canvas = UIBuilder::CreateCanvas("NarratorCanvas", kNarratorOrder, &scene);
    GameObject& root = canvas.gameObject();
    auto& captain = root.AddComponent<CaptainController>();
    engine::Ref<CaptainController> self(captain);
    captain.charLimit = 30;
    captain.captainPoses = kPoseSprites;
    captain.captainReferences.animator = Widgets::AddAnimator(root, "Captain.json");

    GameObject& view = UIBuilder::CreateStretched(root, "View");
    captain.captainReferences.view = view;
    GameObject& bg = UIBuilder::CreateStretched(view, "Background");
    bg.AddComponent<engine::Image>().color = kDim;  // takes the taps behind the narrator
    captain.bgPanel = bg;

    GameObject& panel = UIBuilder::CreateElement(view, "SpeechBox", {760, 300}, {0, 0});
    panel.AddComponent<engine::Image>().sprite = "captain_speech_box";
    auto& box = panel.AddComponent<engine::Button>();
    // The click skips the message, while the press and release of the same tap go to
    // SpeechBoxPress, so both components must sit on this object.
    box.onClick.AddPersistentListener([self] {
        if (self) self->SkipCaptainMessage();
    });
    panel.AddComponent<SpeechBoxPress>().captain = self;
    captain.controlPanel = engine::Ref<engine::RectTransform>(&UIBuilder::Rect(panel));
    // The pose serves as an index, so kPoseSprites must keep the order of the enum. An entry
    // inserted in one alone would give the later poses the wrong portrait.
    captain.captainReferences.captainSprite =
        Widgets::AddImage(panel, "Portrait", kPoseSprites[static_cast<size_t>(CaptainPose::Default)], {260, 320}, {-370, 40});
    captain.captainReferences.captainName = Widgets::AddText(panel, "Name", {400, 60}, {-20, 115});
    captain.captainReferences.messageBox = Widgets::AddText(panel, "Message", {600, 200}, {80, -20});
    view.SetActive(false);

    RegisterForLanguageChanges(scene, root);
    return captain;
}

TutorialFocuser& BuildTutorialOverlay(engine::Scene& scene) {
    engine::Canvas& canvas = UIBuilder::CreateCanvas("TutorialCanvas", kTutorialOrder, &scene);
    GameObject& root = canvas.gameObject();
    auto& focuser = root.AddComponent<TutorialFocuser>();
    // The first child is the overlay root the focuser shows and hides.
    GameObject& overlay = UIBuilder::CreateStretched(root, "Overlay");
    GameObject& dark = UIBuilder::CreateStretched(overlay, "Dark");
    dark.AddComponent<engine::Image>().color = kDim;
    // Lets taps through the dark sheet inside the unmask. Its target is set further down because
    // the hole doesn't exist yet.
    auto& filter = dark.AddComponent<engine::UnmaskRaycastFilter>();
    GameObject& hole = UIBuilder::CreateElement(overlay, "Hole", {200, 200});
    auto& frame = hole.AddComponent<engine::Image>();
    frame.sprite = "tutorial_focus_frame";
    // The frame lies over the hole, so as a raycast target it would catch the very tap the filter
    // lets through.
    frame.raycastTarget = false;
    auto& unmask = hole.AddComponent<engine::Unmask>();
    filter.targetUnmask = unmask;
    // A zero-sized parent, so the hand can be placed and turned here while its own animator works
    // on the child.
    GameObject& handPivot = UIBuilder::CreateElement(overlay, "HandPivot", {0, 0});
    auto& hand = Widgets::AddImage(handPivot, "Hand", "tutorial_hand", {140, 160}, {0, 0});
    auto& handAnimator = Widgets::AddAnimator(hand.gameObject(), "TutorialHand.json");
    auto& info = Widgets::AddText(overlay, "InfoText", {560, 140}, {0, 0});
    overlay.SetActive(false);

    // The component was added before its parts existed, so these references are still unset while
    // it is being created.
    focuser._parentObj = overlay;
    focuser._unmask = unmask;
    focuser._handAnimator = handAnimator;
    focuser._infoTxt = info;
    return focuser;
}

// Takes the position in the list as the tutorial's type, so the list must be laid out by type, as
// BuildMainPageTutorials does.
void WireTutorialButtons(MainPageTutorials& tutorials, engine::Scene& scene) {
    std::vector<std::string> missing;
    for (size_t index = 0; index < tutorials.tutorials.size(); ++index) {
        Tutorials& tutorial = tutorials.tutorials[index];
        const std::string path = TutorialButtonPath(static_cast<TutorialTypes>(index));
        GameObject* found = path.empty() ? nullptr : FindByPath(scene, path);
        // An object without a Button counts as missing, just like no object at all: the tutorial
        // gets an empty Ref and its path joins the warning.
        engine::Button* button = found ? found->GetComponent<engine::Button>() : nullptr;
        tutorial.tutorialButton = engine::Ref<engine::Button>(button);
        if (!button) missing.push_back(path.empty() ? tutorial.name : path);
    }
    if (!missing.empty()) {
        std::string names;
        for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
        Zelta::Utils::ZeltaLogger::LogWarning("[Tutorial] No buttons at " + names +
                                              " in the scene; their tutorials will end at once.");
    }
}

MainPageTutorials& BuildMainPageTutorials(engine::Scene& scene, TutorialFocuser& focuser) {
    auto& tutorials = scene.CreateGameObject("MainPageTutorials").AddComponent<MainPageTutorials>();
    tutorials.focuser = focuser;
    // Makes 8 slots, one for each row, so the types' numbers must lie from 0 to 7. The loop writes
    // by type, and a larger number would land past the end.
    tutorials.tutorials.resize(kTutorials.size());
    for (const TutorialRow& row : kTutorials) {
        Tutorials& tutorial = tutorials.tutorials[static_cast<size_t>(row.type)];
        tutorial.name = row.name;
        tutorial.tutorialLocalID = row.tutorialLocalID;
        tutorial.tutorialTitle = row.title;
        tutorial.captainLocalID = row.captainLocalID;
        tutorial.captainPose = row.pose;
        tutorial.captainYPos = 0.0f;
        tutorial.infoPos = row.infoPos;
        tutorial.clickType = row.click;
        tutorial.rotation = row.rotation;
        tutorial.offset = row.offset;
    }
    // Comes after the loop because the warning may use the names filled in there.
    WireTutorialButtons(tutorials, scene);
    return tutorials;
}

void BuildNarratorAndTutorials(engine::Scene& scene) {
    CaptainController& captain = BuildNarrator(scene);
    TutorialFocuser& focuser = BuildTutorialOverlay(scene);
    // A tap on the focused button reaches it even where the narrator's box lies over it.
    captain.gameObject().AddComponent<OverlayHolePassThrough>();
    BuildMainPageTutorials(scene, focuser);
}

}  // namespace MainSceneNew
