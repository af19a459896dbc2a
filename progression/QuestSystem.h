#pragma once
// The daily and weekly quests. For now what the levels report; the quests themselves come with the
// progression features.
#include "engine/objects/Behaviour.h"
#include "progression/QuestEnum.h"

namespace ZeltaSDK {

class QuestSystem : public engine::Behaviour {
public:
    // The quest system of this run, or null.
    static QuestSystem* Instance();

    void Awake() override;
    // Counts one unit of the action; any time, also during a level.
    void LogQuest(QuestEnum questID);
};

}  // namespace ZeltaSDK
