#pragma once
// The success panel. It shows the level's rewards scaled by how well the player did and offers three
// ways out: claim (with the running boosts, XP doubled), claim multiplied by the needle after a
// rewarded video, or claim plainly and go straight on to the next level. The first of these taps
// decides the showing: the other two (and the same one again) are ignored until a video that did
// not complete hands the panel back.
#include <cstdint>
#include <optional>

#include "core/runtime/Singleton.h"
#include "engine/math/Color.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine
class KarvoMultiplyManager;
class MainPageManager;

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
    engine::Ref<engine::GameObject> leadSetter;     // not used
    engine::Ref<engine::GameObject> passedLvLabel;  // not used

    // Per showing.
    int32_t _staticGoldAmount = 0, _staticXPAmount = 0, _staticDiaAmount = 0, _staticRozetAmount = 0;
    int32_t _goldAmount = 0, _XPAmount = 0, _diaAmount = 0, _rozetAmount = 0;
    bool _canDown = false;  // claim and video accept a tap
    bool _isMainLevel = false;
    // A way out was chosen (claim, video or next); cleared by a video that did not complete.
    bool _decided = false;

    // Called by the result flow after it activated the panel's object. Normal levels pass no
    // overrides; operation levels pass their own amounts and false.
    void Show(float successPercentage, bool isMainLevel, std::optional<int32_t> goldOverride = std::nullopt,
              std::optional<int32_t> diaOverride = std::nullopt, std::optional<int32_t> xpOverride = std::nullopt,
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

private:
    MainPageManager* MainPage() const;
    void Grant(int32_t gold, int32_t diamonds, int32_t xp, int32_t badges, const char* context);
    void ShowButtons(bool show);
    void ClaimAfterInterstitial();
    void NextLevelAfterInterstitial();
    void OnMultiplyAnswer(bool completed);
};
