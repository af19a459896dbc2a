/*
 * Assembles the border scene's tools, hiding places, contraband counter, panels, suspects and
 * fight kit in code, by creating objects, adding components and handing those components Refs to
 * one another. The stage tools have to be in the controller's list before a gear stage is built,
 * because that stage looks up its pry bar there. BuildMechanic picks a builder by the mechanic
 * name in the content and gets back a BorderStage that sits on the given place. BuildDecision
 * needs the MalManager that BuildCollection returns, and it links the UI to the suspects and to
 * three fight tools sharing one hit counter.
 */
#include "minigames/checkpoint/border/BorderStagesContent.h"

#include <fmt/format.h>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/BezierPath.h"
#include "engine/paths/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/currency/MoneyRVChanger.h"
#include "minigames/checkpoint/BorderUI.h"
#include "minigames/checkpoint/border/BorderCarManager.h"
#include "minigames/checkpoint/border/CanavarManager.h"
#include "minigames/checkpoint/border/KanirtmaManager.h"
#include "minigames/checkpoint/border/KoltukKesme.h"
#include "minigames/checkpoint/border/MalEvent.h"
#include "minigames/checkpoint/border/MalManager.h"
#include "minigames/checkpoint/border/VitesAcma.h"
#include "minigames/shared/fightkit/Baton.h"
#include "minigames/shared/fightkit/BatonManager.h"
#include "minigames/shared/fightkit/FightKitScene.h"
#include "minigames/shared/fightkit/MenEvent.h"
#include "minigames/shared/fightkit/PepperGasManager.h"
#include "minigames/shared/fightkit/ResisterHitManager.h"
#include "minigames/shared/fightkit/TazerManager.h"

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
using MainSceneNew::Widgets::Panel;
using MainSceneNew::Widgets::RefOf;
using MainSceneNew::Widgets::ShowTextId;
using MainSceneNew::Widgets::TextButton;
using Controller = BorderCheckController;

constexpr int32_t kTextCut = 6600, kTextPullOpen = 6601, kTextKnob = 6602, kTextPry = 6603, kTextGrind = 6604, kTextCollect = 6605,
                  kTextKnife = 6606, kTextSurrender = 6607, kTextSpray = 6608, kTextContraband = 7626;
constexpr int32_t kTextRelease = 3005, kTextArrest = 3006, kTextBaton = 3308, kTextTaser = 3309, kTextPepper = 5144,
                  kTextBatonHint = 3312, kTextTaserHint = 3313;

// A hint over the level: a banner with its text, hidden until its mechanic shows it.
GameObject& Hint(GameObject& canvas, const std::string& name, int32_t textId, const std::string& fallback, float y = -520) {
    GameObject& hint = Panel(canvas, name, {820, 120}, {0, y});
    ShowTextId(AddText(hint, "Text", {820, 120}, {0, 0}), textId, fallback);
    return hint;
}

// Builds a path through the anchors in their given order. The false argument leaves it open, so
// the last anchor is not joined back to the first.
engine::PathCreator& Path(GameObject& parent, const std::string& name, std::vector<Vector3> anchors) {
    auto& path = Child(parent, name).AddComponent<engine::PathCreator>();
    path.SetBezierPath(engine::BezierPath(std::move(anchors), false));
    return path;
}

// The contraband pieces of a hiding place, each touchable through its box.
std::vector<Ref<MalEvent>> Pieces(GameObject& parent, int32_t count) {
    std::vector<Ref<MalEvent>> pieces;
    for (int32_t i = 0; i < count; ++i) {
        // The pieces stand in a row 0.1 apart: x is -0.15, -0.05, 0.05 and 0.15 for i = 0 to 3, so
        // four of them are centred on the parent. Further pieces extend the row to the right. The
        // boxes are 0.1 wide as well, so neighbours meet without overlapping.
        GameObject& piece = Child(parent, fmt::format("Mal_{}", i), {-0.15f + 0.1f * static_cast<float>(i), 0.05f, 0.0f});
        auto& box = piece.AddComponent<engine::BoxCollider>();
        box.SetSize({0.1f, 0.1f, 0.1f});
        auto& mal = piece.AddComponent<MalEvent>();
        mal.boxCollider = RefOf(box);
        // The box and the object are switched off separately because they come back at different
        // moments: OpenHidingPlace shows the pieces at once but enables their colliders after the
        // camera has arrived.
        box.SetEnabled(false);
        piece.SetActive(false);
        pieces.push_back(RefOf(mal));
    }
    return pieces;
}

