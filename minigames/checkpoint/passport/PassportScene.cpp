/*
 * Builds the passport-check level from code: one root object with the camera, queue places,
 * passengers, paint pad, passport, takedown officers and managers below it, plus a canvas in the
 * same scene. The managers are joined by Refs that the build steps store in their public fields as
 * the objects are made. Order therefore matters: an object has to exist before a later step refers
 * to it, and the passport must be built before the UI manager takes its object from
 * level.passportTra. Things that appear only during play are created and then switched off.
 */
#include "minigames/checkpoint/passport/PassportScene.h"

#include <memory>

#include <fmt/format.h>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/QuadCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMeshPro.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "minigames/checkpoint/passport/CharacterManager.h"
#include "minigames/checkpoint/passport/PaintReceiver.h"
#include "minigames/checkpoint/passport/Painter.h"
#include "minigames/checkpoint/passport/PassportContent.h"
#include "minigames/checkpoint/passport/PassportGameManager.h"
#include "minigames/checkpoint/passport/PassportLevelManager.h"
#include "minigames/checkpoint/passport/PassportManager.h"
#include "minigames/checkpoint/passport/PassportUIManager.h"
#include "minigames/shared/charselect/CrowdKit.h"

namespace EPassportLevel::PassportScene {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddButton;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::LabelOf;
using MainSceneNew::Widgets::RefOf;
using MainSceneNew::Widgets::ShowTextId;
using CharacterSelect::CharacterSelector;
using CharacterSelect::CrowdKit::DressLook;
using CharacterSelect::CrowdKit::TeamMaterials;

// Where the passport rests at the desk (the level's routine flies it there) and the camera that reads it.
const Vector3 kCameraAt{2.6f, 4.998f, -5.148f};
const Vector3 kCameraEuler{29.075f, 0, 0};
constexpr float kPageSize = 0.6f;

// One passenger figure: a rigged body with a hand target, the renderers of all three looks and two
// of each head object; the dresser shows the right ones.
void BuildFigure(GameObject& parent, int32_t id, CharacterManager& figures) {
    // One entry goes into each list per call, and Build passes ids counting up from 0, so position
    // i in characters, animations, rigTargets, rigs and selectors belongs to the figure with id i.
    // Leaving out a push for one figure would shift that list against the others.
    GameObject& body = Child(parent, fmt::format("Passenger_{}", id));
    body.transform().SetLocalEulerAngles({0, 180, 0});
    figures.characters.push_back(RefOf(body.transform()));
    figures.animations.push_back(RefOf(AddAnimator(body, "AirportPassengerBody.json")));
    figures.rigTargets.push_back(RefOf(Child(body, "HandTarget", {0.08f, 1.164f, 0.22f}).transform()));
    auto& rig = Child(body, "Rig").AddComponent<engine::Rig>();
    rig.SetWeight(0.0f);
    figures.rigs.push_back(RefOf(rig));
    auto& dresser = body.AddComponent<CharacterSelector>();
    // The id alone decides the look, and the bounds are inclusive: kLastDefault is still a Default
    // figure, kLastDefault + 1 is the first footballer, and ids above kLastFootballer are fans.
    // The type is set before the dresser goes to DressLook.
    dresser.type = id <= PassportLevelManager::kLastDefault      ? CharacterSelect::CharacterType::Default
                   : id <= PassportLevelManager::kLastFootballer ? CharacterSelect::CharacterType::Football
                                                                 : CharacterSelect::CharacterType::Fan;
    DressLook(body, dresser, 2);
    figures.selectors.push_back(RefOf(dresser));
    body.SetActive(false);
}

// Makes one hidden officer and files its animator and transform at the same index of the series,
// so polices[i] and policesTra[i] belong together and the order of calls becomes the order in the
// series. Build ignores the returned Ref, since the series already holds it.
engine::Ref<engine::Animator> Puppet(GameObject& parent, const std::string& name, PoliceAnimation& series) {
    GameObject& go = Child(parent, name);
    auto& animator = AddAnimator(go, "AirportPuppet.json");
    series.polices.push_back(RefOf(animator));
    series.policesTra.push_back(RefOf(go.transform()));
    go.SetActive(false);
    return RefOf(animator);
}

void BuildPassport(GameObject& root, PassportLevelManager& level, PassportManager& passport, Painter& painter) {
    GameObject& object = Child(root, "Passport");
    level.passportTra = RefOf(object.transform());
    // Small steps in z keep the layers apart: the page lies at -0.01 and the texts at -0.02, so
    // text and page don't share a plane.
    GameObject& page = Child(object, "Page", {0, 0, -0.01f});
    auto& quad = page.AddComponent<engine::QuadCollider>();
    quad.SetSize({kPageSize, kPageSize});
    page.AddComponent<engine::MeshRenderer>();
    auto& receiver = page.AddComponent<PaintReceiver>();
    // The level and the painter get the same receiver, so both work on one paint surface.
    level.paintReceivers.push_back(RefOf(receiver));
    painter.reciever = RefOf(receiver);
    // Top to bottom, which is also the order in dataText. The page is 0.6 high around 0, so its
    // edges are at 0.3 and -0.3; the outer lines sit 0.05 inside them, and the stretch from 0.18
    // down to -0.18 stays free for the fault text at 0.
    const float lineY[4] = {0.25f, 0.18f, -0.18f, -0.25f};
    for (int i = 0; i < 4; ++i) {
        GameObject& line = Child(object, fmt::format("Line_{}", i), {0, lineY[i], -0.02f});
        passport.dataText.push_back(RefOf(line.AddComponent<engine::TextMeshPro>()));
    }
    GameObject& fault = Child(object, "Fault", {0, 0, -0.02f});
    passport.faultText = RefOf(fault.AddComponent<engine::TextMeshPro>());
    fault.SetActive(false);
    // Hiding the parent hides the page and the lines with it. The fault text has a switch of its
    // own, so showing the passport again doesn't reveal it.
    object.SetActive(false);
}

void BuildUI(engine::Scene& scene, PassportLevelManager& level, PassportUIManager& ui, PassportManager& passport) {
    GameObject& canvas = UIBuilder::CreateCanvas("PassportUI", 20, &scene).gameObject();
    // The arrest panel's listeners hold this Ref and test it at each press, because the buttons
    // live on the canvas, a different object from the manager.
    engine::Ref<PassportUIManager> u(&ui);

    GameObject& bubble = UIBuilder::CreateElement(canvas, "TalkBubble", {800, 220}, {0, 700});
    bubble.AddComponent<engine::Image>().sprite = "talk_bubble";
    engine::UIText& said = AddText(bubble, "Text", {760, 180}, {0, 0});
    // The level gets the bubble's transform and text; the UI manager gets the object, which it
    // hides once a decision has ended.
    level.talkBubbleTra = RefOf(bubble.transform());
    level.talkBubble = RefOf(said);
    ui.talkBubble = RefOf(bubble);
    bubble.SetActive(false);

    GameObject& drawHint = UIBuilder::CreateElement(canvas, "DrawHint", {700, 120}, {0, 420});
    passport.tutorial = RefOf(drawHint);
    passport.tutorialText = RefOf(AddText(drawHint, "Text", {700, 120}, {0, 0}));
    drawHint.SetActive(false);

    GameObject& suspicious = UIBuilder::CreateElement(canvas, "SuspiciousPanel", {1000, 200}, {0, -760});
    engine::Button& mark = AddButton(suspicious, "SuspiciousButton", {420, 150}, {-240, 0});
    // The game manager is looked up at the moment of the press, so the listener stores no pointer,
    // and a press without a manager does nothing.
    mark.onClick.AddPersistentListener([] {
        if (auto* game = PassportGameManager::instance()) game->OnSuspiciousButtonPressed();
    });
    engine::Button& approve = AddButton(suspicious, "ApproveButton", {420, 150}, {240, 0});
    approve.onClick.AddPersistentListener([] {
        if (auto* game = PassportGameManager::instance()) game->Release();
    });
    suspicious.SetActive(false);
    ui.suspiciousPanel = RefOf(suspicious);

    // Same place and size as the suspicious panel, with the accusing button at x -240 and the
    // clearing one at 240 in both. The two panels would cover each other if they were shown
    // together.
    GameObject& arrest = UIBuilder::CreateElement(canvas, "ArrestPanel", {1000, 200}, {0, -760});
    engine::Button& arrestButton = AddButton(arrest, "ArrestButton", {420, 150}, {-240, 0});
    arrestButton.onClick.AddPersistentListener([u] {
        if (u) u->ArrestButtonClicked(true);
    });
    engine::Button& release = AddButton(arrest, "ReleaseButton", {420, 150}, {240, 0});
    release.onClick.AddPersistentListener([u] {
        if (u) u->ArrestButtonClicked(false);
    });
    arrest.SetActive(false);
    ui.arrestPanel = RefOf(arrest);

    // PassportUIManager addresses these lists by number, so the order is fixed. There are four
    // labels but only three pictures, as the arrest button's picture is not among those it swaps:
    // index 2 means arrest in buttonTexts but release in buttons.
    ui.buttonTexts = {RefOf(LabelOf(mark)), RefOf(LabelOf(approve)), RefOf(LabelOf(arrestButton)), RefOf(LabelOf(release))};
    ui.buttons = {RefOf(*mark.GetComponent<engine::Image>()), RefOf(*approve.GetComponent<engine::Image>()),
                  RefOf(*release.GetComponent<engine::Image>())};

    // Sits 200 above the two button panels, and each hint shares the x of the button it speaks
    // about.
    GameObject& hints = UIBuilder::CreateElement(canvas, "Tutorials", {1000, 200}, {0, -560});
    GameObject& approveHint = UIBuilder::CreateElement(hints, "ApproveHint", {600, 120}, {240, 0});
    ShowTextId(AddText(approveHint, "Text", {600, 120}, {0, 0}), kApproveHintText, "This passport is in order. Approve it!");
    GameObject& markHint = UIBuilder::CreateElement(hints, "SuspiciousHint", {600, 120}, {-240, 0});
    ShowTextId(AddText(markHint, "Text", {600, 120}, {0, 0}), kSuspiciousHintText, "Mark it as suspicious!");
    approveHint.SetActive(false);
    markHint.SetActive(false);
    // Crosswise to buttons on purpose of use: ShowButtonTutorial(0) greys buttons[0], the
    // suspicious one, and shows tutorials[0], the approve hint, while 1 does the reverse. Swapping
    // the entries would send the player to the greyed button.
    ui.tutorials = {RefOf(approveHint), RefOf(markHint)};
}

}  // namespace

