// A link a builder must set: present, Expect answers it and says nothing; absent, it answers null
// and the first miss at each call site logs one error naming the link and the expecting object's
// path; a link destroyed after the build reads as missing too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Expect.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

class Panel : public Behaviour {};

class Owner : public Behaviour {
public:
    Ref<Panel> panel;
    // One call site, however often it runs.
    Panel* ReadPanel() { return Expect(panel, "Owner.panel", this); }
    // A second call site for the same field.
    Panel* ReadPanelElsewhere() { return Expect(panel, "Owner.panel", this); }
};

std::vector<std::string> MissingLinkLines(const MemoryLogSink& logs) {
    std::vector<std::string> out;
    for (const LogEntry& e : logs.entries)
        if (e.text.rfind(kMissingLinkLog, 0) == 0) out.push_back(e.text);
    return out;
}

class ExpectTest : public ::testing::Test {
protected:
    World world;
    Owner& owner = [this]() -> Owner& {
        GameObject& root = world.CreateObject("Level");
        return root.CreateChild("Managers").AddComponent<Owner>();
    }();
};

TEST_F(ExpectTest, APresentLinkIsAnsweredInSilence) {
    Panel& panel = world.CreateObject("Panel").AddComponent<Panel>();
    owner.panel = panel;
    EXPECT_EQ(owner.ReadPanel(), &panel);
    EXPECT_EQ(MissingLinkLines(world.logs()), std::vector<std::string>{});
}

TEST_F(ExpectTest, AMissingLinkIsNullAndLoggedOncePerCallSiteWithTheOwnersPath) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(owner.ReadPanel(), nullptr);
    EXPECT_EQ(owner.ReadPanelElsewhere(), nullptr);
    const auto lines = MissingLinkLines(world.logs());
    ASSERT_EQ(lines.size(), 2u) << "one line for each of the two call sites";
    for (const std::string& line : lines) {
        EXPECT_NE(line.find("Owner.panel"), std::string::npos) << line;
        EXPECT_NE(line.find("Level/Managers"), std::string::npos) << line;
        EXPECT_NE(line.find("ExpectTest.cpp:"), std::string::npos) << line;
    }
    EXPECT_NE(lines[0], lines[1]) << "the lines tell the call sites apart";
    EXPECT_EQ(world.logs().Texts(LogLevel::Error).size(), 2u) << "a miss is an error";
    EXPECT_EQ(world.logs().entries.back().contextName, "Managers");
}

TEST_F(ExpectTest, ALinkDestroyedAfterTheBuildReadsAsMissing) {
    GameObject& panelObject = world.CreateObject("Panel");
    owner.panel = panelObject.AddComponent<Panel>();
    ASSERT_NE(owner.ReadPanel(), nullptr);
    Object::DestroyImmediate(&panelObject);
    EXPECT_EQ(owner.ReadPanel(), nullptr);
    EXPECT_EQ(MissingLinkLines(world.logs()).size(), 1u);
}

TEST_F(ExpectTest, APlainLookupAndAMissingOwnerAreReportedToo) {
    Panel* none = nullptr;
    EXPECT_EQ(Expect(none, "PanelManager.instance"), nullptr);
    const auto lines = MissingLinkLines(world.logs());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("PanelManager.instance"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("no owner"), std::string::npos) << lines[0];
}

TEST_F(ExpectTest, TheProcessResetLetsEverySiteSpeakAgain) {
    owner.ReadPanel();
    engine::testing::ResetProcessState();
    owner.ReadPanel();
    EXPECT_EQ(MissingLinkLines(world.logs()).size(), 2u);
}

}  // namespace
