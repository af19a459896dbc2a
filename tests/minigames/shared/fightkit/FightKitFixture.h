/*
 * Sets up a complete fight inside a playing level, so that tests can drive it with pointer presses
 * and world steps. The constructor brings up the level first and then builds the objects in order
 * of need: suspect, red frame, counter, owners, tools. The three tools share one suspect, one
 * counter and one camera. A test picks a tool by calling its Init with the suspect, then reads the
 * outcome from the managers, the event counts or the suspect's animator.
 */
#pragma once
// A fight on a booted level flow: a probe level is playing, a suspect on the shipped street NPC
// animator (its knife swing lands through the animation event), the counter-attack with its red
// frame, the three tools, a border and a cabin owner, scripted ads and one toast.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/ContentPath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/toasts/InGameNotification.h"
#include "flow/LevelFlowFixture.h"
#include "minigames/checkpoint/BorderUI.h"
#include "minigames/checkpoint/XrayKabinUI.h"
#include "minigames/shared/fightkit/Baton.h"
#include "minigames/shared/fightkit/BatonManager.h"
#include "minigames/shared/fightkit/MenEvent.h"
#include "minigames/shared/fightkit/PepperGasManager.h"
#include "minigames/shared/fightkit/RedFrameEvent.h"
#include "minigames/shared/fightkit/ResisterHitManager.h"
#include "minigames/shared/fightkit/TazerManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsFixture.h"
#include "support/ScriptedAdsLevelFlow.h"

namespace fight_kit_test {

// Throws instead of returning null, so a missing or broken file stops the test with its name and
// not later with an animator that does nothing.
inline std::shared_ptr<engine::RuntimeAnimatorController> ShippedController(const char* name) {
    auto controller = engine::AnimatorController::LoadFile((engine::ContentRoot() / "Animators" / name).string());
    if (!controller) throw std::runtime_error(std::string("the shipped animator does not load: ") + name);
    return controller;
}

class FightKitTest : public zelta::testsupport::ScriptedAdsLevelFlow {
protected:
    FightKitTest() {
        // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be
        // used in a constructor. After a failure here Build still runs, so look at the first
        // reported failure.
        EXPECT_TRUE(ShowAndWait(Transition::LoadType::Load));
        Build();
    }
    // The pointer state is static and outlives the fixture; a press left held at the end of one
    // test would otherwise still be down in the next.
    ~FightKitTest() override { engine::Input::ReleasePointer(); }

