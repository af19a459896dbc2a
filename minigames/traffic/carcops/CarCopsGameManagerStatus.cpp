// CarCopsGameManager: the console's status line of the car-cops check.
#include <sstream>

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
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
}  // namespace

std::string CarCopsGameManager::LevelStatusLine() const {
    std::ostringstream out;
    out << "car cops level " << currentLevelIndex;
    const CarCopsUIManager* ui = gameObject().GetComponentInChildren<CarCopsUIManager>(true);
    if (!ui) return out.str();
    out << (ui->isLevelStarted ? "" : " (touch to start)");
    out << fmt::format(" | checks {} photo {} plate {}", ui->checkAmount, ui->isCheckedPhoto ? "done" : "-",
                       ui->isCheckedPlate ? "done" : "-");
    const auto* track = ui->moveSlider ? dynamic_cast<const engine::RectTransform*>(&ui->moveSlider->transform()) : nullptr;
    if (Shown(ui->sliderObject) && track) {
        engine::Vector3 c[4];
        track->GetWorldCorners(c);
        out << fmt::format(" | slider {:.2f} track {:.0f} {:.0f} to {:.0f} {:.0f}", ui->moveSlider->value(), c[0].x,
                           (c[0].y + c[1].y) / 2, c[2].x, (c[2].y + c[3].y) / 2);
    }
    if (Shown(ui->checkCorrect)) out << " | mark correct";
    if (Shown(ui->checkWrong)) out << " | mark wrong";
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
