/*
 * Builds a rope layout from a RopeData record in a routine spread over many frames.
 * ShowRopeLevelCor hides the old layout, shows and arranges the slots, binds each rope to its slot
 * and plug, paints both, then writes the recorded link poses before letting the ropes simulate.
 * Ropes, plugs and the record's datas are matched by index, so their orders must agree. The
 * painting goes through one shared property block.
 */
#include "minigames/stadium/bomb_defuse/RopeLevelEditor.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/tolvi/Helper.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rope.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "minigames/stadium/bomb_defuse/ObjectLayoutManager.h"
#include "minigames/stadium/bomb_defuse/RopeCollisionCalculator.h"
#include "minigames/stadium/bomb_defuse/RopeCollisionCheck.h"
#include "minigames/stadium/bomb_defuse/RopeMovementController.h"
#include "minigames/stadium/bomb_defuse/SlotData.h"

namespace BombDefuseLevel {
namespace {

void Pose(engine::Transform& t, const TolviHelper::ETransform& e) {
    t.SetLocalPosition(e.pos);
    t.SetLocalEulerAngles(e.rot);
    t.SetLocalScale(e.sca);
}

// Only switches objects on, so the caller has to hide the whole list first. A count beyond the
// list is cut off, a negative one shows nothing, and null entries are skipped.
void ShowFirst(const std::vector<engine::Transform*>& list, int count) {
    for (int i = 0; i < count && static_cast<size_t>(i) < list.size(); ++i)
        if (list[static_cast<size_t>(i)]) list[static_cast<size_t>(i)]->gameObject().SetActive(true);
}

}  // namespace

// Created on first use and then reused, so a colour stays in the block until the next SetColor
// replaces it.
engine::MaterialPropertyBlock& RopeLevelEditor::MPB() {
    if (!mpb_) mpb_.emplace();
    return *mpb_;
}

TolviHelper::ETransform RopeLevelEditor::ETransformConverter(const engine::Transform& t) {
    TolviHelper::ETransform e;
    e.pos = t.localPosition();
    engine::Vector3 r = t.localEulerAngles();
    // Brings each angle into one positive turn. fmod keeps the sign of its input, hence the extra
    // step: 725 becomes 5, while -90 stays -90 and is then raised to 270.
    for (float* a : {&r.x, &r.y, &r.z}) {
        *a = std::fmod(*a, 360.0f);
        if (*a < 0) *a += 360.0f;
    }
    e.rot = r;
    e.sca = t.localScale();
    return e;
}

void RopeLevelEditor::CloseRopes() {
    TolviHelper::Helper::OpenOne(topSlots, -1);
    TolviHelper::Helper::OpenOne(plugs, -1);
    TolviHelper::Helper::OpenOne(ropes, -1);
    TolviHelper::Helper::OpenOne(endSlots, -1);
}

// The record is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first co_await.
engine::Routine RopeLevelEditor::ShowRopeLevelCor(RopeData level) {
    TolviHelper::Helper::OpenOne(endSlots, -1);
    TolviHelper::Helper::OpenOne(topSlots, -1);
    TolviHelper::Helper::OpenOne(ropes, -1);
    TolviHelper::Helper::OpenOne(plugs, -1);
    ShowFirst(topSlots, level.startSlotCount);
    ShowFirst(endSlots, level.endSlotCount);
    if (auto* row = botArrange.Get()) row->ArrangeObjects();
    if (auto* row = topArrange.Get()) row->ArrangeObjects();

    // A record asking for more ropes than the board holds, or missing rope records, builds only the
    // ropes it can.
    int count = std::max(0, level.ropeCount);
    // The shortest of the three lists sets the limit. With 5 ropes asked for, 6 ropes, 6 plugs and
    // 4 records, count becomes 4. The loops below index all three lists without further checks,
    // relying on this bound.
    const int available = static_cast<int>(std::min({ropes.size(), plugs.size(), level.datas.size()}));
    if (count > available) {
        engine::Debug::LogError(
            fmt::format("[BombDefuse] the record asks for {} ropes, {} can be built", level.ropeCount, available), this);
        count = available;
    }

    for (int i = 0; i < count; ++i) {
        // Waiting here spreads the work to one rope per frame.
        co_await engine::NextFrame{};
        const SingleRopeData& data = level.datas[static_cast<size_t>(i)];
        engine::Transform* ropeT = ropes[static_cast<size_t>(i)];
        engine::Transform* plugT = plugs[static_cast<size_t>(i)];
        auto* rope = ropeT->gameObject().GetComponent<engine::Rope>();
        if (rope) rope->Rebuild();
        for (engine::Transform* slot : startSlots) {
            auto* slotData = slot ? slot->gameObject().GetComponent<SlotData>() : nullptr;
            if (slotData && slotData->slotID == data.startSlotID && rope) rope->BindStart(slot);  // the last wins
        }
        if (rope) rope->BindFirstNode(plugT);
        plugT->gameObject().SetActive(true);
        ropeT->gameObject().SetActive(true);
        if (rope) rope->Rebuild();
        if (auto* calc = colCalc.Get()) calc->Reseting();
        // Simulation stays off until the last loop, or physics would move the links while their
        // recorded poses are being written.
        if (rope) rope->SetSimulation(false);
        for (size_t c = 0; c < ropeT->childCount(); ++c) {
            engine::GameObject& link = ropeT->GetChild(c)->gameObject();
            // The check is added just where it is lacking, so building a second level on the same
            // ropes does not stack duplicates.
            if (!link.GetComponent<RopeCollisionCheck>()) link.AddComponent<RopeCollisionCheck>();
        }
    }

    for (int k = 0; k < count; ++k) {
        const SingleRopeData& data = level.datas[static_cast<size_t>(k)];
        // A negative colour would turn into a huge index here, so the single comparison below
        // rejects it as well.
        const auto colour = static_cast<size_t>(data.startColor);
        if (colour < ropeColors.size()) MPB().SetColor("_BaseColor", ropeColors[colour]);
        else engine::Debug::LogError(fmt::format("[BombDefuse] no colour {}", static_cast<int>(colour)), this);
        // Rope and plug take the same block, which gives them matching colours.
        if (auto* r = ropes[static_cast<size_t>(k)]->gameObject().GetComponent<engine::SkinnedMeshRenderer>())
            r->SetPropertyBlock(MPB(), 0);
        if (auto* r = plugs[static_cast<size_t>(k)]->gameObject().GetComponent<engine::MeshRenderer>())
            r->SetPropertyBlock(MPB(), 0);
        Pose(*plugs[static_cast<size_t>(k)], data.plugEndTransform);
    }

    co_await engine::NextFrame{};
    for (engine::GameObject* c : colliders)
        if (c) c->SetActive(true);
    for (int i = 0; i < count; ++i) {
        engine::Transform* ropeT = ropes[static_cast<size_t>(i)];
        auto* rope = ropeT->gameObject().GetComponent<engine::Rope>();
        // The first link is placed relative to the start slot, not from the record; that is why
        // the pose loop below begins at 1.
        if (ropeT->childCount() > 0 && rope && rope->startObject())
            ropeT->GetChild(0)->SetPosition(rope->startObject()->position() + engine::Vector3(0, 0.5f, 0.3f));
        const size_t poses = level.datas[static_cast<size_t>(i)].linkPosses.size();
        for (size_t j = 1; j < poses; ++j) {
            co_await engine::NextFrame{};
            // Every pass poses link j of all the ropes, not just of rope i, so the full set is
            // written once per rope. Three ropes with 10 poses each take 3 x 9 = 27 frames. Ropes
            // with fewer links or poses are skipped for the higher j.
            for (int k = 0; k < count; ++k) {
                engine::Transform* other = ropes[static_cast<size_t>(k)];
                const auto& linkPoses = level.datas[static_cast<size_t>(k)].linkPosses;
                if (j < other->childCount() && j < linkPoses.size()) Pose(*other->GetChild(j), linkPoses[j]);
            }
        }
    }

    for (int k = 0; k < count; ++k) {
        if (auto* rope = ropes[static_cast<size_t>(k)]->gameObject().GetComponent<engine::Rope>())
            rope->SetSimulation(true);
        // This also re-arms the plug: its lift target is set to the recorded x and it may be
        // lifted again.
        if (auto* plug = plugs[static_cast<size_t>(k)]->gameObject().GetComponent<RopeMovementController>())
            plug->SetTargetUpPosition(level.datas[static_cast<size_t>(k)].plugEndTransform.pos.x);
    }
}

}  // namespace BombDefuseLevel
