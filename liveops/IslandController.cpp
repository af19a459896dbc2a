/*
 * Paints one island's areas from the persisted progress and sets the badge counters beside the
 * area being built. SetReferences comes first: it collects the meshes with their own materials,
 * and a look is then a swap between those and the island's passive material. SetQuickView works
 * out the looks, the bar fill and isAreaFinished, which SetBadgePos reads to decide what to show.
 * OpenAfterStateFalse reveals the current area and stores that, so a later SetQuickView paints it
 * as built.
 */
#include "liveops/IslandController.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "liveops/IslandManager.h"
#include "persistence/IslandDataModel.h"

namespace IslandSpace {

namespace {

using ZeltaSDK::IslandDataModel;

// The screen offset of the reward bubble from its anchor, sideways toward the area's side.
constexpr float kBubbleUp = 165.0f;
constexpr float kBubbleSide = 150.0f;
const engine::Vector2 kPassiveCounterPos{0.0f, 170.0f};

// A null material leaves the mesh as it is, so a missing table entry keeps the present look
// instead of clearing it.
void Wear(engine::MeshRenderer* mesh, const std::shared_ptr<engine::Material>& material) {
    if (mesh && material) mesh->SetSharedMaterial(material);
}

// Null in or index past the end gives null, which lets SetReferences chain lookups without a check
// at each level.
engine::GameObject* ChildAt(const engine::GameObject* go, size_t index) {
    return go && index < go->childCount() ? go->GetChild(index) : nullptr;
}

template <class T>
T* ComponentOf(engine::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

// Moves a UI element so that it stands at a screen point: through its anchored position, which the
// layout keeps (a local position written directly is re-derived from it).
void PlaceOnScreen(engine::Transform* counter, engine::Camera* cam, engine::Transform* anchor, engine::Vector2 offset = {}) {
    if (!counter || !cam || !anchor) return;
    const engine::Vector3 p = cam->WorldToScreenPoint(anchor->position());
    const engine::Vector3 target{p.x + offset.x, p.y + offset.y, 0.0f};
    auto* rect = dynamic_cast<engine::RectTransform*>(counter);
    if (!rect) {
        counter->SetPosition(target);
        return;
    }
    // The gap is measured in world units but the anchored position is in the parent's, hence the
    // division by its scale. With a parent scale of 2, a target x of 300 and a present x of 100,
    // the anchored x grows by 100. A zero scale counts as 1.
    const engine::Transform* parent = rect->parent();
    const engine::Vector3 scale = parent ? parent->lossyScale() : engine::Vector3::one;
    const engine::Vector3 now = rect->position();
    rect->SetAnchoredPosition(rect->anchoredPosition() +
                              engine::Vector2{(target.x - now.x) / (scale.x != 0.0f ? scale.x : 1.0f),
                                              (target.y - now.y) / (scale.y != 0.0f ? scale.y : 1.0f)});
}

}  // namespace

AreaController* IslandController::currentArea() const {
    if (_myAreaIndex < 0 || _myAreaIndex >= TotalAreaCount()) return nullptr;
    return areaControllers[static_cast<size_t>(_myAreaIndex)].Get();
}

std::vector<engine::Tween>& IslandController::BinaTweens() {
    if (_binaTweens.size() != areaControllers.size()) _binaTweens.resize(areaControllers.size());
    return _binaTweens;
}

engine::Tween& IslandController::CurrentBinaTween() {
    auto& tweens = BinaTweens();
    // Outside the island the caller still gets a reference it can assign to; _noAreaTween is
    // emptied on each such call.
    if (_myAreaIndex >= 0 && static_cast<size_t>(_myAreaIndex) < tweens.size()) return tweens[static_cast<size_t>(_myAreaIndex)];
    _noAreaTween = engine::Tween();
    return _noAreaTween;
}

// The ground has its own flag because the first area shows its ground before it is built. Without
// a manager or a passive material for this island, the grey parts keep what they wear.
void IslandController::SetAreaLook(AreaController& area, bool built, bool ownGround) {
    IslandManager* manager = IslandManager::instance();
    std::shared_ptr<engine::Material> passive;
    if (manager && _myIslandIndex >= 0 && static_cast<size_t>(_myIslandIndex) < manager->passiveMats.size())
        passive = manager->passiveMats[static_cast<size_t>(_myIslandIndex)];
    for (size_t m = 0; m < area.envMeshes.size(); ++m)
        Wear(area.envMeshes[m].Get(), built ? (m < area.defaultMaterials.size() ? area.defaultMaterials[m] : nullptr) : passive);
    Wear(area.binaMesh.Get(), built ? area.binaDefaultMaterial : passive);
    for (size_t t = 0; t < area.zeminMesh.size(); ++t)
        Wear(area.zeminMesh[t].Get(),
             ownGround ? (t < area.zeminDefaultMaterial.size() ? area.zeminDefaultMaterial[t] : nullptr) : passive);
}

void IslandController::SetQuickView() {
    _envTweens.clear();
    SetReferences(false);
    IslandManager* manager = IslandManager::instance();
    if (!manager) return;
    const int32_t current = IslandDataModel::CurrentIslandIndex().Value();
    // This flag belongs to the manager's selected island, so that selection must be this island,
    // as ShowIsland arranges.
    const bool complete = manager->currentIslandState();
    const bool before = _myIslandIndex < current;
    for (int32_t a = 0; a < TotalAreaCount(); ++a) {
        AreaController* area = areaControllers[static_cast<size_t>(a)].Get();
        if (!area) continue;
        // With area 2 under way on the current island, areas 0 and 1 are built, area 2 is built
        // only if its revealed flag is stored, and area 3 stays grey.
        bool built = complete || before || a < _myAreaIndex;
        if (!built && a == _myAreaIndex) built = manager->GetState(a, _myIslandIndex);
        SetAreaLook(*area, built, built || a == 0);
        if (a < _myAreaIndex || before) {
            area->SetFill(area->totalBarAmount);
            if (auto* fill = manager->collectAmountFillImage.Get()) fill->SetFillAmount(area->totalBarAmount);
        }
    }
    if (_myIslandIndex == current) {
        if (AreaController* area = currentArea()) {
            // GetAreaPriceTotal returns at least 1, so the division holds.
            const float f = complete ? 1.0f
                                     : static_cast<float>(IslandDataModel::CurrentAreaPriceGiven().Value()) /
                                           static_cast<float>(manager->GetAreaPriceTotal(_myAreaIndex, _myIslandIndex));
            // The paid share is mapped onto the visible part of the bar: with 30 of 60 paid, a
            // start of 0.2 and a total of 0.8, the fill is 0.2 + 0.5 * 0.6 = 0.5.
            const float g = area->barStartAmount + f * (area->totalBarAmount - area->barStartAmount);
            area->SetFill(g);
            if (auto* fill = manager->collectAmountFillImage.Get()) fill->SetFillAmount(g);
            isAreaFinished = f >= 1.0f;
        }
    }
    // All counters go off first; SetBadgePos then shows the ones that apply and relies on
    // isAreaFinished set above.
    manager->SetCurrencyTransformActives(false);
    SetBadgePos();
}

void IslandController::SetBadgePos() {
    IslandManager* manager = IslandManager::instance();
    if (!manager) return;
    engine::Transform* left = manager->leftCurrencyTra.Get();
    engine::Transform* right = manager->rightCurrencyTra.Get();
    engine::Transform* bubble = manager->CollectAmountTransform();
    // Badges can only be paid into the stored current island while it is incomplete, so elsewhere
    // no counter is shown.
    if (_myIslandIndex != IslandDataModel::CurrentIslandIndex().Value() || manager->currentIslandState()) {
        manager->SetCurrencyTransformActives(false);
        return;
    }
    AreaController* area = currentArea();
    const bool leftSide = area && area->align == AreaController::BadgeAlign::Left;
    if (left) left->gameObject().SetActive(!isAreaFinished && area && leftSide);
    if (right) right->gameObject().SetActive(!isAreaFinished && area && !leftSide);
    if (bubble) bubble->gameObject().SetActive(true);
    if (!isAreaFinished && area) {
        engine::Camera* cam = manager->MainCam();
        PlaceOnScreen(left, cam, area->badgePointLeftTra.Get());
        PlaceOnScreen(right, cam, area->badgePointRightTra.Get());
        engine::Transform* anchor = leftSide ? area->badgePointLeftTra.Get() : area->badgePointRightTra.Get();
        // The bubble shares the counter's anchor but stands 165 up and 150 outward: to the left
        // for a left area, otherwise to the right.
        PlaceOnScreen(bubble, cam, anchor, {leftSide ? -kBubbleSide : kBubbleSide, kBubbleUp});
    }
    // Runs last because it overrides the placement above: in the backdrop view the counters share
    // one fixed spot.
    if (manager->MyState() == IslandManager::ShowState::PassiveMainScene)
        for (engine::Transform* t : {left, right, bubble})
            if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) rect->SetAnchoredPosition(kPassiveCounterPos);
}

void IslandController::OpenAfterStateFalse() {
    AreaController* area = currentArea();
    IslandManager* manager = IslandManager::instance();
    if (!area || !manager) return;
    if (_envTweens.size() != area->envTras.size()) _envTweens.assign(area->envTras.size(), engine::Tween());
    engine::Ref<AreaController> areaRef(area);
    for (size_t k = 0; k < area->envTras.size(); ++k) {
        _envTweens[k].Kill();
        engine::Transform* env = area->envTras[k].Get();
        if (!env) continue;
        const engine::Vector3 stored = k < area->envScales.size() ? area->envScales[k] : env->localScale();
        // Only the height is flattened, so the ScaleY pop restores the stored shape.
        env->SetLocalScale({stored.x, 0.0f, stored.z});
        env->gameObject().SetActive(false);
        // The decoration shows as its pop starts; from then the area's decorations wear their own look.
        _envTweens[k] = engine::Tweens::ScaleY(*env, stored.y, 0.25f)
                            .SetEase(engine::Ease::OutBack)
                            .OnStart([areaRef, k] {
                                AreaController* a = areaRef.Get();
                                if (!a) return;
                                if (auto* e = a->envTras[k].Get()) e->gameObject().SetActive(true);
                                // Each decoration's start dresses the meshes of the whole area,
                                // since envMeshes is not indexed by decoration; repeating it
                                // changes nothing.
                                for (size_t m = 0; m < a->envMeshes.size() && m < a->defaultMaterials.size(); ++m)
                                    Wear(a->envMeshes[m].Get(), a->defaultMaterials[m]);
                            });
    }
    Wear(area->binaMesh.Get(), area->binaDefaultMaterial);
    for (size_t t = 0; t < area->zeminMesh.size() && t < area->zeminDefaultMaterial.size(); ++t)
        Wear(area->zeminMesh[t].Get(), area->zeminDefaultMaterial[t]);
    // Stored at once, before the pops have run, so a redraw from progress already counts the area
    // as revealed.
    manager->SetCurrentAreaState(true);
}

void IslandController::HideAll() {
    // The own materials must be collected before the grey ones go on, or the grey would be
    // recorded as the default.
    SetReferences(false);
    for (auto& ref : areaControllers)
        if (AreaController* area = ref.Get()) SetAreaLook(*area, false, false);
}

void IslandController::OpenAll() {
    SetReferences(false);
    for (auto& ref : areaControllers)
        if (AreaController* area = ref.Get()) SetAreaLook(*area, true, true);
}

// Children of an area by position: 0 the building's root, whose first child is the building, 1 the
// decorations, 2 the ground, 3 the right badge anchor, 4 the left one. Without force only empty
// references are filled. Defaults are read from what the meshes wear at that moment, so force
// needs an area in its own look.
void IslandController::SetReferences(bool force) {
    // The area list is gathered only while empty; force does not gather it again.
    if (areaControllers.empty())
        for (AreaController* area : gameObject().GetComponentsInChildren<AreaController>(true)) areaControllers.emplace_back(area);
    for (auto& ref : areaControllers) {
        AreaController* area = ref.Get();
        if (!area) continue;
        engine::GameObject& go = area->gameObject();
        if (!area->binaMatPropClock) area->binaMatPropClock = std::make_unique<engine::MaterialPropertyBlock>();
        engine::GameObject* binaRoot = ChildAt(&go, 0);
        engine::GameObject* bina = ChildAt(binaRoot, 0);
        if (!area->binaTra || force) area->binaTra = bina ? &bina->transform() : nullptr;
        if (!area->binaAnimator || force) area->binaAnimator = ComponentOf<engine::Animator>(binaRoot);
        if (!area->binaMesh || force) area->binaMesh = ComponentOf<engine::MeshRenderer>(bina);
        // A missing anchor child keeps the earlier anchor, even under force.
        if (!area->badgePointRightTra || force)
            if (engine::GameObject* anchor = ChildAt(&go, 3)) area->badgePointRightTra = &anchor->transform();
        if (!area->badgePointLeftTra || force)
            if (engine::GameObject* anchor = ChildAt(&go, 4)) area->badgePointLeftTra = &anchor->transform();
        if (!area->binaDefaultMaterial || force)
            if (auto* mesh = area->binaMesh.Get()) area->binaDefaultMaterial = mesh->sharedMaterial();
        engine::GameObject* zemin = ChildAt(&go, 2);
        if ((area->zeminMesh.empty() || force) && zemin) {
            area->zeminMesh.clear();
            area->zeminDefaultMaterial.clear();
            for (size_t t = 0; t < zemin->childCount(); ++t)
                if (auto* mesh = zemin->GetChild(t)->GetComponent<engine::MeshRenderer>()) {
                    // Mesh and material are added as a pair, since SetAreaLook matches them by
                    // index; children without a renderer are skipped in both lists.
                    area->zeminMesh.emplace_back(mesh);
                    area->zeminDefaultMaterial.push_back(mesh->sharedMaterial());
                }
        }
        engine::GameObject* envs = ChildAt(&go, 1);
        // One empty list rebuilds all four, which keeps transforms aligned with scales and meshes
        // with materials.
        if ((area->envTras.empty() || area->envMeshes.empty() || area->defaultMaterials.empty() || force) && envs) {
            area->envTras.clear();
            area->envScales.clear();
            area->envMeshes.clear();
            area->defaultMaterials.clear();
            for (size_t k = 0; k < envs->childCount(); ++k) {
                engine::Transform& env = envs->GetChild(k)->transform();
                area->envTras.emplace_back(&env);
                area->envScales.push_back(env.localScale());
            }
            for (engine::MeshRenderer* mesh : envs->GetComponentsInChildren<engine::MeshRenderer>(true)) {
                area->envMeshes.emplace_back(mesh);
                area->defaultMaterials.push_back(mesh->sharedMaterial());
            }
        }
    }
}

}  // namespace IslandSpace
