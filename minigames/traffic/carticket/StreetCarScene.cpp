/*
 * Builds the car-ticket level in code: it loads the street and car data, takes the patrol rig from
 * StreetPeopleScene and adds the car parts to it. The order counts: the rig comes first, the truck
 * must exist before the decision buttons that drive it, and the layouts need the rig and the
 * car-ticket camera. Parts are joined by references set on their components, and the button
 * handlers hold a Ref that they check at each tap. Layouts are built switched off and handed to
 * the game manager's list.
 */
#include "minigames/traffic/carticket/StreetCarScene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Outline.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/currency/LevelRVButtonGoldChangeValue.h"
#include "flow/currency/MoneyRVChanger.h"
#include "core/scenekit/SceneWidgets.h"
#include "flow/scenes/SkipAdWidgets.h"
#include "minigames/traffic/carticket/CamController.h"
#include "minigames/traffic/carticket/CarDefinition.h"
#include "minigames/traffic/carticket/CarUIIDCard.h"
#include "minigames/traffic/carticket/StreetCarContent.h"
#include "minigames/traffic/carticket/TowTruckController.h"
#include "minigames/traffic/pullover/PullOverSlipController.h"
#include "minigames/traffic/streetcop/CamController.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "minigames/traffic/streetcop/StreetCop_LevelManager.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"
#include "minigames/traffic/streetcop/StreetPatrolContent.h"
#include "minigames/traffic/streetcop/StreetPeopleScene.h"

