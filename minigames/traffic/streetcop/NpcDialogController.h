#pragma once
// The conversation panel: the NPC's line, then (1.25 s later) the officer's two options; the chosen
// option goes on to the next exchange or makes a decision.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "minigames/traffic/streetcop/NPCDialogs.h"

namespace engine {
class GameObject;
class Image;
class UIText;
}  // namespace engine

namespace CopPatrol {

class NpcDialogController : public engine::Behaviour {
public:
    static constexpr float kOptionsDelay = 1.25f;
    static NpcDialogController* Instance() { return instance_.Get(); }

    // Editor-set.
    engine::Ref<engine::UIText> conversText, policeText_1, policeText_2;
    engine::Ref<engine::Image> policeImg_1, policeImg_2;
    std::vector<std::string> selectionSprites;  // by DialogSelectionType
    engine::Ref<engine::GameObject> dialogHolder, selectionsHolder, holderSuspectText;

    NPCDialogs currentDialogData;
    int32_t dialogIndexCounter = 0;
    engine::Coroutine policeSelectionsRoutine;

    void Init();
    void SetConversationHolder(bool isActive, bool fastShowSelections, bool onArrest);
    void SetCurrentConversation();
    void SetConversationData(const NPCDialogs& data);
    void Button_OnPoliceSelectionPressed(int32_t selectionID);

    bool IsShown() const;
    bool OptionsShown() const;
    // The exchange on the panel, or null past the last one.
    const QuestionAnswerDoubles* CurrentExchange() const;

    void OnDestroy() override;

private:
    static inline engine::Ref<NpcDialogController> instance_;
};

}  // namespace CopPatrol
