#include "minigames/checkpoint/XrayKabinMenManager.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/shared/handsearch/XrayKabinHandSearch.h"

bool XrayKabinMenManager::OnRayTriggerEnter(XrayKabinController::Item item, engine::Vector3 /*showPos*/,
                                            engine::Vector3 /*camPos*/) {
    foundItems.push_back(std::move(item));
    foundItemCount += 1;
    if (foundItemCount < totalItemCount) return true;
    if (analysisPanel) analysisPanel->SetActive(true);
    return false;
}

void XrayKabinMenManager::PassTheSearchPos() {
    if (!handSearch) return;
    handSearch->Init(cabinCamera ? cabinCamera->position() : engine::Vector3::zero);
}
