#include "minigames/shared/fightkit/FightKitScene.h"

#include <cstdint>
#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "minigames/shared/fightkit/Baton.h"
#include "minigames/shared/fightkit/BatonManager.h"
#include "minigames/shared/fightkit/RedFrameEvent.h"
#include "minigames/shared/fightkit/ResisterHitManager.h"
#include "minigames/shared/fightkit/TazerManager.h"

namespace FightKitScene {

namespace {
using engine::GameObject;
using engine::UIBuilder;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::ShowTextId;

constexpr int32_t kTextBatonHint = 3312;
constexpr int32_t kTextTaserHint = 3313;
}  // namespace

GameObject& RedFrame(GameObject& canvas) {
    GameObject& frame = UIBuilder::CreateStretched(canvas, "RedFrame");
    frame.AddComponent<engine::Image>().sprite = "red_frame";
    frame.GetComponent<engine::Image>()->raycastTarget = false;
    AddAnimator(frame, "RedFrame.json");
    frame.AddComponent<RedFrameEvent>();
    frame.SetActive(false);
    return frame;
}

BatonManager& BatonTool(GameObject& kit, GameObject& canvas, engine::Camera& camera, ResisterHitManager& counter) {
    GameObject& batonTool = kit.CreateChild("BatonTool");
    auto& baton = batonTool.AddComponent<BatonManager>();
    baton.camTra = camera.transform();
    baton.hitManager = counter;
    GameObject& batonObj = Child(batonTool, "Baton", {-6.6f, 0.7f, -6.6f});
    baton.batonAnimator = AddAnimator(batonObj, "FightBaton.json");
    batonObj.AddComponent<Baton>().batonManager = baton;
    batonObj.SetActive(false);
    for (int i = 0; i < 3; ++i) {
        auto& effect = batonTool.CreateChild("HitEffect" + std::to_string(i)).AddComponent<engine::ParticleSystem>();
        effect.gameObject().SetActive(false);
        baton.hitEffects.emplace_back(effect);
    }
    GameObject& batonHint = UIBuilder::CreateElement(canvas, "BatonTutorial", {700, 120}, {0, -500});
    ShowTextId(AddText(batonHint, "Text", {700, 120}, {0, 0}), kTextBatonHint, "Hold the baton on him!");
    batonHint.SetActive(false);
    baton.tutorial = batonHint;
    batonTool.SetActive(false);
    return baton;
}

TazerManager& TazerTool(GameObject& kit, GameObject& canvas, engine::Camera& camera, ResisterHitManager& counter) {
    GameObject& tazerTool = kit.CreateChild("TazerTool");
    auto& tazer = tazerTool.AddComponent<TazerManager>();
    tazer.camTra = camera.transform();
    tazer.hitManager = counter;
    auto& aim = AddImage(canvas, "TaserAim", "taser_aim", {120, 120}, {0, 0});
    aim.gameObject().SetActive(false);
    tazer.aimObj = UIBuilder::Rect(aim.gameObject());
    auto& electric = tazerTool.CreateChild("Electric").AddComponent<engine::ParticleSystem>();
    electric.gameObject().SetActive(false);
    tazer.hitEffect = electric;
    GameObject& tazerHint = UIBuilder::CreateElement(canvas, "TaserTutorial", {700, 120}, {0, -500});
    ShowTextId(AddText(tazerHint, "Text", {700, 120}, {0, 0}), kTextTaserHint, "Aim and release to fire!");
    tazerHint.SetActive(false);
    tazer.tutorial = tazerHint;
    tazerTool.SetActive(false);
    return tazer;
}

}  // namespace FightKitScene
