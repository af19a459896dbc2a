#pragma once
// The rewards of one fence-push level's milestones, in milestone order.
#include <utility>

#include "persistence/Arrays.h"
#include "persistence/FenceRewardData.h"

struct FenceRewards {
    // Keeps the very array it is given.
    explicit FenceRewards(ZeltaSDK::Array<FenceRewardData> rewards) : fenceRewards(std::move(rewards)) {}

    ZeltaSDK::Array<FenceRewardData> fenceRewards;
};
