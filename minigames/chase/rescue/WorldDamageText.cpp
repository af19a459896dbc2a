#include "minigames/chase/rescue/WorldDamageText.h"

#include <string>

#include "core/timers/MHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/UIText.h"

namespace Rescue {

void WorldDamageText::Init(std::shared_ptr<ReturnEvent> onReturn) {
    returnEvent = std::move(onReturn);
    text = engine::Ref<engine::UIText>(GetComponentInChildren<engine::UIText>(true));
    gameObject().SetActive(false);
}

void WorldDamageText::OpenText(const WorldTextData& data) {
    gameObject().SetActive(true);
    transform().SetPosition(data.startPos);
    if (engine::UIText* label = text.Get()) label->SetText(std::to_string(data.damage));
    engine::Ref<WorldDamageText> self(this);
    StartCoroutine(MHelper::DelayedAction(kRiseSeconds, [self] {
        if (self && self->returnEvent) self->returnEvent->Invoke(self.Get());
    }));
}

}  // namespace Rescue
