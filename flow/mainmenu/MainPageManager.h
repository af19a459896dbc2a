#pragma once
// The main page, the home screen between levels: the chosen officer, dog and car on their rising
// platforms, the currency and experience counters, the avatar with frame and rank badge, the XP bar,
// the play button with the next level's number and the buttons to the other screens. Rewards of a
// level arrive as fly-ins (gold, then diamonds, then experience, 0.25 s apart); the counters refresh
// as each lands and the home buttons return with the last. The rank road flies its gift bars here
// too. A chain of fly-ins cut short by hiding the page lands at once, so nothing waits for ever.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/UFOItem.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine
class AvatarManager;
class RankManager;
class RoadmapSliderManager;
class SettingManager;

class MainPageManager : public Singleton<MainPageManager> {
public:
    // ---- editor-set ----
    // The selectable characters, dogs and cars; exactly one of each is shown.
    std::vector<engine::Ref<engine::GameObject>> cops;
    std::vector<engine::Ref<engine::GameObject>> dogs;
    std::vector<engine::Ref<engine::GameObject>> cars;
    // Counters; gold and diamonds each have two texts on the menu.
    engine::Ref<engine::UIText> goldTxt;
    engine::Ref<engine::UIText> goldStoreTxt;
    engine::Ref<engine::UIText> diamondTxt;
    engine::Ref<engine::UIText> diamondStoreTxt;
    engine::Ref<engine::UIText> xpTxt;
    engine::Ref<engine::UIText> ticketTxt;
    engine::Ref<RoadmapSliderManager> roadmapSlider;  // the experience bar
    engine::Ref<engine::Image> avatarImg;
    engine::Ref<engine::Image> frameImg;
    engine::Ref<engine::UIText> avatarBadgeTxt;
    engine::Ref<AvatarManager> avatarManager;  // the pictures, and the avatar screen itself
    engine::Ref<SettingManager> settingsPanel;
    // The fly-ins: level rewards, then the rank road's gift bars.
    engine::Ref<UFOItem> goldUFO;
    engine::Ref<UFOItem> xpUFO;
    engine::Ref<UFOItem> diamondUFO;
    engine::Ref<UFOItem> goldBarUFO;
    engine::Ref<UFOItem> diamondBarUFO;
    engine::Ref<RankManager> rankManager;  // the scene's rank table when not set
    // The platforms and the local height each rises to (same length).
    std::vector<engine::Ref<engine::Transform>> objsToLevitate;
    std::vector<float> objToYs;
    engine::Ref<engine::UIText> playButtonLvlTxt;  // the play button's caption, rich text
    // Shown together with the home buttons.
    std::vector<engine::Ref<engine::GameObject>> openAfterPlayButton;
    engine::Ref<engine::GameObject> crossPromoButton;
    engine::Ref<engine::UIText> crossPromoTxt;
    engine::Ref<engine::Image> crossPromoImg;
    // Resized by OnSetBottomButtonSize.
    engine::Ref<engine::RectTransform> bottomButtonRectTra;
    engine::Ref<engine::RectTransform> playButtonsRectTra;

    // ---- state ----
    // The home buttons are usable; the request queue waits for it before a tutorial.
    bool HomeButtonsActive = false;
    // The running platform tweens, one per platform.
    std::vector<engine::Tween> _objTwns;
    // Rewards waiting for the next show of the page (memory only).
    static inline int32_t _pendingUfoGold = 0;
    static inline int32_t _pendingUfoDia = 0;
    static inline int32_t _pendingUfoXP = 0;
    bool isTablet = false;  // decided when the component is created

    UFOItem* GoldUFO() const { return goldUFO.Get(); }
    UFOItem* XPUFO() const { return xpUFO.Get(); }
    UFOItem* DiamondUFO() const { return diamondUFO.Get(); }
    UFOItem* GoldBarUFO() const { return goldBarUFO.Get(); }
    UFOItem* DiamondBarUFO() const { return diamondBarUFO.Get(); }

