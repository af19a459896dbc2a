/*
 * Turns the ad ladder's configured sound names into playback. Active() picks the installed chain's
 * settings or the defaults, each Play method pairs its own name with a fallback enumerator, and
 * PlayConfigured resolves the text and passes the result to the sound manager.
 */
#include "liveops/AdLadderSoundConfig.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "core/sound/SoundManager.h"
#include "engine/culture/NumberFormat.h"
#include "liveops/AdLadderService.h"

namespace {

using ZeltaSDK::WhichSound;

std::string_view Trim(std::string_view text) {
    // isspace is undefined for negative values, which a plain char holds for non-ASCII bytes,
    // hence the cast.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const AdLadderSoundConfig AdLadderSoundConfig::_fallback{};

// Returns a reference, not a copy: it may point into the service's config and lives no longer than
// that does.
const AdLadderSoundConfig& AdLadderSoundConfig::Active() {
    if (const AdLadderService* service = AdLadderService::Instance())
        if (const AdLadderRemoteConfig* config = service->Config()) return config->sounds;
    return _fallback;
}

void AdLadderSoundConfig::PlayAdClaim() const { PlayConfigured(adClaim, WhichSound::Success); }
void AdLadderSoundConfig::PlayFreeClaim() const { PlayConfigured(freeClaim, WhichSound::FindItem); }
void AdLadderSoundConfig::PlayChipPickup() const { PlayConfigured(chipPickup, WhichSound::CollectMal); }
void AdLadderSoundConfig::PlayItemSlide() const { PlayConfigured(itemSlide, WhichSound::Swipe); }

void AdLadderSoundConfig::PlayConfigured(std::string_view soundName, WhichSound fallback) {
    ZeltaSDK::SoundManager* sounds = ZeltaSDK::SoundManager::instance();
    if (!sounds) return;
    const std::string_view name = Trim(soundName);
    if (name.empty() || EqualsIgnoringCase(name, "none") || EqualsIgnoringCase(name, "off") || name == "-") return;
    WhichSound chosen = fallback;
    int32_t number = 0;
    // An enumerator name is tried before a number. Text that is neither leaves the fallback in
    // place, so "Swpie" for itemSlide still plays Swipe.
    if (const auto named = ZeltaSDK::WhichSoundFromName(name)) chosen = *named;
    else if (engine::NumberFormat::TryParseInt32(name, number)) chosen = static_cast<WhichSound>(number);
    sounds->Play(chosen, -1.0f);
}
