#include "progression/QuestSystem.h"

#include "engine/objects/Ref.h"

namespace ZeltaSDK {

namespace {
engine::Ref<QuestSystem> g_instance;
}

QuestSystem* QuestSystem::Instance() { return g_instance.Get(); }

void QuestSystem::Awake() {
    if (!g_instance) g_instance = this;
}

void QuestSystem::LogQuest(QuestEnum) {}

}  // namespace ZeltaSDK
