#include "minigames/stadium/fence/FencePushData.h"

#include "persistence/LazyRegistry.h"

struct FencePushData::Registry {
    ZeltaSDK::ZeltaInt FenceTravelledDistance{0, "FenceTravelledDistance"};
    ZeltaSDK::ZeltaInt FenceCurrentLevelIndex{0, "FenceCurrentLevelIndex"};
};

FencePushData::Registry& FencePushData::Instance() { return ZeltaSDK::LazyRegistry<Registry>::Get(); }

ZeltaSDK::ZeltaInt& FencePushData::FenceTravelledDistance() { return Instance().FenceTravelledDistance; }
ZeltaSDK::ZeltaInt& FencePushData::FenceCurrentLevelIndex() { return Instance().FenceCurrentLevelIndex; }

void FencePushData::ResetForTests() { ZeltaSDK::LazyRegistry<Registry>::Reset(); }
