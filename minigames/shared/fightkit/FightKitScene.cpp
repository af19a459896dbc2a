/*
 * Builds the objects of the fight kit: the red frame, the baton and the taser, each wired to its
 * parts and left inactive. Both tools go through AddTool, which gives them the camera and the hit
 * counter, and then add their own effects and a hint on the canvas. World parts hang under the kit
 * and screen parts under the canvas, so removing the kit alone leaves the hints and the aim image
 * behind. Callers get references for further wiring.
 */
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
namespace Widgets = MainSceneNew::Widgets;
using engine::GameObject;

// A fight tool under `kit` with the camera it aims from and the counter its hits go to.
template <class Tool>
Tool& AddTool(GameObject& kit, const char* name, engine::Camera& camera, ResisterHitManager& counter) {
    // Any Tool type works here as long as it has the camTra and hitManager members assigned below.
    auto& tool = kit.CreateChild(name).AddComponent<Tool>();
    tool.camTra = camera.transform();
    tool.hitManager = counter;
    return tool;
}

// The tool's hint text on `canvas`, hidden until the tool is picked.
GameObject& Hint(GameObject& canvas, const char* name, int32_t textId, const char* fallback) {
    GameObject& hint = engine::UIBuilder::CreateElement(canvas, name, {700, 120}, {0, -500});
    Widgets::ShowTextId(Widgets::AddText(hint, "Text", {700, 120}, {0, 0}), textId, fallback);
    hint.SetActive(false);
    return hint;
}
}  // namespace

GameObject& RedFrame(GameObject& canvas) {
    GameObject& frame = engine::UIBuilder::CreateStretched(canvas, "RedFrame");
    frame.AddComponent<engine::Image>().sprite = "red_frame";
    // The frame stretches over the whole canvas, so it must not catch touches meant for what lies
    // beneath it.
    frame.GetComponent<engine::Image>()->raycastTarget = false;
    Widgets::AddAnimator(frame, "RedFrame.json");
    frame.AddComponent<RedFrameEvent>();
    frame.SetActive(false);
    return frame;
}

BatonManager& BatonTool(GameObject& kit, GameObject& canvas, engine::Camera& camera, ResisterHitManager& counter) {
    auto& baton = AddTool<BatonManager>(kit, "BatonTool", camera, counter);
    // The start lies within the manager's default drag limits in either plane: -6.6 is between
    // -6.84 and -6.35 for x or z, and 0.7 is between 0.31 and 1.15 for y.
    GameObject& batonObj = Widgets::Child(baton.gameObject(), "Baton", {-6.6f, 0.7f, -6.6f});
    baton.batonAnimator = Widgets::AddAnimator(batonObj, "FightBaton.json");
    // Added after the animator, because Baton::Awake looks for one and registers no impact handler
    // if it finds none.
    batonObj.AddComponent<Baton>().batonManager = baton;
    batonObj.SetActive(false);
    // Three effects match the manager's cycle of three; the position in the list is the number of
    // the hit in that cycle.
    for (int i = 0; i < 3; ++i) {
        auto& effect = baton.gameObject().CreateChild("HitEffect" + std::to_string(i)).AddComponent<engine::ParticleSystem>();
        effect.gameObject().SetActive(false);
        baton.hitEffects.emplace_back(effect);
    }
    baton.tutorial = Hint(canvas, "BatonTutorial", 3312, "Hold the baton on him!");
    // The tool starts switched off as a whole; BatonManager::Init sets the baton and the hint
    // active, and OnHit each effect as it is needed.
    baton.gameObject().SetActive(false);
    return baton;
}

TazerManager& TazerTool(GameObject& kit, GameObject& canvas, engine::Camera& camera, ResisterHitManager& counter) {
    auto& tazer = AddTool<TazerManager>(kit, "TazerTool", camera, counter);
    auto& aim = Widgets::AddImage(canvas, "TaserAim", "taser_aim", {120, 120}, {0, 0});
    aim.gameObject().SetActive(false);
    // The tool keeps the image's rectangle rather than the image, which is enough to place the aim
    // on the screen.
    tazer.aimObj = engine::UIBuilder::Rect(aim.gameObject());
    auto& electric = tazer.gameObject().CreateChild("Electric").AddComponent<engine::ParticleSystem>();
    // Hidden until needed, like the baton's effects, but the taser has a single one.
    electric.gameObject().SetActive(false);
    tazer.hitEffect = electric;
    tazer.tutorial = Hint(canvas, "TaserTutorial", 3313, "Aim and release to fire!");
    tazer.gameObject().SetActive(false);
    return tazer;
}

}  // namespace FightKitScene
