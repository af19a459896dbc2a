/*
 * Holds the stored settings and reward lists of the tribune operation and picks a mission's reward
 * from them. The key list in the header is expanded once into the fields of Registry and once into
 * the static accessors. The accessors go through Instance(), so the first one called builds all
 * the fields together.
 */
#include "persistence/TribuneUIDataModel.h"

#include <algorithm>

#include "persistence/DefaultValues.h"
#include "persistence/LazyRegistry.h"

namespace ZeltaSDK {

using namespace Defaults;

// The stringised field name is the persisted key, so renaming an entry of the list makes its field
// read another key.
struct TribuneUIDataModel::Registry {
#define ZELTA_TRIBUNE_FIELD(Form, Name, Default) Form Name{Default, #Name};
    ZELTA_TRIBUNE_KEYS(ZELTA_TRIBUNE_FIELD)
#undef ZELTA_TRIBUNE_FIELD
};

TribuneUIDataModel::Registry& TribuneUIDataModel::Instance() { return LazyRegistry<Registry>::Get(); }

#define ZELTA_TRIBUNE_ACCESSOR(Form, Name, Default) \
    Form& TribuneUIDataModel::Name() { return Instance().Name; }
ZELTA_TRIBUNE_KEYS(ZELTA_TRIBUNE_ACCESSOR)
#undef ZELTA_TRIBUNE_ACCESSOR

int32_t TribuneUIDataModel::GetRewardFromArray(const Array<int32_t>& arr, int32_t missionIdx, int32_t fallback) {
    if (!arr || arr->empty()) return fallback;
    const int32_t last = static_cast<int32_t>(arr->size()) - 1;
    // With the default coin list of 20, index 25 becomes 19 and gives 300, and index -3 becomes 0
    // and gives 100.
    return (*arr)[static_cast<size_t>(std::clamp(missionIdx, 0, last))];
}

int32_t TribuneUIDataModel::GetCoinRewardForMission(int32_t missionIdx) {
    return GetRewardFromArray(TribuneCoinRewards().Value(), missionIdx, 100);
}
int32_t TribuneUIDataModel::GetDiamondRewardForMission(int32_t missionIdx) {
    return GetRewardFromArray(TribuneDiamondRewards().Value(), missionIdx, 1);
}
int32_t TribuneUIDataModel::GetBadgeRewardForMission(int32_t missionIdx) {
    return GetRewardFromArray(TribuneBadgeRewards().Value(), missionIdx, 50);
}
int32_t TribuneUIDataModel::GetXPRewardForMission(int32_t missionIdx) {
    return GetRewardFromArray(TribuneXPRewards().Value(), missionIdx, 10);
}

void TribuneUIDataModel::EnsureCreated() { Instance(); }
void TribuneUIDataModel::ResetForTests() { LazyRegistry<Registry>::Reset(); }

}  // namespace ZeltaSDK
