#include "minigames/traffic/streetcop/StreetCop_GameManager.h"

#include "engine/objects/GameObject.h"

engine::GameObject* StreetCop_GameManager::levelObj() const { return &gameObject(); }

void StreetCop_GameManager::OnLevelInit() {}

void StreetCop_GameManager::OnLevelRefresh() {}

void StreetCop_GameManager::OnLevelClose() {}

engine::Camera* StreetCop_GameManager::GetLevelCamera() { return nullptr; }

void StreetCop_GameManager::OnLevelContinue() {}
