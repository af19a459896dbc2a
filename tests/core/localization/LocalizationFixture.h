/*
 * Sets up and undoes the process-wide state that localization tests depend on: device facts, saved
 * settings, the manager instance, the game hooks, the content root and the data path. Construction
 * and destruction both call Forget, so a test does not build on what an earlier one stored.
 * Derived tests write their resources and store a language first, and then create a manager or
 * initialize Localizator, which read both.
 */
#pragma once
// A booted engine with fresh persisted state, an empty bus, and a content folder of its own where
// each test writes the few text resources it needs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/events/ZeltaBus.h"
#include "core/localization/LanguageDropdown.h"
#include "core/localization/Localizator.h"
#include "core/localization/LocalizatorDataManager.h"
#include "engine/culture/CultureInfo.h"
#include "engine/device/Device.h"
#include "engine/runtime/Application.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "persistence/ContentSettings.h"
#include "persistence/DataManipulation.h"
#include "persistence/DataModel.h"
#include "support/ProcessReset.h"

namespace localization_test {

class LocalizationTest : public ::testing::Test {
protected:
    // The device facts are copied before a test can change them, so the destructor can put them
    // back.
    LocalizationTest() : savedDevice_(engine::Device::Facts()) {
        Forget();
        // Made before the content root moves: the registry's defaults read the shipped settings.
        ZeltaSDK::DataModel::EnsureCreated();
        content_ = world.dataDir() / "content";
        std::filesystem::create_directories(content_ / "Localization");
        setenv("ZELTA_CONTENT_DIR", content_.c_str(), 1);
        engine::Application::SetPersistentDataPath(world.dataDir());
    }
    ~LocalizationTest() override {
        // The variable belongs to the whole process and would otherwise keep pointing later tests
        // at this world's folder.
        unsetenv("ZELTA_CONTENT_DIR");
        engine::Application::SetPersistentDataPath({});
        engine::Device::SetFacts(savedDevice_);
        engine::CultureInfo::SetCurrentCulture(engine::CultureInfo::EnUS());
        Forget();
    }

    static void Forget() {
        engine::testing::ResetProcessState();
        LanguageDropdown::SetGameHooks({});
        // The instance is static, so it could still point at a manager from an earlier world.
        LocalizatorDataManager::SetInstance(nullptr);
        engine::Application::SetIsPlaying(true);
        zelta::testsupport::ForgetSavedState();
    }

    // content/<relative>, e.g. "Localization/00English.json".
    void WriteContent(const std::string& relative, const std::string& text) {
        const auto path = content_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // A resource of one record per (id, text), in order.
    void WriteTexts(const std::string& resource, std::initializer_list<std::pair<int, std::string>> records) {
        // Texts go into the JSON unescaped, so they must not contain quotes, backslashes or line
        // breaks. One record (1, "a") gives {"localizationEntries":[{"id":1,"value":"a"}]}.
        std::string json = "{\"localizationEntries\":[";
        bool first = true;
        for (const auto& [id, text] : records) {
            json += (first ? "" : ",") + std::string("{\"id\":") + std::to_string(id) + ",\"value\":\"" + text + "\"}";
            first = false;
        }
        WriteContent("Localization/" + resource + ".json", json + "]}");
    }

    static void SetDeviceLanguage(const std::string& code) {
        // Starts from the current facts, so only the language changes.
        auto facts = engine::Device::Facts();
        facts.language = code;
        engine::Device::SetFacts(facts);
    }
    static int StoredLanguage() { return ZeltaSDK::DataModel::Language().Value(); }
    static void StoreLanguage(int index) { ZeltaSDK::DataModel::Language().SetValue(index); }

    engine::testing::World world;

private:
    engine::DeviceFacts savedDevice_;
    std::filesystem::path content_;
};

}  // namespace localization_test
