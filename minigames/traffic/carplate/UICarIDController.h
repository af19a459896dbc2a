#pragma once
// The car-plate driver card (face, status frame, info rows in the status colour) and the talk panel
// with the driver's line.
#include <string>
#include <vector>

#include "core/pelko/ILevelItem.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/traffic/carplate/CarPlaceCharData.h"

namespace engine {
class GameObject;
class Image;
class UIText;
}  // namespace engine

class UICarIDController : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    engine::Ref<engine::GameObject> holderInfoCard;
    std::vector<engine::Ref<engine::UIText>> itemsTexts;
    std::vector<engine::Ref<engine::Image>> itemsImages;
    engine::Color greenItemColor{0.2f, 0.8f, 0.2f, 1.0f};
    engine::Color yellowItemColor{1.0f, 0.8f, 0.1f, 1.0f};
    engine::Color redItemColor{0.9f, 0.15f, 0.15f, 1.0f};
    engine::Ref<engine::Image> playerFace;
    engine::Ref<engine::GameObject> talkHolder;
    engine::Ref<engine::UIText> talkText;
    engine::Ref<engine::Image> outerIsCriminal;

    void OnLevelInit() override;
    void OnLevelReset() override;

    void SetIdPanel(bool isActive);
    void SetTalkPanel(bool isActive, const std::string& newText);
    void OnSetCharItems(const CarPlaceCharData& newData);
    // Which colour a status paints the rows.
    engine::Color RowColor(CarPlateCharDataStatus status) const;
    // The name of a card colour for the console: "green", "yellow", "red".
    std::string ColorName(engine::Color color) const;
};