void Build(engine::Scene& scene) {
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& level = root.AddComponent<PassportLevelManager>();
    level.levels = PassportContent::Load().levels;
    level.lvlMats = TeamMaterials();

    GameObject& camObject = Child(root, "LevelCamera", kCameraAt);
    camObject.tag = "MainCamera";
    camObject.transform().SetLocalEulerAngles(kCameraEuler);
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);
    level.cam = RefOf(camera);

    GameObject& places = Child(root, "WaitPositions");
    // Index 0 is the desk. The loop adds kPassengers + 1 queue places spaced 1.2 apart: i = 0
    // gives x = 0.3, i = 1 gives -0.9. Together that is kPassengers + 2 entries.
    level.waitPositions.push_back(RefOf(Child(places, "Desk", {1.5f, 0.27f, 0}).transform()));
    for (size_t i = 0; i < PassportContent::kPassengers + 1; ++i)
        level.waitPositions.push_back(RefOf(Child(places, fmt::format("Place_{}", i), {1.5f - 1.2f * float(i + 1), 0.27f, 0.8f}).transform()));

    GameObject& figuresObject = Child(root, "Passengers");
    auto& figures = figuresObject.AddComponent<CharacterManager>();
    for (int32_t id = 0; id < PassportContent::kFigures; ++id) BuildFigure(figuresObject, id, figures);
    level.charController = RefOf(figures);

    GameObject& pad = Child(root, "Pad");
    auto& painter = pad.AddComponent<Painter>();
    painter.cam = RefOf(camera);
    painter.pen = RefOf(Child(pad, "Pen").transform());
    level.painters.push_back(RefOf(painter));

    GameObject& passportManagerObject = Child(root, "PassportTexts");
    auto& passport = passportManagerObject.AddComponent<PassportManager>();
    level.passport = RefOf(passport);
    BuildPassport(root, level, passport, painter);

    GameObject& takedowns = Child(root, "Takedowns", {1.5f, 0, 0});
    auto& game = takedowns.AddComponent<PassportGameManager>();
    game.passport = RefOf(passport);
    // Sized before the first puppet is made, because Puppet receives an element by reference and
    // growing the vector could move its elements.
    game.animSeries.resize(3);
    game.animSeries[0].name = "triple jump";
    for (int i = 0; i < 3; ++i) Puppet(takedowns, fmt::format("JumpCop_{}", i), game.animSeries[0]);
    game.animSeries[1].name = "flying kick";
    Puppet(takedowns, "KickCop", game.animSeries[1]);
    game.animSeries[2].name = "flying knee";
    Puppet(takedowns, "KneeCop", game.animSeries[2]);

    GameObject& uiObject = Child(root, "UI");
    auto& ui = uiObject.AddComponent<PassportUIManager>();
    ui.passport = RefOf(level.passportTra->gameObject());
    BuildUI(scene, level, ui, passport);
}

void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace EPassportLevel::PassportScene
