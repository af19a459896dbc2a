#pragma once
// The island scene loaded over a small main scene (event system and narrator), as the island tab
// loads it, with the analytics stand-in started and the shipped texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBuilder.h"
#include "flow/narrator/CaptainController.h"
#include "flow/scenes/NarratorContent.h"
#include "liveops/HitAreaButton.h"
#include "liveops/IslandManager.h"
#include "liveops/IslandScene.h"
#include "liveops/UIItemSender.h"
#include "persistence/DataModel.h"
#include "persistence/IslandDataModel.h"
#include "services/ServicesFixture.h"

namespace island_test {

using IslandSpace::AreaController;
using IslandSpace::HitAreaButton;
using IslandSpace::IslandController;
using IslandSpace::IslandManager;
using ShowState = IslandSpace::IslandManager::ShowState;
using ZeltaSDK::DataModel;
using ZeltaSDK::IslandDataModel;

constexpr const char* kMainScene = "IslandTestMain";

// The two island sounds, a few sources each.
inline ZeltaSDK::SoundItem IslandSound(ZeltaSDK::WhichSound sound) {
    ZeltaSDK::SoundItem item;
    item.name = std::string(ZeltaSDK::WhichSoundName(sound));
    item.soundName = sound;
    item.soundAmount = 3;
    item.sound = engine::AudioClip::Create(item.name, 0.3f);
    item.volume = 1.0f;
    return item;
}

class IslandTest : public services_test::ServicesTest {
protected:
    IslandTest() {
        AmplitudeManager::InitSDK("k", "");
        DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
        IslandScene::Register();
        engine::SceneRegistry::Register(kMainScene, [](engine::Scene& scene) {
            scene.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
            MainSceneNew::BuildNarrator(scene);
            engine::GameObject& sounds = scene.CreateGameObject("SoundManager");
            sounds.SetActive(false);
            sounds.AddComponent<ZeltaSDK::SoundManager>().Sounds = {IslandSound(ZeltaSDK::WhichSound::IslandGiveDia),
                                                                    IslandSound(ZeltaSDK::WhichSound::IslandComplete)};
            sounds.SetActive(true);
        });
        world.LoadScene(kMainScene);
        world.Step();
    }
    ~IslandTest() override {
        world.runtime().Scenes().UnloadEverything();
        engine::SceneRegistry::Unregister(kMainScene);
    }

    // Loads the island scene on top and opens the screen, as the island tab does.
    void Open() {
        engine::AsyncOperation op = engine::SceneManager::LoadSceneAsync(IslandScene::kSceneName, engine::LoadSceneMode::Additive);
        ASSERT_TRUE(world.StepUntil([&] { return op.isDone(); }, 100));
        manager = IslandManager::instance();
        ASSERT_NE(manager, nullptr);
        manager->OnOpenIsland();
        hit = HitAreaButton::instance();
        ASSERT_NE(hit, nullptr);
        world.StepSeconds(1.0);  // the platform's and the content's tweens
    }
    // Leaves the island tab and opens it again: a fresh scene on the same save.
    void Reopen() {
        engine::AsyncOperation op = engine::SceneManager::UnloadSceneAsync(IslandScene::kSceneName);
        ASSERT_TRUE(world.StepUntil([&] { return op.isDone(); }, 100));
        world.Step();
        Open();
    }

    // The finger on the hold area, and off it.
    void Press() {
        const auto centre = engine::UIBuilder::Rect(hit->gameObject()).WorldCenter();
        engine::Input::PressPointer({centre.x, centre.y});
        world.Step();
    }
    void Release() {
        engine::Input::ReleasePointer();
        world.Step();
    }

    IslandController& Island(int i) const { return *manager->islandControllers[static_cast<size_t>(i)]; }
    AreaController& Area(int island, int area) const { return *Island(island).areaControllers[static_cast<size_t>(area)]; }
    std::string Text(const engine::Ref<engine::UIText>& text) const { return text->text(); }
    bool Shown(engine::Transform* t) const { return t && t->gameObject().activeInHierarchy(); }

    // The "Island" events' progress texts since `from`, with the island number each carried.
    std::vector<std::string> IslandProgress(size_t from = 0) const {
        std::vector<std::string> out;
        for (const auto& e : EventsSince(from))
            if (e.name == "Island")
                out.push_back(e.properties.Find("island_number")->Text() + ":" + e.properties.Find("island_progress")->Text());
        return out;
    }
    // The material names an area's parts wear: decorations, building, ground tiles.
    static std::string Look(const AreaController& area) {
        std::string out;
        for (const auto& m : area.envMeshes) out += m->sharedMaterial()->name + " ";
        out += "| " + area.binaMesh->sharedMaterial()->name + " |";
        for (const auto& m : area.zeminMesh) out += " " + m->sharedMaterial()->name;
        return out;
    }
    static bool WearsOwn(const AreaController& area) { return Look(area).find("passive") == std::string::npos; }
    static bool WearsPassive(const AreaController& area) {
        for (const auto& m : area.envMeshes)
            if (m->sharedMaterial()->name.find("passive") == std::string::npos) return false;
        return area.binaMesh->sharedMaterial()->name.find("passive") != std::string::npos;
    }
    static bool GroundOwn(const AreaController& area) {
        for (const auto& m : area.zeminMesh)
            if (m->sharedMaterial()->name.find("passive") != std::string::npos) return false;
        return true;
    }
    float ExpectedFill(const AreaController& area, float f) const {
        return area.barStartAmount + f * (area.totalBarAmount - area.barStartAmount);
    }
    // Where a badge anchor of an area is on the screen.
    engine::Vector3 ScreenOf(engine::Transform& anchor) const { return manager->MainCam()->WorldToScreenPoint(anchor.position()); }

    // A save on the island's progress.
    static void Progress(int32_t island, int32_t area, int32_t given, int32_t badges) {
        IslandDataModel::CurrentIslandIndex().SetValue(island);
        IslandDataModel::CurrentAreaIndex().SetValue(area);
        IslandDataModel::CurrentAreaPriceGiven().SetValue(given);
        DataModel::CurrentBadgeAmount().SetValue(badges);
    }

    // How often a sound has started so far.
    static size_t Plays(ZeltaSDK::WhichSound sound) {
        size_t n = 0;
        for (const auto& item : ZeltaSDK::SoundManager::instance()->Group(sound)->soundItems)
            for (const auto& e : item.soundSrc->history()) n += e.kind != engine::AudioEvent::Kind::Stop ? 1 : 0;
        return n;
    }

    IslandManager* manager = nullptr;
    HitAreaButton* hit = nullptr;
};

}  // namespace island_test