    // Only one rank-gift bar is to fly; set by the rank road before it shows the gold bar.
    bool SingleBar() const { return _singleBar; }
    void SetSingleBar(bool value) { _singleBar = value; }
    // Set by the success panel when it shows rewards, cleared by the fail panel; with nothing
    // pending, the next show flies the items with the amounts they hold. Every show clears it, but
    // one made while the success panel still holds its rewards, which leaves it for the way out.
    bool SendRewards() const { return _sendRewards; }
    void SetSendRewards(bool value) { _sendRewards = value; }

    // The cross-promotion button: from the remote configuration for the run.
    const std::string& CrossPromoLink() const { return _crossPromoLink; }
    void SetCrossPromoLink(std::string link) { _crossPromoLink = std::move(link); }
    int32_t CrossPromoShowLevel() const { return _crossPromoShowLevel; }
    void SetCrossPromoShowLevel(int32_t level) { _crossPromoShowLevel = level; }

    void Awake() override;
    // A hidden page ends the fly-ins it was running (their landings apply at once).
    void OnDisable() override;

    // Shows and refreshes the page (a watched call); the home tab's show action calls it.
    void OnShow();
    // Adds to the rewards that fly at the next show of the page.
    static void QueueUfoRewards(int32_t gold, int32_t dia, int32_t xp);
    // Refreshes the play caption, sets HomeButtonsActive, shows or hides openAfterPlayButton.
    void EnableSceneButtons(bool value);

    void RefreshMoney();
    void RefreshGold();
    void RefreshDiamond();
    void RefreshXP();
    void RefreshTicket();

    // The caption from text 947 ("LEVEL XX" when that is blank) with XX as CurrentLevel + 1.
    void SetPlayButtonLvlTxt();
    // Every platform rises to its height, one after the other.
    void LevitatePlatforms();
    // Stops the officer's platform (the first); the rank-up ceremony moves the police station.
    void KillPoliceTween();
    void OnSetBottomButtonSize();
    // Shown from CrossPromoShowLevel on, and only while there is a link to open.
    void SetCrossPromo();
    // Does nothing: the button's picture is scene data.
    void LoadCrossPromoIcon() {}

    // The login calendar's binding: the gold item when `isGold`, else the diamond item.
    void OnDailyAttendanceRewardSending(bool isGold);

    // Buttons.
    void OnPlayButtonClick();
    void OnPlayAction();
    void OnQuestButtonClick();
    void OnAvatarButtonClick();
    void OnSettingsButtonClick();
    // Opens the link; an empty or unsafe one is never opened.
    void OnCrossPromoBtnClick();
    void Button_OnShowNotifButtonPressed();

    // Landing handlers, bound to the items' onEndAction.
    void OnGoldUFOEnd();
    void OnDiamondUFOEnd();
    void OnXPUFOEnd();
    void OnGoldBarUFOEnd();
    void OnDiamondBarUFOEnd();

    // Smallest screen width of at least 600 dp (from the screen's shape when the device has none).
    static bool IsTablet();
    // Longer side over shorter at most 1.6.
    static bool IsTabletFallback();

private:
    void OnMainPageShow();
    // The level-reward fly-in: gold now, then (0.25 s apart) diamonds when there are any, then XP.
    void SendRewardsUfo();
    void SendDiamondOrXP();
    void SendXP();
    // Lands every fly-in still under way or due, in order, until none is left.
    void CompleteCutFlyIns();
    void ShowItem(UFOItem* item);
    RankManager* Ranks() const;
    void SetBadgeText();
    void ShowSelected();
    void ShowAvatar();
    // The rate-me check, as a watched call.
    static void ShowRateBoxWatched();

    bool _singleBar = false;
    bool _sendRewards = false;
    std::string _crossPromoLink;
    int32_t _crossPromoShowLevel = 30;
    // The level-reward steps still to come, and the routine waiting for the next.
    bool _diamondDue = false;
    bool _xpDue = false;
    engine::Coroutine _flyInStep;
};
