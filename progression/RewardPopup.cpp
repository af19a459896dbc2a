/*
 * Fills the league reward popup and runs its closing timer: Init sets the gold, name and badge,
 * and enabling the object starts a fresh wait.
 */
#include "progression/RewardPopup.h"

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

void RewardPopup::Init(int32_t gold, const std::string& name, int32_t localID, const std::string& iconSprite) {
    goldAmount = gold;
    if (engine::UIText* text = goldTxt.Get()) text->SetText(std::to_string(goldAmount));
    if (engine::UIText* text = rankTxt.Get()) text->SetText(Localizator::Localize(localID, name));
    if (engine::Image* image = rankImg.Get()) image->sprite = iconSprite;
}

void RewardPopup::OnEnable() {
    // A wait left from an earlier showing would close this one before its full 2 s.
    if (timer) StopCoroutine(timer);
    timer = StartCoroutine(CloseAfter(engine::Ref<RewardPopup>(this)));
}

engine::Routine RewardPopup::CloseAfter(engine::Ref<RewardPopup> self) {
    co_await engine::WaitForSeconds{kShowSeconds};
    // The popup may be destroyed during the wait, so the reference is looked up again.
    if (RewardPopup* popup = self.Get()) {
        popup->onClose.Invoke();
        popup->gameObject().SetActive(false);
    }
}
