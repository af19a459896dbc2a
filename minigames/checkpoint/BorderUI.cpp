#include "minigames/checkpoint/BorderUI.h"

#include "engine/objects/GameObject.h"
#include "flow/game/GameManager.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;

void BorderUI::OnArrestFinish() {
    auto* game = GameManager::instance();
    if (game) game->ShowRadioFeedback(RadioFeedback::Positive);
    if (auto* surrender = surrenderObject.Get()) surrender->SetActive(true);
    DataModel::BorderCheckNumber().SetValue(DataModel::BorderCheckNumber().Value() + 1);
    if (game) game->ShowSuccessPanel(successPercentage, kSuccessDelay);
}