// The seat: a mesh whose first blend shape shows the cut and the opening.
std::shared_ptr<engine::Mesh> SeatMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    // A square of 0.6 by 0.6 with its origin at the middle of the bottom edge. The corner order
    // matters, since the triangles and the blend shape deltas below refer to it by index.
    std::vector<Vector3> corners{{-0.3f, 0, 0}, {0.3f, 0, 0}, {0.3f, 0.6f, 0}, {-0.3f, 0.6f, 0}};
    mesh->SetVertices(corners);
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    // One delta per corner: at weight 100 the two bottom corners move 0.05 towards negative z and
    // the two top ones stay. At weight 50 the bottom has moved 0.025.
    mesh->AddBlendShapeFrame("Cut", 100.0f, {{0, 0, -0.05f}, {0, 0, -0.05f}, {0, 0, 0}, {0, 0, 0}});
    return mesh;
}

// Builds the seat stage: the deformable seat, its lining, two hands, the cut path and two hints.
// The component sits on `place` itself, while the models are children, so they can be hidden or
// moved without touching the stage.
KoltukKesme& Seat(GameObject& place, const CheckStageContent& content, engine::Camera& camera, GameObject& canvas) {
    auto& seat = place.AddComponent<KoltukKesme>();
    seat.cam = RefOf(camera);
    GameObject& model = Child(place, "Seat", {0, 0.4f, 0});
    auto& mesh = model.AddComponent<engine::SkinnedMeshRenderer>();
    mesh.SetSharedMesh(SeatMesh());
    seat.koltukMesh = RefOf(mesh);
    auto& breathing = model.AddComponent<engine::Animator>();
    // The animator starts disabled so that it does not drive the seat model until something
    // enables it.
    breathing.SetEnabled(false);
    seat.koltukMeshAnimator = RefOf(breathing);
    GameObject& lining = Child(model, "Lining", {0, 0.3f, -0.01f});
    auto& liningSprite = lining.AddComponent<engine::SpriteRenderer>();
    liningSprite.SetSprite("seat_lining");
    seat.koltukAstar = RefOf(liningSprite);
    GameObject& hands = Child(place, "Hands", {0, 0.7f, -0.4f});
    seat.el3DParent = RefOf(hands);
    // The two hands use the same constant with opposite signs, so they start at equal distances on
    // either side of their parent. Hiding the parent hides both.
    seat.solEl = RefOf(Child(hands, "LeftHand", {KoltukKesme::kHandStartX, 0, 0}));
    seat.sagEl = RefOf(Child(hands, "RightHand", {-KoltukKesme::kHandStartX, 0, 0}));
    hands.SetActive(false);
    // The cut runs straight down from y 0.9 to 0.5. The seat model starts at y 0.4 and is 0.6
    // high, so it ends at 1.0 and the cut stays 0.1 inside both edges. At z -0.05 the path lies in
    // front of the seat surface at z 0.
    seat.pathCreator = RefOf(Path(place, "CutPath", {{0, 0.9f, -0.05f}, {0, 0.7f, -0.05f}, {0, 0.5f, -0.05f}}));
    seat.endOfPathInstruction = engine::EndOfPathInstruction::Stop;
    GameObject& cover = Child(place, "Cover", {0, 0.4f, -0.02f});
    cover.SetActive(false);
    seat.kisimim = RefOf(cover);
    // The same cover is both the stage's own section object and the single entry of this list, so
    // a change through either one shows in the other.
    seat.toplamKisimlar = {RefOf(cover)};
    // Copies the two hand Refs, so it has to come after solEl and sagEl are assigned.
    seat.ayrilanKisimlar = {seat.solEl, seat.sagEl};
    // The pieces hang under the seat model, not under the place, and so follow the model when it
    // moves.
    seat.mallar = Pieces(model, content.pieces);
    // The place name in front keeps the hints of different stages apart, since they all lie on one
    // canvas.
    GameObject& hint = Hint(canvas, place.name + "_CutHint", kTextCut, "Swipe down to cut it open");
    seat.tutorial = RefOf(hint);
    seat.tutorialHand = RefOf(AddImage(hint, "Hand", "tutorial_hand", {120, 120}, {300, 0}).gameObject());
    seat.acmaTutorial = RefOf(Hint(canvas, place.name + "_OpenHint", kTextPullOpen, "Drag outward to pull it open"));
    return seat;
}

