/*
 * Turns the JSON sound data into sound items in two steps: the text is read and parsed into
 * entries, then each entry is checked and converted. A missing or unreadable file loses the whole
 * configuration, a bad entry only itself.
 */
#include "core/sound/SoundConfiguration.h"

#include <exception>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/ContentPath.h"

namespace ZeltaSDK {

std::optional<SoundConfiguration> SoundConfiguration::Parse(std::string_view json) {
    try {
        return engine::Json::FromJson<SoundConfiguration>(json);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Sound configuration: ") + e.what());
        return std::nullopt;
    }
}

std::optional<SoundConfiguration> SoundConfiguration::Load(std::string_view relativePath) {
    auto text = engine::ReadContentText(relativePath);
    if (!text) {
        engine::Debug::LogError("Sound configuration: no file '" + std::string(relativePath) + "'");
        return std::nullopt;
    }
    return Parse(*text);
}

// The result keeps the order of the entries but can be shorter, so an index into it need not match
// one into `entries`.
std::vector<SoundItem> SoundConfiguration::Items(const std::vector<Entry>& entries, bool variants) {
    std::vector<SoundItem> items;
    items.reserve(entries.size());
    for (const Entry& entry : entries) {
        SoundItem item;
        item.name = entry.name;
        // A variant is chosen through the list it sits in, so its sound name is not looked up and
        // the item keeps the default, Button.
        if (!variants) {
            auto sound = WhichSoundFromName(entry.soundName);
            if (!sound) {
                engine::Debug::LogError("Sound configuration: '" + entry.name + "' names no sound ('" + entry.soundName + "')");
                continue;
            }
            item.soundName = *sound;
        }
        if (entry.soundType == "Sound") {
            item.soundType = SoundType::Sound;
        } else if (entry.soundType == "Music") {
            item.soundType = SoundType::Music;
        } else {
            engine::Debug::LogError("Sound configuration: '" + entry.name + "' has an unknown type '" + entry.soundType + "'");
            continue;
        }
        item.soundAmount = entry.soundAmount;
        // An entry without a clip name is still kept, with a null clip.
        if (!entry.clip.empty()) item.sound = engine::AudioClip::Create(entry.clip, entry.length);
        item.isLoop = entry.isLoop;
        item.volume = entry.volume;
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace ZeltaSDK
