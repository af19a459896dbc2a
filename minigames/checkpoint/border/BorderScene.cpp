/*
 * Builds the whole border check scene in code from the loaded level and wires its parts together
 * through references. Build creates the controller and the car manager first, then the cars, the
 * officer and dog walk, the UI, the contraband collection, the stages and the decision part. The
 * order matters: the UI reaches the walk through the car manager, and the stages copy the wheel
 * animators gathered while the cars were built. In play, the button listeners set up here pass
 * clicks on to the car manager.
 */
#include "minigames/checkpoint/border/BorderScene.h"

#include <cmath>

#include <fmt/format.h>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/Rig.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/BezierPath.h"
#include "engine/paths/PathCreator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/currency/MoneyRVChanger.h"
#include "minigames/checkpoint/BorderUI.h"
#include "minigames/checkpoint/border/BorderCarManager.h"
#include "minigames/checkpoint/border/BorderCheckController.h"
#include "minigames/checkpoint/border/BorderContent.h"
#include "minigames/checkpoint/border/BorderStage.h"
#include "minigames/checkpoint/border/BorderStagesContent.h"
#include "minigames/checkpoint/border/CarComingEvent.h"
#include "minigames/checkpoint/border/DogRotater.h"
#include "progression/RoadmapManager.h"

namespace Border::BorderScene {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::UIBuilder;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::LabelOf;
using MainSceneNew::Widgets::Panel;
using MainSceneNew::Widgets::RefOf;
using MainSceneNew::Widgets::ShowTextId;
using MainSceneNew::Widgets::TextButton;
using Controller = BorderCheckController;

// Each id is passed to a widget together with an English fallback text. kTextLetGo serves two
// buttons, the one under the cards and the one in the tool panel.
constexpr int32_t kTextSearch = 3004;
constexpr int32_t kTextLetGo = 3005;
constexpr int32_t kTextMirror = 6308;
constexpr int32_t kTextFlashlight = 6309;
constexpr int32_t kTextDetector = 6310;
constexpr int32_t kTextDog = 6311;
constexpr int32_t kTextHoldToWalk = 6312;
constexpr int32_t kTextTryAnother = 6313;
constexpr int32_t kTextClean = 6314;
constexpr int32_t kTextQuota = 6315;
constexpr int32_t kTextSuspect = 6316;

// One model per skin of the inventory: twelve officers (seven men, then the women), ten dogs.
constexpr int kOfficerSkins = 12;
constexpr int kDogSkins = 10;

// A list of any other length becomes the zero vector, so a short one is never read past its end;
// Problems reports such lists by stage name.
Vector3 At(const std::vector<float>& v) { return v.size() == 3 ? Vector3{v[0], v[1], v[2]} : Vector3::zero; }

// The table is indexed by hidePoint, so its order must follow that numbering: 9 gives "Koltuk".
// The name is used only to label the stage's object in Build, and a number outside 0 to 10 gives
// "Unknown". A new hiding place needs an entry here, a higher limit below and a higher kHidePoints
// in Problems.
const char* HidePointName(int32_t point) {
    static const char* kNames[] = {"KapiSaci", "AynaKapagi", "Lastik", "Kaput", "Camurluk", "Gogus",
                                   "Vites",    "Direksiyon", "ArkaHavalandirma", "Koltuk", "Egzos"};
    return point >= 0 && point < 11 ? kNames[point] : "Unknown";
}

// A closed ring of anchors round the car at a height: a walk of about 15 units for the large one.
engine::PathCreator& Ring(GameObject& parent, const std::string& name, float halfX, float halfZ, float height) {
    // The anchors lie 45 degrees apart on an ellipse. For halfX 1.7 and halfZ 2.95, anchor 0 is at
    // x 1.7, z 0 and anchor 2 at about x 0, z 2.95. The last one is at 315 degrees: the first is
    // not repeated, because the path itself is asked to close.
    auto& path = Child(parent, name).AddComponent<engine::PathCreator>();
    std::vector<Vector3> anchors;
    constexpr int kAnchors = 8;
    for (int i = 0; i < kAnchors; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kAnchors;
        anchors.push_back({halfX * std::cos(a), height, halfZ * std::sin(a)});
    }
    path.SetBezierPath(engine::BezierPath(anchors, true));
    return path;
}

// Builds one hidden car at the start position and adds its record, with its own stop position, to
// the controller. The wheel animators are not part of that record; they are returned so that Build
// can file them by car type and give them to the stages.
std::vector<Ref<engine::Animator>> BuildCar(GameObject& cars, Controller& controller, const BorderCarContent& content,
                                            float startZ) {
    // The cast checks nothing; Build calls this only for types 0 to 6.
    const auto type = static_cast<Controller::AracTipi>(content.aracTipi);
    GameObject& car = Child(cars, Controller::AracTipiName(type), {0, 0, startZ});
    Child(car, "Body", {0, 0.7f, 0});
    std::vector<Ref<engine::Animator>> wheels;
    const Vector3 spots[] = {{-0.8f, 0.3f, 1.3f}, {0.8f, 0.3f, 1.3f}, {-0.8f, 0.3f, -1.3f}, {0.8f, 0.3f, -1.3f}};
    for (int w = 0; w < 4; ++w) wheels.push_back(RefOf(AddAnimator(Child(car, fmt::format("Wheel_{}", w), spots[w]), "BorderWheels.json")));
    car.SetActive(false);
    controller.borderCars.push_back({Controller::AracTipiName(type), type, content.stopPosZ, RefOf(car)});
    return wheels;
}

// Adds exactly one entry to each of the walk's officer lists, so entry i of every list belongs to
// Officer_i. Leaving out a push for one officer would shift the entries of all later ones and pair
// an animator with another officer's rigs or hand tools.
void BuildOfficer(GameObject& spot, DogRotater& walk, int index) {
    GameObject& officer = Child(spot, fmt::format("Officer_{}", index));
    walk.policeAnimators.push_back(RefOf(AddAnimator(officer, "BorderOfficer.json")));
    GameObject& rigObject = Child(officer, "Rig");
    rigObject.AddComponent<engine::Rig>();
    auto& head = Child(rigObject, "HeadAim").AddComponent<engine::MultiAimConstraint>();
    GameObject& headBone = Child(officer, "Head", {0, 1.7f, 0});
    head.data().constrainedObject = RefOf(headBone.transform());
    // With weights of 1 and 0 the head starts out aiming at LowLook alone. The order of the two
    // sources is also their index in the list, so keep it when adding another.
    head.data().sourceObjects.Add({RefOf(Child(rigObject, "LowLook", {0, 0.6f, 1.0f}).transform()), 1.0f});
    head.data().sourceObjects.Add({RefOf(Child(rigObject, "AheadLook", {0, 1.2f, 2.0f}).transform()), 0.0f});
    walk.kafaRigs.push_back(RefOf(head));
    auto& mirrorArm = Child(rigObject, "MirrorArm").AddComponent<engine::TwoBoneIKConstraint>();
    walk.elAynasiRigs.push_back(RefOf(mirrorArm));
    GameObject& lampArmObject = Child(rigObject, "FlashlightArm");
    auto& lampArm = lampArmObject.AddComponent<engine::TwoBoneIKConstraint>();
    // Target and hint start at the same coordinates as fenerTargetRightPos and fenerHintRightPos
    // in BuildWalk. Change them together, or the arm's built pose and the walk's right-hand pose
    // drift apart.
    lampArm.data().target = RefOf(Child(lampArmObject, "Target", {0.3f, 1.1f, 0.5f}).transform());
    lampArm.data().hint = RefOf(Child(lampArmObject, "Hint", {0.4f, 1.2f, -0.2f}).transform());
    walk.fenerRigs.push_back(RefOf(lampArm));
    GameObject& hand = Child(officer, "RightHand", {0.35f, 1.0f, 0.3f});
    GameObject& mirror = Child(hand, "HandMirror");
    GameObject& lamp = Child(hand, "HandFlashlight");
    GameObject& detector = Child(hand, "HandDetector");
    for (GameObject* item : {&mirror, &lamp, &detector}) item->SetActive(false);
    walk.elAynalari.push_back(RefOf(mirror));
    walk.elFenerleri.push_back(RefOf(lamp));
    walk.elRadarlari.push_back(RefOf(detector));
    // The authored hand poses are set on the first two officers; the others hold the tools as modelled.
    walk.forceRigPosses.push_back(index < 2);
    officer.SetActive(false);
}

// Follows the same rule as the officers: one entry in each of the three dog lists, so an index
// picks matching parts. Both points are children of the dog and move along with it.
void BuildDog(GameObject& parent, DogRotater& walk, int index) {
    GameObject& dog = Child(parent, fmt::format("Dog_{}", index), {0.5f, 0, 0.4f});
    walk.dogAnimators.push_back(RefOf(AddAnimator(dog, "BorderDog.json")));
    walk.dogUnlemPoints.push_back(RefOf(Child(dog, "UnlemPoint", {0, 0.9f, 0.2f}).transform()));
    walk.dogRopePoints.push_back(RefOf(Child(dog, "RopePoint", {0, 0.45f, 0.25f}).transform()));
    dog.SetActive(false);
}

// Creates the search walk with all officer and dog models as hidden children and leaves the walker
// itself inactive. The last step stores the walk in the car manager, which is how BuildUI finds it
// later.
DogRotater& BuildWalk(GameObject& root, Controller& controller, BorderCarManager& cars, engine::Camera& camera) {
    GameObject& paths = Child(root, "WalkPaths");
    // The outer ring runs on the ground, the inner one 0.6 above it. Their half sizes differ by
    // 1.1 in x and 1.15 in z, so points at the same angle stay nearly the same distance apart all
    // the way round.
    engine::PathCreator& walkPath = Ring(paths, "WalkPath", 1.7f, 2.95f, 0.0f);
    engine::PathCreator& lookPath = Ring(paths, "LookPath", 0.6f, 1.8f, 0.6f);

    GameObject& walker = Child(root, "SearchWalk");
    auto& walk = walker.AddComponent<DogRotater>();
    walk.checkController = RefOf(controller);
    walk.carManager = RefOf(cars);
    walk.pathCreator = RefOf(walkPath);
    walk.pathCreatorkucuk = RefOf(lookPath);
    // A distance beyond the end of the ring carries on from its start, so the walk can go round
    // the car more than once.
    walk.endOfPathInstruction = engine::EndOfPathInstruction::Loop;
    walk.camTra = RefOf(camera.transform());
    walk.cam = RefOf(camera);
    walk.cube = RefOf(Child(root, "LookPoint"));
    // The orb and the look point hang on the root and not on the walker, so switching the walker
    // off does not hide them.
    GameObject& glow = Child(root, "GlowOrb");
    glow.SetActive(false);
    walk.glowOrb = RefOf(glow);

    GameObject& spot = Child(walker, "OfficerSpot");
    for (int i = 0; i < kOfficerSkins; ++i) BuildOfficer(spot, walk, i);
    GameObject& dogs = Child(walker, "Dogs");
    for (int i = 0; i < kDogSkins; ++i) BuildDog(dogs, walk, i);
    GameObject& leash = Child(walker, "Leash", {0.3f, 0.8f, 0.2f});
    walk.ropeum = RefOf(leash);
    walk.ropeEndPoint = RefOf(Child(leash, "LeashEnd").transform());
    leash.SetActive(false);

    // The second direction mirrors the first: x and the turn about y change sign while the rest
    // stays. The Woman set follows the same pattern with smaller values, 30 degrees instead of 35.
    // An edit to one side needs its mirrored twin.
    walk.direction1Pos = {0.05f, 0.02f, 0.1f};
    walk.direction1Rot = {0, -35, 0};
    walk.direction2Pos = {-0.05f, 0.02f, 0.1f};
    walk.direction2Rot = {0, 35, 0};
    walk.direction1PosWoman = {0.04f, 0.02f, 0.08f};
    walk.direction1RotWoman = {0, -30, 0};
    walk.direction2PosWoman = {-0.04f, 0.02f, 0.08f};
    walk.direction2RotWoman = {0, 30, 0};
    walk.fenerTargetRightPos = {0.3f, 1.1f, 0.5f};
    walk.fenerTargetRightRot = {10, -20, 0};
    walk.fenerHintRightPos = {0.4f, 1.2f, -0.2f};
    // The left-hand values mirror the right-hand ones above in the same way, with x and the y and
    // only the y angle negated; the tilt of 10 stays.
    walk.fenerTargetLeftPos = {-0.3f, 1.1f, 0.5f};
    walk.fenerTargetLeftRot = {10, 20, 0};
    walk.fenerHintLeftPos = {-0.4f, 1.2f, -0.2f};
    walker.SetActive(false);
    cars.dogRotater = RefOf(walk);
    return walk;
}

// A tool button of the panel: its back, icon and label, tinted by the car manager.
engine::Button& ToolButton(GameObject& panel, const std::string& name, float x, int32_t textId, const std::string& fallback,
                           Ref<engine::Image>& back, Ref<engine::Image>& icon, Ref<engine::UIText>& label) {
    engine::Button& button = TextButton(panel, name, {220, 220}, {x, 20}, textId, fallback);
    // Relies on TextButton putting the Image on the button's own object; the result is
    // dereferenced without a test. The three reference parameters are outputs, which the caller
    // binds to the car manager's fields.
    back = RefOf(*button.gameObject().GetComponent<engine::Image>());
    // The button's name is also passed as the icon's sprite name, so renaming a button changes
    // which sprite it asks for.
    icon = RefOf(AddImage(button.gameObject(), "Icon", name, {120, 120}, {0, 30}));
    label = RefOf(LabelOf(button));
    return button;
}

// Creates the canvas with all its panels and stores their references in the car manager, the
// BorderUI and the walk. The listeners capture a reference to the manager and test it on each
// click, so a click does nothing once that reference is empty.
BorderUI& BuildUI(engine::Scene& scene, BorderCarManager& cars, const BorderContent& content) {
    GameObject& canvas = UIBuilder::CreateCanvas("BorderUI", 20, &scene).gameObject();
    auto& ui = canvas.AddComponent<BorderUI>();
    Ref<BorderCarManager> m(&cars);

    GameObject& dots = UIBuilder::CreateElement(canvas, "Dots", {600, 60}, {0, 880});
    auto& roadmap = dots.AddComponent<RoadmapManager>();
    GameObject& row = UIBuilder::CreateElement(dots, "Row", {600, 60}, {0, 0});
    row.AddComponent<engine::HorizontalLayoutGroup>().spacing = 20.0f;
    // One dot for each car of the quota, so a quota of 3 gives Dot_0 to Dot_2. roadCount below
    // takes the same number and has to stay equal to the number of items.
    for (int i = 0; i < content.carQuota; ++i)
        roadmap.roadmapItems.push_back(RefOf(*AddImage(row, fmt::format("Dot_{}", i), "dot_next", {60, 60}, {0, 0}).gameObject().GetComponent<engine::RectTransform>()));
    roadmap.preSprite = "dot_passed";
    roadmap.currentSprite = "dot_current";
    roadmap.nextSprite = "dot_next";
    roadmap.roadCount = content.carQuota;
    cars.roadmapManager = RefOf(roadmap);

    GameObject& info = Panel(canvas, "InfoCards", {1000, 260}, {0, 420});
    for (int i = 0; i < content.cards; ++i) {
        // Three cards stand at x -330, 0 and 330 and, being 310 wide, span -485 to 485 in the 1000
        // wide panel. A fourth would be centred at 660, outside it, so more cards need a new
        // spacing.
        engine::Image& card = AddImage(info, fmt::format("Card_{}", i), "info_card", {310, 240}, {-330.0f + 330.0f * i, 0});
        // Images and texts are pushed in pairs, so one index addresses both parts of a card.
        cars.infoImgs.push_back(RefOf(card));
        cars.infoTxts.push_back(RefOf(AddText(card.gameObject(), "Text", {280, 200}, {0, 0})));
    }
    cars.infoObj = RefOf(info);
    cars.positiveColor = {0.35f, 0.8f, 0.4f, 1};
    cars.negativeColor = {0.9f, 0.35f, 0.3f, 1};

    GameObject& suspect = Panel(canvas, "SuspectMarker", {400, 100}, {0, 600});
    ShowTextId(AddText(suspect, "Text", {400, 100}, {0, 0}), kTextSuspect, "SUSPECT CAR");
    cars.suspectCarObj = RefOf(suspect);

    GameObject& bottom = Panel(canvas, "BottomButtons", {1000, 200}, {0, -700});
    TextButton(bottom, "LetGoButton", {420, 150}, {-240, 0}, kTextLetGo, "LET GO").onClick.AddPersistentListener([m] {
        if (m) m->OnLetGoClick();
    });
    engine::Button& search = TextButton(bottom, "SearchButton", {420, 150}, {240, 0}, kTextSearch, "SEARCH");
    search.onClick.AddPersistentListener([m] {
        if (m) m->OnPoliceButtonClick();
    });
    cars.bottomBtns = RefOf(bottom);
    // The hand is a child of the search button, so it moves and hides with it.
    GameObject& hand1 = Panel(search.gameObject(), "HandTutorial", {120, 120}, {80, -60});
    AddAnimator(hand1, "TutorialHand.json");
    cars.handTutorial1 = RefOf(hand1);

    GameObject& tools = Panel(canvas, "ToolPanel", {1040, 460}, {0, -620});
    cars.activeButtonColor = engine::Color::white;
    cars.passiveButtonColor = {0.45f, 0.45f, 0.45f, 1};
    // The four tools stand 260 apart, from -390 to 390. At a width of 220 that leaves gaps of 40
    // and just fits the 1040 wide panel.
    ToolButton(tools, "MirrorButton", -390, kTextMirror, "MIRROR", cars.mirrorBtnBackImg, cars.mirrorBtnIconImg, cars.mirrorBtnTxt)
        .onClick.AddPersistentListener([m] {
            if (m) m->OnSearchMirrorButtonClick();
        });
    ToolButton(tools, "FlashlightButton", -130, kTextFlashlight, "FLASHLIGHT", cars.flashBtnBackImg, cars.flashBtnIconImg,
               cars.flashBtnTxt)
        .onClick.AddPersistentListener([m] {
            if (m) m->OnFlashlightButtonClick();
        });
    engine::Button& detector = ToolButton(tools, "DetectorButton", 130, kTextDetector, "DETECTOR", cars.detectorBtnBackImg,
                                          cars.detectorBtnIconImg, cars.detectorBtnTxt);
    detector.onClick.AddPersistentListener([m] {
        if (m) m->OnDetectorButtonClick();
    });
    // Only the detector and the dog get a price badge and a lock. PricedParts fills the BorderUI
    // fields passed to it, while the changer it returns goes to the car manager, so the two
    // classes each hold a part of the same button.
    cars.detectorChanger = RefOf(PricedParts(detector.gameObject(), LevelRVButtonGoldChangeValue::SEARCH_TOOL_DETECTOR, ui.detectorVidObj,
                                             ui.detectorLockObj, ui.detectorLvlTxt, ui.detectorMat));
    engine::Button& dog = ToolButton(tools, "DogButton", 390, kTextDog, "DOG", cars.dogBtnBackImg, cars.dogBtnIconImg, cars.dogBtnTxt);
    dog.onClick.AddPersistentListener([m] {
        if (m) m->OnDogButtonClick();
    });
    cars.dogChanger = RefOf(
        PricedParts(dog.gameObject(), LevelRVButtonGoldChangeValue::DOG_SEARCH, ui.dogVidObj, ui.dogLockObj, ui.dogLvlTxt, ui.dogMat));
    // Same caption as the button under the cards but a different handler: this one leaves from the
    // tool panel through OnSearchLetGoClick, the other calls OnLetGoClick.
    TextButton(tools, "LetGoButton", {420, 120}, {0, -170}, kTextLetGo, "LET GO").onClick.AddPersistentListener([m] {
        if (m) m->OnSearchLetGoClick();
    });
    GameObject& hand2 = Panel(tools, "HandTutorial", {120, 120}, {-300, -40});
    AddAnimator(hand2, "TutorialHand.json");
    cars.handTutorial2 = RefOf(hand2);
    cars.searchToolsPanel = RefOf(tools);

    // The hint lives on the walk's own layer, so a falling bar that raises it while the cards are up
    // shows nothing until a walk begins.
    GameObject& walkHud = Panel(canvas, "WalkHud", {1080, 1920}, {0, 0});
    GameObject& hint = Panel(walkHud, "HoldToWalk", {800, 120}, {0, -500});
    ShowTextId(AddText(hint, "Text", {800, 120}, {0, 0}), kTextHoldToWalk, "Hold to walk around the car");
    ui.swipeTutorial = RefOf(hint);
    // The reference is set at the end of BuildWalk. If the UI were built first, this test would
    // fail silently and the walk would be left without its layer; the same goes for the
    // exclamation mark at the end of this method.
    if (auto* walk = cars.dogRotater.Get()) walk->walkHud = RefOf(walkHud);

    // Two messages share this panel and the same spot. Each banner and each text has a reference
    // of its own, so the manager can switch them one by one; showing both messages at once would
    // print one over the other.
    GameObject& nothing = Panel(canvas, "NothingFound", {900, 240}, {0, 200});
    GameObject& tryAgain = Panel(nothing, "TryAnother", {900, 240}, {0, 0});
    AddImage(tryAgain, "Back", "banner_warning", {900, 240}, {0, 0});
    GameObject& tryText = Panel(nothing, "TryAnotherText", {860, 200}, {0, 0});
    ShowTextId(AddText(tryText, "Text", {860, 200}, {0, 0}), kTextTryAnother, "Nothing found. Try another tool!");
    GameObject& clean = Panel(nothing, "Clean", {900, 240}, {0, 0});
    AddImage(clean, "Back", "banner_clean", {900, 240}, {0, 0});
    GameObject& cleanText = Panel(nothing, "CleanText", {860, 200}, {0, 0});
    ShowTextId(AddText(cleanText, "Text", {860, 200}, {0, 0}), kTextClean, "Nothing found. The car is clean.");
    cars.nothingFoundObj = RefOf(nothing);
    cars.nothingFoundObjTry = RefOf(tryAgain);
    cars.nothingFoundObjTryTxt = RefOf(tryText);
    cars.nothingFoundObjClean = RefOf(clean);
    cars.nothingFoundObjCleanTxt = RefOf(cleanText);

    GameObject& quota = Panel(canvas, "DailyQuota", {900, 200}, {0, 200});
    ShowTextId(AddText(quota, "Text", {860, 180}, {0, 0}), kTextQuota, "Daily quota reached!");
    cars.dailyQuotaObj = RefOf(quota);

    GameObject& unlem = Panel(canvas, "Unlem", {80, 120}, {0, 0});
    AddImage(unlem, "Mark", "exclamation", {80, 120}, {0, 0});
    if (auto* walk = cars.dogRotater.Get()) walk->unlem = RefOf(*unlem.GetComponent<engine::RectTransform>());
    return ui;
}

}  // namespace

