#pragma once
// The rank road: thirteen ranks climbed by experience, the gifts each rank gives once, the demotion
// of a skipped failed level and the rows of the rank page with its scroll. The page's pieces
// (name text, lines, content, rows) may be unset: the table and the gifts work without a page.
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "progression/RankRoadEnums.h"

namespace engine {
class RectTransform;
class UIText;
}  // namespace engine
class RankRoadItem;

class RankManager : public Singleton<RankManager> {
public:
    class Gift {
    public:
        RankRoadEnums::GiftType giftType = RankRoadEnums::GiftType::Gold;
        // Gold or diamonds to add; for a skin gift the item index within its inventory tab.
        int32_t amount = 0;
        std::string skinIcon{};  // the skin's picture on the rank page

        template <class F>
        static void JsonFields(F& field) {
            field("giftType", &Gift::giftType);
            field("amount", &Gift::amount);
            field("skinIcon", &Gift::skinIcon);
        }
    };

    class RankData {
    public:
        std::string name;  // "Officer I", for analytics
        int32_t xpToActivate = 0;
        int32_t localID = 0;  // text id of the displayed name
        std::string icon{};   // the rank's badge sprite
        std::vector<Gift> gifts{};
        engine::Ref<RankRoadItem> item{};  // the rank's row on the rank page (scene data)

        template <class F>
        static void JsonFields(F& field) {
            field("name", &RankData::name);
            field("localID", &RankData::localID);
            field("icon", &RankData::icon);
            field("gifts", &RankData::gifts);
            field("xpToActivate", &RankData::xpToActivate);
        }
    };

    // ---- editor-set ----
    std::vector<RankData> rankData;  // lowest rank first
    engine::Ref<engine::UIText> rankName;
    // Raised with a reached rank's gifts and index; the scene wires it to RankDataManager.OnOpenEvent.
    engine::Event<const std::vector<Gift>&, int32_t> onCheckEvent;
    engine::Ref<engine::RectTransform> greenLine;
    engine::Ref<engine::RectTransform> contentRectTra;
    engine::Ref<engine::RectTransform> sizeIdentifier;
    engine::Ref<engine::RectTransform> selectedParticle;

    // ---- state ----
    float _lastWidth = 0.0f;
    float _lastHeight = 0.0f;
    int32_t _youIndex = 0;
    bool _isArranged = false;

    // The rank at DataModel.RankIndex; engine::IndexOutOfRange when the table has no such rank.
    const RankData& CurrentRank() const;
    // The rank above the current one; the last rank is its own next rank. IndexOutOfRange as above.
    const RankData& NextRank() const;
    // The rank below the current one; the first rank is its own old rank. IndexOutOfRange as above.
    const RankData& OldRank() const;

    void OnEnable() override;
    void OnDisable() override;

    // RankIndex = the highest rank whose threshold the experience reaches (0 when none does); the
    // name text follows, and a change of rank goes to analytics and attribution.
    void SetRankIndex();
    // Refreshes every rank row; with `fromCheck` also offers each reached rank's gifts through
    // onCheckEvent (each rank gives once; the grant keeps the record).
    void GiveRankGifts(bool fromCheck);
    // Demotion: XP falls to the old rank's threshold, the left rank's gift flag is cleared (in the
    // live array; the store gets it with the array's next write) and the rank is recomputed.
    void ReduceRank();
    // The rank page opened: scrolls it to the current rank a frame later.
    void OnShow();
    // The name text shows the current rank's name in the current language.
    void ReLocalize();

private:
    static engine::Routine ScrollRoutine(engine::Ref<RankManager> self);
    void MeasureCanvas();
    void ArrangePage();

    engine::Coroutine _scrollRoutine;
};
