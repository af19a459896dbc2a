/*
 * Takes the three men of a cabin from the queue through scan and frisk to the exit. Init lines
 * them up, and StartMenCome lays out the current man's items and walks him in. ArriveInCabin
 * starts the scan, OnRayComplete opens the first decision, PassTheSearchPos hands the view to the
 * search hands, and OnRayTriggerEnter counts finds until the last one opens the analysis.
 * StartMenGo sends him off. MenSira picks the man at every step and is only reset here, so it must
 * be advanced before StartMenCome is called for the next man.
 */
#include "minigames/checkpoint/XrayKabinMenManager.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "minigames/checkpoint/XrayKabinCollider.h"
#include "minigames/checkpoint/XrayKabinUI.h"
#include "minigames/shared/handsearch/XrayKabinHandSearch.h"
#include "persistence/DataModel.h"

namespace {
using ZeltaSDK::DataModel;

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The result lies in 0 to count - 1 even for negative values; the count must not be 0, which
// ManOfCabin checks first.
int32_t Wrap(int64_t value, size_t count) {
    const auto n = static_cast<int64_t>(count);
    return static_cast<int32_t>(((value % n) + n) % n);
}

// Lets a position, rotation or scale list be shorter than the item list: a missing entry takes the
// fallback instead of reading past the end.
template <class T>
engine::Vector3 At(const std::vector<T>& values, size_t i, engine::Vector3 fallback) {
    return i < values.size() ? values[i] : fallback;
}
}  // namespace

// Each cabin takes the next three men of the list, wrapping at its end. With 8 men, cabin 2 and k
// = 1 give 2 * 3 + 1 = 7, while cabin 3 and k = 0 give 9, which wraps to 1. The product is taken
// in 64 bits so a large counter cannot overflow. An empty list gives -1, which callers must test
// before indexing.
int32_t XrayKabinMenManager::ManOfCabin(int32_t k) const {
    if (menAnimators.empty()) return -1;
    return Wrap(static_cast<int64_t>(DataModel::XrayKabinNumber().Value()) * 3 + k, menAnimators.size());
}

int32_t XrayKabinMenManager::WhichMen() const { return ManOfCabin(MenSira); }

engine::Animator* XrayKabinMenManager::CurrentMenAnimator() const {
    const int32_t m = WhichMen();
    return m < 0 ? nullptr : menAnimators[static_cast<size_t>(m)].Get();
}

// Moves, turns and hiding are applied to the animator's parent, so the whole man goes along; an
// animator without a parent is its own root.
engine::Transform* XrayKabinMenManager::RootOf(engine::Animator* man) {
    if (!man) return nullptr;
    engine::Transform* parent = man->transform().parent();
    return parent ? parent : &man->transform();
}

void XrayKabinMenManager::Init(const XrayKabinController::Stage& selectedStage) {
    MenSira = 0;
    _selectedStage = selectedStage;
    // A walk-in still waiting from an earlier run would otherwise fire into the new line-up.
    if (_comeCor) StopCoroutine(_comeCor);
    _comeCor = {};
    _camTwe.Kill();
    _inCabin = false;
    _scanning = false;
    Show(ray.Get(), false);
    Show(rayTablet.Get(), false);
    Show(eller.Get(), false);
    // The frisk switches this camera off, so a level restarted during it needs the camera back.
    if (camTra) camTra->gameObject().SetActive(true);
    // The previous cabin used other men of the list, so all are hidden before this cabin's three
    // are shown.
    for (const auto& man : menAnimators)
        if (auto* root = RootOf(man.Get())) root->gameObject().SetActive(false);
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t m = ManOfCabin(k);
        if (m < 0) break;
        engine::Animator* man = menAnimators[static_cast<size_t>(m)].Get();
        engine::Transform* root = RootOf(man);
        if (!root) continue;
        // The queue runs back from firstLinePos by one distance per man: k = 2 stands two
        // distances behind the first.
        root->SetLocalPosition({0, 0, firstLinePos - distanceBtwLine * static_cast<float>(k)});
        root->SetLocalRotation(engine::Quaternion::identity);
        root->gameObject().SetActive(true);
        man->Play("idle");
    }
    if (camTra) {
        camTra->SetLocalPosition(camRayPos);
        camTra->SetLocalEulerAngles(camRayRot);
    }
    StartMenCome();
}

