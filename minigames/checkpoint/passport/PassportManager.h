#pragma once
// The passport's four printed lines (two team lines, the name, the date) and its drawing hint.
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/checkpoint/passport/PassportLevel.h"

namespace engine {
class GameObject;
class TextMeshPro;
class UIText;
}  // namespace engine

namespace EPassportLevel {

class PassportManager : public engine::Behaviour {
public:
    static constexpr int32_t kDrawHintText = 1002;

    engine::Ref<engine::GameObject> tutorial;
    std::vector<engine::Ref<engine::TextMeshPro>> dataText;  // [0] team 0, [1] team 1, [2] name, [3] date
    engine::Ref<engine::UIText> tutorialText;
    // The mark of what is wrong with the passport, shown only on a faulty one.
    engine::Ref<engine::TextMeshPro> faultText;

    void SetPassportData(const PassportLevelData& data);
    void Resetting();
    void ShowDrawTutorial();
    void HideTutorial();

    std::string Line(size_t i) const;
    bool TutorialShown() const;
    // What the passport shows wrong; empty when it is in order.
    std::string Fault() const;
};

}  // namespace EPassportLevel
