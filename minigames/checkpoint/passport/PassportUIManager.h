#pragma once
// The passport check's panels: the suspicious/approve panel, the arrest/release panel and the
// first level's button hints, with the button pictures the tutorial greys.
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "core/tolvi/IResetable.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Image;
class UIText;
}  // namespace engine

namespace EPassportLevel {

class PassportUIManager : public Singleton<PassportUIManager>, public TolviHelper::IResetable {
public:
    // Text ids: the suspicious panel's two buttons, the arrest panel's arrest and release buttons.
    static constexpr int32_t kSuspiciousText = 1000;
    static constexpr int32_t kApproveText = 1001;
    static constexpr int32_t kArrestText = 1;
    // The release button reads RELEASE; id 0 is every language's own name, which no button should show.
    static constexpr int32_t kReleaseText = 6350;

    engine::Ref<engine::GameObject> arrestPanel;
    engine::Ref<engine::GameObject> suspiciousPanel;
    engine::Ref<engine::GameObject> passport;
    engine::Ref<engine::GameObject> talkBubble;
    std::vector<engine::Ref<engine::UIText>> buttonTexts;  // [0], [1] suspicious panel; [2], [3] arrest panel
    std::vector<engine::Ref<engine::GameObject>> tutorials;
    std::vector<engine::Ref<engine::Image>> buttons;  // [0] suspicious, [1] approve, [2] release
    std::string inactive = "button_inactive";
    std::string goodButton = "button_good";
    std::string badButton = "button_bad";

    void Awake() override { Singleton<PassportUIManager>::Awake(); }

    void SetSuspiciousPanel(bool value);
    void SetArrestPanel(bool value);
    void ShowButtonTutorial(int32_t value);
    void CloseUIWhenDecisionEnded();
    void ArrestButtonClicked(bool isArrest);
    void Reseting() override;

    bool ButtonGreyed(size_t index) const;
    bool SuspiciousPanelShown() const;
    bool ArrestPanelShown() const;
};

}  // namespace EPassportLevel
