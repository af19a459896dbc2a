/*
 * Builds the start-up objects of the main scene and links them to each other. BuildStartup adds
 * the service components to the managers object, has BuildCharacterSelection fill the selection
 * screen, lays the splash over the canvas and creates the airport decoration switched off. The
 * splash receives the home layout, the level manager and the selection, and the game manager
 * receives the splash. The selection works with parallel lists: index 0 is the male figure or the
 * light colour, index 1 the female figure or the dark colour, and the builders push entries in
 * that order.
 */
#include "flow/scenes/MainSceneStartup.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/ContentPath.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "core/servertime/ServerTimeService.h"
#include "flow/loading/CharacterSelection.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/loading/SplashScreen.h"
#include "flow/loading/CharacterSelection.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/loading/SplashScreen.h"
#include "services/ZeltaSDKManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/consent/LGPDManager.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using ZeltaSDK::UI::CharacterSelection;

// Returns the Button so the caller can attach its listener. The label takes no taps, which leaves
// the button's area to its own image.
engine::Button& AddButton(GameObject& parent, const std::string& name, const std::string& caption, engine::Vector2 size,
                          engine::Vector2 at) {
    GameObject& go = UIBuilder::CreateElement(parent, name, size, at);
    go.AddComponent<engine::Image>().sprite = "button";
    auto& label = UIBuilder::CreateStretched(go, "Label").AddComponent<engine::UIText>();
    label.raycastTarget = false;
    label.SetText(caption);
    return go.AddComponent<engine::Button>();
}

// Sets nothing but the name, and makes a new object on each call, so the entries of the colour
// lists share no material.
std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

// A figure on the selection stage: an animated model with a body and a head renderer.
GameObject& AddFigure(GameObject& stage, const std::string& name, float x, CharacterSelection& selection,
                      std::vector<engine::Ref<engine::Renderer>>& meshes) {
    GameObject& figure = stage.CreateChild(name);
    auto& animator = figure.AddComponent<engine::Animator>();
    // If no controller is loaded, the animator goes without one, but the figure still enters the
    // lists below, so their indices stay aligned.
    if (auto controller = engine::AnimatorController::LoadFile(
            (engine::ContentRoot() / "Animators" / "CharacterSelection.json").string()))
        animator.SetRuntimeAnimatorController(controller);
    // These three lists grow together, one entry a figure. Pushing to one alone would shift its
    // later indices against the others.
    selection.animators.push_back(animator);
    selection.moveObjects.push_back(figure);
    // Two points with the same x, 1.5 apart in z: the male figure gets (-1, 0, 0) and (-1, 0,
    // -1.5).
    selection.movePosses.push_back({name, {x, 0.0f, 0.0f}, {x, 0.0f, -1.5f}});
    for (const char* part : {"Body", "Head"}) meshes.push_back(figure.CreateChild(part).AddComponent<engine::MeshRenderer>());
    return figure;
}

