// CarPlateSearchManager: the console's status line of the car-plate check.
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "engine/physics/Collider.h"
#include "minigames/shared/TapPoint.h"
#include "minigames/traffic/carplate/CarPlacementSystemManager.h"
#include "minigames/traffic/carplate/CarPlateLevelController.h"
#include "minigames/traffic/carplate/CarPlateLevelManager.h"
#include "minigames/traffic/carplate/CarPlatePoliceCarController.h"
#include "minigames/traffic/carplate/CarPlateSearchManager.h"
#include "minigames/traffic/carplate/CarPlateUIControlller.h"
#include "minigames/traffic/carplate/CarPlateUIShower.h"
#include "minigames/traffic/carplate/RaycastCarSelection.h"
#include "minigames/traffic/carplate/SelectableCar.h"
#include "minigames/traffic/carplate/UICarIDController.h"

namespace {

bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }


}  // namespace

std::string CarPlateSearchManager::LevelStatusLine() const {
    std::ostringstream out;
    auto* levels = CarPlateLevelManager::Instance();
    const CarPlateLevelController* controller = levels ? levels->Current() : nullptr;
    if (controller)
        out << fmt::format("variant {} driver {}/{} score {:.2f}", levels->currentLevel, controller->selectedCharID,
                           controller->selectableLicenceChars.size(), controller->levelSuccessAmount);

    // The patrol car, the traffic ahead of it and the beam, found among this level's parts.
    CarPlatePoliceCarController* police = gameObject().GetComponentInChildren<CarPlatePoliceCarController>();
    CarPlateCheck::RaycastCarSelection* beam = gameObject().GetComponentInChildren<CarPlateCheck::RaycastCarSelection>();
    CarPlateUIControlller* ui = gameObject().GetComponentInChildren<CarPlateUIControlller>(true);
    engine::Camera* cam = levelCam.Get();
    if (police) out << fmt::format(" | patrol speed {:.1f}{}", police->movementSpeed, police->isOnChase ? " chasing" : "");
    if (auto* traffic = CarPlacementSystemManager::Instance()) {
        out << " | cars ahead:";
        int shown = 0;
        for (const auto& ref : traffic->selectableCars) {
            const CarPlateCheck::SelectableCar* car = ref.Get();
            if (!car || car->isOnReserve || !police || !car->carTurnParent) continue;
            const float ahead = car->transform().position().z - police->GetZPos();
            if (ahead < 0.0f) continue;
            out << fmt::format(" [{} lane {} ahead {:.1f}", car->gameObject().name, car->selectedID, ahead);
            if (car->mCollider)
                if (const auto at = TapPoint::On(*car->mCollider)) out << fmt::format(" at {:.0f} {:.0f}", at->x, at->y);
            out << (car->isOnChase ? " read" : "") << "]";
            ++shown;
        }
        if (shown == 0) out << " none";
    }
    if (beam) {
        const CarPlateCheck::SelectableCar* target = beam->selectedNpc.Get();
        out << " | beam: " << (target ? target->gameObject().name : std::string("none"));
        if (cam && beam->rayFinalPosition) {
            const engine::Vector3 s = cam->WorldToScreenPoint(beam->rayFinalPosition->position());
            if (s.z > 0.0f) out << fmt::format(" aim at {:.0f} {:.0f}", s.x, s.y);
        }
        if (auto* shower = CarPlateUIShower::Instance(); shower && shower->isShowPlate)
            out << fmt::format(" plate {} bar {}%", shower->plateText ? shower->plateText->text() : std::string(),
                               static_cast<int>(std::floor(std::min(shower->carPlateFillAmount, 1.0f) * 100.0f + 0.5f)));
    }
    if (ui && ui->carIDController && Shown(ui->carIDController->holderInfoCard)) {
        const UICarIDController& card = *ui->carIDController;
        out << " | card:";
        if (card.outerIsCriminal) out << " frame " << card.ColorName(card.outerIsCriminal->color);
        for (size_t i = 0; i < card.itemsTexts.size() && i < card.itemsImages.size(); ++i) {
            const auto& text = card.itemsTexts[i];
            if (!text || !text->gameObject().activeInHierarchy()) continue;
            out << " [" << text->text();
            if (card.itemsImages[i]) out << " " << card.ColorName(card.itemsImages[i]->color);
            out << "]";
        }
    }
    if (ui && ui->carIDController && Shown(ui->carIDController->talkHolder) && ui->carIDController->talkText)
        out << " | says: " << ui->carIDController->talkText->text();
    if (ui) {
        out << " | buttons:";
        if (Shown(ui->carChaseSelections)) out << " chase";
        if (Shown(ui->carTalkSelections)) out << " talk";
        if (Shown(ui->boostButton)) out << " gas";
    }
    if (police && police->LevelEnded()) out << " | ended";
    return out.str();
}
