/*
 * Loads the texts at start-up, reloads them after a language change and hands them to the UI.
 * ForceChangeLocalization starts a coroutine only while corEnded is true; the coroutine reloads
 * the table, publishes "ReLocalize", refills the listed labels and then calls the registered
 * localizators. Apart from that, setting SetTexts makes OnValidate export the recorded texts to a
 * file.
 */
#include "core/localization/LocalizatorDataManager.h"

#include "core/events/ZeltaBus.h"
#include "core/localization/DataFolderFile.h"
#include "core/localization/ILocalizator.h"
#include "core/localization/Localizator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "persistence/DataModel.h"

void LocalizatorDataManager::Awake() {
    // The first manager to wake stays the instance; a later one still reloads the shared table.
    if (!instance_) instance_ = this;
    Localizator::InitializeLocalizator();
    corEnded = true;
}

void LocalizatorDataManager::ForceChangeLocalization() {
    if (!corEnded) return;
    StartCoroutine(ForceChangeLocalizationCor());
}

engine::Routine LocalizatorDataManager::ForceChangeLocalizationCor() {
    corEnded = false;
    while (true) {
        Localizator::InitializeLocalizator();
        // Read after the load, which may itself store a language: with -1 stored and a French
        // device it becomes 2. A value read earlier would differ at the end and cause a needless
        // second round.
        const int loaded = ZeltaSDK::DataModel::Language().Value();
        co_await engine::WaitUntil{[] { return Localizator::isLoaded; }};
        Zelta::Events::ZeltaBus::Publish("ReLocalize");
        // Runs before the holders, so a localizator that writes to one of these labels has the
        // last word.
        InitUILocalization();
        for (const auto& holder : relocalizeHolders) {
            if (engine::GameObject* go = holder.Get()) {
                if (auto* localizator = go->GetComponent<ILocalizator>()) localizator->ReLocalize();
            }
        }
        // A change asked for while this one ran stored its language and was not started: load it
        // now, so the screen and the stored choice end in the same language.
        if (ZeltaSDK::DataModel::Language().Value() == loaded) break;
    }
    corEnded = true;
}

void LocalizatorDataManager::InitUILocalization() {
    // An id missing from the table blanks the label, because the default is empty; an entry
    // without a live holder is skipped.
    for (const auto& e : UGUI)
        if (auto* t = e.textHolder.Get()) t->SetText(Localizator::Localize(e.id, ""));
    for (const auto& e : TMPro)
        if (auto* t = e.textHolder.Get()) t->SetText(Localizator::Localize(e.id, ""));
    for (const auto& e : Legacy)
        if (auto* t = e.textHolder.Get()) t->SetText(Localizator::Localize(e.id, ""));
    afterUIInitEvent.Invoke();
}

void LocalizatorDataManager::WriteUIElementsTOText() {
    std::vector<std::string> lines;
    // Takes the text recorded in the entry, not what its label shows at the moment.
    for (const auto& e : UGUI) lines.push_back(e.data);
    for (const auto& e : Legacy) lines.push_back(e.data);
    WriteToFile(kExportFileName, lines);
}

void LocalizatorDataManager::FindGUIStringID() {
    for (size_t i = 0; i < UGUI.size(); ++i) {
        const auto* t = UGUI[i].textHolder.Get();
        // Logs the position in UGUI, counted from 0, and searches on, so objects sharing the name
        // are all reported.
        if (t && t->gameObject().name == findString) engine::Debug::LogError(std::to_string(i));
    }
}

bool LocalizatorDataManager::WriteToFile(std::string_view fileName, const std::vector<std::string>& lines) {
    std::string content;
    for (const auto& line : lines) {
        // ProcessString leaves no real line break inside, so each entry fills exactly one line of
        // the file; an empty entry gives an empty line.
        content += ProcessString(line);
        content += '\n';
    }
    std::filesystem::path written;
    std::string error;
    if (!DataFolderFile::Write(fileName, content, written, error)) {
        engine::Debug::LogError("Error writing to file: " + error);
        return false;
    }
    engine::Debug::Log("Lines written to file successfully. Path: " + written.string());
    return true;
}

// Cuts trailing whitespace first, then writes each remaining break as a backslash and an n, with a
// CR LF pair counting once. "Hi", CR LF, "you", a space and LF thus become "Hi\nyou" on a single
// line.
std::string LocalizatorDataManager::ProcessString(std::string_view text) {
    size_t end = text.size();
    while (end > 0) {
        const char c = text[end - 1];
        if (c != '\n' && c != '\r' && c != ' ' && c != '\t') break;
        --end;
    }
    std::string out;
    out.reserve(end);
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\r') {
            if (i + 1 < end && text[i + 1] == '\n') ++i;
            out += "\\n";
        } else if (text[i] == '\n') {
            out += "\\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

void LocalizatorDataManager::OnValidate() {
    if (!SetTexts) return;
    // Cleared before the export, so one tick of the flag writes the file once and later
    // validations do nothing.
    SetTexts = false;
    WriteUIElementsTOText();
}
