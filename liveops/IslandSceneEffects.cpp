/*
 * Fills the pools for the island screen's moving effects: three lists of icon images on the canvas
 * and one list of particle systems in the scene. The objects are made once, while the scene is
 * built, and the two pool components receive references to them.
 */
#include "liveops/IslandSceneParts.h"

#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "liveops/SplashEffectPool.h"
#include "liveops/UIItemSender.h"

namespace IslandScene::Parts {

namespace {

// 0.66 / 0.04 = 16.5, rounded up: the eighteenth badge would leave at 0.68 s, when the first has
// already landed. A longer flight or a shorter interval needs a larger count.
constexpr int kBadgeIcons = 17;  // a flight of 0.66 s at one badge per 40 ms
constexpr int kRewardIcons = 3;
constexpr int kSplashes = 6;

}  // namespace

using engine::GameObject;
using engine::UIBuilder;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::Child;

void BuildEffects(engine::Scene& scene, GameObject& canvas) {
    GameObject& pools = UIBuilder::CreateElement(canvas, "FlyingIcons", {10, 10}, {0, 0});
    auto& sender = pools.AddComponent<IslandSpace::UIItemSender>();
    // Appends to the given pool, so the list order is the creation order, Badge0 to Badge16 for
    // the badges.
    auto fillPool = [&pools](IslandSpace::UIItemSender::ItemPool& pool, const char* name, const char* sprite, int count) {
        for (int i = 0; i < count; ++i) {
            engine::Image& icon = AddImage(pools, name + std::to_string(i), sprite, {70, 70}, {0, 0});
            AddAnimator(icon.gameObject(), "IslandFlyingIcon.json");
            pool.objects.emplace_back(&icon.transform());
        }
    };
    fillPool(sender.buildItemPool, "Badge", "icon_badge", kBadgeIcons);
    fillPool(sender.rewardGoldPool, "Gold", "icon_gold", kRewardIcons);
    fillPool(sender.rewardCupPool, "Cup", "icon_cup", kRewardIcons);

    GameObject& splashes = scene.CreateGameObject("Splashes");
    auto& splashPool = splashes.AddComponent<IslandSpace::SplashEffectPool>();
    for (int i = 0; i < kSplashes; ++i) {
        auto& splash = Child(splashes, "Splash" + std::to_string(i)).AddComponent<engine::ParticleSystem>();
        // Without looping a splash ends by itself: 0.3 s of emission plus 0.4 s of particle life.
        splash.main().playOnAwake = false;
        splash.main().loop = false;
        splash.main().duration = 0.3f;
        splash.main().startLifetime = 0.4f;
        splash.gameObject().SetActive(false);
        splashPool.effects.emplace_back(splash);
    }
}

}  // namespace IslandScene::Parts
