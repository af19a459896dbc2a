/*
 * Builds the whole airport level in code from the loaded day content, with no scene asset behind
 * it. Build creates the root and its manager first, then hangs the camera, queue, passengers,
 * breath meter, takedown puppets and UI below it, and wires each part to the manager in both
 * directions where both sides need it. The content decides how many queue places and passengers
 * exist, while the rest is fixed. The parts share no state here beyond these references, so a part
 * must exist before its reference is taken.
 */
#include "minigames/checkpoint/airport/AirportScene.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMeshPro.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "core/scenekit/SceneWidgets.h"
#include "minigames/checkpoint/airport/AirPortCharacter.h"
#include "minigames/checkpoint/airport/AirPortDizzyMeterManager.h"
#include "minigames/checkpoint/airport/AirPortManager.h"
#include "minigames/checkpoint/airport/AirPortQueManager.h"
#include "minigames/checkpoint/airport/AirPortUIManager.h"
#include "minigames/checkpoint/airport/AirportArrestAnimationController.h"
#include "minigames/checkpoint/airport/AirportContent.h"
#include "minigames/traffic/pullover/PullOverTalkBubble.h"

namespace AirPort::AirportScene {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::RefOf;
using MainSceneNew::Widgets::ShowTextId;
using MainSceneNew::Widgets::TextButton;

constexpr int32_t kTextArrest = 3706;
constexpr int32_t kTextLetGo = 3707;
constexpr int32_t kTextHint = 3807;
constexpr float kPlaceSpacing = 1.2f;

// Makes one passenger with body, face, tongue and rig, and copies its content entry onto the
// character. It is left inactive because the passengers of all days are built up front and would
// otherwise stand in the scene together.
AirPortCharacter& BuildPassenger(GameObject& parent, const std::string& name, const AirportPassengerContent& content) {
    GameObject& body = Child(parent, name);
    AddAnimator(body, "AirportPassengerBody.json");
    GameObject& head = Child(body, "Head", {0, 1.6f, 0});
    AddAnimator(head, "AirportPassengerFace.json");
    Child(head, "Tongue", {0, -0.05f, 0.12f});
    Child(body, "Rig").AddComponent<engine::Rig>();
    auto& passenger = body.AddComponent<AirPortCharacter>();
    passenger.talkID = content.talkID;
    passenger.drunkNess = content.drunkNess;
    passenger.isWanted = content.isWanted;
    // The cast does no range check. Problems() tests the 0 to 8 range, and only for passengers
    // marked as wanted.
    passenger.wantedPersonID = static_cast<WantedPersonEnum>(content.wantedPersonID);
    // Must follow the four assignments above, so that it runs with this passenger's values and not
    // the defaults.
    passenger.SetAtt();
    body.SetActive(false);
    return passenger;
}

// Places one takedown officer and records the same position and angles as his start pose, so a
// reset returns him exactly to where he was built. Both are local to the parent, so moving the
// parent moves the start pose too.
AnimationPuppetData Puppet(GameObject& parent, const std::string& name, Vector3 at, Vector3 euler, bool shown) {
    GameObject& go = Child(parent, name, at);
    go.transform().SetLocalEulerAngles(euler);
    AnimationPuppetData puppet;
    puppet.animator = RefOf(AddAnimator(go, "AirportPuppet.json"));
    puppet.transform = RefOf(go.transform());
    puppet.startTransform = {at, euler};
    go.SetActive(shown);
    return puppet;
}

// Fills in references on the manager and the UI manager, so both components must already exist.
// Panels that wait for their moment, the hint, the bubble and the decisions, are built with their
// contents first and then switched off.
void BuildUI(engine::Scene& scene, AirPortManager& manager, AirPortUIManager& ui) {
    // Above the main scene's wanted-capture popup (order 30): arresting a wanted passenger pops his
    // poster at once, and the next passenger's test, bubble and decisions must stay reachable over it.
    constexpr int kCanvasOrder = 31;
    GameObject& canvas = UIBuilder::CreateCanvas("AirportUI", kCanvasOrder, &scene).gameObject();
    // The click handlers hold this reference rather than the plain one, so a click that arrives
    // after the UI manager is gone does nothing.
    engine::Ref<AirPortUIManager> u(&ui);

    GameObject& hint = UIBuilder::CreateElement(canvas, "Tutorial", {700, 120}, {0, -560});
    ShowTextId(AddText(hint, "Text", {700, 120}, {0, 0}), kTextHint, "Touch to start the breath check");
    hint.SetActive(false);
    ui.tutorial = RefOf(hint);

    GameObject& ticks = UIBuilder::CreateElement(canvas, "Ticks", {600, 120}, {0, 820});
    for (int i = 0; i < 3; ++i) {
        // The offset centres the three ticks in the row: x is -180, 0 and 180 for i = 0, 1 and 2.
        engine::Image& tick = AddImage(ticks, fmt::format("Tick_{}", i), "tick", {120, 120}, {-180.0f + 180.0f * i, 0});
        tick.raycastTarget = false;
        ui.tickUI.push_back({RefOf(tick)});
    }
    ui.topUIColors = {engine::Color{0.2f, 0.8f, 0.2f, 1}, engine::Color{0.9f, 0.2f, 0.2f, 1}, engine::Color{1, 0.85f, 0.1f, 1},
                      engine::Color{0.6f, 0.6f, 0.6f, 1}};

    GameObject& outer = UIBuilder::CreateElement(canvas, "TalkBubble", {800, 260}, {0, 420});
    GameObject& bubbleBody = UIBuilder::CreateElement(outer, "Body", {800, 260}, {0, 0});
    auto& bubble = outer.AddComponent<PullOverTalkBubble>();
    bubble.bubbleTransform = RefOf(bubbleBody.transform());
    bubble.talktText = RefOf(AddText(bubbleBody, "Text", {760, 220}, {0, 0}));
    outer.SetActive(false);
    manager.talkBubble = RefOf(bubble);

    GameObject& decisions = UIBuilder::CreateElement(canvas, "Decisions", {1000, 200}, {0, -660});
    engine::Button& arrest = TextButton(decisions, "ArrestButton", {420, 150}, {-240, 0}, kTextArrest, "ARREST");
    // Sound and vibration come before the decision, so the press is answered whatever the decision
    // then does to the UI.
    arrest.onClick.AddPersistentListener([u] {
        if (!u) return;
        u->PlayButtonSoundVibration();
        u->OnArrestButtonClick();
    });
    engine::Button& letGo = TextButton(decisions, "LetGoButton", {420, 150}, {240, 0}, kTextLetGo, "LET GO");
    letGo.onClick.AddPersistentListener([u] {
        if (!u) return;
        u->PlayButtonSoundVibration();
        u->OnLetGoButtonClick();
    });
    ui.decideButtons = {RefOf(arrest), RefOf(letGo)};
    decisions.SetActive(false);
    ui.buttons = RefOf(decisions);
}

}  // namespace

