/*
 * Fills, shows and hides the ID card of the inspected car. Only the holder child is switched on
 * and off, so the component can take new card data while nothing is visible. A copy of the last
 * data set is kept, and the status line is built from that copy rather than read back from the
 * widgets.
 */
#include "minigames/traffic/carticket/CarUIIDCard.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

void CarUIIDCard::OnLevelInit() {
    if (!instance_) instance_ = this;
    if (!idCardHolder && transform().childCount() > 0) idCardHolder = &transform().GetChild(0)->gameObject();
    SetIDCardHolder(false);
}

void CarUIIDCard::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

void CarUIIDCard::SetIDCardHolder(bool isActive) {
    if (auto* holder = idCardHolder.Get()) holder->SetActive(isActive);
}

bool CarUIIDCard::IsShown() const { return idCardHolder && idCardHolder->activeInHierarchy(); }

void CarUIIDCard::SetIDCardData(const CarIDCardData& newCardData) {
    shown_ = newCardData;
    if (auto* img = carImg.Get()) img->sprite = newCardData.carPhoto;
    if (auto* plate = licenceText.Get()) plate->SetText(newCardData.licencePlateNumber);
    SetInfoText(0, newCardData.carInfo_1);
    SetInfoText(1, newCardData.carInfo_2);
    SetInfoText(2, newCardData.carInfo_3);
}

void CarUIIDCard::SetInfoText(int textID, const BoolString& data) {
    // Valid rows are 0 to 2; another index is ignored, which keeps both three-element arrays
    // within bounds.
    if (textID < 0 || textID >= static_cast<int>(carInfoTexts.size())) return;
    const auto i = static_cast<size_t>(textID);
    if (auto* text = carInfoTexts[i].Get()) text->SetText(data.itemText);
    const auto& colors = data.isItemRED ? redTextColors : greenTextColors;
    // With an empty colour list the mark keeps the colour it had.
    if (auto* mark = carInfoImages[i].Get(); mark && !colors.empty()) mark->color = colors.front();
}

std::string CarUIIDCard::StatusLine() const {
    if (!IsShown()) return {};
    std::string line = "card " + shown_.licencePlateNumber + ":";
    for (const BoolString* row : {&shown_.carInfo_1, &shown_.carInfo_2, &shown_.carInfo_3})
        line += " " + row->itemText + (row->isItemRED ? " (red)" : " (green)") + ";";
    // Every row adds a closing ";", so the last one is dropped: "card X1: a (red); b (green); c
    // (red)".
    line.pop_back();
    return line;
}