// Adds a price badge and a lock overlay to an existing button. The badge, lock, lock text and
// material come back through the reference parameters and replace what they held; the changer is
// the return value. It stands outside the unnamed namespace, so other builders can use it for
// their buttons.
MoneyRVChanger& PricedParts(GameObject& button, LevelRVButtonGoldChangeValue row, Ref<GameObject>& badge, Ref<GameObject>& lock,
                            Ref<engine::UIText>& lockText, std::shared_ptr<engine::Material>& material) {
    GameObject& holder = Panel(button, "Badge", {200, 70}, {0, -130}, true);
    auto& changer = holder.AddComponent<MoneyRVChanger>();
    changer.rvChangeValue = row;
    // The video icon and the gold amount are both centred in the badge and overlap when both are
    // visible.
    changer.rVObject = RefOf(AddImage(holder, "Video", "rewarded_video", {70, 70}, {0, 0}).gameObject());
    GameObject& gold = Panel(holder, "Gold", {200, 70}, {0, 0}, true);
    changer.goldHolder = RefOf(gold);
    changer.goldText = RefOf(AddText(gold, "Amount", {200, 70}, {0, 0}));
    badge = RefOf(holder);
    GameObject& lockObject = Panel(button, "Lock", {220, 220}, {0, 0});
    AddImage(lockObject, "Padlock", "padlock", {90, 90}, {0, 30});
    lockText = RefOf(AddText(lockObject, "Level", {200, 60}, {0, -50}));
    lock = RefOf(lockObject);
    // Each call makes a new material, so a change to one button's material leaves the other
    // buttons alone.
    material = std::make_shared<engine::Material>("UI/Grayscale");
    return changer;
}

