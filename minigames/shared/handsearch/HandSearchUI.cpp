/*
 * Shows, hides and fills a frisk's bar through two optional references; without them the setters
 * do nothing and the getters answer hidden or empty.
 */
#include "minigames/shared/handsearch/HandSearchUI.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"

namespace HandSearch {

void HandSearchUI::SetActive(bool state) {
    if (panel) panel->SetActive(state);
}

void HandSearchUI::FillImage(float amount) {
    if (fillImage) fillImage->SetFillAmount(amount);
}

bool HandSearchUI::IsShown() const { return panel && panel->activeInHierarchy(); }

float HandSearchUI::Fill() const { return fillImage ? fillImage->fillAmount() : 0.0f; }

}  // namespace HandSearch
