/*
 * Passes one sub-level's authored decoration on to the shared StadiumJamEnvironmentSet, which does
 * the placing. Each kind is skipped unless its isNeed flag is set.
 */
#include "minigames/stadium/stadium_jam/StadiumJamEnvironmentGet.h"

#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "minigames/stadium/stadium_jam/StadiumJamEnvironmentSet.h"

namespace {
// An empty list yields the fallback: zero for a position, but one for a scale, since a zero scale
// would shrink the piece to nothing.
engine::Vector3 First(const std::vector<engine::Vector3>& list, engine::Vector3 fallback) {
    return list.empty() ? fallback : list.front();
}
}  // namespace

void StadiumJamEnvironmentGet::GetEnvirontments() {
    StadiumJamEnvironmentSet* set = environmentSet.Get();
    if (!set) {
        engine::Debug::LogWarning("StadiumJamEnvironmentGet: no decoration set; the sub-level shows none");
        return;
    }
    if (stadium.isNeed)
        set->GetStadium(stadium.parent.Get(), First(stadium.positions, engine::Vector3::zero),
                        First(stadium.Scales, engine::Vector3::one));
    if (court.isNeed)
        set->GetCourt(court.parent.Get(), First(court.positions, engine::Vector3::zero), First(court.Scales, engine::Vector3::one));
    // The repeated kinds pass their whole list, one piece per position, so an empty list places
    // none.
    if (emptySpaces.isNeed) set->GetSquares(emptySpaces.parent.Get(), emptySpaces.positions);
    if (numbers.isNeed) set->GetNumbers(numbers.parent.Get(), numbers.positions);
    if (words.isNeed) set->GetWords(words.parent.Get(), words.positions);
}
