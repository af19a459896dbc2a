#pragma once
// One registered popup of the main page: the object carrying it, its slot and its IPopup.
#include "engine/objects/Ref.h"
#include "flow/popups/IPopup.h"
#include "flow/popups/PopupType.h"

namespace engine {
class GameObject;
}  // namespace engine

struct PopupData {
    engine::Ref<engine::GameObject> popupObject;
    PopupType popupType = PopupType::None;
    engine::Ref<IPopup> iPopup;  // found on popupObject when the registry starts
};
