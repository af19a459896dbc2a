#pragma once
// One row of the leaderboard: place, picture in its frame, name and cups (or score), styled for the
// player or for the others; made invisible where the player's own row covers it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class UIText;
}  // namespace engine

class LeadItem : public engine::Behaviour {
public:
    // Editor-set.
    std::vector<std::string> rankSprites;
    std::string selectedSprite;
    std::string unselectedSprite;
    engine::Color selectedColor = engine::Color::white;
    engine::Color unselectedColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    engine::Ref<engine::Image> backImg;
    engine::Ref<engine::Image> frameImg;
    engine::Ref<engine::Image> avatarImg;
    engine::Ref<engine::Image> rankImg;
    engine::Ref<engine::UIText> lineNumTxt;
    engine::Ref<engine::UIText> nickTxt;
    engine::Ref<engine::UIText> cupsTxt;

    int32_t LineNum() const { return lineNum; }
    int32_t RankNum() const { return rankNum; }
    int32_t Cups() const { return cups; }
    const std::string& Nickname() const { return nickname; }
    bool IsYou() const { return isYou; }

    void Init(int32_t lineNum, const std::string& avatarSprite, const std::string& frameSprite, const std::string& nickName,
              int32_t rankNum, int32_t cups, bool isYou, const std::string& rankImage, bool changeName);
    void SetVisibility(bool visible);
    void UpdateVisuals();
    void CloseYou();

    engine::RectTransform* Rect();
    engine::CanvasGroup& Group();

private:
    int32_t lineNum = 0;
    int32_t rankNum = 0;
    int32_t cups = 0;
    std::string nickname;
    bool isYou = false;
    bool nameChanged = false;
};
