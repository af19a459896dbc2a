#pragma once
// The daily and weekly quests. For now what the levels report; the quests themselves come with the
// progression features.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "progression/QuestEnum.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace ZeltaSDK {

class QuestSystem : public engine::Behaviour {
public:
    // The quest system of this run, or null.
    static QuestSystem* Instance();

    void Awake() override;
    // Counts one unit of the action; any time, also during a level.
    void LogQuest(QuestEnum questID);

    // Editor-set: the quest page.
    engine::Ref<engine::GameObject> newQuestPanel;
    bool isQuestPageOpen = false;
    // Click feedback, then the quest page shown or hidden.
    void Button_OnQuestPanel(bool active);
};

}  // namespace ZeltaSDK
