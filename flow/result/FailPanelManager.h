#pragma once
// The fail panel: a newspaper headline about the failure and the rank the player would fall to. It
// offers a replay after a rewarded video, or continuing past the level at the cost of that
// demotion. A decision is taken once: continue is final for the showing, and replay ignores taps
// while its video is answered (a video that did not complete hands the panel back).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "flow/result/FailNewsTitle.h"

namespace engine {
class GameObject;
class Image;
class UIText;
}  // namespace engine
class MainPageManager;

class FailPanelManager : public Singleton<FailPanelManager> {
public:
    using FailNewsTitle = ::FailNewsTitle;

    // The kind of the level shown; nothing reads it.
    enum class GameLevelType : int32_t { None = 0, MainLevel = 1, ChaseOrDailyLevel = 2, ShootLevel = 3, BombLevel = 4 };

    // From a showing to the end of its closing transition (the operation form leaves it alone); the
    // main page's queue waits meanwhile.
    static inline bool IsOpen = false;

    // Editor-set: the headline text ids, one list per cause.
    std::vector<int32_t> weaponsLocalID, alcoholLocalID, drugLocalID, parkingLocalID, heliLocalID, motorLocalID,
        innocentLocalID, injuryLocalID, tankLocalID, borderLocalID;
    // Editor-set elements.
    engine::Ref<engine::UIText> newTitle;  // the headline
    engine::Ref<engine::Image> currentRank, targetRank;
    engine::Ref<engine::UIText> currentRankText, targetRankText, infoText, replayText, demoteText;
    engine::Ref<engine::GameObject> videoIcon;
    engine::Ref<MainPageManager> mainPage;  // the scene's main page when not set

    // Per showing.
    std::function<void(bool)> _onDialogResult;  // the level's: false continue, true replay
    bool isMainLevel = false;
    GameLevelType levelType = GameLevelType::None;
    // Continue was taken, or a replay's video is being answered.
    bool _decided = false;

    void Show(std::function<void(bool)> onDialogResult, bool isMainLevel);
    void ShowOperation(bool isShooting, std::function<void(bool)> onDialogResult);
    // The headline: specialTitle unless it is empty, else a random line of the cause.
    void SetNewspaper(FailNewsTitle title, const std::string& specialTitle);
    // No headline until a level sets one (a level that won after setting one, or a closed panel).
    void ClearNewspaper();
    // Past the level, no ad needed: the rank drops.
    void OnContinueButtonClick();
    // The level again, after a rewarded video.
    void OnReplayButtonClick();
    void HideFailScreen();

private:
    MainPageManager* MainPage() const;
    const std::vector<int32_t>* HeadlineIds(FailNewsTitle title) const;
    void FillRankView();
    void ShowHeadline(const std::string& headline);
    void HideEmptyHeadline();
    void OnReplayAnswer(bool completed);
};
