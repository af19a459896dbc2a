/*
 * Drives scene loads, unloads and object references through a test World and compares the outcome
 * with what was expected. Builder returns the callable a scene is registered with; it creates root
 * objects carrying a Probe, and the Probes write their lifecycle calls to a journal shared with
 * the test. A request to SceneManager returns at once and finishes in a later World::Step, so the
 * tests look at the state on both sides of a step. In the scene tests that keep a journal, it is
 * declared before the World and so outlives it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneRegistry.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

// Writes entries such as "A.Awake", made from the object's name and the call. The journal is
// borrowed and may be null; a call that comes while it is null leaves no entry.
struct Probe : Behaviour {
    std::vector<std::string>* journal = nullptr;
    void Awake() override { Note(".Awake"); }
    void OnDestroy() override { Note(".OnDestroy"); }
    void Note(const char* what) {
        if (journal) journal->push_back(gameObject().name + what);
    }
};

// Waits before it counts, so three frames after the start give 3. The loop has no exit of its own:
// it runs until it is ended from outside, and counter must stay valid until then.
Routine Tick(int* counter) {
    while (true) {
        co_await NextFrame{};
        ++*counter;
    }
}

SceneBuilder Builder(std::vector<std::string>& journal, std::vector<std::string> roots) {
    // roots is copied because the lambda runs after Builder has returned, while journal is held by
    // reference and must still exist when the scene is built.
    return [&journal, roots](Scene& scene) {
        // The journal is set after AddComponent returns, so an Awake sent from inside that call
        // would be lost.
        for (const auto& name : roots) scene.CreateGameObject(name).AddComponent<Probe>().journal = &journal;
        // Nothing wakes while the builder runs.
        journal.push_back("built " + scene.name());
    };
}

TEST(SceneLoad, HeldActivationWaitsAtNinetyPercentThenCompletesOnALaterFrame) {
    std::vector<std::string> journal;
    World world;
    SceneRegistry::Register("HeldScene", Builder(journal, {"A", "B"}));
    AsyncOperation op = SceneManager::LoadSceneAsync("HeldScene");
    // Held before the first step, so after five frames the load still stands at 0.9 and the
    // builder has not run, as the empty journal shows.
    op.SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(op.progress(), 0.0f);
    world.Step(5);
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("HeldScene"), nullptr);
    EXPECT_TRUE(journal.empty());

    bool completed = false;
    op.OnCompleted([&](const AsyncOperation&) { completed = true; });
    // Lifting the hold does not finish the load on the spot; the callback runs inside the next
    // Step.
    op.SetAllowSceneActivation(true);
    EXPECT_FALSE(completed);
    world.Step();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"built HeldScene", "A.Awake", "B.Awake"}));
    Scene* scene = SceneManager::GetSceneByName("HeldScene");
    ASSERT_NE(scene, nullptr);
    // No mode was given and the new scene becomes the active one, unlike with the additive loads
    // in the next test.
    EXPECT_EQ(&SceneManager::GetActiveScene(), scene);
    auto roots = scene->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name, "A");
    EXPECT_EQ(roots[1]->name, "B");
}

TEST(SceneLoad, AdditiveLoadsCompleteInRequestOrderAndKeepTheActiveScene) {
    std::vector<std::string> journal;
    World world;
    SceneRegistry::Register("Base", Builder(journal, {"Root"}));
    SceneRegistry::Register("LevelOne", Builder(journal, {"One"}));
    SceneRegistry::Register("LevelTwo", Builder(journal, {"Two"}));
    world.LoadScene("Base");
    std::vector<std::string> order;
    auto first = SceneManager::LoadSceneAsync("LevelOne", LoadSceneMode::Additive);
    auto second = SceneManager::LoadSceneAsync("LevelTwo", LoadSceneMode::Additive);
    first.OnCompleted([&](const AsyncOperation&) { order.push_back("one"); });
    second.OnCompleted([&](const AsyncOperation&) { order.push_back("two"); });
    EXPECT_TRUE(order.empty());
    // One step finishes both loads, and the callbacks run in the order of the requests.
    world.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(SceneManager::sceneCount(), 3u);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Base");
}

TEST(SceneLoad, UnloadDestroysObjectsAndEndsTheirRoutinesOnALaterFrame) {
    std::vector<std::string> journal;
    World world;
    SceneRegistry::Register("Host", Builder(journal, {"Keeper"}));
    SceneRegistry::Register("Level", Builder(journal, {"Runner"}));
    world.LoadScene("Host");
    auto load = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    world.Step();
    GameObject* runner = SceneManager::GetSceneByName("Level")->GetRootGameObjects()[0];
    int ticks = 0;
    Coroutine handle = runner->GetComponent<Probe>()->StartCoroutine(Tick(&ticks));
    world.Step(3);
    EXPECT_EQ(ticks, 3);
    // Taken while the object lives. Once the unload has run, runner dangles and the Ref is the way
    // to ask about the object.
    Ref<GameObject> ref(runner);

    auto unload = SceneManager::UnloadSceneAsync("Level");
    EXPECT_TRUE(ref);
    world.Step();
    EXPECT_TRUE(unload.isDone());
    EXPECT_FALSE(unload.failed());
    EXPECT_FALSE(ref);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(SceneManager::GetSceneByName("Level"), nullptr);
    EXPECT_EQ(journal.back(), "Runner.OnDestroy");
    // Three more frames without a new tick show that the routine no longer resumes, beyond what
    // the handle reports.
    int before = ticks;
    world.Step(3);
    EXPECT_EQ(ticks, before);
}

TEST(SceneLoad, SingleLoadReplacesScenesButKeepsDontDestroyOnLoadObjects) {
    std::vector<std::string> journal;
    World world;
    SceneRegistry::Register("First", Builder(journal, {"Old", "Manager"}));
    SceneRegistry::Register("Second", Builder(journal, {"New"}));
    Scene& first = world.LoadScene("First");
    GameObject* manager = first.GetRootGameObjects()[1];
    DontDestroyOnLoad(*manager);
    Ref<GameObject> keep(manager);
    world.LoadScene("Second");
    EXPECT_TRUE(keep);
    EXPECT_EQ(SceneManager::sceneCount(), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Old.OnDestroy"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "Manager.OnDestroy"), journal.end());
    EXPECT_EQ(FindObjectOfType<Probe>()->gameObject().name, "Manager");  // creation order
}

TEST(SceneLoad, UnknownSceneAndFailingBuilderFailOnALaterFrameWithoutThrowing) {
    World world;
    SceneRegistry::Register("Broken", [](Scene& scene) {
        // An object already exists when the builder throws, so the test also covers a half-built
        // scene, which must not be found by name afterwards.
        scene.CreateGameObject("Half");
        throw ArgumentError("missing prefab");
    });
    AsyncOperation unknown = SceneManager::LoadSceneAsync("NoSuchScene");
    AsyncOperation broken = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
    AsyncOperation notLoaded = SceneManager::UnloadSceneAsync("NeverLoaded");
    EXPECT_FALSE(unknown.isDone());
    world.Step();
    for (auto* op : {&unknown, &broken, &notLoaded}) {
        EXPECT_TRUE(op->isDone());
        EXPECT_TRUE(op->failed());
    }
    EXPECT_NE(unknown.error().find("NoSuchScene"), std::string::npos);
    EXPECT_NE(broken.error().find("missing prefab"), std::string::npos);
    EXPECT_EQ(SceneManager::GetSceneByName("Broken"), nullptr);
    EXPECT_EQ(world.logs().Texts(LogLevel::Error).size(), 3u);
}

TEST(Refs, ReadAbsentOnceTheTargetIsDestroyedEvenWhenItsSlotIsReused) {
    World world;
    auto& a = world.CreateObject("A");
    auto& probe = a.AddComponent<Probe>();
    // Declared after world and so destroyed before it; the probe that points here is gone earlier,
    // through DestroyImmediate.
    std::vector<std::string> journal;
    probe.journal = &journal;
    Ref<GameObject> go(a);
    Ref<Probe> component(probe);
    Ref<Behaviour> base = component;
    EXPECT_TRUE(go && component && base);
    EXPECT_EQ(static_cast<Behaviour*>(component.Get()), base.Get());
    Object::DestroyImmediate(&a);
    EXPECT_FALSE(go);
    EXPECT_FALSE(component);
    EXPECT_TRUE(component == nullptr);
    EXPECT_THROW(go->SetActive(true), MissingReference);
    // New objects take the freed slots; the old handles must not see them.
    for (int i = 0; i < 4; ++i) world.CreateObject("Reuse" + std::to_string(i));
    EXPECT_FALSE(go);
    EXPECT_EQ(component.Get(), nullptr);
}

}  // namespace
