#pragma once
// The rank table of the rank road. For now what the analytics and the fail panel read and do: the
// ranks with their names, text ids, badges and experience thresholds, the current rank and the one
// below it at the persisted RankIndex, and the demotion of a skipped failed level. The rank road
// itself (gifts, the rank page, the rank name text, the rank analytics) comes with the progression
// features.
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"

class RankManager : public Singleton<RankManager> {
public:
    class RankData {
    public:
        std::string name;  // "Officer I"
        int32_t xpToActivate = 0;
        int32_t localID = 0;  // text id of the displayed name
        std::string icon{};   // the rank's badge sprite

        template <class F>
        static void JsonFields(F& field) {
            field("name", &RankData::name);
            field("localID", &RankData::localID);
            field("icon", &RankData::icon);
            field("xpToActivate", &RankData::xpToActivate);
        }
    };

    // Editor-set, lowest rank first.
    std::vector<RankData> rankData;

    // The rank at DataModel.RankIndex; engine::IndexOutOfRange when the table has no such rank.
    const RankData& CurrentRank() const;
    // The rank below the current one; the first rank is its own old rank. IndexOutOfRange as above.
    const RankData& OldRank() const;

    // RankIndex = the highest rank whose threshold the experience reaches (0 when none does).
    void SetRankIndex();
    // Demotion: XP falls to the old rank's threshold, the left rank's gift flag is cleared (in the
    // live array; the store gets it with the array's next write) and the rank is recomputed.
    void ReduceRank();
    // Offers the gifts of every reached rank once, through the rank road (which may fly the main
    // page's gift bars). The rank road comes with the progression features; until then no gift is due.
    void GiveRankGifts(bool fromCheck);
};