void BuildCharacterSelection(engine::Scene& scene, GameObject& root, CharacterSelection& selection) {
    engine::Ref<CharacterSelection> self(selection);
    selection.mainCamera = scene.CreateGameObject("MainCamera");

    GameObject& stage = scene.CreateGameObject("CharacterSelectionStage");
    AddFigure(stage, "MaleFigure", -1.0f, selection, selection.maleMeshes);
    AddFigure(stage, "FemaleFigure", 1.0f, selection, selection.femaleMeshes);
    // Colour is the outer loop, so colour c and part p land at index 2c + p: male_black_head, with
    // c = 1 and p = 1, is entry 3. With the loops swapped, entry 1 would be the black body instead
    // of the white head.
    for (const char* colour : {"white", "black"}) {
        for (const char* part : {"body", "head"}) {
            selection.maleColors.push_back(NamedMaterial(std::string("male_") + colour + "_" + part));
            selection.femaleColors.push_back(NamedMaterial(std::string("female_") + colour + "_" + part));
        }
    }
    auto& effect = stage.CreateChild("ConfirmEffect").AddComponent<engine::ParticleSystem>();
    // Without these two settings the effect would start by itself with the scene and keep
    // repeating.
    effect.main().playOnAwake = false;
    effect.main().loop = false;
    selection.particle = effect;

    auto& info = UIBuilder::CreateElement(root, "SelectInfo", {900, 120}, {0, 800}).AddComponent<engine::UIText>();
    info.raycastTarget = false;
    selection.selectInfoTxt = info;

    const char* figures[] = {"MaleButton", "FemaleButton"};
    const char* captions[] = {"MALE OFFICER", "FEMALE OFFICER"};
    for (int32_t i = 0; i < 2; ++i) {
        // Created before its button, so it lies behind it, and 20 units larger each way, which
        // leaves a 10-unit rim around the 400 by 800 button. The x formula gives -250 for the
        // first figure and 250 for the second.
        GameObject& glow = UIBuilder::CreateElement(root, std::string(figures[i]) + "Glow", {420, 820}, {-250.0f + 500.0f * i, 0});
        auto& glowImage = glow.AddComponent<engine::Image>();
        glowImage.sprite = "selection_glow";
        glowImage.raycastTarget = false;
        selection.selectionGlow.push_back(glow);
        auto& button = AddButton(root, figures[i], captions[i], {400, 800}, {-250.0f + 500.0f * i, 0});
        // Alpha 0 hides the button's own picture, while the caption is a child with its own
        // colour. The pointer needs no check because AddButton always adds the Image.
        button.gameObject().GetComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0);
        // The index is captured by value, so each button keeps its own figure. The Ref is tested
        // first, so a click does nothing once the selection is gone.
        button.onClick.AddPersistentListener([self, i] {
            if (self) self->SelectCharButtonEvent(i);
        });
        selection.selectionButtons.push_back(button.gameObject());
    }

    GameObject& colours = UIBuilder::CreateElement(root, "ColorSelector", {600, 160}, {0, -560});
    selection.colorSelector = colours;
    const char* colourNames[] = {"ColorWhite", "ColorBlack"};
    for (int32_t i = 0; i < 2; ++i) {
        auto& button = AddButton(colours, colourNames[i], i == 0 ? "LIGHT" : "DARK", {140, 140}, {-100.0f + 200.0f * i, 0});
        button.onClick.AddPersistentListener([self, i] {
            if (self) self->SelectColorButtonEvent(i);
        });
        // A child of its colour button, so it moves and hides with it. Entry i belongs to colour
        // i.
        GameObject& indicator = UIBuilder::CreateElement(button.gameObject(), "Indicator", {160, 20}, {0, -90});
        auto& mark = indicator.AddComponent<engine::Image>();
        mark.sprite = "selection_indicator";
        mark.raycastTarget = false;
        selection.selectionIndicators.push_back(indicator);
    }

    auto& done = AddButton(root, "DoneButton", "", {500, 160}, {0, -780});
    done.onClick.AddPersistentListener([self] {
        if (self) self->SelectionEndedButtonEvent();
    });
    selection.doneButton = done.gameObject();
    selection.doneButtonTxt = done.gameObject().GetComponentInChildren<engine::UIText>(true);
}

}  // namespace

void BuildStartup(engine::Scene& scene, GameObject& managers, GameObject& canvas, GameObject& home,
                  GameObject& charSelect, GameManager& game, LevelManager& levels) {
    auto& sdk = managers.AddComponent<ZeltaSDKManager>();
    sdk.lgpdManager = managers.AddComponent<LGPDManager>();
    sdk.appsFlyerManager = managers.AddComponent<AppsFlyerManager>();
    // The server clock syncs once, when this is created: with the main scene, before any menu
    // feature reads the clock. Kept with the managers, so no later load fetches again.
    managers.AddComponent<Zelta::ServerTime::ServerTimeService>();

    auto& selection = charSelect.AddComponent<CharacterSelection>();
    BuildCharacterSelection(scene, charSelect, selection);

    // Over the main page until the first screen is decided; it only shows, it takes no taps.
    GameObject& splashObject = UIBuilder::CreateStretched(canvas, "SplashScreen");
    auto& splashImage = splashObject.AddComponent<engine::Image>();
    splashImage.sprite = "splash";
    splashImage.raycastTarget = false;
    auto& splashText = UIBuilder::CreateElement(splashObject, "Title", {900, 200}).AddComponent<engine::UIText>();
    splashText.SetText("POLICE");
    splashText.raycastTarget = false;
    auto& splash = splashObject.AddComponent<SplashScreen>();
    splash.homeLayout = home;
    splash.levelManager = levels;
    splash.selection = selection;

    // The airport decoration that checkpoint levels switch on behind them.
    GameObject& environment = scene.CreateGameObject("Environment");
    GameObject& airport = environment.CreateChild("Airport");
    // The Environment parent stays on, so switching on one of its children is enough to show it.
    airport.SetActive(false);
    game.mainSceneAirport = airport;
    for (int32_t i = 0; i < 2; ++i) {
        GameObject& env = environment.CreateChild("AirportEnv" + std::to_string(i));
        env.SetActive(false);
        game.mainSceneAirportEnvNew.push_back(env);
    }

    // The selection isn't handed to the game manager here; the splash holds the reference to it.
    game.splash = splash;
    game.levelManager = levels;
    game.homeLayout = home;
}

}  // namespace MainSceneNew
