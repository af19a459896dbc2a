#pragma once
// The leaderboard's list view: the rows around the player's place in the league or the global
// board, the player's own row placed over the row of its place (rising into it when the place
// changed), the mode buttons, the title and the league countdown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/localization/ILocalizator.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "progression/GlobalDataHandler.h"
#include "progression/LeadManager.h"
#include "progression/LeagueDataHandler.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class UIText;
}  // namespace engine

class AvatarManager;
class CountdownManager;
class LeadItem;

class LeadSetter : public engine::Behaviour, public ILocalizator {
public:
    static constexpr int32_t kTextGlobalTitle = 1380;
    static constexpr int32_t kTextLeagueTitle = 1381;
    static constexpr float kListY = 325.0f;

    // ---- editor-set ----
    float animationDuration = 1.2f;
    engine::Ease animEase = engine::Ease::OutQuart;
    int32_t risingRange = 30;
    std::vector<engine::Ref<LeadItem>> leadPool;
    engine::Ref<LeadItem> youLeadItem;
    engine::Ref<LeadManager> leadManager;
    engine::Ref<engine::GameObject> completedObj;
    engine::Ref<CountdownManager> countdownManager;
    engine::Ref<engine::RectTransform> listContainer;
    engine::Ref<engine::Image> leaugeButtonImage;
    engine::Ref<engine::Image> globalButtonImage;
    engine::Ref<AvatarManager> avatarManager;
    engine::Ref<engine::UIText> leaderboardText;
    std::string cupSprite;
    std::string rankSprite;
    engine::Event<> onAnimationEnd;

    const LeadManager::League* currentLeague = nullptr;
    int32_t poolSize = 0;
    int32_t pendingRank = 0;
    bool pendingAnimate = false;
    bool hasPendingInit = false;
    int32_t previousRank = 0;
    int32_t previousCupAmount = 0;
    int32_t currentCupAmount = 0;
    bool isGlobalMode = false;
    std::unique_ptr<LeagueDataHandler> leagueDataHandler;
    std::unique_ptr<GlobalDataHandler> globalDataHandler;

    const std::vector<engine::Ref<LeadItem>>& LeadPool() const { return leadPool; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void ReLocalize() override {}

    void Init(bool fromLeadManager, bool fromButtonChange);
    // 0 the league button, anything else the global one.
    void OnChangeLocalGlobalPressed(int32_t buttonID);
    void OnStart() { OnChangeLocalGlobalPressed(0); }
    void SetupBackgroundList(int32_t targetCenterRank);
    void SetupYouItem(int32_t currentRank);
    void SetGlobalLeadItem(LeadItem& row, int32_t index, int32_t rankNum, int32_t score, bool isYou);
    void CheckReward();

    // The first rank of the list around `place`.
    int32_t FirstRank(int32_t place) const;

private:
    static engine::Routine PlaceRoutine(engine::Ref<LeadSetter> self, int32_t place, bool animate);
    void StartPlacing(int32_t place, bool animate);
    void PlaceYou(int32_t place, bool animate);
    void FinishPlacing();
    GlobalDataHandler& Global();
    void SetRow(LeadItem& row, int32_t rank, bool isYou);
    engine::Coroutine placing;
};
