#pragma once
// A generic home screen: a row of buttons over a set of pages. Unlocked buttons open their page and
// slide the marker under themselves; locked ones play the coming-soon animation instead.
#include <cstdint>
#include <vector>

#include "core/ui/HomeScreenButtons.h"
#include "core/ui/HomeScreenDatas.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace ZeltaSDK::UI {

class ComingSoonNotification;

class HomeScreen : public engine::Behaviour {
public:
    static constexpr float kMarkerSeconds = 0.2f;

    // Editor-set.
    int32_t startPanelIndex = 0;
    engine::Ref<ComingSoonNotification> coming;
    std::vector<engine::Ref<engine::GameObject>> panelList;  // one page per button
    std::vector<HomeScreenDatas> homeScreenDatas;            // one entry per button
    std::vector<HomeScreenButtons> homeScreen;
    engine::Ref<engine::RectTransform> selected;  // the marker

    void Awake() override;

    // Sets each button from its data entry and opens the start page; nothing when the table and the
    // buttons differ in number.
    void SetHomeScreens();
    void OpenUI(int32_t value);
    void SendNotification(int32_t index, bool value);

private:
    engine::Tween _markerTween;
};

}  // namespace ZeltaSDK::UI
