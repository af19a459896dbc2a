#pragma once
// The free boost offer on the main page, one popup object per boost type. OK starts the boost;
// closing declines it. Either way the popup registry is told the popup ended.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/popups/IPopup.h"
#include "persistence/BoostType.h"

namespace engine {
class GameObject;
}  // namespace engine

class BoostPopup : public engine::Behaviour, public IPopup {
public:
    // Editor-set.
    BoostType boostType = BoostType::Coin;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::UIText> titleText;
    engine::Ref<engine::UIText> descriptionText;
    engine::Ref<engine::UIText> durationText;
    engine::Ref<engine::Image> iconImage;
    std::string coinIcon = "boost_coin";
    std::string expIcon = "boost_exp";
    engine::Ref<engine::Button> okButton;
    float openDuration = 0.35f;
    engine::Ease openEase = engine::Ease::OutBack;

    void ShowPopup() override;
    void OnCloseButtonEvent() override;
    void OnOkClicked();
    void ClosePopup();

    void Awake() override;
    void OnDisable() override;

private:
    engine::Tween _openTween;
};
