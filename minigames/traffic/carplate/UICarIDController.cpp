/*
 * Fills the driver card and switches it and the talk panel on and off. OnSetCharItems only writes
 * the content; SetIdPanel shows the card separately, so it can be filled while hidden. RowColor
 * turns a status into one of three configurable colours, and ColorName goes back from a colour to
 * a word by comparing with the same fields.
 */
#include "minigames/traffic/carplate/UICarIDController.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

void UICarIDController::OnLevelInit() {
    SetTalkPanel(false, "");
    SetIdPanel(false);
}

// Closes only the card; the talk panel keeps its state until OnLevelInit or a SetTalkPanel call.
void UICarIDController::OnLevelReset() { SetIdPanel(false); }

void UICarIDController::SetIdPanel(bool isActive) {
    if (holderInfoCard) holderInfoCard->SetActive(isActive);
}

void UICarIDController::SetTalkPanel(bool isActive, const std::string& newText) {
    if (talkHolder) talkHolder->SetActive(isActive);
    if (talkText) talkText->SetText(newText);
}

engine::Color UICarIDController::RowColor(CarPlateCharDataStatus status) const {
    switch (status) {
        case CarPlateCharDataStatus::Red: return redItemColor;
        case CarPlateCharDataStatus::Orange: return yellowItemColor;
        // SAFE leaves the switch for the shared return, so a value outside the listed ones also
        // comes out green.
        case CarPlateCharDataStatus::SAFE: break;
    }
    return greenItemColor;
}

std::string UICarIDController::ColorName(engine::Color color) const {
    if (color == redItemColor) return "red";
    if (color == yellowItemColor) return "yellow";
    if (color == greenItemColor) return "green";
    return "other";
}

void UICarIDController::OnSetCharItems(const CarPlaceCharData& newData) {
    if (outerIsCriminal) outerIsCriminal->color = newData.IsOffender() ? redItemColor : greenItemColor;
    // All rows are hidden through their parents before the used ones are shown again. Otherwise a
    // card with 2 entries following one with 4 would still show the old third and fourth rows.
    for (auto& text : itemsTexts)
        if (text && text->transform().parent()) text->transform().parent()->gameObject().SetActive(false);
    const engine::Color rowColor = RowColor(newData.carPlateCharDataStatus);
    for (size_t i = 0; i < newData.charData.size(); ++i) {
        if (i >= itemsTexts.size() || i >= itemsImages.size()) {
            engine::Debug::LogError("[CarPlate] the card has fewer rows than the driver's data", this);
            break;
        }
        if (itemsTexts[i]) {
            itemsTexts[i]->SetText(newData.charData[i]);
            if (engine::Transform* row = itemsTexts[i]->transform().parent()) row->gameObject().SetActive(true);
        }
        if (itemsImages[i]) itemsImages[i]->color = rowColor;
    }
    if (playerFace) playerFace->sprite = newData.charFace;
}
