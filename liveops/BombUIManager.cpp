/*
 * Connects the shared mission list to the bus missions' stored values, returned by reference so
 * that it works on them, not on copies.
 */
#include "liveops/BombUIManager.h"

#include "persistence/BombUIDataModel.h"

using ZeltaSDK::BombUIDataModel;

ZeltaSDK::ZeltaInt& BombUIManager::MissionIndex() { return BombUIDataModel::BusCurrentMissionIndex(); }
ZeltaSDK::ZeltaInt& BombUIManager::ShowLevelIndex() { return BombUIDataModel::BusMissionShowLevelIndex(); }
ZeltaSDK::ZeltaBool& BombUIManager::IsFree() { return BombUIDataModel::BusMissionIsFree(); }
