/*
 * Pairs a currency with an amount and hands both members, under their JSON names, to a visitor's
 * callable.
 */
#pragma once
#include <cstdint>

#include "persistence/FenceRewardType.h"

// One milestone reward of a fence-push level.
struct FenceRewardData {
    FenceRewardType rewardType = FenceRewardType::Dia;
    int32_t amount = 0;

    template <class F>
    static void JsonFields(F& field) {
        field("rewardType", &FenceRewardData::rewardType);
        field("amount", &FenceRewardData::amount);
    }
};
