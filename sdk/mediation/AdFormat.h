#pragma once
// The three ad formats the mediation vendor serves.
#include <cstdint>
#include <string_view>

namespace sdk::mediation {

enum class AdFormat : int32_t { Banner = 0, Interstitial = 1, Rewarded = 2 };

// The vendor's own format label, as it reports it in an ad's information.
constexpr std::string_view AdFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "BANNER";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
    }
    return "";
}

// Lower-case words for logs and the console.
constexpr std::string_view AdFormatWord(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded video";
    }
    return "";
}

}  // namespace sdk::mediation
