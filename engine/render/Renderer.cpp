/*
 * Keeps the materials, a flag per slot telling whether it holds this renderer's own copy, and
 * sparse property blocks keyed by slot. Setting materials marks their slots shared; reading them
 * through material() or materials() passes through Instantiate, which swaps in a copy once. The
 * Effective lookups change nothing and never make a copy.
 */
#include "engine/render/Renderer.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        instanced_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        // The new material counts as shared, so the next material() call copies it. Slot 0's
        // property block stays.
        instanced_[0] = false;
    }
}

// Blocks of surviving slots are kept: going from three materials to one drops the blocks of slots
// 1 and 2 but not that of slot 0.
void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
    // Overrides of slots that are gone would otherwise come back with a later material list.
    slotBlocks_.erase(slotBlocks_.lower_bound(static_cast<int>(materials_.size())), slotBlocks_.end());
}

void Renderer::Instantiate(size_t index) {
    // The index must be in range. A null slot stays null, as there is nothing to copy.
    if (instanced_[index] || !materials_[index]) return;
    auto copy = std::make_shared<Material>(*materials_[index]);
    copy->name += " (Instance)";
    materials_[index] = std::move(copy);
    instanced_[index] = true;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    Instantiate(0);
    return materials_[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) Instantiate(i);
    return materials_;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& properties, int materialIndex) {
    if (!IsSlot(materialIndex)) {
        Debug::LogError("Renderer.SetPropertyBlock: no material slot " + std::to_string(materialIndex), this);
        return;
    }
    if (properties.isEmpty()) {
        // Empty blocks are not stored, because HasPropertyBlock(int) only tests whether the key
        // exists.
        slotBlocks_.erase(materialIndex);
    } else {
        slotBlocks_[materialIndex] = properties;
    }
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& properties, int materialIndex) const {
    if (!IsSlot(materialIndex)) {
        Debug::LogError("Renderer.GetPropertyBlock: no material slot " + std::to_string(materialIndex), this);
        // Clearing keeps the caller from reading values left over from an earlier use of the
        // block.
        properties.Clear();
        return;
    }
    const MaterialPropertyBlock* slot = SlotBlock(materialIndex);
    properties = slot ? *slot : MaterialPropertyBlock();
}

const MaterialPropertyBlock* Renderer::SlotBlock(int materialIndex) const {
    auto it = slotBlocks_.find(materialIndex);
    return it == slotBlocks_.end() ? nullptr : &it->second;
}

float Renderer::EffectiveFloat(std::string_view property, int materialIndex) const {
    // The fallback works per property: a slot block that sets only one float leaves the others to
    // the renderer's block and the material.
    if (const auto* slot = SlotBlock(materialIndex))
        if (auto v = slot->FindFloat(property)) return *v;
    if (auto v = block_.FindFloat(property)) return *v;
    // Checked only now, so the renderer's block answers even for a slot that does not exist or
    // holds no material.
    if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= materials_.size() || !materials_[materialIndex])
        return 0.0f;
    return materials_[static_cast<size_t>(materialIndex)]->GetFloat(property);
}

Color Renderer::EffectiveColor(std::string_view property, int materialIndex) const {
    if (const auto* slot = SlotBlock(materialIndex))
        if (auto v = slot->FindColor(property)) return *v;
    if (auto v = block_.FindColor(property)) return *v;
    if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= materials_.size() || !materials_[materialIndex])
        return Color();
    return materials_[static_cast<size_t>(materialIndex)]->GetColor(property);
}

}  // namespace engine