// The loaded content is local to this call, so whatever play needs later has to be copied into the
// components here. Problems is not consulted; with the default level the loops over cars and
// stages simply do nothing, while the quota of 1 and the 3 cards still shape the UI.
void Build(engine::Scene& scene) {
    const BorderContent content = BorderContent::Load();
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& controller = root.AddComponent<Controller>();

    GameObject& camObject = Child(root, "LevelCamera", {-3.2f, 1.9f, -6.0f});
    camObject.tag = "MainCamera";
    auto& camera = camObject.AddComponent<engine::Camera>();
    controller.cam = RefOf(camera);
    controller.levelCamera = RefOf(camera);
    controller.camStartPoint = {-3.2f, 2.4f, -7.5f};
    controller.camStartRotation = {12, 22, 0};

    GameObject& carsObject = Child(root, "CarFlow");
    auto& cars = carsObject.AddComponent<BorderCarManager>();
    controller.carManager = RefOf(cars);
    cars.cam = RefOf(camObject.transform());
    // The camera object is created at this same position. The controller's start point lies 0.5
    // higher and 1.5 further back.
    cars.camCheckPos = {-3.2f, 1.9f, -6.0f};
    cars.camCheckRot = {10, 25, 0};
    cars.carStartPosZ = content.carStartPosZ;
    cars.carGoPosZ = content.carGoPosZ;
    cars.carQuota = content.carQuota;
    cars.positiveLocalID = content.positiveLocalID;
    cars.negativeLocalID = content.negativeLocalID;

    GameObject& barrier = Child(root, "Barrier", {1.8f, 0, 2.5f});
    cars.bariyerAnimator = RefOf(AddAnimator(barrier, "BorderBarrier.json"));
    auto& coming = barrier.AddComponent<CarComingEvent>();
    GameObject& warning = Child(barrier, "WarningLight", {0, 1.5f, 0});
    warning.SetActive(false);
    coming.warningImg = RefOf(warning);
    coming.giseCubuk = RefOf(AddAnimator(Child(barrier, "TollBar", {-0.9f, 1.0f, 0}), "BorderTollBar.json"));

    // This dog stands apart from the walk's ten: it is not in the DogRotater lists, and the
    // controller holds it as a whole object.
    GameObject& sittingDog = Child(root, "GateDog", {2.6f, 0, 1.0f});
    AddAnimator(sittingDog, "BorderDog.json");
    controller.dogParent = RefOf(sittingDog);

    GameObject& carModels = Child(root, "Cars");
    // One slot for each car type, so the type serves as the index. A type without a model keeps an
    // empty list. If two cars share a type, both are added to the controller, but the wheels of
    // the later one replace the earlier ones here.
    std::vector<std::vector<Ref<engine::Animator>>> wheelsByType(7);
    for (const auto& car : content.cars)
        if (car.aracTipi >= 0 && car.aracTipi < 7)
            wheelsByType[static_cast<size_t>(car.aracTipi)] = BuildCar(carModels, controller, car, content.carStartPosZ);

    BuildStageTools(root, controller, camera);
    GameObject& tutorials = Child(root, "Tutorials");
    controller.tutorials.push_back(RefOf(Child(tutorials, "SearchHint")));

    BuildWalk(root, controller, cars, camera);
    BorderUI& ui = BuildUI(scene, cars, content);
    GameObject& canvas = ui.gameObject();
    // Needs the canvas that BuildUI has just made, and its result is passed on to BuildDecision at
    // the end. The icon pool is the number that Problems compares with each stage's pieces.
    MalManager& mal = BuildCollection(root, canvas, camera, content.iconPool);

    GameObject& stages = Child(root, "Stages");
    // Turns each plain content entry into the controller's own stage type, in content order, so an
    // index means the same stage in both lists. The enum casts accept any number without a check.
    for (const auto& entry : content.stages) {
        Controller::CheckStage stage;
        stage.name = entry.name;
        stage.aracTipi = static_cast<Controller::AracTipi>(entry.aracTipi);
        stage.hidePoint = static_cast<Controller::HidePoint>(entry.hidePoint);
        GameObject& place = Child(stages, fmt::format("{}_{}", Controller::AracTipiName(stage.aracTipi), HidePointName(entry.hidePoint)));
        stage.stage = RefOf(BuildMechanic(place, entry, controller, camera, canvas));
        stage.item.itemType = static_cast<Controller::FoundItemType>(entry.item.itemType);
        stage.item.toolType = static_cast<Controller::ToolType>(entry.item.toolType);
        stage.item.sprite = entry.item.sprite;
        stage.item.isHarmful = entry.item.isHarmful;
        stage.item.glowOrbPosition = At(entry.item.glowOrbPosition);
        stage.item.dogStopPoint = entry.item.dogStopPoint;
        stage.item.camAngle = At(entry.item.camAngle);
        stage.item.camPosition = At(entry.item.camPosition);
        stage.item.fieldOfView = entry.item.fieldOfView;
        // The test guards the array index, since a type outside 0 to 6 would read past the seven
        // slots. Stages with the same car type get references to the same wheel animators, not
        // wheels of their own.
        if (entry.aracTipi >= 0 && entry.aracTipi < 7) stage.wheels = wheelsByType[static_cast<size_t>(entry.aracTipi)];
        for (int32_t tool : entry.searchTools) stage.searchTools.push_back(static_cast<DogRotater::SearchTool>(tool));
        for (int32_t type : entry.gelenAraclar) stage.gelenAraclar.push_back(static_cast<Controller::AracTipi>(type));
        // The stage is moved into the list and must not be read after this line; the next round
        // starts with a new one.
        controller.checkStages.push_back(std::move(stage));
    }
    BuildDecision(root, ui, controller, mal, camera, content.suspects);
}

// Builds nothing itself; it only registers Build under kSceneName, the name that the scene's root
// object also gets.
void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace Border::BorderScene
