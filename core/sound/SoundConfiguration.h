#pragma once
// The sound manager's designer data as shipped in content (Sounds/SoundManager.json): the
// configured sounds and the thirteen variant lists, with clip names and lengths.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/SoundItem.h"

namespace ZeltaSDK {

struct SoundConfiguration {
    struct Entry {
        std::string name;
        std::string soundName;  // a WhichSound name; variants leave it empty
        std::string soundType = "Sound";
        int32_t soundAmount = 1;
        std::string clip;
        float length = 0.0f;
        bool isLoop = false;
        float volume = 1.0f;
        template <class F>
        static void JsonFields(F& f) {
            f("name", &Entry::name);
            f("soundName", &Entry::soundName);
            f("soundType", &Entry::soundType);
            f("soundAmount", &Entry::soundAmount);
            f("clip", &Entry::clip);
            f("length", &Entry::length);
            f("isLoop", &Entry::isLoop);
            f("volume", &Entry::volume);
        }
    };
    struct Variants {
        std::vector<Entry> talks, badLaughs, attacks, bodySearches, carStops, maleNos, sprays, ughs, punches, screamsF, screamsM,
            pains, getHit;
        template <class F>
        static void JsonFields(F& f) {
            f("talks", &Variants::talks);
            f("badLaughs", &Variants::badLaughs);
            f("attacks", &Variants::attacks);
            f("bodySearches", &Variants::bodySearches);
            f("carStops", &Variants::carStops);
            f("maleNos", &Variants::maleNos);
            f("sprays", &Variants::sprays);
            f("ughs", &Variants::ughs);
            f("punches", &Variants::punches);
            f("screamsF", &Variants::screamsF);
            f("screamsM", &Variants::screamsM);
            f("pains", &Variants::pains);
            f("getHit", &Variants::getHit);
        }
    };

    std::vector<Entry> sounds;
    Variants variants;
    template <class F>
    static void JsonFields(F& f) {
        f("sounds", &SoundConfiguration::sounds);
        f("variants", &SoundConfiguration::variants);
    }

    static constexpr std::string_view kShippedPath = "Sounds/SoundManager.json";

    // Absent, with an error log, when the file is missing or does not read as a configuration.
    static std::optional<SoundConfiguration> Load(std::string_view relativePath = kShippedPath);
    static std::optional<SoundConfiguration> Parse(std::string_view json);

    // Entries as sound items (clips made, no sources yet). An entry naming no known sound, or an
    // unknown sound type, is left out with an error log.
    static std::vector<SoundItem> Items(const std::vector<Entry>& entries, bool variants);
};

}  // namespace ZeltaSDK
