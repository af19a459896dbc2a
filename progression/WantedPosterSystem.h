#pragma once
// The wanted-poster board: nine wanted persons. Arresting one in a level marks the person captured
// and pops the poster up at once; on the board the player then claims the person's gold reward
// once. A mark on the main page's board button says that a captured person waits to be claimed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "progression/WantedPerson.h"
#include "progression/WantedPersonEnum.h"
#include "progression/WantedUIElems.h"

namespace engine {
class GameObject;
}  // namespace engine
class UFOItem;

class WantedPosterSystem : public engine::Behaviour {
public:
    static constexpr int32_t kPersonCount = 9;
    static constexpr int32_t kCapturedCaptionId = 945;
    static constexpr int32_t kClaimCaptionId = 62;
    // Person states in WantedPersonCaptured.
    static constexpr int32_t kWanted = 0;
    static constexpr int32_t kCaptured = 1;
    static constexpr int32_t kClaimed = 2;

    // The first board created, or null; the game reaches it through GameManager.
    static WantedPosterSystem* Instance();

    // Editor-set.
    int32_t wantedLocalizedID = 0;  // the posters' title caption
    int32_t rewardLocalizedID = 0;  // the posters' reward caption
    engine::Ref<engine::GameObject> holderPanel;
    std::vector<engine::Ref<engine::GameObject>> itemHolders;
    std::vector<WantedPerson> wantedPeoples;  // entry j has dataID j
    std::vector<WantedUIElems> wantedUIElems;
    WantedUIElems popupItem;
    engine::Ref<engine::GameObject> popupPanel;
    engine::Ref<engine::GameObject> exclamationMark;
    engine::Ref<UFOItem> goldUfo;

    void Awake() override;
    void OnDestroy() override;

    void Init();
    // A wanted person was arrested: captured, the poster pops up. A second capture does nothing.
    void SetWantedArrested(WantedPersonEnum wantedPerson);
    void Button_OpenPanel();
    void Button_ClosePanel();
    void OnClaimObject(int32_t objectID);
    // The first person with that dataID, or an empty record.
    WantedPerson GetFromDataID(int32_t id) const;
    void FillWantedUIelemsList();
    void UpdateUIElems();

    // Every person claimed: the board is complete.
    static bool IsBoardComplete();
    // The person's name in the player's language.
    static std::string ShownName(const WantedPerson& person);
    // The enumerator's name ("LevelStreetCop_Thief"), "" outside the nine.
    static std::string PersonName(int32_t value);

private:
    void SetPopupCaptions();
    static int32_t State(int32_t person);
};
