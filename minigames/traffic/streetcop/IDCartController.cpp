/*
 * Fills the ID card panel from a pedestrian's data and shows or hides it through its holder
 * object. SetIDCart also opens the panel, and any widget that is not set is skipped.
 */
#include "minigames/traffic/streetcop/IDCartController.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"

namespace CopPatrol {

void IDCartController::CloseIDCard() {
    if (auto* holder = idCardHolder.Get()) holder->SetActive(false);
}

void IDCartController::OpenIDCard() {
    if (auto* holder = idCardHolder.Get()) holder->SetActive(true);
}

// A panel without a holder counts as closed.
bool IDCartController::IsOpen() const { return idCardHolder && idCardHolder->activeSelf(); }

void IDCartController::SetIDCart(const NPCIDCartData& data) {
    if (auto* photo = npcProfileImage.Get()) photo->sprite = data.profilePhoto;
    if (auto* t = crimeText_1.Get()) t->SetText(data.npcCrime_1);
    if (auto* t = crimeText_2.Get()) t->SetText(data.npcCrime_2);
    if (auto* t = crimeText_3.Get()) t->SetText(data.npcCrime_3);
    isCrime = data.isCriminal;
    OpenIDCard();
    auto* root = StreetCop_GameManager::Instance();
    // For a car ticket the overlay keeps the colour it had, although isCrime is already updated
    // and the card is open.
    if (root && root->isCarTicket) return;
    if (auto* overlay = idCardOverlay.Get()) overlay->color = isCrime ? redOverlayColor : greenOverlayColor;
}

}  // namespace CopPatrol