// Builds the gear stage: the knob, the boot, a console holding the pieces, and one hint for each
// of its two gestures. The pry bar is not created here but taken from the controller's tools. If
// no Kanirtma tool with a KanirtmaTool component is listed, the loop leaves kanirtmaCubugu as it
// was; if there are several, the last one wins.
VitesAcma& Gear(GameObject& place, const CheckStageContent& content, Controller& controller, engine::Camera& camera,
                GameObject& canvas) {
    auto& gear = place.AddComponent<VitesAcma>();
    gear.cam = RefOf(camera);
    // The start poses are stored in the component first and the knob and boot are then placed from
    // those fields, so a pose is written in one place and the built scene agrees with it.
    gear.vitesStartPoint = {0, VitesAcma::kKnobRest, 0};
    gear.vitesStartAngle = {0, 180, 0};
    gear.korukStartPoint = {0, 3.2f, 0.2f};
    gear.korukStartAngle = {0, 0, 0};
    gear.cubukStartPoint = {0.4f, 3.3f, 0.2f};
    gear.cubukStartAngle = {270, 0, 0};
    GameObject& knob = Child(place, "GearKnob", gear.vitesStartPoint);
    knob.transform().SetLocalEulerAngles(gear.vitesStartAngle);
    gear.vitesTopuzu = RefOf(knob);
    GameObject& boot = Child(place, "GearBoot", gear.korukStartPoint);
    gear.koruk = RefOf(boot);
    // The console is pried with the stage's own pry bar.
    for (auto& tool : controller.checkTools)
        if (tool.toolType == Controller::ToolType::Kanirtma && tool.tool)
            if (auto* bar = tool.tool->GetComponent<KanirtmaTool>()) gear.kanirtmaCubugu = bar->kanirtmaCubugu;
    GameObject& console = Child(place, "Console", {0, 3.0f, 0.2f});
    gear.mallar = Pieces(console, content.pieces);
    // The knob and the boot are the parts that come off in this stage; the console stays where it
    // is.
    gear.ayrilanKisimlar = {RefOf(knob), RefOf(boot)};
    gear.vitesTutorial = RefOf(Hint(canvas, place.name + "_KnobHint", kTextKnob, "Drag sideways to twist the knob off"));
    gear.kanirtmaTutorial = RefOf(Hint(canvas, place.name + "_PryHint", kTextPry, "Hold to pry it open"));
    return gear;
}

CanavarManager& Grinder(GameObject& place, const CheckStageContent& content, engine::Camera& camera, GameObject& canvas) {
    auto& grinder = place.AddComponent<CanavarManager>();
    grinder.cam = RefOf(camera);
    // The panel is created at this position and CanavarManager::Init puts it back there, so
    // changing the field moves both.
    grinder.kapakPos = {0, 0.8f, 0};
    GameObject& panel = Child(place, "Panel", grinder.kapakPos);
    grinder.kapak = RefOf(panel);
    // The anchors follow three sides of an upright rectangle: along the top at y 1.3, down at z
    // 0.75, and back along the bottom at y 0.3. Its middle height, 0.8, is the height of the
    // panel. The open path leaves out the fourth side, at z -0.75.
    grinder.pathCreator =
        RefOf(Path(place, "CutPath", {{0, 1.3f, -0.75f}, {0, 1.3f, 0.75f}, {0, 0.3f, 0.75f}, {0, 0.3f, -0.75f}}));
    GameObject& inside = Child(place, "Inside", {0, 0.8f, -0.1f});
    grinder.mallar = Pieces(inside, content.pieces);
    GameObject& cover = Child(place, "Cover", {0, 0.8f, 0.02f});
    // The cover starts hidden; CanavarManager::Init shows it when the stage begins.
    cover.SetActive(false);
    grinder.kisimim = RefOf(cover);
    grinder.toplamKisimlar = {RefOf(cover)};
    grinder.ayrilanKisimlar = {RefOf(panel)};
    grinder.tutorial = RefOf(Hint(canvas, place.name + "_GrindHint", kTextGrind, "Hold to grind it open"));
    return grinder;
}

