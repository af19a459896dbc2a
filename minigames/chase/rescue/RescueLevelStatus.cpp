#include "minigames/chase/rescue/RescueLevelStatus.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Transform.h"
#include "core/timers/MHelper.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIText.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "minigames/chase/rescue/ArmHandler.h"
#include "minigames/chase/rescue/HumanoidCollider.h"
#include "minigames/chase/rescue/RescueDummy.h"
#include "minigames/chase/rescue/RescueTutorial.h"
#include "minigames/chase/rescue/PathController.h"
#include "minigames/chase/rescue/PlayerRotator.h"
#include "minigames/chase/rescue/RayManager.h"
#include "minigames/chase/rescue/RescueCameraController.h"
#include "minigames/chase/rescue/PathPointHolder.h"
#include "minigames/chase/rescue/PlayerVitality.h"
#include "minigames/chase/rescue/BotArmorHolder.h"
#include "minigames/chase/rescue/BotProfile.h"
#include "minigames/chase/rescue/EquipmentController.h"
#include "minigames/chase/rescue/VitalitySystem.h"
#include "minigames/chase/rescue/RescueBotBehaviour.h"
#include "minigames/chase/rescue/RescueBotPool.h"
#include "minigames/chase/rescue/RescueLevelManager.h"
#include "minigames/chase/rescue/RescuePlayer.h"
#include "minigames/chase/rescue/RescueSkinController.h"
#include "minigames/chase/rescue/RescueUIManager.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"
#include "minigames/chase/rescue/SwatGunPopup.h"

