/*
 * Turns trigger contacts into target selection, in two modes: with isOnNPC set it looks for
 * pedestrians, otherwise for contraband items. Enter and stay events both pass through Contact,
 * which first picks a target and then, on later contacts with the same one, raises that mode's
 * fill bar in the UI manager. A full NPC bar hands over to the camera controller and clears
 * isOnSearch, which mutes the enter, stay and exit handlers alike. They stay mute until
 * SetOnSearch, OnLevelInit or OnCharArrestNLetgo sets the flag again.
 */
#include "minigames/traffic/streetcop/CharFindCollider.h"

#include "core/sound/SoundManager.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "minigames/traffic/streetcop/CamController.h"
#include "minigames/traffic/streetcop/CharController.h"
#include "minigames/traffic/streetcop/ContrabandItemController.h"
#include "minigames/traffic/streetcop/NpcControllerBase.h"
#include "minigames/traffic/streetcop/StreetCop_LevelManager.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"

namespace CopPatrol {

namespace {
// The NPC or item a collider belongs to: on its object or up its parents.
template <class T>
T* Owner(engine::Collider& other) {
    if (auto* own = other.GetComponent<T>()) return own;
    return other.GetComponentInParent<T>();
}
}  // namespace

void CharFindCollider::OnLevelInit() {
    isOnNPC = true;
    isOnSearch = true;
    selectedNpc = nullptr;
    selectedContraband = nullptr;
    // A collider that is already set is kept; enabling it here undoes the switch-off in
    // OnLevelReset.
    if (!myCollider) myCollider = GetComponent<engine::Collider>();
    if (auto* c = myCollider.Get()) c->SetEnabled(true);
}

void CharFindCollider::OnLevelReset() {
    if (auto* c = myCollider.Get()) c->SetEnabled(false);
}

void CharFindCollider::OnTriggerEnter(engine::Collider& other) { Contact(other, true); }
void CharFindCollider::OnTriggerStay(engine::Collider& other) { Contact(other, false); }

void CharFindCollider::Contact(engine::Collider& other, bool entering) {
    if (!isOnSearch) return;
    auto* ui = StreetCop_UIManager::Instance();
    if (isOnNPC) {
        auto* npc = Owner<NpcControllerBase>(other);
        if (!npc) return;
        // The first NPC touched holds the lock: a second one inside the trigger matches neither
        // branch and is ignored until OnNPCExit clears the selection.
        if (selectedNpc.Get() == npc) {
            Stay(*npc);
        } else if (!selectedNpc) {
            if (ui) ui->OpenHitFillBar();
            selectedNpc = npc;
            npc->SetOutline(true);
            if (auto* officer = CharController::Instance()) officer->SetSpeedStatus(1);
        }
        return;
    }
    auto* item = Owner<ContrabandItemController>(other);
    // Items are picked and filled on stay events only, so an enter event changes nothing here.
    if (!item || entering) return;
    if (selectedContraband.Get() == item) {
        if (ui && ui->UpContrabandFillBar()) {
            if (auto* cam = myCamController.Get()) cam->OnContrabandBarFilled();
            if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::FindItem);
        }
        return;
    }
    // Unlike an NPC, a newly touched item takes over at once, so the old outline must go off
    // before the reference to it is overwritten.
    if (auto* previous = selectedContraband.Get()) previous->SetOutline(false);
    selectedContraband = item;
    if (ui) ui->SetContrabandBar(true, item->GetName());
    item->SetOutline(true);
    if (auto* cam = myCamController.Get()) cam->SetContraband(item);
}

void CharFindCollider::Stay(NpcControllerBase& npc) {
    auto* ui = StreetCop_UIManager::Instance();
    auto* officer = CharController::Instance();
    // The bar's level lives in the UI manager, which reports when it is full. Without a UI manager
    // it never counts as full and the lock cannot complete.
    const bool full = ui && ui->UpFillBarAmount();
    if (!full) {
        if (officer) officer->SetSpeedStatus(1);
        return;
    }
    if (auto* layout = StreetCop_LevelManager::Instance()) layout->OnFillBarFilled();
    // Cleared before the handover, so that later contacts cannot fill the bar again and an exit
    // cannot drop selectedNpc while the camera is on him.
    isOnSearch = false;
    if (officer) officer->SetSpeedStatus(0);
    auto* cam = myCamController.Get();
    if (cam) npc.SetToTalkPosition(cam->transform());
    if (ui) ui->SetHitRadar(false);
    if (cam) {
        cam->FocusOnChar(&npc);
        cam->SetActive(false);
    }
}

void CharFindCollider::OnTriggerExit(engine::Collider& other) {
    if (!isOnSearch) return;
    if (isOnNPC) {
        // Owner gives null for a collider that belongs to no NPC, and an empty selection is null
        // too; the second test keeps two nulls from passing as a match.
        if (Owner<NpcControllerBase>(other) == selectedNpc.Get() && selectedNpc) OnNPCExit();
        return;
    }
    if (Owner<ContrabandItemController>(other) == selectedContraband.Get() && selectedContraband) OnContrabandExit();
}

void CharFindCollider::OnNPCExit() {
    if (auto* npc = selectedNpc.Get()) npc->SetOutline(false);
    selectedNpc = nullptr;
    if (auto* officer = CharController::Instance()) officer->SetSpeedStatus(2);
    if (auto* ui = StreetCop_UIManager::Instance()) ui->SetHitRadar(true);
}

void CharFindCollider::OnContrabandExit() {
    if (auto* item = selectedContraband.Get()) item->SetOutline(false);
    selectedContraband = nullptr;
    if (auto* ui = StreetCop_UIManager::Instance()) ui->SetContrabandBar(false, "");
}

void CharFindCollider::OnCharArrestNLetgo() {
    isOnNPC = true;
    selectedNpc = nullptr;
    selectedContraband = nullptr;
    if (auto* c = myCollider.Get()) {
        // Off and on again, so that NPCs already inside report anew.
        c->SetEnabled(false);
        c->SetEnabled(true);
    }
    // Set only after the toggle: if the search was off until now, an exit reported while the
    // collider goes off is still ignored. A missed enter does no harm, because stay events select
    // an NPC too.
    isOnSearch = true;
}

}  // namespace CopPatrol