    void Build() {
        using engine::GameObject;
        GameObject& cam = world.CreateObject("Camera");
        GameObject& man = world.CreateObject("Suspect");
        suspect = man.AddComponent<engine::Animator>();
        suspect->SetRuntimeAnimatorController(ShippedController("StreetCopNpc.json"));
        auto& men = man.AddComponent<MenEvent>();

        GameObject& frame = world.CreateObject("RedFrame");
        frame.AddComponent<engine::Animator>().SetRuntimeAnimatorController(ShippedController("RedFrame.json"));
        frame.AddComponent<RedFrameEvent>();
        // Starts hidden, so a test that finds it active knows that a hit has shown it.
        frame.SetActive(false);
        redFrame = frame;

        GameObject& counterObj = world.CreateObject("Counter");
        counter = counterObj.AddComponent<ResisterHitManager>();
        counter->camTra = cam.transform();
        counter->hitRedPanel = frame;
        // Switched off once wired. The tests call Hit on it only after a tool's Init, and new
        // tests should keep that order.
        counterObj.SetActive(false);
        // Closes the loop from the suspect's animation event to the counter, which did not exist
        // yet when the component was added.
        men.hitManager = counter;

        GameObject& border = world.CreateObject("BorderUI");
        borderUI = border.AddComponent<BorderUI>();
        // Both owners watch the same suspect, but no tool is linked to either here. A test chooses
        // by setting borderUI or kabinUI on the tool; with the baton's borderUI set, a win raises
        // BorderCheckNumber to 1.
        borderUI->selectedSuspect = suspect;
        GameObject& kabin = world.CreateObject("XrayKabinUI");
        kabinUI = kabin.AddComponent<XrayKabinUI>();
        kabinUI->selectedSuspect = suspect;

        GameObject& batonTool = world.CreateObject("BatonTool");
        baton = batonTool.AddComponent<BatonManager>();
        GameObject& batonObj = batonTool.CreateChild("Baton");
        baton->batonAnimator = batonObj.AddComponent<engine::Animator>();
        baton->batonAnimator->SetRuntimeAnimatorController(ShippedController("FightBaton.json"));
        // The component sits beside the baton's animator and needs this link back to the manager
        // on the parent.
        batonObj.AddComponent<Baton>().batonManager = baton;
        batonObj.transform().SetLocalPosition({-6.6f, 0.7f, -6.6f});
        for (int i = 0; i < 3; ++i)
            baton->hitEffects.push_back(batonTool.CreateChild("Hit" + std::to_string(i)).AddComponent<engine::ParticleSystem>());
        Wire(*baton, cam);
        // Counting instead of setting a flag lets a test notice an event that fires twice. The
        // baton's end is expected exactly once, at the tenth impact.
        baton->OnEndEvent.AddListener([this] { ++batonEnds; });
        // Hidden at the start, so a test can see that Init brings it out.
        batonObj.SetActive(false);

        GameObject& tazerTool = world.CreateObject("TazerTool");
        tazer = tazerTool.AddComponent<TazerManager>();
        auto& canvas = engine::UIBuilder::CreateCanvas("Canvas");
        tazer->aimObj = engine::UIBuilder::Rect(engine::UIBuilder::CreateElement(canvas.gameObject(), "Aim"));
        tazer->hitEffect = tazerTool.CreateChild("Electric").AddComponent<engine::ParticleSystem>();
        Wire(*tazer, cam);
        // Shot and end are counted apart because they lie about three seconds apart: the shot
        // comes on release, the end when the suspect surrenders.
        tazer->OnStartEvent.AddListener([this] { ++tazerShots; });
        tazer->OnEndEvent.AddListener([this] { ++tazerEnds; });

        GameObject& pepperTool = world.CreateObject("PepperTool");
        pepper = pepperTool.AddComponent<PepperGasManager>();
        pepper->sprayTra = pepperTool.CreateChild("Can").transform();
        pepper->sprayEffect = pepperTool.CreateChild("Spray").AddComponent<engine::ParticleSystem>();
        Wire(*pepper, cam);

        GameObject& toastObj = world.CreateObject("Toasts");
        auto& toasts = toastObj.AddComponent<InGameNotiManager>();
        auto& toast = toastObj.CreateChild("Toast").AddComponent<InGameNotification>();
        toast.message = toast.gameObject().AddComponent<engine::UIText>();
        toasts.notifications.push_back(toast);
        toastText = toast.message;
    }

    // A template, so it works for any tool that has these three fields, with no common base class
    // needed. Call it after the counter is created, because the reference is copied as it stands.
    // Each tool gets a tutorial object of its own.
    template <class Tool>
    void Wire(Tool& tool, engine::GameObject& cam) {
        tool.camTra = cam.transform();
        tool.hitManager = counter;
        tool.tutorial = tool.gameObject().CreateChild("Tutorial");
    }

    // Only changes the pointer state; the world has to step before a tool can react. A tap is
    // therefore Press, Step, Release, Step.
    void Press(float x = 500, float y = 900) { engine::Input::PressPointer({x, y}); }
    void Release() { engine::Input::ReleasePointer(); }
    // Tries the listed names on layer 0 and returns the first match. A state that is not listed
    // gives "?", so a test that waits for another state must add its name here.
    std::string StateOf() const {
        for (const char* name : {"BicakSalla", "FightIdle", "jop0", "jop1", "jop2", "elektrik", "bibergazi", "sersem", "Yalvar"})
            if (suspect->GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
        return "?";
    }

    engine::Ref<engine::Animator> suspect;
    engine::Ref<engine::GameObject> redFrame;
    engine::Ref<ResisterHitManager> counter;
    engine::Ref<BorderUI> borderUI;
    engine::Ref<XrayKabinUI> kabinUI;
    engine::Ref<BatonManager> baton;
    engine::Ref<TazerManager> tazer;
    engine::Ref<PepperGasManager> pepper;
    engine::Ref<engine::UIText> toastText;
    int batonEnds = 0, tazerShots = 0, tazerEnds = 0;
};

}  // namespace fight_kit_test