void Build(engine::Scene& scene) {
    const AirportContent content = AirportContent::Load();
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& manager = root.AddComponent<AirPortManager>();
    manager.levelObject = RefOf(root);

    GameObject& camObject = Child(root, "LevelCamera", {-1.5f, 1.7f, -3.5f});
    camObject.tag = "MainCamera";
    camObject.transform().SetLocalEulerAngles({8, 20, 0});
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(50.0f);
    // Both references start on the same camera, the only one this level builds.
    manager.activeCam = RefOf(camera);
    manager.levelCamera = RefOf(camera);

    GameObject& queueObject = Child(root, "Queue");
    auto& queue = queueObject.AddComponent<AirPortQueManager>();
    queue._manager = RefOf(manager);
    manager.queManager = RefOf(queue);
    // One more place than the longest day, so that everyone stands somewhere at the start.
    const size_t places = std::max<size_t>(content.LongestDay() + 1, AirportContent::kDecisions + 1);
    // A longest day of 5 passengers gives 6 places, at z = 0, 1.2 and so on up to 6.0. With no
    // days at all LongestDay() is 0, and the lower bound of kDecisions + 1 still gives 4 places.
    for (size_t i = 0; i < places; ++i) {
        GameObject& place = Child(queueObject, fmt::format("Place_{}", i), {0, 0, kPlaceSpacing * static_cast<float>(i)});
        // The queue grows along positive z, so the half turn makes those who stand in it face
        // place 0 and the camera's side.
        place.transform().SetLocalEulerAngles({0, 180, 0});
        queue.queuePositions.push_back(RefOf(place.transform()));
    }

    GameObject& passengers = Child(root, "Passengers");
    // Outer and inner order both follow the content, so an index into queueCharsByDay is the day
    // number and an index into chars is the place in the queue. The day number is added to the
    // object name, which keeps a name used on two days apart, as in Ann_0 and Ann_1.
    for (size_t d = 0; d < content.days.size(); ++d) {
        QueueCharsByDay day;
        for (size_t p = 0; p < content.days[d].passengers.size(); ++p) {
            const auto& entry = content.days[d].passengers[p];
            day.chars.push_back(RefOf(BuildPassenger(passengers, fmt::format("{}_{}", entry.name, d), entry)));
        }
        manager.queueCharsByDay.push_back(std::move(day));
    }

    GameObject& officer = Child(root, "Officer", {-0.8f, 0, -0.6f});
    GameObject& meterObject = Child(officer, "DizzyMeter", {0.3f, 1.2f, 0.3f});
    auto& meter = meterObject.AddComponent<AirPortDizzyMeterManager>();
    GameObject& device = Child(meterObject, "Device");
    meter.dizzyMeter = RefOf(device);
    meter.dizzyMeterTransform = RefOf(device.transform());
    meter.dizzyMeterAnimator = RefOf(AddAnimator(device, "AirportDizzyMeter.json"));
    GameObject& readOut = Child(device, "ReadOut", {0, -0.15f, 0});
    meter.dizzMeterText = RefOf(readOut.AddComponent<engine::TextMeshPro>());
    meter.openRotationPosition = {{0, 0, 0}, {-20, 0, 0}};
    meter.airportManager = RefOf(manager);
    manager.dizzyMeter = RefOf(meter);

    GameObject& takedowns = Child(root, "Takedowns");
    auto& arrests = takedowns.AddComponent<AirportArrestAnimationController>();
    arrests.airportManager = RefOf(manager);
    arrests.particleKick = RefOf(Child(takedowns, "KickImpact", {0, 1, 0}).AddComponent<engine::ParticleSystem>());
    arrests.particleKnee = RefOf(Child(takedowns, "KneeImpact", {0, 1.2f, 0}).AddComponent<engine::ParticleSystem>());
    // The triple jump needs three officers: two facing each other from x = -2 and x = 2, and a
    // third who starts 2.5 up. The second list holds the kick officer and the third the knee
    // officer, one each. All start hidden.
    arrests.firstAnimationData.pupetList = {Puppet(takedowns, "JumpCop_0", {-2.0f, 0, 0.5f}, {0, 90, 0}, false),
                                            Puppet(takedowns, "JumpCop_1", {2.0f, 0, 0.5f}, {0, -90, 0}, false),
                                            Puppet(takedowns, "JumpCop_2", {-3.0f, 2.5f, 0}, {0, 90, 0}, false)};
    arrests.secondAnimationData.pupetList = {Puppet(takedowns, "KickCop", {-2.5f, 0, 0}, {0, 90, 0}, false)};
    arrests.thirdAnimationData.pupetList = {Puppet(takedowns, "KneeCop", {-2.5f, 0, 0.2f}, {0, 90, 0}, false)};
    manager.airportArrestAnimationController = RefOf(arrests);

    GameObject& uiObject = Child(root, "UI");
    auto& ui = uiObject.AddComponent<AirPortUIManager>();
    ui.airPortManager = RefOf(manager);
    manager.uiManager = RefOf(ui);
    // Comes last because it writes the bubble into the manager and the buttons into the UI
    // component made just above.
    BuildUI(scene, manager, ui);
}

void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace AirPort::AirportScene
