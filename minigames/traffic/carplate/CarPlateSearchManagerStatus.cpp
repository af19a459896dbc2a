// CarPlateSearchManager: the console's status line of the car-plate check. The beam follows the
// finger's displacement, not its position, so beside each car in the beam's sweep the line gives the
// drag that puts the aim on it from where it stands; and while the aim does not follow the finger at
// all, the line says why and what to press.
#include <cmath>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
#include "minigames/traffic/carplate/CastRayPointDrag.h"
#include "minigames/traffic/carplate/RaycastCarSelection.h"
#include "minigames/traffic/carplate/SelectableCar.h"
#include "minigames/traffic/carplate/UICarIDController.h"

namespace {

using engine::Vector3;

bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

// Two decimals, and no "-0.00" for a sum of rights and wrongs that cancels out.
std::string Figure(float v) { return fmt::format("{:.2f}", std::round(v * 100.0f) / 100.0f + 0.0f); }

// Whole pixels, and no "-0" for a target already reached.
std::string Drag(float dx, float dy) { return fmt::format("({:+.0f}, {:+.0f})", std::round(dx) + 0.0f, std::round(dy) + 0.0f); }

// The drag that puts the beam from its origin through `target`: the aim point sits on the line
// from the origin through the target, in the plane of the aim rig, within the drags' bounds.
enum class Reach { Drag, OutOfAim, BeyondBeam };
struct AimDrag {
    Reach reach = Reach::OutOfAim;
    float dx = 0.0f, dy = 0.0f;
};
std::optional<AimDrag> AimDragFor(const CastRayPointDrag& rig, const CarPlateCheck::RaycastCarSelection& beam,
                                  const engine::Collider& body) {
    const Vector3 target = body.bounds().center;
    const engine::Transform* h = rig.horizontalDragObject.Get();
    const engine::Transform* v = rig.verticalDragObject.Get();
    const engine::Transform* origin = beam.rayStartPosition.Get();
    if (!h || !v || !origin || !h->parent()) return std::nullopt;
    AimDrag out;
    if ((body.ClosestPoint(origin->position()) - origin->position()).magnitude() > beam.maxRayDistance) {
        out.reach = Reach::BeyondBeam;
        return out;
    }
    const engine::Transform& frame = *h->parent();
    const Vector3 o = frame.InverseTransformPoint(origin->position());
    const Vector3 c = frame.InverseTransformPoint(target);
    const float plane = h->localPosition().z + v->localPosition().z;
    if (c.z - o.z < 1e-4f) return out;
    const float t = (plane - o.z) / (c.z - o.z);
    if (t <= 0.0f) return out;
    const Vector3 p = o + (c - o) * t;
    const float wantX = p.x - v->localPosition().x;
    const float wantY = p.y - h->localPosition().y;
    if (wantX < rig.horizontalMinMax.x || wantX > rig.horizontalMinMax.y || wantY < rig.verticalMinMax.x ||
        wantY > rig.verticalMinMax.y)
        return out;
    out.reach = Reach::Drag;
    out.dx = (wantX - h->localPosition().x) * rig.interpolationDivider;
    out.dy = (wantY - v->localPosition().y) * rig.interpolationDivider_2;
    return out;
}


}  // namespace

std::string CarPlateSearchManager::LevelStatusLine() const {
    std::ostringstream out;
    auto* levels = CarPlateLevelManager::Instance();
    const CarPlateLevelController* controller = levels ? levels->Current() : nullptr;
    if (controller)
        out << fmt::format("variant {} driver {}/{} score {}", levels->currentLevel,
                           std::min<size_t>(static_cast<size_t>(std::max(controller->selectedCharID, 0)),
                                            controller->selectableLicenceChars.size()),
                           controller->selectableLicenceChars.size(), Figure(controller->levelSuccessAmount));

    // The patrol car, the traffic ahead of it and the beam, found among this level's parts.
    CarPlatePoliceCarController* police = gameObject().GetComponentInChildren<CarPlatePoliceCarController>();
    CarPlateCheck::RaycastCarSelection* beam = gameObject().GetComponentInChildren<CarPlateCheck::RaycastCarSelection>();
    CarPlateUIControlller* ui = gameObject().GetComponentInChildren<CarPlateUIControlller>(true);
    const CastRayPointDrag* rig = gameObject().GetComponentInChildren<CastRayPointDrag>(true);
    // Aim drags only while the beam searches and the aim follows the finger.
    const bool aiming = beam && beam->isCastActive && rig && rig->isActive && !rig->IsGasPedalTutorialActive() && police &&
                        !police->LevelEnded();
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
            if (aiming && !car->isOnChase && car->mCollider && car->mCollider->enabled())
                if (const auto drag = AimDragFor(*rig, *beam, *car->mCollider)) {
                    if (drag->reach == Reach::Drag)
                        out << ", aim drag " << Drag(drag->dx, drag->dy);
                    else
                        out << (drag->reach == Reach::BeyondBeam ? ", beyond the beam" : ", out of the aim's reach");
                }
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
        // The aim waits for the gas pedal's first press (the pedal's hint), and stands still while
        // the pedal is held: say so, with where the pedal is, or a drag seems to do nothing.
        if (rig && beam->isCastActive && police && !police->LevelEnded()) {
            std::string pedal;
            if (ui && Shown(ui->boostButton))
                if (auto* rt = dynamic_cast<engine::RectTransform*>(&ui->boostButton->transform())) {
                    const Vector3 c = rt->WorldCenter();
                    pedal = fmt::format(" at {:.0f} {:.0f}", c.x, c.y);
                }
            if (rig->IsGasPedalTutorialActive())
                out << " (frozen until the gas pedal" << pedal << " is pressed)";
            else if (!rig->isActive)
                out << " (still while the gas pedal is held)";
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
