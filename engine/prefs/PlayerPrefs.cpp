#include "engine/prefs/PlayerPrefs.h"

#include <memory>

namespace engine {

namespace {
std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& dataFolder) {
    Close();
    Current() = PreferenceStore::Open(dataFolder);
}

void PlayerPrefs::OpenInMemory() {
    Close();
    Current() = PreferenceStore::OpenInMemory();
}

void PlayerPrefs::Close() {
    auto& store = Current();
    if (!store) return;
    // Closing inside a batch must not drop the action's writes: they land now.
    while (store->InBatch()) store->EndBatch();
    store->Save();
    store.reset();
}

PreferenceStore& PlayerPrefs::Store() {
    auto& store = Current();
    if (!store) store = PreferenceStore::OpenInMemory();
    return *store;
}

}  // namespace engine
