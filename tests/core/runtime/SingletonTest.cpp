/*
 * Exercises the registration rules of Singleton<T>: creation registers the first component,
 * Exists() reports the registration without searching, and instance() searches when nothing is
 * registered and keeps what it finds. That last effect makes the order of checks matter, since a
 * successful instance() read turns a later Exists() true.
 */
#include <gtest/gtest.h>

#include "core/runtime/Singleton.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

// Registers at creation, like most managers.
class Manager : public Singleton<Manager> {};

// Overrides the creation hook without calling the base: found by the lookup only.
class LazyManager : public Singleton<LazyManager> {
public:
    bool awoke = false;
    void Awake() override { awoke = true; }
};

TEST(Singleton, AbsentUntilAManagerExistsAndSearchedAgainOnEachRead) {
    World world;
    EXPECT_EQ(LazyManager::instance(), nullptr);
    // The repeated read shows that a failed search leaves nothing behind that would stop a later
    // one from finding the manager.
    EXPECT_EQ(LazyManager::instance(), nullptr);
    auto& manager = world.CreateObject("Lazy").AddComponent<LazyManager>();
    EXPECT_TRUE(manager.awoke);
    // Not registered, so Exists() (which never searches) still says no until a read finds it.
    EXPECT_FALSE(LazyManager::Exists());
    EXPECT_EQ(LazyManager::instance(), &manager);
    EXPECT_TRUE(LazyManager::Exists());
}

TEST(Singleton, TheFirstCreatedRegistersAndASecondRunsUnregistered) {
    World world;
    auto& first = world.CreateObject("First").AddComponent<Manager>();
    auto& second = world.CreateObject("Second").AddComponent<Manager>();
    EXPECT_TRUE(Manager::Exists());
    EXPECT_EQ(Manager::instance(), &first);
    world.Step(2);
    EXPECT_TRUE(second.isActiveAndEnabled());
    EXPECT_EQ(Manager::instance(), &first);
}

TEST(Singleton, AfterTheManagerIsDestroyedTheNextReadFindsAReplacement) {
    World world;
    auto& first = world.CreateObject("First").AddComponent<Manager>();
    // Switched off but not destroyed, so it still exists when the last read gives null: the search
    // passes over inactive objects.
    auto& inactive = world.CreateObject("Inactive");
    inactive.AddComponent<Manager>();
    inactive.SetActive(false);
    auto& replacement = world.CreateObject("Replacement").AddComponent<Manager>();
    Object::Destroy(&first.gameObject());
    EXPECT_FALSE(Manager::Exists());
    EXPECT_EQ(Manager::instance(), &replacement);
    Object::Destroy(&replacement.gameObject());
    world.Step();
    EXPECT_EQ(Manager::instance(), nullptr);
    EXPECT_FALSE(Manager::Exists());
}

TEST(Singleton, QuittingClearsTheInstance) {
    World world;
    auto& manager = world.CreateObject("M").AddComponent<Manager>();
    ASSERT_TRUE(Manager::Exists());
    world.runtime().Quit();
    // Quitting drops the registration but not the component, which is why the instance() read
    // below finds the same manager. Exists() has to come first, because that read registers it
    // again.
    EXPECT_FALSE(Manager::Exists());
    EXPECT_EQ(Manager::instance(), &manager);
}

TEST(Singleton, EachRuntimeStartsWithoutAManager) {
    {
        // The inner scope ends this World before the next one is built, so a registration that
        // outlived it would show up in the first check on next.
        World world;
        world.CreateObject("M").AddComponent<Manager>();
        ASSERT_TRUE(Manager::Exists());
    }
    World next;
    EXPECT_FALSE(Manager::Exists());
    auto& manager = next.CreateObject("M").AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), &manager);
    next.runtime().Quit();
    EXPECT_FALSE(Manager::Exists());
}

}  // namespace
