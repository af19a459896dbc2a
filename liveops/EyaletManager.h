#pragma once
// The map of the states, one per island: a lock over every state not reached yet, a badge on the
// current one with its name, and a map the finger drags within its bounds.
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIText.h"

namespace IslandSpace {

class IslandManager;

class EyaletManager : public Singleton<EyaletManager>, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
    struct Eyalet {
        std::string eyaletName;
        int32_t eyaletNameId = -1;  // the name's text id; the name as given when negative
        engine::Ref<engine::Animator> animator;  // not read
        engine::Ref<engine::GameObject> lockObj;
        engine::Color titleColor = engine::Color::white;  // the island's ribbon colour
        engine::Vector3 centerPosition;                   // not read
    };

    std::vector<Eyalet> eyalets;  // by island
    float minimumX = 0.0f, minimumY = 0.0f, maximumX = 0.0f, maximumY = 0.0f;
    engine::Ref<engine::Transform> mapParentTra;
    engine::Ref<engine::Transform> hereBadgeTra;
    engine::Ref<engine::UIText> eyaletTxt;
    engine::Ref<engine::GameObject> closeBtnObj;
    engine::Ref<IslandManager> islandManager;
    bool _isReady = false;
    bool _isDown = false;
    engine::Tween _mapIcComeTwe;
    engine::Vector2 _mouseStartPos;
    engine::Vector3 _mapStartPos;

    int32_t islandIndex() const;

    // The state map's close button.
    void CloseEyaletButtonClick();
    void Hide();
    // The drag: the map follows the pointer from where the drag began, within the bounds.
    void OnMouseInputMove();

    // A finger on the map starts a drag from where it and the map are.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    void OnEnable() override;

private:
    void Show();
};

}  // namespace IslandSpace
