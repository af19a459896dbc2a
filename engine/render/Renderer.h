#pragma once
// Base of the renderers: a list of materials, a property block and the sorting order. Nothing is
// drawn; what a draw would use can be read back.
//
// Materials are shared by default. Reading material() or materials() gives this renderer its own
// copies (named "... (Instance)") the first time, and the same copies from then on, so a change
// through them never reaches other renderers.
//
// Property blocks: one for the whole renderer, and one per material slot that overrides it for that
// slot's material.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Renderer : public Behaviour {
public:
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }

    // Keeps a copy of the block's values.
    void SetPropertyBlock(const MaterialPropertyBlock& properties) { block_ = properties; }
    // Replaces the block's contents with this renderer's current overrides.
    void GetPropertyBlock(MaterialPropertyBlock& properties) const { properties = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    // The same for the material in slot `materialIndex`; an empty block removes the slot's overrides.
    // A slot the renderer does not have logs an error and changes nothing (reads an empty block).
    void SetPropertyBlock(const MaterialPropertyBlock& properties, int materialIndex);
    void GetPropertyBlock(MaterialPropertyBlock& properties, int materialIndex) const;
    bool HasPropertyBlock(int materialIndex) const { return slotBlocks_.count(materialIndex) > 0; }

    // What a draw would use for a property: the slot's block over the renderer's block over the material.
    float EffectiveFloat(std::string_view property, int materialIndex = 0) const;
    Color EffectiveColor(std::string_view property, int materialIndex = 0) const;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int value) { sortingOrder_ = value; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string value) { sortingLayerName_ = std::move(value); }
    // Enabled on an active object.
    bool isVisible() const { return isActiveAndEnabled(); }

private:
    void Instantiate(size_t index);
    bool IsSlot(int materialIndex) const {
        return materialIndex >= 0 && static_cast<size_t>(materialIndex) < materials_.size();
    }
    const MaterialPropertyBlock* SlotBlock(int materialIndex) const;

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
    MaterialPropertyBlock block_;
    std::map<int, MaterialPropertyBlock> slotBlocks_;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
};

}  // namespace engine