KanirtmaManager& PryBar(GameObject& place, const CheckStageContent& content, engine::Camera& camera, GameObject& canvas) {
    auto& pry = place.AddComponent<KanirtmaManager>();
    pry.cam = RefOf(camera);
    // The content holds the direction as a plain value that has to match
    // KanirtmaTool::RotateDirection. It is set before the branch below, which reads it.
    pry._rotateDirection = static_cast<KanirtmaTool::RotateDirection>(content.rotateDirection);
    pry.cubukStartPoint = {0.3f, 0.6f, -0.2f};
    pry.kapakStartPoint = {0, 0.6f, 0};
    pry.kapakStartAngle = {0, 0, 0};
    if (pry._rotateDirection == KanirtmaTool::RotateDirection::x) {
        // Levered about x the lid opens by accumulation, 30 degrees up.
        pry.cubukStartAngle = {270, 0, 0};
        pry._maxAngleEk = 0.0f;
        pry._kapakMaxAngleMiktari = 30.0f;
    } else {
        // For the other directions only the bar's starting turn is set here; the angle limits keep
        // the component's own defaults.
        pry.cubukStartAngle = {0, 270, 0};
    }
    // The lid takes its place from kapakStartPoint, so that field must be filled in before this
    // line.
    GameObject& lid = Child(place, "Lid", pry.kapakStartPoint);
    pry.kapak = RefOf(lid);
    GameObject& inside = Child(place, "Inside", {0, 0.55f, 0.05f});
    pry.mallar = Pieces(inside, content.pieces);
    GameObject& frame = Child(place, "Frame", {0, 0.6f, 0.01f});
    frame.SetActive(false);
    pry.kisimim = RefOf(frame);
    pry.toplamKisimlar = {RefOf(frame)};
    pry.ayrilanKisimlar = {RefOf(lid)};
    pry.tutorial = RefOf(Hint(canvas, place.name + "_PryHint", kTextPry, "Hold to pry it open"));
    return pry;
}

}  // namespace

// Creates the tools once for the whole level and appends them to the controller's list. A second
// call would append them again, as nothing here clears the list.
void BuildStageTools(GameObject& root, Controller& controller, engine::Camera& camera) {
    GameObject& tools = Child(root, "StageTools");
    GameObject& pry = Child(tools, "PryBar");
    auto& bar = pry.AddComponent<KanirtmaTool>();
    bar.cam = RefOf(camera);
    bar.kanirtmaCubugu = RefOf(Child(pry, "Bar"));
    // Only the bar model is hidden. The tool object stays active, and so its component can still
    // be found and used.
    bar.kanirtmaCubugu->SetActive(false);

    GameObject& grinderObject = Child(tools, "Grinder");
    auto& grinder = grinderObject.AddComponent<CanavarTool>();
    grinder.cam = RefOf(camera);
    grinder.endOfPathInstruction = engine::EndOfPathInstruction::Stop;
    GameObject& model = Child(grinderObject, "GrinderModel");
    // In the grinder tool this field holds the grinder model, which CanavarTool moves along the
    // path and hides once the cut is done.
    grinder.kanirtmaCubugu = RefOf(model);
    auto& disc = Child(model, "Disc").AddComponent<engine::Animator>();
    // The disc's animator and the sparks start off together; CanavarTool switches both on when the
    // finger goes down and off when it is lifted.
    disc.SetEnabled(false);
    grinder.canavarSpinAnimator = RefOf(disc);
    GameObject& sparks = Child(model, "Sparks");
    sparks.AddComponent<engine::ParticleSystem>();
    sparks.SetActive(false);
    grinder.canavarSpinObjs = {RefOf(sparks)};

    GameObject& cutter = Child(tools, "Cutter");
    const std::pair<Controller::ToolType, GameObject*> kTools[] = {
        {Controller::ToolType::Kanirtma, &pry}, {Controller::ToolType::Canavar, &grinderObject}, {Controller::ToolType::Falcata, &cutter}};
    // The type is what a stage's tool is matched by, as in Gear, which searches for Kanirtma; the
    // object's name goes in as the label.
    for (const auto& [type, object] : kTools) controller.checkTools.push_back({object->name, type, RefOf(*object)});
}

