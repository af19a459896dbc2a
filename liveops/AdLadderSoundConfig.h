#pragma once
// The names of the ad-ladder panel's four sounds, carried in the remote chain. A name is a sound's
// enumerator name or number; blank, "none", "off" or "-" silences it; anything else unknown plays
// the default.
#include <string>
#include <string_view>

#include "core/sound/WhichSound.h"

struct AdLadderSoundConfig {
    std::string adClaim = "Success";       // an advertisement step is claimed
    std::string freeClaim = "FindItem";    // a free step is claimed
    std::string chipPickup = "CollectMal"; // each reward chip of a claim shows
    std::string itemSlide = "Swipe";       // a step slides one place along the path

    // The installed chain's sounds while a service holds one, else the defaults.
    static const AdLadderSoundConfig& Active();

    void PlayAdClaim() const;
    void PlayFreeClaim() const;
    void PlayChipPickup() const;
    void PlayItemSlide() const;

    static void PlayConfigured(std::string_view soundName, ZeltaSDK::WhichSound fallback);

    template <class F>
    static void JsonFields(F& field) {
        field("adClaim", &AdLadderSoundConfig::adClaim);
        field("freeClaim", &AdLadderSoundConfig::freeClaim);
        field("chipPickup", &AdLadderSoundConfig::chipPickup);
        field("itemSlide", &AdLadderSoundConfig::itemSlide);
    }

private:
    static const AdLadderSoundConfig _fallback;
};
