#pragma once
// What the game calls: static preference access over one current store. Without an Open() the
// first use opens an in-memory store, so code and tests that never set a data folder still work.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class PlayerPrefs {
public:
    // Saves and closes the current store, then opens <dataFolder>/prefs.sqlite.
    static void Open(const std::filesystem::path& dataFolder);
    static void OpenInMemory();
    // Saves the pending writes and closes the store; the next use starts a fresh in-memory one.
    static void Close();
    static PreferenceStore& Store();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0) { return Store().GetFloat(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    // "int", "float" or "string"; nothing for a missing key.
    static std::optional<std::string> KindOf(std::string_view key) { return Store().KindOf(key); }
    static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
    // Called by the engine at application pause and quit.
    static bool Backup() { return Store().Backup(); }
};

// One player action, one commit: every value saved while a SaveBatch lives (a grant, its price,
// its marker) reaches the file in one commit at the end of the outermost batch, so a crash at any
// moment leaves the action whole or not at all. Keep a batch inside one call: it is not for
// holding changes across frames.
class SaveBatch {
public:
    SaveBatch() : store_(&PlayerPrefs::Store()) { store_->BeginBatch(); }
    ~SaveBatch() {
        // The store may have been replaced inside the batch (a reopened save); that one is not ours.
        if (store_ == &PlayerPrefs::Store()) store_->EndBatch();
    }
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

private:
    PreferenceStore* store_;
};

}  // namespace engine