// The name is compared exactly, including case. The returned reference is to a component owned by
// `place`, so it must not be used after that object is destroyed.
BorderStage& BuildMechanic(GameObject& place, const CheckStageContent& content, Controller& controller, engine::Camera& camera,
                           GameObject& canvas) {
    if (content.mechanic == "seat") return Seat(place, content, camera, canvas);
    if (content.mechanic == "gear") return Gear(place, content, controller, camera, canvas);
    if (content.mechanic == "grinder") return Grinder(place, content, camera, canvas);
    if (content.mechanic == "prybar") return PryBar(place, content, camera, canvas);
    // The content test refuses an unknown mechanic; the scene still gets a stage that does nothing.
    return place.AddComponent<BorderStage>();
}

MalManager& BuildCollection(GameObject& root, GameObject& canvas, engine::Camera& camera, int32_t iconPool) {
    auto& mal = Child(root, "Contraband").AddComponent<MalManager>();
    mal.cam = RefOf(camera);
    GameObject& counter = Panel(canvas, "ContrabandCounter", {260, 110}, {380, 760});
    // Its title says what the count counts.
    ShowTextId(AddText(counter, "Title", {260, 60}, {0, 85}), kTextContraband, "CONTRABAND");
    AddImage(counter, "Icon", "contraband_icon", {90, 90}, {-70, 0});
    mal.malCountParent = RefOf(counter);
    mal.malNumberText = RefOf(AddText(counter, "Count", {140, 100}, {50, 0}));
    // The counter's own transform is the end point for the icons, so moving the counter panel
    // moves that point with it.
    mal.malSpriteEndPoint = RefOf(counter.transform());
    // The icons are created up front and kept hidden. They are children of the canvas and not of
    // the counter, so their positions are relative to the canvas. With an iconPool of 0 the pool
    // stays empty.
    for (int32_t i = 0; i < iconPool; ++i) {
        engine::Image& icon = AddImage(canvas, fmt::format("MalIcon_{}", i), "contraband_icon", {90, 90}, {0, 0});
        icon.gameObject().SetActive(false);
        mal.malSpritePool.push_back(RefOf(UIBuilder::Rect(icon.gameObject())));
    }
    // This hint sits at y -420, 100 above the default height. OpenHidingPlace turns it on.
    mal.collectTutorial = RefOf(Hint(canvas, "CollectHint", kTextCollect, "Tap to collect!", -420));
    return mal;
}

