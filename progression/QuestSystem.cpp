#include "progression/QuestSystem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "flow/game/GameManager.h"

namespace ZeltaSDK {

namespace {
engine::Ref<QuestSystem> g_instance;
}

QuestSystem* QuestSystem::Instance() { return g_instance.Get(); }

void QuestSystem::Awake() {
    if (!g_instance) g_instance = this;
}

void QuestSystem::LogQuest(QuestEnum) {}

void QuestSystem::Button_OnQuestPanel(bool active) {
    GameManager::PlayButtonClick();
    isQuestPageOpen = active;
    if (engine::GameObject* panel = newQuestPanel.Get()) panel->SetActive(active);
}

}  // namespace ZeltaSDK