namespace Rescue {

namespace {

constexpr float kChestHeight = 1.2f;
constexpr float kHeadHeight = 1.65f;

std::string TextOf(const engine::Ref<engine::UIText>& text) { return text ? text->text() : std::string("?"); }

float SliderOf(const engine::Ref<engine::Slider>& slider) { return slider ? slider->value() : 0.0f; }

std::string NameOf(const engine::Transform* t) { return t ? t->gameObject().name : std::string("none"); }

std::string Offer(const SwatGunPopup& popup) {
    std::string line = fmt::format(" | offer: {} for a video (damage {:.2f}, fire rate {:.2f}, reload {:.2f}, magazine {:.2f})",
                                   popup.weapon.sprite, SliderOf(popup.damageSlider), SliderOf(popup.firerateSlider),
                                   SliderOf(popup.reloadSlider), SliderOf(popup.magazineSlider));
    if (popup.IsWaitingForAd()) return line + " | waiting for the video";
    const engine::GameObject* decline = popup.noThanksBtnObj.Get();
    return line + (decline && decline->activeInHierarchy() ? " | buttons: accept, no thanks" : " | buttons: accept");
}

const char* StateName(BotState state) {
    switch (state) {
        case BotState::Patrol: return "patrol";
        case BotState::Combat: return "combat";
        case BotState::Death: return "down";
    }
    return "?";
}

// The piece the bot wears and what it still absorbs.
std::string Armour(const RescueEnemyBot& bot) {
    const EquipmentController* equipment = bot.GetComponent<EquipmentController>();
    const BotArmorHolder* piece = equipment ? equipment->armorHolder.Get() : nullptr;
    if (!piece || !piece->IsActive()) return "no armour";
    return fmt::format("{} {}", piece->armorData.armorType == ArmorType::helmet ? "helmet" : "chest armour", piece->ArmorLeft());
}

// What the third-person body does: turning round, walking or standing.
std::string Body(const RescueSkinController& skin) {
    const engine::Animator* body = skin.activeAnimator.Get();
    if (!body || !body->gameObject().activeInHierarchy()) return "";
    const engine::AnimatorStateInfo state = body->GetCurrentAnimatorStateInfo(0);
    if (state.IsName("Turn")) return "turning, ";
    if (state.IsName("Walk")) return "walking, ";
    return "standing, ";
}

float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// The drag that puts the crosshair on a world point: the aim object's turn that brings its aim point
// onto the eye's line to the point, in screen units from the aim as it stands now.
std::optional<engine::Vector2> AimDrag(const PlayerRotator& rotator, const engine::Camera& cam, engine::Vector3 point, engine::Vector3 rise) {
    const engine::Transform* aim = rotator.rotatingObject.Get();
    const engine::Transform* target = rotator.lookatTarget.Get();
    if (!aim || !target) return std::nullopt;
    const engine::Vector3 origin = aim->position() + rise;
    const float reach = (target->position() - origin).magnitude();
    // The eye the aim turns with (camera 0), not the view, which drops lower in cover.
    const engine::Transform* aimEye = rotator.cameraTransforms.empty() ? nullptr : rotator.cameraTransforms[0].Get();
    const engine::Vector3 eye = (aimEye ? aimEye->position() : cam.transform().position()) + rise;
    const engine::Vector3 along = (point - eye).normalized();
    // Where the eye's line meets the sphere the aim point moves on (the far crossing: ahead of the eye).
    const engine::Vector3 rel = eye - origin;
    const float b = engine::Vector3::Dot(rel, along);
    const float disc = b * b - (rel.sqrMagnitude() - reach * reach);
    if (disc < 0.0f) return std::nullopt;
    const engine::Vector3 onSphere = eye + along * (-b + std::sqrt(disc));
    const engine::Transform* frame = aim->parent();
    const engine::Vector3 local = frame ? frame->InverseTransformDirection(onSphere - origin) : onSphere - origin;
    const float yaw = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
    const float pitch = -std::atan2(local.y, std::sqrt(local.x * local.x + local.z * local.z)) * engine::Mathf::Rad2Deg;
    const engine::Vector3 now = aim->localEulerAngles();
    const float d = rotator.inputs.interpolationDivider;
    // Rounded here so that an aim already on the point reads +0, not -0.
    return engine::Vector2(std::round((yaw - Signed(now.y)) * d) + 0.0f, std::round(-(pitch - Signed(now.x)) * d) + 0.0f);
}

// A target's place, the screen point of the spot to hit through the view and the drag that aims there.
// The officer's eye for the console: the view, the aim, and how far the next shot rises from cover.
struct Eye {
    engine::Camera* cam = nullptr;
    const PlayerRotator* rotator = nullptr;
    engine::Vector3 rise;
    const engine::Transform* muzzle = nullptr;  // the bullet pivot of the gun in hand
};

// The point to put the crosshair on so that the shots, which leave the muzzle below the eye, meet
// the spot: the spot moved by how far the muzzle's line passes from the eye's line at its depth.
engine::Vector3 ForTheShots(const Eye& eye, engine::Vector3 spot) {
    const engine::Transform* aimPoint = eye.rotator ? eye.rotator->lookatTarget.Get() : nullptr;
    const engine::Transform* aimEye = eye.rotator && !eye.rotator->cameraTransforms.empty() ? eye.rotator->cameraTransforms[0].Get() : nullptr;
    if (!eye.muzzle || !aimPoint || !aimEye) return spot;
    const engine::Vector3 from = eye.muzzle->position() + eye.rise;
    const engine::Vector3 along = eye.muzzle->forward();
    const engine::Vector3 shot = from + along * engine::Vector3::Dot(spot - from, along);
    const engine::Vector3 view = aimEye->position() + eye.rise;
    const engine::Vector3 looking = (aimPoint->position() + eye.rise - view).normalized();
    const engine::Vector3 sight = view + looking * engine::Vector3::Dot(spot - view, looking);
    return spot - (shot - sight);
}

// The head's drag follows: a head shot counts four times.
std::string Where(engine::Vector3 at, engine::Vector3 spot, engine::Vector3 head, const Eye& eye) {
    engine::Camera* cam = eye.cam;
    const PlayerRotator* rotator = eye.rotator;
    std::string line = fmt::format(", at ({:.0f}, {:.0f}, {:.0f})", at.x, at.y, at.z);
    if (cam && cam->gameObject().activeInHierarchy()) {
        const engine::Vector3 screen = MHelper::GetCanvasPositionOfWorldObject(*cam, spot);
        line += screen.z > 0.0f ? fmt::format(", screen ({:.0f}, {:.0f})", screen.x, screen.y) : std::string(", behind");
        if (rotator) {
            if (const auto drag = AimDrag(*rotator, *cam, spot, eye.rise)) line += fmt::format(", aim drag ({:+.0f}, {:+.0f})", drag->x, drag->y);
            // The head is small: its drag allows for the shots' line.
            if (const auto drag = AimDrag(*rotator, *cam, ForTheShots(eye, head), eye.rise))
                line += fmt::format(", head aim drag ({:+.0f}, {:+.0f})", drag->x, drag->y);
        }
    }
    return line;
}

// A bot: its state, health, armour, place, the screen point of its chest through the officer's eye and
// the drag that aims at it.
std::string BotLine(const RescueEnemyBot& bot, const Eye& eye) {
    const RescueBotBehaviour* machine = bot.botBehaviour.Get();
    const VitalitySystem* vitality = bot.GetComponent<VitalitySystem>();
    std::string line = fmt::format("{} {}, health {}, {}", bot.gameObject().name, machine ? StateName(machine->currentState) : "?",
                                   vitality ? std::max(vitality->GetHP(), 0) : 0, Armour(bot));
    const engine::Vector3 p = bot.transform().position();
    return line + Where(p, p + engine::Vector3(0.0f, kChestHeight, 0.0f), p + engine::Vector3(0.0f, kHeadHeight, 0.0f), eye);
}

// A dummy: standing with its health, or down.
std::string DummyLine(const RescueDummy& dummy, const Eye& eye) {
    const std::string& name = dummy.gameObject().name;
    if (dummy.IsDown()) return name + " down";
    // Aimed at the middle of its body zone, where a hit counts.
    engine::Vector3 body = dummy.transform().position() + engine::Vector3(0.0f, 0.75f, 0.0f);
    engine::Vector3 head = dummy.transform().position() + engine::Vector3(0.0f, 1.65f, 0.0f);
    for (const HumanoidCollider* zone : dummy.gameObject().GetComponentsInChildren<HumanoidCollider>())
        (zone->isHead ? head : body) = zone->transform().position();
    return fmt::format("{} standing, health {}", name, std::max(dummy.dummyHealth, 0)) +
           Where(dummy.transform().position(), body, head, eye);
}

std::string Dummies(const RescueTutorial& tutorial, const Eye& eye) {
    std::string list;
    int32_t down = 0, all = 0;
    for (const auto& ref : tutorial.dummies) {
        const RescueDummy* dummy = ref.Get();
        if (!dummy) continue;
        ++all;
        down += dummy->IsDown() ? 1 : 0;
        list += (list.empty() ? "" : "; ") + DummyLine(*dummy, eye);
    }
    return fmt::format(" | dummies down {}/{}: {}", down, all, list);
}

std::string Point(const PathController& path, const RescueBotPool* pool, const RescueTutorial* tutorial, const Eye& eye) {
    const int32_t next = path.CurrentPoint();
    const int32_t count = static_cast<int32_t>(path.currentPathPoints.size());
    std::string line;
    if (path.IsMoving())
        line = fmt::format(" | moving to point {} of {}", next, count - 1);
    else
        line = fmt::format(" | at point {} of {}", next - 1, count - 1);
    if (const PathPointHolder* point = path.PointAt(next - 1); point && next - 1 >= 1 && point->data.TotalBotCount > 0) {
        line += fmt::format(" | point bots down {}/{}, waiting {}", path.PointDeadBotCount(), point->data.TotalBotCount,
                            point->data.waitingBots.size());
    }
    // The tutorial's targets are its dummies: no bot comes.
    if (tutorial) return line + Dummies(*tutorial, eye);
    if (pool) {
        std::string up;
        int32_t n = 0;
        for (const auto& ref : pool->activeBots) {
            const RescueEnemyBot* bot = ref.Get();
            if (!bot || bot->isDead) continue;
            up += (n ? "; " : "") + BotLine(*bot, eye);
            ++n;
        }
        line += n ? fmt::format(" | bots up {}: {}", n, up) : std::string(" | bots up 0");
    }
    return line;
}

// The arms, the reload bar, the crosshair and the camera phase, once first person has begun.
std::string Arms(const RescueLevelManager& level) {
    std::string line;
    const ArmHandler* arms = level.arms.Get();
    const RescueWeaponHolder* weapon = arms ? arms->activeWeapon.Get() : nullptr;
    if (weapon) {
        line += fmt::format(" | arms {}{} | magazine {}/{}", arms->ArmsState(), arms->IsReloading ? ", reloading" : "",
                            weapon->GetAmmo(), weapon->weaponData.maxAmmo);
        if (const RescueUIManager* ui = level.rescueUI.Get(); ui && ui->reloadImage)
            line += fmt::format(" | reload bar {:.2f}", ui->reloadImage->fillAmount());
        // The crosshair as the HUD shows it.
        const RescueUIManager* ui = level.rescueUI.Get();
        const engine::Animator* crosshair = ui ? ui->crossHairAnimator.Get() : nullptr;
        if (const PlayerRotator* rotator = level.rotator.Get())
            line += fmt::format(" | crosshair ({:.0f}, {:.0f}){}", rotator->screenPos.x, rotator->screenPos.y,
                                crosshair && crosshair->GetBool(RescueUIManager::Crosshair_isOnEnemy()) ? " on enemy" : "");
    }
    if (const RescueCameraController* cameras = level.cameras.Get(); cameras && weapon) {
        line += std::string(" | camera ") + cameras->Phase();
        // How far the view has dropped below the aim's eye in cover.
        const PlayerRotator* rotator = level.rotator.Get();
        const engine::Transform* view = rotator && rotator->cameraTransforms.size() > 1 ? rotator->cameraTransforms[1].Get() : nullptr;
        if (view && view->localPosition().y < -0.005f) line += fmt::format(", view down {:.2f}", -view->localPosition().y);
    }
    return line;
}

}  // namespace

std::string RescueLevelStatus::Line(const RescueLevelManager& level, bool started, int8_t ended) {
    std::string line = "rescue shooter";
    const SwatGunPopup* popup = level.swatGunPopup.Get();
    if (!started) {
        if (popup && popup->gameObject().activeInHierarchy()) line += Offer(*popup);
        return line;
    }
    if (const RescueUIManager* ui = level.rescueUI.Get()) {
        const engine::Image* health = ui->playerHealth.Get();
        // The total as the HUD shows it: the tutorial shows none.
        const engine::UIText* total = ui->enemyTotalCountText.Get();
        const std::string shownTotal = total && total->gameObject().activeInHierarchy() ? total->text() : std::string();
        line += fmt::format(" | ammo {} | kills {}{} | health {:.0f}%", TextOf(ui->ammoText), TextOf(ui->killedEnemyText), shownTotal,
                            health ? health->fillAmount() * 100.0f : 0.0f);
    }
    // Health runs below 0 on the last hits; what a player reads stops at 0.
    if (const PlayerVitality* vitality = level.vitality.Get())
        line += fmt::format(" | officer {}/{} | hits taken {}", std::clamp(vitality->healthPoints, 0, vitality->baseHealthPoints),
                            vitality->baseHealthPoints, level.HitsTaken());
    Eye eye;
    eye.rotator = level.rotator.Get();
    eye.cam = eye.rotator ? eye.rotator->cam.Get() : nullptr;
    // Down in cover a press first raises the officer: the drags are for the eye he fires from.
    if (const ArmHandler* arms = level.arms.Get(); arms && !arms->isStand)
        if (const engine::Transform* carrier = arms->coverTransform.Get()) {
            engine::Vector3 standing = carrier->localPosition();
            standing.y = arms->standY;
            eye.rise = (carrier->parent() ? carrier->parent()->TransformPoint(standing) : standing) - carrier->position();
        }
    if (const ArmHandler* arms = level.arms.Get())
        if (const RescueWeaponHolder* gun = arms->activeWeapon.Get()) eye.muzzle = gun->bulletPivot ? gun->bulletPivot.Get() : &gun->transform();
    if (const PathController* path = level.pathController.Get()) line += Point(*path, level.botPool.Get(), level.tutorial.Get(), eye);
    if (const RescueSkinController* skin = level.skinController.Get(); skin && skin->gameObject().activeInHierarchy())
        line += " | third person " + Body(*skin) + "holding " + NameOf(skin->selectedWeaponTransform.Get());
    if (const RescuePlayer* player = level.player.Get(); player && player->CurrentWeapon())
        line += " | in hand " + NameOf(&player->CurrentWeapon()->transform());
    line += Arms(level);
    if (ended != 0) line += ended > 0 ? " | ended: won" : " | ended: lost";
    return line;
}

}  // namespace Rescue
