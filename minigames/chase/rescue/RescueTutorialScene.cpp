/*
 * Builds the dummy-shooting level by building the rescue scene and then changing it: the root gets
 * a new name, the bots go, and dummies, a hint and a tutorial component are added and wired
 * together. At run time the level manager's start event switches the tutorial object on, and hits
 * on a dummy's two zones are passed to that dummy's GetDamage.
 */
#include "minigames/chase/rescue/RescueTutorialScene.h"

#include <fmt/format.h>

#include <memory>

#include "core/scenekit/SceneWidgets.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "minigames/chase/rescue/HumanoidCollider.h"
#include "minigames/chase/rescue/RescueDummy.h"
#include "minigames/chase/rescue/RescueLevelManager.h"
#include "minigames/chase/rescue/PlayerRotator.h"
#include "minigames/chase/rescue/RescueScene.h"
#include "minigames/chase/rescue/RescueTutorial.h"
#include "minigames/chase/rescue/RescueUIManager.h"
#include "minigames/chase/rescue/WorldTextPool.h"

namespace RescueTutorialScene {

namespace {

using engine::GameObject;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::Panel;
using MainSceneNew::Widgets::RefOf;
using MainSceneNew::Widgets::ShowTextId;
using namespace Rescue;

// Searches root objects only, not their children, and returns the first match or null.
GameObject* RootNamed(engine::Scene& scene, const std::string& name) {
    for (GameObject* go : scene.GetRootGameObjects())
        if (go->name == name) return go;
    return nullptr;
}

// A dummy stands with its local x turned 90 degrees: its body runs along its local -z, up.
RescueDummy& Dummy(GameObject& parent, int index, RescueTutorial& tutorial, RescueUIManager* ui, WorldTextPool* texts,
                   engine::Camera* camera) {
    GameObject& go = Child(parent, fmt::format("Dummy_{}", index + 1), kDummyAt[index]);
    auto& dummy = go.AddComponent<RescueDummy>();
    dummy.dummyStartHealth = kDummyHealth;
    dummy.tutoManager = RefOf(tutorial);
    // The UI, the text pool and the camera are optional; a null one leaves the dummy's reference
    // unset.
    if (ui) dummy.uiController = RefOf(*ui);
    if (texts) dummy.textPool = RefOf(*texts);
    if (camera) dummy.cam = RefOf(*camera);
    go.transform().SetLocalEulerAngles({RescueDummy::kStandingAngle, 0.0f, 0.0f});

    // The listener holds a checked reference, so a hit that arrives after the dummy is gone is
    // dropped. Both zones share it, and isHead marks the head zone.
    engine::Ref<RescueDummy> ref(dummy);
    auto toDummy = [ref](std::shared_ptr<WorldTextData> hit) {
        if (ref) ref->GetDamage(std::move(hit));
    };
    // Heights run along local -z. The body box is centred at 0.75 and 1.5 long, so it spans 0 to
    // 1.5; the head sphere is centred at 1.65 with radius 0.15, so it spans 1.5 to 1.8 and meets
    // the body without a gap.
    GameObject& body = Child(go, "BodyZone", {0.0f, 0.0f, -0.75f});
    body.tag = "Enemy";
    body.AddComponent<engine::BoxCollider>().SetSize({0.6f, 0.4f, 1.5f});
    body.AddComponent<HumanoidCollider>().OnGetHit.AddPersistentListener(toDummy);
    GameObject& head = Child(go, "HeadZone", {0.0f, 0.0f, -1.65f});
    head.tag = "Enemy";
    head.AddComponent<engine::SphereCollider>().SetRadius(0.15f);
    auto& headZone = head.AddComponent<HumanoidCollider>();
    headZone.isHead = true;
    headZone.OnGetHit.AddPersistentListener(toDummy);
    return dummy;
}

}  // namespace

void Build(engine::Scene& scene) {
    // This has to come first, since the lookups below search the objects it creates.
    RescueScene::Build(scene);
    GameObject* root = RootNamed(scene, RescueScene::kSceneName);
    GameObject* canvas = RootNamed(scene, "RescueUI");
    RescueLevelManager* level = root ? root->GetComponent<RescueLevelManager>() : nullptr;
    if (!root || !canvas || !level) {
        engine::Debug::LogError("RescueTutorialScene: the rescue level was not built.");
        return;
    }
    // Renamed only after the lookup above, which finds the root by the rescue scene's name.
    root->name = kSceneName;
    // No bots: the officer stays at point 1 until the dummies are down.
    level->currentLevel.botProfiles.clear();
    // Copied after the bots are cleared, so the single entry in the list has none either.
    level->levels = {level->currentLevel};

    RescueUIManager* ui = canvas->GetComponentInChildren<RescueUIManager>(true);
    // The dummies are in view: no "/N" beside the kill count.
    if (ui && ui->enemyTotalCountText) ui->enemyTotalCountText->gameObject().SetActive(false);
    WorldTextPool* texts = root->GetComponentInChildren<WorldTextPool>(true);
    // The damage numbers start where the player sees the dummy: through the view camera.
    engine::Camera* camera = level->rotator ? level->rotator->cam.Get() : nullptr;

    // Enabled at the level start, which starts its hint timer and stands the dummies up.
    GameObject& tutorialObject = Child(*root, "Tutorial");
    auto& tutorial = tutorialObject.AddComponent<RescueTutorial>();
    tutorial.lvManager = RefOf(*level);
    level->tutorial = RefOf(tutorial);
    GameObject& hint = Panel(*canvas, "HoldToShoot", {700, 160}, {0, -500}, false);
    ShowTextId(AddText(hint, "Text", {700, 160}, {0, 0}), kHoldToShootId, "");
    tutorial.canvasObject = RefOf(hint);
    // The dummies hang under the root rather than the tutorial object, so switching that object
    // off below does not hide them.
    GameObject& targets = Child(*root, "Dummies");
    for (int i = 0; i < 3; ++i) tutorial.dummies.push_back(RefOf(Dummy(targets, i, tutorial, ui, texts, camera)));
    // Switched off once the wiring is done, so that the level start really turns it on and
    // OnEnable runs with the dummies, the hint and the level manager in place.
    tutorialObject.SetActive(false);
    engine::Ref<GameObject> tutorialRef(tutorialObject);
    level->OnLevelStart.AddPersistentListener([tutorialRef] {
        if (tutorialRef) tutorialRef->SetActive(true);
    });
}

void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace RescueTutorialScene