void XrayKabinMenManager::StartMenCome() {
    // Everything counted or shown for the previous man is cleared first, because the frisk ends by
    // comparing these two counts.
    _foundItemCount = 0;
    TotalFoundItemCount = 0;
    _laidOutItems.clear();
    _inCabin = false;
    for (size_t i = 0; i < tabletItemImgs.size(); ++i)
        if (auto* img = tabletItemImgs[i].Get()) img->gameObject().SetActive(false);
    for (const auto& zone : itemColliders)
        if (auto* z = zone.Get()) z->gameObject().SetActive(false);

    bool harmful = false;
    // A negative index cast to an unsigned type would become huge, so it is raised to 0. An index
    // past the passengers lays out nothing, and the search button is told there is nothing to
    // find.
    const auto sira = static_cast<size_t>(std::max(MenSira, 0));
    if (sira < _selectedStage.passengers.size()) {
        const XrayKabinController::ItemGroup& g = _selectedStage.passengers[sira];
        // A man shows at most as many items as the stage has passengers; the tablet slots and the
        // hit zones bound it too, so a long list never reads past them.
        const size_t limit = std::min({g.itemTypes.size(), _selectedStage.passengers.size(), tabletItemImgs.size(),
                                       itemColliders.size()});
        // Logs only when the slots or zones cut the list. With 5 items, 5 passengers and 4 slots
        // the limit of 4 is below 5 and is reported; with 4 items, 3 passengers and 5 slots and
        // zones the limit of 3 is the normal cap.
        if (limit < std::min(g.itemTypes.size(), _selectedStage.passengers.size()))
            engine::Debug::LogError("[XrayKabin] more items than tablet slots or hit zones; the rest are left out", this);
        for (size_t i = 0; i < limit; ++i) {
            const XrayKabinController::Item* entry = kabinController ? kabinController->GetItem(g.itemTypes[i]) : nullptr;
            if (!entry) {
                engine::Debug::LogError(std::string("[XrayKabin] the catalogue lacks ") + ToString(g.itemTypes[i]) +
                                            "; the item is left out",
                                        this);
                // The index still advances, so later items keep their own slot, zone and placement
                // entries.
                continue;
            }
            engine::Image* img = tabletItemImgs[i].Get();
            XrayKabinCollider* zone = itemColliders[i].Get();
            // Only an item with both a picture and a zone is counted. One without a zone could
            // never be found, and the frisk would not reach its total.
            if (!img || !zone) continue;
            img->gameObject().SetActive(true);
            zone->gameObject().SetActive(true);
            img->sprite = entry->sprite;
            img->transform().SetLocalPosition(At(g.position2D, i, engine::Vector3::zero));
            img->transform().SetLocalEulerAngles(At(g.rotation2D, i, engine::Vector3::zero));
            img->transform().SetLocalScale(At(g.scale2D, i, engine::Vector3::one));
            const engine::Vector3 local = At(g.position3D, i, engine::Vector3::zero);
            zone->transform().SetLocalPosition(local);
            zone->Init(*entry, local);
            harmful = harmful || entry->isHarmful;
            TotalFoundItemCount += 1;
            _laidOutItems.push_back(*entry);
        }
    }
    // Stored even when false, so the previous man's result does not carry over.
    if (kabinController) kabinController->hasHarmful = harmful;
    if (kabinUI) kabinUI->SetSearchButtonState(TotalFoundItemCount > 0);

    engine::Ref<XrayKabinMenManager> self(this);
    // The callback runs after kComeWait, so it checks that the manager still exists and looks the
    // men up at that moment. The scan starts only when the current man's walk completes, kWalk
    // later.
    _comeCor = StartCoroutine(MHelper::DelayedAction(kComeWait, [self] {
        if (!self) return;
        for (int32_t k = self->MenSira + 1; k <= 2; ++k) {
            const int32_t m = self->ManOfCabin(k);
            if (m < 0) break;
            engine::Animator* man = self->menAnimators[static_cast<size_t>(m)].Get();
            engine::Transform* root = RootOf(man);
            if (!root) continue;
            man->Play("walk", 0, 0.0f);
            engine::Ref<engine::Animator> who(man);
            engine::Tweens::LocalMoveZ(*root, self->firstLinePos - self->distanceBtwLine * static_cast<float>(k), kWalk)
                .OnComplete([who] {
                    if (who) who->Play("idle");
                });
        }
        engine::Animator* current = self->CurrentMenAnimator();
        engine::Transform* root = RootOf(current);
        if (!root) return;
        current->Play("walk", 0, 0.0f);
        engine::Tweens::LocalMoveZ(*root, self->kabinCenterPos, kWalk).OnComplete([self] {
            if (self) self->ArriveInCabin();
        });
    }));
}

