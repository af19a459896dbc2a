/*
 * Covers the tools used while preparing texts: removing repeated lines from a resource, folding a
 * text onto one line, exporting the manager's lists, and finding an entry by its object's name.
 * Input goes into the content folder and output is read back from the data folder. The logs are
 * checked along with the files, because the tools report success and failure there.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/localization/LocalizatorHelper.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIText.h"
#include "engine/ui/WorldText.h"
#include "tests/core/localization/LocalizationFixture.h"
#include "support/TextFile.h"

namespace localization_test {
namespace {

class EditorToolsTest : public LocalizationTest {
protected:
    std::string ReadData(const std::string& name) {
        return zelta::testsupport::ReadFile(world.dataDir() / name);
    }
    bool DataExists(const std::string& name) { return std::filesystem::exists(world.dataDir() / name); }
};

TEST_F(EditorToolsTest, RemoverKeepsEachLineOnceInFirstOrder) {
    WriteContent("Texts/lines.txt", "B\r\nA\nB\n\nA");
    auto& helper = world.CreateObject("Helper").AddComponent<LocalizatorHelper>();
    helper.inputFileName = "Texts/lines";
    helper.outputFileName = "unique.txt";
    helper.Remover();
    // The carriage return is dropped before lines are compared, so the first B and the later one
    // count as the same. The blank line disappears, and no newline follows the last line.
    EXPECT_EQ(ReadData("unique.txt"), "B\nA");
    EXPECT_TRUE(world.logs().Contains("Duplicates removed and saved to unique.txt"));
}

TEST_F(EditorToolsTest, RemoverReportsOnlyWhatItDid) {
    WriteContent("Texts/lines.txt", "x");
    auto& helper = world.CreateObject("Helper").AddComponent<LocalizatorHelper>();
    helper.inputFileName = "Texts/none";
    helper.outputFileName = "out.txt";
    helper.Remover();
    EXPECT_TRUE(world.logs().Contains("File not found: Texts/none"));

    helper.inputFileName = "Texts/lines";
    // Only a bare file name is accepted: parent steps, either kind of slash and the empty name
    // must all end in the write error.
    for (const char* bad : {"../out.txt", "sub/out.txt", "sub\\out.txt", "..", ""}) {
        SCOPED_TRACE(bad);
        world.logs().Clear();
        helper.outputFileName = bad;
        helper.Remover();
        EXPECT_TRUE(world.logs().Contains("Error writing to file: "));
        EXPECT_FALSE(world.logs().Contains("Duplicates removed"));
    }
    // "../out.txt" would land beside the data folder, so that place is checked as well as the log.
    EXPECT_FALSE(std::filesystem::exists(world.dataDir().parent_path() / "out.txt"));

    // A data folder that cannot be written.
    world.logs().Clear();
    engine::Application::SetPersistentDataPath(world.dataDir() / "missing" / "folder");
    helper.outputFileName = "out.txt";
    helper.Remover();
    EXPECT_TRUE(world.logs().Contains("Error writing to file: "));
    EXPECT_FALSE(world.logs().Contains("Duplicates removed"));
}

TEST_F(EditorToolsTest, ProcessStringKeepsEachTextOnOneLine) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"two\nlines", "two\\nlines"},
        {"crlf\r\nline", "crlf\\nline"},
        {"trailing\n \r\n\n", "trailing"},
        {"", ""},
    };
    // An inner break becomes a backslash and the letter n, with \r\n counted as one break. Blanks
    // and breaks at the end are cut, so "trailing" gets no escape at all.
    for (const auto& c : cases) EXPECT_EQ(LocalizatorDataManager::ProcessString(c.in), c.out) << c.in;
}

TEST_F(EditorToolsTest, TheExportWritesTheUIAndPlainListsOnly) {
    auto& manager = world.CreateObject("Localization").AddComponent<LocalizatorDataManager>();
    auto& ui = world.CreateObject("Title").AddComponent<engine::UIText>();
    auto& other = world.CreateObject("Other").AddComponent<engine::UIText>();
    manager.UGUI = {LocalizatorTMProUGUI(&ui, 1, "Play\n"), LocalizatorTMProUGUI(&other, 2, "Two\nlines")};
    // World texts are not exported, so this entry must be missing from the file below.
    manager.TMPro = {LocalizatorTMPro(nullptr, 3, "world text")};
    manager.Legacy = {LocalizatorLegacy(nullptr, 4, "Plain")};
    manager.SetTexts = true;
    // OnValidate acts on the SetTexts flag and clears it again, so ticking it works like pressing
    // a button once.
    manager.OnValidate();
    EXPECT_FALSE(manager.SetTexts);
    // The UGUI entries come first, then the Legacy ones. The break inside "Two\nlines" is escaped,
    // which keeps one entry per line.
    EXPECT_EQ(ReadData("UIElemsExport.txt"), "Play\nTwo\\nlines\nPlain\n");
    EXPECT_TRUE(world.logs().Contains("Lines written to file successfully. Path: "));

    manager.findString = "Other";
    world.logs().Clear();
    manager.FindGUIStringID();
    // The logged number is the entry's position in the UGUI list, 1, and not its text id, which is
    // 2.
    EXPECT_EQ(world.logs().Texts(engine::LogLevel::Error), std::vector<std::string>{"1"});

    EXPECT_FALSE(manager.WriteToFile("../escape.txt", {"x"}));
    EXPECT_FALSE(DataExists("../escape.txt"));
}

}  // namespace
}  // namespace localization_test
