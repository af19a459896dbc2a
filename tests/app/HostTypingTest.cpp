// The host's keyboard commands: `type` changes a field and ends the edit, a secret field shows (and
// is echoed) as bullets only, and `select` picks a drop-down option the way a finger would.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIBuilder.h"
#include "support/SaveFile.h"

namespace {

// The listeners' calls in the order they came. It sits outside the test because BuildForm is
// registered as a plain function and its listeners capture nothing; the test clears it before use.
std::vector<std::string> g_heard;

// Builds the smallest form the keyboard commands can work on. The script's paths come from the
// names given here: the canvas Form, then the element, as in Form/Name. The secret field has no
// listeners, so nothing typed there reaches g_heard.
void BuildForm(engine::Scene& scene) {
    scene.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& canvas = engine::UIBuilder::CreateCanvas("Form", 0, &scene).gameObject();
    auto& name = engine::UIBuilder::CreateElement(canvas, "Name", {400, 80}, {0, 200}).AddComponent<engine::InputField>();
    name.onValueChanged.AddPersistentListener([](std::string t) { g_heard.push_back("change " + t); });
    name.onEndEdit.AddPersistentListener([](std::string t) { g_heard.push_back("end " + t); });
    auto& secret = engine::UIBuilder::CreateElement(canvas, "Secret", {400, 80}, {0, 0}).AddComponent<engine::InputField>();
    secret.contentType = engine::InputField::ContentType::Password;
    auto& choice = engine::UIBuilder::CreateElement(canvas, "Choice", {400, 80}, {0, -200}).AddComponent<engine::Dropdown>();
    // Options count from zero, so index 2 is blue and 9 lies past the end.
    choice.AddOptions({"red", "green", "blue"});
    choice.onValueChanged.AddPersistentListener([](int v) { g_heard.push_back("pick " + std::to_string(v)); });
}

TEST(HostTyping, TypeEndsTheEditSecretsShowAsBulletsAndSelectPicksAnOption) {
    g_heard.clear();
    // The scene must be registered before the script's load command asks for it by name, and it is
    // taken out again at the end so that the registry does not keep it for other tests.
    engine::SceneRegistry::Register("HostTypingForm", BuildForm);
    zelta::host::HostOptions options;
    options.fixedStep = true;
    options.dataDir = zelta::testsupport::TempPath("zelta-host-typing");
    std::filesystem::remove_all(options.dataDir);
    std::ostringstream out;
    zelta::host::Host host(options, out);
    std::istringstream script(
        "load HostTypingForm\n"
        "frames 2\n"
        "type Form/Name Ada Lovelace\n"
        "type Form/Secret Quiet-Owl 7\n"
        "select Form/Choice 2\n"
        "select Form/Choice 2\n"
        "select Form/Choice 9\n"
        "type Form/Nothing x\n"
        "select Form/Name 1\n"
        "screen\n");
    EXPECT_EQ(host.Run(script, false), 0);
    const std::string text = out.str();
    // The full list is compared, so it also shows what must not happen. The typed name gives one
    // change for the whole text, not one for each letter. Picking index 2 a second time, picking 9
    // and using select on a text field add nothing.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"change Ada Lovelace", "end Ada Lovelace", "pick 2"}));
    // Searches all the output, the echoed commands included, so the secret may not slip out
    // through the echo either.
    EXPECT_EQ(text.find("Quiet-Owl"), std::string::npos) << text;
    // One bullet stands for each character: Quiet-Owl 7 has eleven, counting the hyphen and the
    // space. The echo and the screen listing must both show it this way.
    EXPECT_NE(text.find("> type Form/Secret •••••••••••"), std::string::npos) << text;
    EXPECT_NE(text.find("input Form/Secret \"•••••••••••\""), std::string::npos) << text;
    EXPECT_NE(text.find("input Form/Name \"Ada Lovelace\""), std::string::npos) << text;
    EXPECT_NE(text.find("dropdown Form/Choice \"blue\""), std::string::npos) << text;
    EXPECT_NE(text.find("type: no input field at 'Form/Nothing'"), std::string::npos) << text;
    EXPECT_NE(text.find("select: no drop-down at 'Form/Name'"), std::string::npos) << text;
    engine::SceneRegistry::Unregister("HostTypingForm");
}

}  // namespace
