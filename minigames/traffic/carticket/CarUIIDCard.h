#pragma once
// The car ID card panel: the inspected car's photo, plate and three info rows, each row's mark red
// or green by its own flag. Hidden except between the camera's arrival at a car and the decision.
#include <array>
#include <string>
#include <vector>

#include "core/pelko/ILevelItem.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/traffic/carticket/CarIDCardData.h"

namespace engine {
class GameObject;
class Image;
class UIText;
}  // namespace engine

class CarUIIDCard : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static CarUIIDCard* Instance() { return instance_.Get(); }

    // Editor-set.
    engine::Ref<engine::Image> carImg;
    engine::Ref<engine::UIText> licenceText;
    std::array<engine::Ref<engine::UIText>, 3> carInfoTexts;
    std::array<engine::Ref<engine::Image>, 3> carInfoImages;
    std::vector<engine::Color> redTextColors, greenTextColors;  // only the first entry of each is used
    engine::Ref<engine::GameObject> idCardHolder;                // when unset, the first child

    void OnLevelInit() override;
    void OnLevelReset() override {}
    void OnDestroy() override;

    void SetIDCardHolder(bool isActive);
    bool IsShown() const;
    void SetIDCardData(const CarIDCardData& newCardData);
    void SetInfoText(int textID, const BoolString& data);
    // For the console: the plate and the rows with their colours while the card is shown, else "".
    std::string StatusLine() const;

private:
    static inline engine::Ref<CarUIIDCard> instance_;
    CarIDCardData shown_;
};
