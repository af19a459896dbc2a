// XrayKabinController: the console's status line of the body cabin.
#include <sstream>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "core/localization/Localizator.h"
#include "minigames/shared/fightkit/FightKitStatus.h"
#include "minigames/checkpoint/XrayKabinCollider.h"
#include "minigames/checkpoint/XrayKabinController.h"
#include "minigames/checkpoint/XrayKabinMenManager.h"
#include "minigames/checkpoint/XrayKabinUI.h"
#include "minigames/shared/handsearch/HandSearchUI.h"
#include "minigames/shared/handsearch/XrayKabinHandSearch.h"
#include "persistence/DataModel.h"

namespace {
// A null object counts as hidden, and so does an active one under an inactive parent.
bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
template <class T>
bool Shown(const engine::Ref<T>& r) {
    // A game object is tested directly; any other type is a component and is judged by the object
    // it sits on.
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return Shown(r.Get());
    else
        return r && r->gameObject().activeInHierarchy();
}
// The man's object name without its animator child's.
std::string ManName(engine::Animator* man) {
    // A missing man has no root, so the line prints "?" instead of failing.
    engine::Transform* root = XrayKabinMenManager::RootOf(man);
    return root ? root->gameObject().name : std::string("?");
}
// An item by the name the analysis panel gives it.
std::string ShownName(const XrayKabinController::Item& item) {
    std::string shown = "\"";
    shown.append(Localizator::Localize(item.localID, item.name)).append("\"");
    return shown;
}
}  // namespace

// Builds one line of sections parted by " | ". The man's sections need the men manager and the
// button, analysis and fight sections need the panel; without either, the cabin and score still
// print.
std::string XrayKabinController::LevelStatusLine() const {
    std::ostringstream out;
    out << "xray cabin " << ZeltaSDK::DataModel::XrayKabinNumber().Value();
    if (const Stage* stage = SelectedStage()) out << " (" << Localizator::Localize(stage->nameID, stage->name) << ")";
    out << (SelectedResisterPattern() ? " resisting" : " calm");
    out << fmt::format(" | success {:.1f}", GameSuccessPercentage());
    const XrayKabinMenManager* men = menManager.Get();
    const XrayKabinUI* ui = kabinUI.Get();
    if (men) {
        engine::Animator* man = men->CurrentMenAnimator();
        // MenSira counts from 0, so the first man prints as "man 1/3".
        out << fmt::format(" | man {}/3 {}", men->MenSira + 1, ManName(man));
        // Scanning is asked first because both flags are set while the scan runs; the other order
        // would never print "scanning".
        if (men->Scanning())
            out << " scanning";
        else if (men->InCabin())
            out << " in the cabin";
        out << " | tablet:";
        // The laid-out list outlives the tablet's display, so visibility decides first and a
        // hidden tablet prints "off" even with items in the list.
        if (!Shown(men->rayTablet)) {
            out << " off";
        } else {
            if (men->_laidOutItems.empty()) out << " empty";
            for (const auto& item : men->_laidOutItems) out << " " << ShownName(item);
        }
        const auto* hands = men->ellerSearch.Get();
        if (hands && hands->_isActive) {
            out << fmt::format(" | frisk {}/{} bar {:.2f} | zones:", men->_foundItemCount, men->TotalFoundItemCount,
                               hands->fillTimer);
            // Each zone still to search with the drag (from anywhere) that lays the hands on it.
            const char* sep = " ";
            for (const auto& zone : men->itemColliders) {
                // Zones that got no item for this man are inactive and are passed over here.
                if (!Shown(zone)) continue;
                out << sep << ShownName(zone->Item);
                // An empty result means no drag reaches the zone. The format always writes the
                // sign, so 120 prints as "+120" and -45 as "-45".
                if (const auto drag = hands->DragTo(zone->transform().localPosition()))
                    out << fmt::format(" drag ({:+.0f}, {:+.0f})", drag->x, drag->y);
                else
                    out << " out of reach";
                // The separator turns into a comma only after a zone has been printed, so skipped
                // zones leave no stray commas.
                sep = ", ";
            }
        } else if (Shown(men->eller)) {
            // The hands' object is shown before the search itself is active; this covers the time
            // between.
            out << " | frisk: hands coming";
        }
    }
    if (ui) {
        // A pending decision is noted beside the buttons while they are visible and as its own
        // section once they are hidden.
        if (Shown(ui->ilkKararBtns)) out << " | buttons: search release arrest" << (ui->DecisionPending() ? " (decided)" : "");
        else if (ui->DecisionPending()) out << " | decided";
        if (Shown(ui->endGamePanel)) {
            out << " | analysis:";
            for (size_t r = 0; r < ui->foundItemTxts.size(); ++r) {
                const engine::UIText* text = ui->foundItemTxts[r].Get();
                if (!text || !text->gameObject().activeInHierarchy()) continue;
                // Harm is read from the background sprite on the row, so the line reports what the
                // player sees and not the catalogue. A row without a background image prints as
                // harmless.
                const bool harmful = r < ui->foundItemBackImgs.size() && ui->foundItemBackImgs[r] &&
                                     ui->foundItemBackImgs[r]->sprite == ui->harmfulBackSprite;
                out << " \"" << text->text() << "\" " << (harmful ? "harmful" : "harmless") << ";";
            }
        }
        if (Shown(ui->suspectTutorial)) out << " | knife drawn";
        bool fight = false;
        // One visible suspect button is enough to count as an open fight choice.
        for (const auto& b : ui->suspectButtons) fight = fight || Shown(b);
        const std::string tool = FightKitStatus::Describe(ui->batonManager.Get(), ui->tazerManager.Get(), ui->pepperGasManager.Get());
        if (!tool.empty()) out << " | " << tool;
        if (fight) {
            out << " | fight: baton taser pepper";
            // The lock notes qualify the tools just listed, so they print only while the fight
            // choice is open.
            if (Shown(ui->tazerLockObj)) out << " (taser locked)";
            if (Shown(ui->pepperLockObj)) out << " (pepper locked)";
        }
        if (ui->Ended()) out << " | ended";
    }
    return out.str();
}
