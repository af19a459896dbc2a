#pragma once
// The full-screen ad's place on the game's screen: while an interstitial or a rewarded video is up,
// a canvas over every other one takes the finger, so a tap meant for the ad never reaches the panel
// under it. The ad's own answer takes the cover away.
#include <string>

class AdScreenCover {
public:
    static constexpr int kSortingOrder = 32400;  // over the game's canvases, under the consent dialog
    static inline const std::string CoverName = "AdScreen";

    // Puts the cover up (built once, kept across scene loads); again while up does nothing.
    static void Show();
    static void Hide();
    static bool IsShown();
};
