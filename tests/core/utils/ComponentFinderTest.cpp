/*
 * Checks a finder that walks the hierarchies under its listed parents, keeps references to the
 * particles, animators and layout parts it meets, and then switches or destroys what it kept. A
 * search has to run before the bulk calls, since those act on the stored lists and not on the
 * scene. The fixture nests one listed root inside the other and leaves parts of it inactive, so
 * duplicates and hidden objects are both exercised.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/utils/ComponentFinder.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// RootA: Burst (particle), Drawer (inactive): Sparkle (particle, itself inactive), Mover (animator);
// List (vertical group + layout element). The drawer is listed as a second root.
class ComponentFinderTest : public ::testing::Test {
protected:
    ComponentFinderTest() {
        GameObject& rootA = world.CreateObject("RootA");
        burst = &rootA.CreateChild("Burst").AddComponent<UIParticle>();
        GameObject& drawer = rootA.CreateChild("Drawer");
        sparkle = &drawer.CreateChild("Sparkle").AddComponent<UIParticle>();
        // Sparkle is switched off itself as well as through its parent, so two levels of
        // inactivity lie between it and the search.
        sparkle->gameObject().SetActive(false);
        mover = &drawer.CreateChild("Mover").AddComponent<Animator>();
        GameObject& list = rootA.CreateChild("List");
        list.AddComponent<VerticalLayoutGroup>();
        list.AddComponent<LayoutElement>();
        drawer.SetActive(false);
        finder = &world.CreateObject("Finder").AddComponent<ComponentFinder>();
        // Drawer is also a child of RootA, so whatever lies below it is reached twice.
        finder->parentObjs = {&rootA, &drawer};
    }

    engine::testing::World world;
    UIParticle* burst = nullptr;
    UIParticle* sparkle = nullptr;
    Animator* mover = nullptr;
    ComponentFinder* finder = nullptr;
};

TEST_F(ComponentFinderTest, FindsInactiveChildrenOncePerListedRoot) {
    finder->FindUIParticleComponents();
    finder->FindAnimatorComponents();
    finder->FindLayoutComponents();
    std::vector<UIParticle*> particles;
    for (auto& p : finder->UIParticles) particles.push_back(p.Get());
    // RootA yields burst and sparkle, then Drawer yields sparkle again. Duplicates are kept, and
    // the order follows the parent list.
    EXPECT_EQ(particles, (std::vector<UIParticle*>{burst, sparkle, sparkle}));
    // Mover is likewise found once through each root, so both entries refer to the same animator.
    ASSERT_EQ(finder->animators.size(), 2u);
    EXPECT_EQ(finder->animators[1].Get(), mover);
    // List lies under RootA only, so its two components are counted once.
    EXPECT_EQ(finder->layouts->verticalLayouts.size(), 1u);
    EXPECT_EQ(finder->layouts->layoutElements.size(), 1u);
    EXPECT_TRUE(finder->layouts->horizontalLayouts.empty());
    EXPECT_TRUE(finder->layouts->gridLayouts.empty());
    EXPECT_TRUE(finder->layouts->contentSizeFitters.empty());
}

TEST_F(ComponentFinderTest, SwitchesTheFoundOnesWhateverTheirStateBefore) {
    finder->FindUIParticleComponents();
    finder->FindAnimatorComponents();
    finder->HideAllFounds();
    EXPECT_FALSE(burst->gameObject().activeSelf());
    finder->ShowAllFounds();
    EXPECT_TRUE(burst->gameObject().activeSelf());
    // Sparkle was inactive before the hide, yet showing turns it on: the earlier state is not
    // remembered. Its own flag is checked because Drawer is still inactive above it.
    EXPECT_TRUE(sparkle->gameObject().activeSelf());
    finder->DisableAnimators();
    EXPECT_FALSE(mover->enabled());
    finder->EnableAnimators();
    EXPECT_TRUE(mover->enabled());
}

TEST_F(ComponentFinderTest, DestroyedEntriesStayListedAndAreSkipped) {
    finder->FindUIParticleComponents();
    finder->DestroyAllFounds();
    // One step lets the destruction take effect before the list is looked at.
    world.Step();
    // The list keeps its three slots, two of them for the same sparkle, so the bulk calls must
    // pass over dead references.
    EXPECT_EQ(finder->UIParticles.size(), 3u);
    EXPECT_NO_THROW(finder->HideAllFounds());
    EXPECT_NO_THROW(finder->ShowAllFounds());
    // A new search replaces the old list instead of adding to it, which is how the dead entries go
    // away.
    finder->FindUIParticleComponents();
    EXPECT_TRUE(finder->UIParticles.empty());
}

TEST_F(ComponentFinderTest, WithoutParentsEverySearchIsEmpty) {
    finder->parentObjs.clear();
    finder->FindUIParticleComponents();
    finder->FindAnimatorComponents();
    finder->FindLayoutComponents();
    EXPECT_TRUE(finder->UIParticles.empty());
    EXPECT_TRUE(finder->animators.empty());
    EXPECT_TRUE(finder->layouts->verticalLayouts.empty());
    // With nothing stored, hiding reaches no object, so burst keeps its active state.
    finder->HideAllFounds();
    EXPECT_TRUE(burst->gameObject().activeSelf());
}

}  // namespace
