// CarCopsGameManager: the console's status line of the car-cops check.
#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UIText.h"
#include "engine/objects/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/physics/Collider.h"
#include "minigames/shared/TapPoint.h"
#include "minigames/traffic/carcops/CarCopsBaggageItem.h"
#include "minigames/traffic/carcops/CarCopsCarController.h"
#include "minigames/traffic/carcops/CarCopsGameManager.h"
#include "minigames/traffic/carcops/CarCopsLevelController.h"
#include "minigames/traffic/carcops/CarCopsUIManager.h"

namespace CarCops {

namespace {
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

// The card's own label for the id, as the player reads it.
std::string Label(const CarCopsUIManager& ui, int32_t id) {
    for (const CarCopsLabel& label : ui.cardLabels)
        if (label.id == id && label.text) return label.text->text();
    return {};
}

// What a checked area shows: the shown card's area, played to its "Correct" or "NotCorrect" state.
std::string AreaShows(const CarCopsUIManager& ui, const engine::Animator* real, const engine::Animator* fake) {
    const engine::Animator* area = ui.isFakeLevel && fake ? fake : real;
    if (!area) return "?";
    const engine::AnimatorStateInfo state = area->GetCurrentAnimatorStateInfo(0);
    if (state.IsName("Correct")) return Label(ui, ui.matchID);
    if (state.IsName("NotCorrect")) return Label(ui, ui.unmatchID);
    return "checking";
}
}  // namespace

std::string CarCopsGameManager::LevelStatusLine() const {
    std::ostringstream out;
    out << "car cops level " << currentLevelIndex;
    const CarCopsUIManager* ui = gameObject().GetComponentInChildren<CarCopsUIManager>(true);
    if (!ui) return out.str();
    out << (ui->isLevelStarted ? "" : " (touch to start)");
    // Each check as the card shows it once done: its area turns to the card's MATCH or NO MATCH.
    const CarCopsCarController* car = currentLevel ? currentLevel->levelCar.Get() : nullptr;
    out << fmt::format(" | checks {}/3 photo {} plate {} trunk {}", std::min(ui->checkAmount, 3),
                       ui->isCheckedPhoto ? AreaShows(*ui, ui->peopleBG.Get(), ui->fakePeopleBG.Get()) : "-",
                       ui->isCheckedPlate ? AreaShows(*ui, ui->plateBG.Get(), ui->fakePlateBG.Get()) : "-",
                       !car || !car->isBaggageChecked ? "-"
                       : currentLevel->GetBaggageWarning() ? "something suspicious"
                                                           : "nothing suspicious");
    const auto* track = ui->moveSlider ? dynamic_cast<const engine::RectTransform*>(&ui->moveSlider->transform()) : nullptr;
    if (Shown(ui->sliderObject) && track) {
        engine::Vector3 c[4];
        track->GetWorldCorners(c);
        out << fmt::format(" | slider {:.2f} track {:.0f} {:.0f} to {:.0f} {:.0f}", ui->moveSlider->value(), c[0].x,
                           (c[0].y + c[1].y) / 2, c[2].x, (c[2].y + c[3].y) / 2);
    }
    if (currentLevel && currentLevel->levelCar) {
        bool any = false;
        for (const auto& item : currentLevel->levelCar->baggageItems) {
            if (!item || !item->IsTappable()) continue;
            if (!any) out << " | baggage:";
            any = true;
            out << " [" << item->gameObject().name;
            // Where a press takes this bag, not its pivot: a neighbour may cover that.
            if (const auto at = TapPoint::On(*item->myCollider)) out << fmt::format(" at {:.0f} {:.0f}", at->x, at->y);
            out << "]";
        }
    }
    out << " | buttons:";
    if (Shown(ui->IdCard) || Shown(ui->fakeIdCard)) out << (Shown(ui->fakeIdCard) ? " fake-card" : " card");
    if (Shown(ui->arrestSelectionsObject)) out << " arrest let-go";
    if (ui->Decided()) out << " | decided";
    return out.str();
}

}  // namespace CarCops
