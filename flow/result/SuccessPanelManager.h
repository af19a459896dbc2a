#pragma once
// The success panel. It shows the level's rewards scaled by how well the player did and offers three
// ways out: claim (with the running boosts, XP doubled), claim multiplied by the needle after a
// rewarded video, or claim plainly and go straight on to the next level. The first of these taps
// decides the showing: the other two (and the same one again) are ignored until a video that did
// not complete hands the panel back.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/math/Color.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine
class KarvoMultiplyManager;
class MainPageManager;
class MultiplyManager;

class SuccessPanelManager : public Singleton<SuccessPanelManager> {
public:
    // From a showing to the end of its closing transition; the main page's queue waits meanwhile.
    static inline bool IsOpen = false;

    // Editor-set. Rows and their parts may be absent.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> buttonContent;  // claim, video and next buttons
    engine::Ref<engine::UIText> goldTxt, xpTxt, diaTxt, rozetTxt;
    engine::Ref<engine::UIText> videoBtnTxt;
    int32_t multiplyFactor = 3;  // printed on the video button before the needle moves
    engine::Ref<engine::UIText> multiplyGoldTxt, multiplyXPTxt, multiplyDiamondTxt, multiplyRozetTxt;
    // The reduced-amount markers of gold, XP, diamonds and badges, in that order.
    engine::Ref<engine::GameObject> lessSection1, lessSection2, lessSection3, lessSection4;
    engine::Ref<engine::UIText> goldLessTxt, xpLessTxt, diaLessTxt, rozetLessTxt;
    engine::Ref<engine::GameObject> goldSection, xpSection, diaSection, rozetSection;
    engine::Color successGoldColor, successXPColor, successDiaColor, successRozetColor, failColor;
    engine::Ref<MainPageManager> mainPage;  // the scene's main page when not set
    engine::Ref<KarvoMultiplyManager> multiplyManager;
    // The multiplier bar's zone markers; each reads its multiple of this showing's gold.
    std::vector<engine::Ref<MultiplyManager>> zoneMarkers;
    engine::Ref<engine::GameObject> leadSetter;     // not used
    engine::Ref<engine::GameObject> passedLvLabel;  // not used

    // Per showing.
    int32_t _staticGoldAmount = 0, _staticXPAmount = 0, _staticDiaAmount = 0, _staticRozetAmount = 0;
    int32_t _goldAmount = 0, _XPAmount = 0, _diaAmount = 0, _rozetAmount = 0;
    bool _canDown = false;  // claim and video accept a tap
    bool _isMainLevel = false;
    // A way out was chosen (claim, video or next); cleared by a video that did not complete.
    bool _decided = false;
    // The showing's rewards went to the main page (its fly-ins or its queue).
    bool _handedOver = false;

    // Called by the result flow after it activated the panel's object. Normal levels pass no
    // overrides; operation levels pass their own amounts and false.
    void Show(float successPercentage, bool isMainLevel, std::optional<int32_t> goldOverride = std::nullopt,
              std::optional<int32_t> diaOverride = std::nullopt, std::optional<int32_t> xpOverride = std::nullopt,
              std::optional<int32_t> rozetOverride = std::nullopt);
    // Stores the rewards that Show will offer (the same arguments) at the moment of the win, in the
    // caller's commit, so that a crash before the panel shows does not lose them.
    void PromiseRewards(float successPercentage, std::optional<int32_t> goldOverride = std::nullopt,
                        std::optional<int32_t> diaOverride = std::nullopt,
                        std::optional<int32_t> xpOverride = std::nullopt,
                        std::optional<int32_t> rozetOverride = std::nullopt);

    // Claim, with the running boosts.
    void OnNextButonClick();
    // Claim multiplied by the needle, after a rewarded video.
    void OnVideoButonClick();
    // Claim plainly and start the next level.
    void OnNextLevelClicked();

    // The four multiplied texts as multiplyer x the scaled amounts.
    void SetMultiplyValues(int32_t multiplyer);
    // Closes the panel towards the main page; nothing when the panel's object is inactive.
    void HideSuccessScreen();
    // Shows the buttons and lets claim and video accept taps.
    void OnLeaderboardComplete();
    // Rewards a success panel showed in an earlier run and no way out granted (the game was quit or
    // stopped meanwhile): noted when the game starts, then granted once, plainly, with the claim's
    // context, before the main page shows (once analytics runs). A panel of this run is not touched.
    static void NoteUnclaimedRewards();
    static void GrantUnclaimedRewards();

    // Open, on screen, and its rewards not yet handed to the main page: a show of the page meanwhile
    // must leave the fly-ins for the way out.
    bool HoldsRewards() const;

private:
    // The showing's rewards kept in the save until a way out grants them.
    void ComputeAmounts(float successPercentage, std::optional<int32_t> goldOverride, std::optional<int32_t> diaOverride,
                        std::optional<int32_t> xpOverride, std::optional<int32_t> rozetOverride);
    void StoreUnclaimed() const;
    static void ClearUnclaimed();
    static inline std::vector<int32_t> _earlierRunRewards;
    MainPageManager* MainPage() const;
    void Grant(int32_t gold, int32_t diamonds, int32_t xp, int32_t badges, const char* context);
    void ShowButtons(bool show);
    void ClaimAfterInterstitial();
    void NextLevelAfterInterstitial();
    void OnMultiplyAnswer(bool completed);
};