// Expects `ui` to sit on the canvas object, because its game object becomes the parent of the
// panels. The order inside matters: the suspects must exist before the fight kit, which adds a
// component to every one of them.
void BuildDecision(GameObject& root, BorderUI& ui, Controller& controller, MalManager& mal, engine::Camera& camera, int32_t suspects) {
    GameObject& canvas = ui.gameObject();
    ui.cam = RefOf(camera);
    ui.checkController = RefOf(controller);
    // Copied from the controller at this moment, so the controller must already have its car
    // manager when this function runs.
    ui.carManager = controller.carManager;
    ui.malManager = RefOf(mal);
    ui.resistCamPos = {-1.6f, 1.6f, -8.4f};
    ui.resistCamRot = {8, 20, 0};

    GameObject& analysis = Panel(canvas, "AnalyzePanel", {900, 520}, {0, 240});
    ui.foundItemImg = RefOf(AddImage(analysis, "Picture", "found_item", {220, 220}, {0, 110}));
    ui.foundItemText = RefOf(AddText(analysis, "Name", {860, 140}, {0, -70}));
    ui.foundItemAmountText = RefOf(AddText(analysis, "Amount", {860, 100}, {0, -190}));
    ui.analyzePanel = RefOf(analysis);

    // The button listeners capture this Ref by value and test it before each call, so a press that
    // arrives after the UI is gone does nothing.
    Ref<BorderUI> u(&ui);
    GameObject& decision = Panel(canvas, "EndGamePanel", {1000, 200}, {0, -700});
    TextButton(decision, "ReleaseButton", {420, 150}, {-240, 0}, kTextRelease, "LET GO").onClick.AddPersistentListener([u] {
        if (u) u->OnReleaseButtonClick();
    });
    TextButton(decision, "ArrestButton", {420, 150}, {240, 0}, kTextArrest, "ARREST").onClick.AddPersistentListener([u] {
        if (u) u->OnArrestButtonClick();
    });
    ui.endGamePanel = RefOf(decision);

    // The knife and surrender banners reuse the hint layout, but at y 500 instead of the default
    // -520, away from the fight buttons at -680.
    GameObject& knifeScene = Hint(canvas, "KnifeScene", kTextKnife, "He pulls a knife!", 500);
    ui.suspectObj = RefOf(knifeScene);
    GameObject& surrender = Hint(canvas, "Surrender", kTextSurrender, "He gives up!", 500);
    ui.surrenderObj = RefOf(surrender);

    GameObject& fight = Panel(canvas, "FightButtons", {1040, 300}, {0, -680});
    TextButton(fight, "BatonButton", {300, 220}, {-350, 0}, kTextBaton, "BATON").onClick.AddPersistentListener([u] {
        if (u) u->OnBatonClick();
    });
    engine::Button& taser = TextButton(fight, "TaserButton", {300, 220}, {0, 0}, kTextTaser, "TASER");
    taser.onClick.AddPersistentListener([u] {
        if (u) u->OnTazerGunClick();
    });
    // PricedParts fills the four UI fields passed by reference (badge, lock, lock text and
    // material) and returns the price changer. The baton button gets no such parts.
    ui.tazerChanger = RefOf(PricedParts(taser.gameObject(), LevelRVButtonGoldChangeValue::ARREST_TAZER, ui.tazerVidObj, ui.tazerLockObj,
                                        ui.tazerLvlTxt, ui.tazerMat));
    engine::Button& pepper = TextButton(fight, "PepperButton", {300, 220}, {350, 0}, kTextPepper, "Pepper Spray");
    pepper.onClick.AddPersistentListener([u] {
        if (u) u->OnPepperGasClick();
    });
    ui.peperSprayChanger = RefOf(PricedParts(pepper.gameObject(), LevelRVButtonGoldChangeValue::ARREST_PEPPER_SPRAY, ui.pepperVidObj,
                                             ui.pepperLockObj, ui.pepperLvlTxt, ui.pepperMat));
    ui.suspectBtns = RefOf(fight);
    // The list and suspectBtns refer to the same panel, so hiding either one hides all three fight
    // buttons.
    ui.suspectButtons = {RefOf(fight)};

    // The drivers: one model per level, each with his knife and the arm rig of the cuffed walk.
    GameObject& suspectsObject = Child(root, "Suspects", {-0.52f, 0, -6.56f});
    // Each pass adds one entry to mans, knifes and rigs, so one index names the same driver in all
    // three lists. Keep the three in step when changing the loop.
    for (int32_t i = 0; i < suspects; ++i) {
        GameObject& man = Child(suspectsObject, fmt::format("Suspect_{}", i));
        ui.mans.push_back(RefOf(AddAnimator(man, "BorderMan.json")));
        // His body: what a finger on him touches in a fight.
        auto& torso = man.AddComponent<engine::BoxCollider>();
        torso.SetSize({0.6f, 1.7f, 0.4f});
        // Half of the 1.7 height, so the box reaches from the man's origin at 0 up to 1.7.
        torso.SetCenter({0, 0.85f, 0});
        GameObject& knife = Child(man, "Knife", {0.3f, 1.0f, 0.2f});
        knife.SetActive(false);
        ui.knifes.push_back(RefOf(knife));
        auto& rig = Child(man, "ArmRig").AddComponent<engine::Rig>();
        // At weight 0 the rig has no influence and the arms follow the plain animation.
        rig.SetWeight(0.0f);
        ui.rigs.push_back(RefOf(rig));
        man.SetActive(false);
    }
    // One pair of cuffs serves all the suspects, so it hangs under their common parent and not
    // under a single man.
    GameObject& cuffs = Child(suspectsObject, "Handcuffs", {0, 1.0f, 0.3f});
    cuffs.SetActive(false);
    ui.kelepce = RefOf(cuffs);
    GameObject& props = Child(root, "ArrestProps");
    ui.AllArrestStuffs = {RefOf(props)};

    // The fight kit on the resisting driver.
    GameObject& kit = Child(root, "FightKit");
    GameObject& frame = FightKitScene::RedFrame(canvas);
    GameObject& counterObj = Child(kit, "KnifeCounter");
    auto& counter = counterObj.AddComponent<ResisterHitManager>();
    counter.camTra = RefOf(camera.transform());
    counter.hitRedPanel = RefOf(frame);
    counter.isBorderCheck = true;
    counterObj.SetActive(false);
    // Every suspect reports to the same counter, whichever of them is used in the level. This has
    // to follow both the suspect loop and the creation of the counter.
    for (auto& man : ui.mans) man->gameObject().AddComponent<MenEvent>().hitManager = RefOf(counter);

    // Sets the links that the three tools have in common. The hint takes its name from the tool,
    // for example "BatonToolHint", and lies on the canvas, so switching the tool object off does
    // not hide it.
    auto wire = [&](FightToolBase& tool, int32_t hintId, const char* hint) {
        tool.camTra = RefOf(camera.transform());
        tool.hitManager = RefOf(counter);
        tool.borderUI = u;
        GameObject& hintObject = Hint(canvas, tool.gameObject().name + "Hint", hintId, hint);
        tool.tutorial = RefOf(hintObject);
    };
    GameObject& batonTool = Child(kit, "BatonTool");
    auto& baton = batonTool.AddComponent<BatonManager>();
    GameObject& batonObj = Child(batonTool, "Baton", {-0.9f, 1.1f, -6.2f});
    baton.batonAnimator = RefOf(AddAnimator(batonObj, "FightBaton.json"));
    // The Baton component sits on the moving model and points back to the manager on its parent.
    batonObj.AddComponent<Baton>().batonManager = RefOf(baton);
    batonObj.SetActive(false);
    for (int i = 0; i < 3; ++i) {
        auto& effect = Child(batonTool, fmt::format("HitEffect{}", i)).AddComponent<engine::ParticleSystem>();
        effect.gameObject().SetActive(false);
        baton.hitEffects.push_back(RefOf(effect));
    }
    wire(baton, kTextBatonHint, "Hold the baton on him!");
    // The tool is switched off after it has been wired, and the other two tools follow the same
    // order.
    batonTool.SetActive(false);

    GameObject& tazerTool = Child(kit, "TazerTool");
    auto& tazer = tazerTool.AddComponent<TazerManager>();
    // The aim is a canvas image and not a child of the tool, so it needs its own switch and starts
    // hidden.
    auto& aim = AddImage(canvas, "TaserAim", "taser_aim", {120, 120}, {0, 0});
    aim.gameObject().SetActive(false);
    tazer.aimObj = RefOf(UIBuilder::Rect(aim.gameObject()));
    auto& electric = Child(tazerTool, "Electric").AddComponent<engine::ParticleSystem>();
    electric.gameObject().SetActive(false);
    tazer.hitEffect = RefOf(electric);
    wire(tazer, kTextTaserHint, "Aim and release to fire!");
    tazerTool.SetActive(false);

    GameObject& pepperTool = Child(kit, "PepperTool");
    auto& pepperGas = pepperTool.AddComponent<PepperGasManager>();
    pepperGas.sprayTra = RefOf(Child(pepperTool, "Can").transform());
    // The spray is a sibling of the can, so moving the can does not by itself carry the effect
    // along.
    auto& spray = Child(pepperTool, "Spray").AddComponent<engine::ParticleSystem>();
    spray.gameObject().SetActive(false);
    pepperGas.sprayEffect = RefOf(spray);
    wire(pepperGas, kTextSpray, "Hold to spray him!");
    pepperTool.SetActive(false);

    ui.batonManager = RefOf(baton);
    ui.tazerManager = RefOf(tazer);
    ui.pepperGasManager = RefOf(pepperGas);
}

}  // namespace Border::BorderScene