namespace StreetCarScene {

namespace {

using CarTicket::StreetCarContent;
using CopPatrol::StreetCop_UIManager;
using engine::GameObject;
using engine::UIBuilder;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::Panel;
using MainSceneNew::Widgets::ShowTextId;
using MainSceneNew::Widgets::TextButton;

const engine::Color kRed{0.85f, 0.15f, 0.15f, 1.0f};
const engine::Color kGreen{0.2f, 0.7f, 0.25f, 1.0f};

Vector3 At(const std::vector<float>& xyz) { return CopPatrol::StreetPatrolContent::At(xyz); }

// The component sits on the outer object and the widgets under the holder. Hiding the holder
// therefore hides the whole card while the object with the component stays active.
CarUIIDCard& BuildCarCard(GameObject& canvas) {
    GameObject& cardObj = UIBuilder::CreateElement(canvas, "CarIDCard", {900, 520}, {0, 520});
    auto& card = cardObj.AddComponent<CarUIIDCard>();
    GameObject& holder = UIBuilder::CreateElement(cardObj, "Holder", {900, 520}, {0, 0});
    card.idCardHolder = holder;
    card.carImg = AddImage(holder, "Photo", "", {300, 220}, {-280, 110});
    card.licenceText = AddText(holder, "Plate", {400, 90}, {200, 160});
    for (size_t i = 0; i < 3; ++i) {
        // Rows go down in steps of 100: y is -20, -120 and -220. Mark and text share the value, so
        // they stay in line.
        const float y = -20.0f - 100.0f * static_cast<float>(i);
        card.carInfoImages[i] = AddImage(holder, "Mark" + std::to_string(i + 1), "", {40, 40}, {-400, y});
        card.carInfoTexts[i] = AddText(holder, "Row" + std::to_string(i + 1), {760, 90}, {20, y});
    }
    card.redTextColors = {kRed};
    card.greenTextColors = {kGreen};
    holder.SetActive(false);
    return card;
}

// The decision panel of a car: let go stays, the pedestrian's talk and arrest give way to the ticket
// and the priced tow.
void BuildCarDecisions(StreetCop_UIManager& ui, CopPatrol::CamController& cam, TowTruckController& truck,
                       const StreetCarContent& content) {
    // The rig's own panel is changed in place. The two pedestrian buttons are looked up by name
    // and a missing one is skipped; they are destroyed at once, before the ticket and tow buttons
    // are added.
    GameObject& decisions = *ui.selectionsHolder;
    for (const char* pedestrianOnly : {"TalkButton", "ArrestButton"})
        if (GameObject* button = decisions.Find(pedestrianOnly)) engine::Object::DestroyImmediate(button);
    // Shared by the ticket, take and decline handlers. Each copies the Ref and tests it when
    // tapped, so a tap after the camera is gone does nothing.
    engine::Ref<CopPatrol::CamController> camRef(&cam);
    TextButton(decisions, "TicketButton", {300, 150}, {-340, 0}, 4009, "TICKET").onClick.AddPersistentListener([camRef] {
        if (auto* c = camRef.Get()) c->Button_OnActiveSlip();
    });
    engine::Button& tow = TextButton(decisions, "TowButton", {300, 150}, {340, 0}, 4010, "TOW");
    // The tow button has two faces, this video icon and the gold price below. Both are handed to
    // the money changer.
    GameObject& video = Panel(tow.gameObject(), "Video", {200, 70}, {0, -60}, false);
    engine::Image& videoIcon = AddImage(video, "Icon", "rewarded_video", {70, 70}, {0, 0});
    MainSceneNew::Widgets::AddSkipAdHolder(decisions, {&videoIcon});
    // Created inactive and switched on only after the changer has its price row, video object,
    // gold holder and text, so whatever it does on becoming active finds them set. Keep new
    // changer fields above the SetActive call.
    GameObject& price = Panel(tow.gameObject(), "Price", {200, 70}, {0, 60}, false);
    auto& changer = price.AddComponent<MoneyRVChanger>();
    changer.rvChangeValue = static_cast<LevelRVButtonGoldChangeValue>(content.towPriceRow);
    changer.rVObject = video;
    GameObject& gold = Panel(price, "Gold", {200, 70}, {0, 0}, true);
    changer.goldHolder = gold;
    changer.goldText = AddText(gold, "Amount", {200, 70}, {0, 0});
    price.SetActive(true);
    // The truck charges through the same changer that carries the button's price label, so the
    // amount comes from one place.
    truck.towChanger = changer;
    ui.towButtonImage = video.transform();
    engine::Ref<TowTruckController> truckRef(&truck);
    tow.onClick.AddPersistentListener([truckRef] {
        if (auto* t = truckRef.Get()) t->Button_GetTruckToCar();
    });

    // The driver's money offer.
    GameObject& money = Panel(ui.gameObject(), "MoneyPanel", {1000, 420}, {0, -700}, false);
    ShowTextId(AddText(money, "Offer", {960, 120}, {0, 120}), 4011, "Officer, take this and forget about it.");
    TextButton(money, "TakeButton", {400, 150}, {-230, -80}, 4012, "TAKE").onClick.AddPersistentListener([camRef] {
        if (auto* c = camRef.Get()) c->Button_OnAcceptMoney();
    });
    TextButton(money, "DeclineButton", {400, 150}, {230, -80}, 4013, "DECLINE").onClick.AddPersistentListener([camRef] {
        if (auto* c = camRef.Get()) c->Button_OnDeclineMoney();
    });
    // This panel hangs from the UI root and not from the decision panel, so closing the decisions
    // does not hide it as well.
    ui.panelMoneySelect = money;
}

PullOverSlipController& BuildSlip(engine::Scene& scene) {
    GameObject& go = scene.CreateGameObject("TicketSlip");
    auto& slip = go.AddComponent<PullOverSlipController>();
    GameObject& printer = go.CreateChild("Printer");
    GameObject& paper = go.CreateChild("Paper");
    slip.postMachine = printer;
    slip.slipAnimator = AddAnimator(paper, "PullOverSlip.json");
    slip.slipChild = paper.CreateChild("Sheet").transform();
    // Comes last because the reset belongs after the printer, animator and sheet have been
    // assigned.
    slip.ResetSlip();
    return slip;
}

TowTruckController& BuildTruck(engine::Scene& scene, const StreetCarContent& content, CopPatrol::CamController& cam) {
    GameObject& go = scene.CreateGameObject("TowTruck");
    // The truck waits at the parking spot until a tow places it at the layout's enter point.
    go.transform().SetPosition(StreetCop_GameManager::kParking);
    engine::Animator& animator = AddAnimator(go, "TowTruck.json");
    auto& truck = go.AddComponent<TowTruckController>();
    truck.myAnimator = animator;
    truck.enterSpeed = content.truck.enterSpeed;
    truck.animationWaitTime = content.truck.animationWaitTime;
    truck.exitSpeed = content.truck.exitSpeed;
    // The hook sits 0.6 up and 3.8 along negative z from the truck's origin. The towed car is made
    // its child, so moving this point moves where the car hangs.
    GameObject& hook = Child(go, "Hook", {0.0f, 0.6f, -3.8f});
    truck.sphereHolder = hook.transform();
    truck.camController = cam;
    return truck;
}

// Makes one parked car as a child of the layout and copies its designer data into the component.
// The text ids of the info rows are not stored here; BuildLayout puts them in the layout's info
// list.
CarTicket::CarDefinition& BuildCar(GameObject& layout, const StreetCarContent::Car& data, float camMovementTime) {
    GameObject& go = Child(layout, data.name, At(data.position));
    go.transform().SetLocalEulerAngles({0.0f, data.yaw, 0.0f});
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize({1.8f, 1.4f, 4.2f});
    // The centre is half the height of 1.4, so the box reaches from y 0 to y 1.4 and rests on the
    // car's origin.
    box.SetCenter({0.0f, 0.7f, 0.0f});
    // Only a shaking car gets an animator on its own object; the driver's animator below is a
    // separate one on a child.
    if (data.shakes) AddAnimator(go, "CarShake.json");
    auto& car = go.AddComponent<CarTicket::CarDefinition>();
    car.isCarTow = data.isCarTow;
    car.isVIDEO = data.isVIDEO;
    car.myLastPosition = data.myLastPosition;
    car.camMovementTime = camMovementTime;
    car.camFrontPoint = At(data.camFrontPoint);
    car.camFrontRot = At(data.camFrontRot);
    car.towTruckPosRot = {At(data.towTruckPos), At(data.towTruckRot)};
    car.mCollider = box;
    car.myOutlines.emplace_back(go.AddComponent<engine::Outline>());
    car.carCardData.carPhoto = data.carPhoto;
    car.carCardData.licencePlateNumber = data.licencePlateNumber;
    BoolString* rows[3] = {&car.carCardData.carInfo_1, &car.carCardData.carInfo_2, &car.carCardData.carInfo_3};
    // Sets the colour flags only. The loop stops at the shorter of the two lists: with two rows in
    // the data, the third card row keeps its default flag.
    for (size_t i = 0; i < 3 && i < data.rows.size(); ++i) rows[i]->isItemRED = data.rows[i].isItemRED;
    // Without a driver no child is made and carCharAnimator stays unset, so its users must allow
    // for that.
    if (data.hasDriver) {
        GameObject& driver = Child(go, "Driver", {-0.4f, 0.5f, 0.3f});
        car.carCharAnimator = AddAnimator(driver, "CarDriver.json");
    }
    return car;
}

// Gives 0 for a row the car does not have, so each info entry still has three ids: a car with two
// rows a and b yields a, b, 0.
int32_t RowId(const StreetCarContent::Car& car, size_t i) { return i < car.rows.size() ? car.rows[i].textId : 0; }

// Turns one layout of the data into a level manager with its truck points and cars. The first four
// level items are the shared rig objects and must keep their places, since the cars are counted
// from behind them.
void BuildLayout(engine::Scene& scene, const StreetCarContent& content, const StreetCarContent::Layout& data,
                 const StreetPeopleScene::PatrolRig& rig, GameObject& carTicketCam) {
    GameObject& go = scene.CreateGameObject(data.name);
    auto& layout = go.AddComponent<CopPatrol::StreetCop_LevelManager>();
    layout.roadID = -1;
    // An empty, inactive child fills the myLevel slot. The cars hang from the layout object
    // itself, so switching this child does not touch them.
    GameObject& scenery = go.CreateChild("Scenery");
    scenery.SetActive(false);
    layout.myLevel = scenery;
    // Item 3 is the car-ticket camera, so the cars start at item 4.
    layout.levelItems = {rig.officer, rig.camera, &rig.ui->gameObject(), &carTicketCam};
    // Makes a named child at the given local pose and returns its transform. The truck later reads
    // the world pose of the enter and exit points, so moving the layout moves its route too.
    auto point = [&go](const char* name, const std::vector<float>& at, const std::vector<float>& rot) {
        GameObject& p = Child(go, name, At(at));
        p.transform().SetLocalEulerAngles(At(rot));
        return engine::Ref<engine::Transform>(&p.transform());
    };
    layout.enterPoint = point("TruckEnter", data.enterPoint, data.enterRot);
    layout.exitPoint = point("TruckExit", data.exitPoint, data.exitRot);
    layout.carExitPoint = point("CarExit", data.carExitPoint, {});
    // The car block lists the last car on the walk first, and its infos in the same order.
    for (auto it = data.cars.rbegin(); it != data.cars.rend(); ++it) {
        // Both lists grow in the same pass, so info k belongs to level item 4 + k. For a walk A,
        // B, C the items 4, 5, 6 are C, B, A, and so are infos 0, 1, 2. Adding to one list alone
        // would give cars the wrong rows.
        CarTicket::CarDefinition& car = BuildCar(go, *it, content.camMovementTime);
        layout.levelItems.emplace_back(car.gameObject());
        layout.carInfoDatas.push_back({RowId(*it, 0), RowId(*it, 1), RowId(*it, 2)});
    }
    // Switched off only when complete, so the layouts of one street do not all show at once.
    go.SetActive(false);
    rig.root->streetCop_LevelManagers.emplace_back(layout);
}

// The scene builder kept by the registry. It loads the content each time it runs, so nothing is
// cached between builds.
void Build(engine::Scene& scene) {
    const auto street = CopPatrol::StreetPatrolContent::Load();
    const auto content = StreetCarContent::Load();
    // Without street data, roads or car content the scene gets a lone game manager with the
    // car-ticket switch on, and no rig, cars or truck. The test for street comes first because
    // roads is read through it.
    if (!street || street->roads.empty() || !content) {
        scene.CreateGameObject("StreetCop_GameManager").AddComponent<StreetCop_GameManager>().isCarTicket = true;
        return;
    }
    const StreetPeopleScene::PatrolRig rig = StreetPeopleScene::BuildPatrolRig(scene, *street);
    rig.root->isCarTicket = true;
    StreetCop_UIManager& ui = *rig.ui;
    // The rig's camera object must carry this component, as the result is dereferenced without a
    // test.
    auto& cam = *rig.camera->GetComponent<CopPatrol::CamController>();

    // The car-ticket follow camera stands on its own object beside the view camera and turns only
    // itself toward the aim: the view camera stays the street camera's alone, so the two never pull
    // one transform two ways. It is the reference the VIP icon faces.
    GameObject& carTicketCam = Child(*rig.officer, "CarTicketCamera", rig.camera->transform().localPosition());
    auto& follow = carTicketCam.AddComponent<CarTicket::CamController>();
    // The two targets are the officer's aim nodes, the vertical one nested inside the horizontal
    // one. A node that is not found leaves its target unset.
    if (GameObject* aim = rig.officer->Find("AimH")) follow.trackedObject = aim->transform();
    if (GameObject* aimV = rig.officer->Find("AimH/AimV")) follow.verticalTrackedObject = aimV->transform();
    // Taken from the street camera so that both follow at the same set speed.
    follow.trackSpeed = cam.trackSpeed;
    rig.root->camTransformCarTicket = carTicketCam.transform();

    ui.carUIID = BuildCarCard(ui.gameObject());
    cam.pullOverSlipController = BuildSlip(scene);
    // Must come before BuildCarDecisions, which gives the truck its price changer and binds the
    // tow button to it.
    TowTruckController& truck = BuildTruck(scene, *content, cam);
    BuildCarDecisions(ui, cam, truck, *content);
    for (const auto& layout : content->layouts) BuildLayout(scene, *content, layout, rig, carTicketCam);
}

}  // namespace

void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace StreetCarScene
