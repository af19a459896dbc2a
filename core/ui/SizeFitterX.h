#pragma once
// Gives a UI rectangle the width, the height or the size of another one (a frame behind a text that
// lays itself out, say), and follows it when that size changes.
#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "core/ui/SizeFitterXMode.h"

namespace engine {
class RectTransform;
}  // namespace engine

class SizeFitterX : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::RectTransform> _targetRectTransform;
    SizeFitterXMode _mode = SizeFitterXMode::Width;

    // Brings the target's layout up to date and copies its size by the mode.
    void Resize();

    void Start() override;
    void LateUpdate() override;
    // The editor's validation hook.
    void OnValidate() { Resize(); }

private:
    engine::RectTransform* OwnRect();

    engine::Vector2 lastCopied_;
    bool reportedMissing_ = false;
};