void XrayKabinMenManager::ArriveInCabin() {
    ZeltaSDK::Helper::Vibrate(VibrationType::Medium);
    _inCabin = true;
    // Scanning ends with the ray, while _inCabin stays set until the man leaves.
    _scanning = true;
    Show(ray.Get(), true);
    Show(rayTablet.Get(), true);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Xray);
    if (auto* man = CurrentMenAnimator()) man->Play("elkaldir");
    // The scan plays from its start each time; its end event opens the first decision.
    if (auto* scan = ray ? ray->GetComponent<engine::Animator>() : nullptr) scan->Play("Scan", 0, 0.0f);
}

void XrayKabinMenManager::OnRayComplete() {
    _scanning = false;
    Show(ray.Get(), false);
    if (kabinUI) kabinUI->ShowFirstKararPanel();
}

// Stops any camera glide still running, then passes the camera's position to the hands as their
// starting point.
void XrayKabinMenManager::PassTheSearchPos() {
    Show(rayTablet.Get(), false);
    _camTwe.Kill();
    const engine::Vector3 from = camTra ? camTra->position() : engine::Vector3::zero;
    if (camTra) camTra->gameObject().SetActive(false);
    Show(eller.Get(), true);
    if (auto* hands = ellerSearch.Get()) hands->Init(from);
}

// Shows the find and returns true while more remain. With a total of 2 the first call counts 1 and
// returns true; the second reaches 2, returns to the scan camera, opens the analysis and returns
// false.
bool XrayKabinMenManager::OnRayTriggerEnter(XrayKabinController::Item item, engine::Vector3 showPos, engine::Vector3 camPos) {
    if (engine::GameObject* shown = item.obj3D.Get()) {
        engine::Transform& t = shown->transform();
        shown->SetActive(true);
        t.SetLocalPosition({showPos.x, showPos.y, showPos.z - 0.2f});
        // The find grows from nothing in 0.25 s, starts sliding aside at 0.5 s and arrives at 1.5
        // s, so hiding it at 2 s does not cut the motion short.
        t.SetLocalScale(engine::Vector3::zero);
        engine::Tweens::Scale(t, item.defaultScale, 0.25f).SetEase(engine::Ease::OutBack);
        engine::Tweens::LocalMoveX(t, 2.0f, 1.0f).SetDelay(0.5f);
        engine::Ref<engine::GameObject> object(shown);
        StartCoroutine(MHelper::DelayedAction(2.0f, [object] {
            if (object) object->SetActive(false);
        }));
    }
    _foundItemCount += 1;
    if (_foundItemCount < TotalFoundItemCount) return true;
    if (auto* man = CurrentMenAnimator()) man->Play("scare");
    if (camTra) {
        // The camera is placed at the frisk's viewpoint before it is switched on, so the view
        // glides back from there instead of jumping. The tween is kept so that Init and
        // PassTheSearchPos can stop it.
        camTra->SetPosition(camPos);
        Show(eller.Get(), false);
        camTra->gameObject().SetActive(true);
        _camTwe = engine::Tweens::LocalMove(*camTra, camRayPos, 1.0f);
    } else {
        Show(eller.Get(), false);
    }
    if (kabinUI) kabinUI->ShowAnalyzePanel(TotalFoundItemCount);
    return false;
}

void XrayKabinMenManager::StartMenGo(const std::string& walkStr) {
    Show(rayTablet.Get(), false);
    _inCabin = false;
    engine::Animator* man = CurrentMenAnimator();
    engine::Transform* root = RootOf(man);
    if (!root) return;
    // Only the exact string "walk" selects the released exit; any other animation name takes the
    // other turn and end position.
    const bool released = walkStr == "walk";
    man->Play(walkStr, 0, 0.0f);
    engine::Tweens::LocalRotate(*root, {0, released ? -330.0f : 330.0f, 0}, kTurnTime).SetEase(engine::Ease::Linear);
    MenGoTween = engine::Tweens::LocalMove(*root, released ? endGoPosSol : endGoPos, kGoTime);
    // The man is captured now, so advancing MenSira during the walk does not change who is hidden
    // at its end.
    engine::Ref<engine::GameObject> who(&root->gameObject());
    StartCoroutine(MHelper::DelayedAction(kGoTime, [who] {
        if (who) who->SetActive(false);
    }));
}
