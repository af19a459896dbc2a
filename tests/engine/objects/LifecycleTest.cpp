/*
 * Steps a small world frame by frame and checks when, and in what order, behaviours receive their
 * callbacks. Recorder components write each callback to a shared Journal with the object's name
 * and the frame number, and the tests compare those lines with the expected sequence. Setup before
 * the first Step is logged as frame 0, and each Step adds one. Tests often clear the journal after
 * setup so that only the callbacks under study remain. The last two cover component lookup and
 * reparenting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/Transform.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

// Appends "<name>.<callback>@<frame>" to a shared journal.
struct Journal {
    std::vector<std::string> lines;
    // The frame is read at the moment of the call: Awake on object A before the first step gives
    // "A.Awake@0".
    void Add(const std::string& who, const char* what) {
        lines.push_back(who + "." + what + "@" + std::to_string(Time::frameCount()));
    }
};

// Each callback is journalled before its hook runs, so the line is kept even when the hook throws
// or destroys something.
class Recorder : public Behaviour {
public:
    explicit Recorder(Journal& j) : journal(j) {}
    Journal& journal;
    // On an active object AddComponent runs Awake and OnEnable before it returns, so a hook
    // assigned through the returned reference is too late for those two. It is in time for Start
    // and Update, which wait for a frame.
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onEnable;
    void Awake() override {
        journal.Add(gameObject().name, "Awake");
        // Calling an empty std::function throws, so an unset hook has to be skipped.
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override {
        journal.Add(gameObject().name, "OnEnable");
        if (onEnable) onEnable(*this);
    }
    void Start() override {
        journal.Add(gameObject().name, "Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        journal.Add(gameObject().name, "Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { journal.Add(gameObject().name, "OnDisable"); }
    void OnDestroy() override { journal.Add(gameObject().name, "OnDestroy"); }
};

using Lines = std::vector<std::string>;

TEST(Lifecycle, CreationRunsAwakeAndEnableAtOnceAndStartNextFrame) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    auto& a = world.CreateObject("A");
    a.AddComponent<Recorder>(j);
    auto& b = world.CreateObject("B");
    b.AddComponent<Recorder>(j);
    // A's pair is complete before B exists, because both callbacks run inside AddComponent.
    EXPECT_EQ(j.lines, (Lines{"A.Awake@0", "A.OnEnable@0", "B.Awake@0", "B.OnEnable@0"}));
    j.lines.clear();
    world.Step(2);
    // Within a frame the pending Starts run before the Updates, rather than object by object.
    // Frame 2 has no Start, since it runs once per component.
    EXPECT_EQ(j.lines, (Lines{"A.Start@1", "B.Start@1", "A.Update@1", "B.Update@1", "A.Update@2", "B.Update@2"}));
}

TEST(Lifecycle, ObjectCreatedInUpdateStartsOnTheFollowingFrame) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    auto& a = world.CreateObject("A");
    auto& rec = a.AddComponent<Recorder>(j);
    rec.onUpdate = [&](Recorder& self) {
        // Without the frame check another object would be created in every update.
        if (Time::frameCount() == 1) world.CreateObject("Late").AddComponent<Recorder>(j);
    };
    world.Step(3);
    // Late awakes in the middle of A's update but gets no Update in frame 1. Its Start in frame 2
    // comes ahead of A's Update.
    EXPECT_EQ(j.lines, (Lines{"A.Awake@0", "A.OnEnable@0", "A.Start@1", "A.Update@1", "Late.Awake@1", "Late.OnEnable@1",
                              "Late.Start@2", "A.Update@2", "Late.Update@2", "A.Update@3", "Late.Update@3"}));
}

TEST(Lifecycle, InactiveObjectAwakesAtFirstActivation) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    auto& parent = world.CreateObject("P");
    parent.SetActive(false);
    // Created under an inactive parent, so the AddComponent below runs no callback yet.
    auto& child = parent.CreateChild("C");
    child.AddComponent<Recorder>(j);
    world.Step();
    EXPECT_TRUE(j.lines.empty());
    parent.SetActive(true);
    EXPECT_EQ(j.lines, (Lines{"C.Awake@1", "C.OnEnable@1"}));
    world.Step();
    EXPECT_EQ(j.lines.back(), "C.Update@2");
}

TEST(Lifecycle, ParentDeactivationDisablesChildrenInPreOrderAndStopsUpdates) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    auto& p = world.CreateObject("P");
    p.AddComponent<Recorder>(j);
    auto& c1 = p.CreateChild("C1");
    c1.AddComponent<Recorder>(j);
    c1.CreateChild("G").AddComponent<Recorder>(j);
    p.CreateChild("C2").AddComponent<Recorder>(j);
    world.Step();
    j.lines.clear();
    p.SetActive(false);
    // Depth first: G, the child of C1, comes before C2. The frame is still 1 because the callbacks
    // run inside SetActive.
    EXPECT_EQ(j.lines, (Lines{"P.OnDisable@1", "C1.OnDisable@1", "G.OnDisable@1", "C2.OnDisable@1"}));
    // activeSelf is the object's own flag and is left alone; activeInHierarchy also depends on its
    // parents.
    EXPECT_FALSE(c1.activeInHierarchy());
    EXPECT_TRUE(c1.activeSelf());
    j.lines.clear();
    world.Step();
    EXPECT_TRUE(j.lines.empty());
}

TEST(Lifecycle, DisabledComponentStillAwakesButNeitherEnablesNorStarts) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    auto& a = world.CreateObject("A");
    {
        // Holds activation back while the component is set up. Otherwise AddComponent would
        // already have called OnEnable before SetEnabled(false) took effect.
        Runtime::SuspendScope suspend(world.runtime());
        a.AddComponent<Recorder>(j).SetEnabled(false);
    }
    world.runtime().ActivateTree(a);
    EXPECT_EQ(j.lines, (Lines{"A.Awake@0"}));
    world.Step();
    EXPECT_EQ(j.lines.size(), 1u);
    a.GetComponent<Recorder>()->SetEnabled(true);
    world.Step();
    // OnEnable runs inside SetEnabled, still in frame 1, while Start waits for the next frame.
    EXPECT_EQ(j.lines, (Lines{"A.Awake@0", "A.OnEnable@1", "A.Start@2", "A.Update@2"}));
}

TEST(Lifecycle, DestroyMarksAtOnceAndCallsBackAtTheEndOfTheFrame) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    auto& victim = world.CreateObject("V");
    auto& rec = victim.AddComponent<Recorder>(j);
    auto& killer = world.CreateObject("K");
    auto& k = killer.AddComponent<Recorder>(j);
    // Turns false as soon as the object is marked for destruction, although OnDestroy follows only
    // at the end of the frame.
    Ref<Recorder> ref(rec);
    world.Step();
    j.lines.clear();
    // The victim updates before the killer; the kill happens in the killer's update of frame 2.
    k.onUpdate = [&](Recorder&) {
        if (Time::frameCount() == 2) {
            Object::Destroy(&victim);
            EXPECT_FALSE(ref);
            EXPECT_THROW(ref->enabled(), MissingReference);
        }
    };
    world.Step();
    EXPECT_EQ(j.lines, (Lines{"V.Update@2", "K.Update@2", "V.OnDisable@2", "V.OnDestroy@2"}));
    // V has left the scene by the time Step returns, so K is the only root.
    EXPECT_EQ(world.runtime().Scenes().GetActiveScene().rootCount(), 1u);
}

TEST(Lifecycle, DestroyInAnEarlierUpdateSkipsTheVictimsUpdate) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    auto& killer = world.CreateObject("K");
    auto& k = killer.AddComponent<Recorder>(j);
    // Created after the killer and therefore updated after it, the reverse of the test above.
    auto& victim = world.CreateObject("V");
    victim.AddComponent<Recorder>(j);
    world.Step();
    j.lines.clear();
    k.onUpdate = [&](Recorder&) { Object::Destroy(&victim); };
    world.Step();
    // There is no V.Update@2: an object marked earlier in the frame is passed over. OnDisable and
    // OnDestroy still arrive.
    EXPECT_EQ(j.lines, (Lines{"K.Update@2", "V.OnDisable@2", "V.OnDestroy@2"}));
}

TEST(Lifecycle, DelayedDestroyWaitsScaledTime) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    auto& v = world.CreateObject("V");
    v.AddComponent<Recorder>(j);
    Ref<GameObject> ref(v);
    // At 60 frames a second 0.5 s is 30 frames: after 29, or 0.483 s, the object is alive, and the
    // 30th removes it.
    Object::Destroy(&v, 0.5f);
    world.Step(29);
    EXPECT_TRUE(ref);
    world.Step(1);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, ExceptionInCallbackIsLoggedWithTheObjectAndTheFrameGoesOn) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    auto& a = world.CreateObject("Thrower");
    // The hook is set after AddComponent has returned, so the throw happens in the Update of frame
    // 1.
    a.AddComponent<Recorder>(j).onUpdate = [](Recorder&) { throw ArgumentError("boom"); };
    auto& b = world.CreateObject("After");
    b.AddComponent<Recorder>(j);
    world.Step();
    EXPECT_EQ(j.lines.back(), "After.Update@1");
    // ASSERT rather than EXPECT, because the next line reads element 0 and must not run on an
    // empty list.
    ASSERT_EQ(world.logs().Texts(LogLevel::Error).size(), 1u);
    const std::string line = world.logs().Texts(LogLevel::Error)[0];
    EXPECT_NE(line.find("ArgumentError: boom"), std::string::npos);
    EXPECT_NE(line.find("Thrower"), std::string::npos);
}

TEST(Lifecycle, LookupsFindComponentsInOrder) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    auto& root = world.CreateObject("Root");
    auto& a = root.CreateChild("A");
    auto& ra = a.AddComponent<Recorder>(j);
    auto& b = root.CreateChild("B");
    auto& rb = b.AddComponent<Recorder>(j);
    // From here B is inactive, so lookups that skip inactive objects see only A's recorder, and
    // those passed true see both.
    b.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &ra);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The search upwards begins at the object itself, so B finds its own component.
    EXPECT_EQ(b.GetComponentInParent<Recorder>(true), &rb);
    // Find needs no flag to return an inactive child.
    EXPECT_EQ(root.Find("B"), &b);
    EXPECT_EQ(FindObjectOfType<Recorder>(), &ra);
    // Takes effect before it returns, with no frame stepped. Only the recorder on inactive B is
    // left, so the plain lookup returns null.
    Object::DestroyImmediate(&a);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), &rb);
    EXPECT_EQ(b.Path(), "Root/B");
}

TEST(Lifecycle, ReparentingKeepsWorldPosition) {
    World world;
    auto& p = world.CreateObject("P");
    p.transform().SetPosition({10, 0, 0});
    p.transform().SetEulerAngles({0, 90, 0});
    auto& c = world.CreateObject("C");
    c.transform().SetPosition({10, 0, 5});
    c.SetParent(&p);
    Vector3 world_pos = c.transform().position();
    EXPECT_NEAR(world_pos.x, 10, 1e-4);
    EXPECT_NEAR(world_pos.z, 5, 1e-4);
    // The parent is turned 90 degrees about y, so its local x axis points along world -z. The
    // world offset of (0, 0, 5) from the parent is therefore -5 on local x.
    EXPECT_NEAR(c.transform().localPosition().x, -5, 1e-4);
}

}  // namespace
