#pragma once
// The main page. For now the play button's level caption, the scene buttons' switch, what the
// result panels hand over (the reward fly-ins, whether the next show flies them, rewards that wait
// for the next show) and the cross-promotion button. The page itself comes with the main menu.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UIText.h"
#include "flow/UFOItem.h"

namespace engine {
class GameObject;
}  // namespace engine

class MainPageManager : public Singleton<MainPageManager> {
public:
    engine::Ref<engine::UIText> playButtonLvlTxt;  // the play button's caption, rich text
    // The fly-ins of level rewards.
    engine::Ref<UFOItem> goldUFO;
    engine::Ref<UFOItem> xpUFO;
    engine::Ref<UFOItem> diamondUFO;
    // Shown together with the home buttons.
    std::vector<engine::Ref<engine::GameObject>> openAfterPlayButton;

    // The home buttons are usable.
    bool HomeButtonsActive = false;

    // Rewards waiting for the next show of the page (memory only).
    static inline int32_t _pendingUfoGold = 0;
    static inline int32_t _pendingUfoDia = 0;
    static inline int32_t _pendingUfoXP = 0;

    UFOItem* GoldUFO() const { return goldUFO.Get(); }
    UFOItem* XPUFO() const { return xpUFO.Get(); }
    UFOItem* DiamondUFO() const { return diamondUFO.Get(); }

    // Set by the success panel when it shows rewards, cleared by the fail panel.
    bool SendRewards() const { return _sendRewards; }
    void SetSendRewards(bool value) { _sendRewards = value; }

    // Shows and refreshes the page; the home tab's show action calls it.
    void OnShow();

    // Adds to the rewards that fly at the next show of the page.
    static void QueueUfoRewards(int32_t gold, int32_t dia, int32_t xp);

    // The caption from text 947 ("LEVEL XX" when that is blank) with XX as the level number shown
    // to the player, CurrentLevel + 1.
    void SetPlayButtonLvlTxt();

    // Makes the main page's scene buttons usable or not.
    void EnableSceneButtons(bool state);

    // The cross-promotion button: from the remote configuration for the run.
    engine::Ref<engine::GameObject> crossPromoButton;  // editor-set
    const std::string& CrossPromoLink() const { return _crossPromoLink; }
    void SetCrossPromoLink(std::string link) { _crossPromoLink = std::move(link); }
    int32_t CrossPromoShowLevel() const { return _crossPromoShowLevel; }
    void SetCrossPromoShowLevel(int32_t level) { _crossPromoShowLevel = level; }
    // Shown from CrossPromoShowLevel on, and only while there is a link to open.
    void SetCrossPromo();
    // Opens the link; an empty one is never opened.
    void OnCrossPromoBtnClick();

private:
    bool _sendRewards = false;
    std::string _crossPromoLink;
    int32_t _crossPromoShowLevel = 30;
};
