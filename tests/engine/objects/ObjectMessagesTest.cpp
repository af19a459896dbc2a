/*
 * Sends text messages to objects by name and checks which handlers run, what the send returns and
 * what is logged. The helper components register their handlers in Awake, and the recording one
 * appends a line per call to a journal that the tests compare with what they expect. The journal
 * is a file-level pointer that the fixture aims at its own vector, so a recording handler may run
 * only while a fixture is alive.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectMessages.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"

namespace {

using engine::ObjectMessages;

std::vector<std::string>* journal = nullptr;

class Receiver : public engine::Behaviour {
public:
    void Awake() override {
        ObjectMessages::AddHandler(*this, "OnStatus", [this](const std::string& text) { Note("status " + text); });
        ObjectMessages::AddHandler(*this, "OnOther", [this](const std::string& text) { Note("other " + text); });
    }
    void Note(const std::string& what) { journal->push_back(gameObject().name + ": " + what); }
};

class Thrower : public engine::Behaviour {
public:
    void Awake() override {
        ObjectMessages::AddHandler(*this, "OnStatus", [](const std::string&) { throw std::runtime_error("bad status"); });
    }
};

struct ObjectMessagesTest : ::testing::Test {
    ObjectMessagesTest() {
        journal = &calls;
    }
    // The destructor body runs before the members are destroyed, so the process state is reset
    // while world still exists.
    ~ObjectMessagesTest() override { engine::testing::ResetProcessState(); }
    engine::testing::World world;
    std::vector<std::string> calls;
};

TEST_F(ObjectMessagesTest, TheMessageReachesTheNamedRootsHandlerForThatMethod) {
    // Other registers the same two handlers, so a send that ignored the name would add a second
    // line to calls.
    world.CreateObject("Other").AddComponent<Receiver>();
    world.CreateObject("Receiver").AddComponent<Receiver>();
    EXPECT_TRUE(ObjectMessages::Send("Receiver", "OnStatus", "3"));
    EXPECT_EQ(calls, std::vector<std::string>{"Receiver: status 3"});
}

TEST_F(ObjectMessagesTest, OnlyActiveRootsAreFoundTheKeptAliveOnesIncluded) {
    engine::GameObject& parent = world.CreateObject("Parent");
    parent.CreateChild("Nested").AddComponent<Receiver>();
    engine::GameObject& hidden = world.CreateObject("Hidden");
    hidden.AddComponent<Receiver>();
    hidden.SetActive(false);
    engine::GameObject& kept = world.CreateObject("Kept");
    kept.AddComponent<Receiver>();
    engine::DontDestroyOnLoad(kept);
    // The load comes after Kept was marked, so the send to Kept has to find it with another scene
    // loaded.
    world.LoadScene("Next", [](engine::Scene&) {});

    EXPECT_FALSE(ObjectMessages::Send("Nested", "OnStatus", "1"));
    EXPECT_FALSE(ObjectMessages::Send("Hidden", "OnStatus", "1"));
    EXPECT_TRUE(ObjectMessages::Send("Kept", "OnStatus", "1"));
    EXPECT_EQ(calls, std::vector<std::string>{"Kept: status 1"});
    EXPECT_TRUE(world.logs().Contains("Message OnStatus: no object named Nested."));
}

TEST_F(ObjectMessagesTest, AMethodNobodyHandlesAndADestroyedReceiverGetNothing) {
    engine::GameObject& go = world.CreateObject("Receiver");
    auto& receiver = go.AddComponent<Receiver>();
    EXPECT_FALSE(ObjectMessages::Send("Receiver", "OnMissing", "x"));
    EXPECT_TRUE(world.logs().Contains("Message OnMissing: Receiver has no receiver for it."));
    // Only the component goes; its object stays. No frame is stepped before the next send, so the
    // handler must be out of use once Destroy returns.
    engine::Object::Destroy(&receiver);
    EXPECT_FALSE(ObjectMessages::Send("Receiver", "OnStatus", "x"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(ObjectMessagesTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    engine::GameObject& go = world.CreateObject("Receiver");
    go.AddComponent<Thrower>();
    go.AddComponent<Receiver>();
    // The result is true although one handler threw: the exception must not leave Send, and its
    // text goes to the log.
    EXPECT_TRUE(ObjectMessages::Send("Receiver", "OnStatus", "2"));
    EXPECT_EQ(calls, std::vector<std::string>{"Receiver: status 2"});
    EXPECT_TRUE(world.logs().Contains("bad status"));
}

}  // namespace
