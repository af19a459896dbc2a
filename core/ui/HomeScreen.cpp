/*
 * SetHomeScreens copies the data table into the buttons and then opens the start page through
 * OpenUI, the same path later selections take. OpenUI either plays the coming-soon animation or
 * moves the whole screen, its buttons, marker and pages, to the chosen index.
 */
#include "core/ui/HomeScreen.h"

#include <string>

#include "core/ui/ComingSoonNotification.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace ZeltaSDK::UI {

void HomeScreen::Awake() { SetHomeScreens(); }

void HomeScreen::SetHomeScreens() {
    // The loop below indexes both lists with one counter, so their sizes must match.
    if (homeScreenDatas.size() != homeScreen.size()) {
        engine::Debug::LogError("Panels not equal datas", this);
        return;
    }
    for (size_t i = 0; i < homeScreen.size(); ++i)
        homeScreen[i].SetHomeScreenButton(homeScreenDatas[i].unlocked, homeScreenDatas[i].panelName);
    // Has to follow the loop, because OpenUI reads the isUnlocked flags set there. A locked start
    // entry opens no page.
    OpenUI(startPanelIndex);
}

void HomeScreen::OpenUI(int32_t value) {
    if (value < 0 || static_cast<size_t>(value) >= homeScreen.size()) {
        engine::Debug::LogWarning("HomeScreen: there is no button " + std::to_string(value) + ".", this);
        return;
    }
    HomeScreenButtons& chosen = homeScreen[value];
    if (!chosen.isUnlocked) {
        if (ComingSoonNotification* notification = coming.Get())
            notification->SendNotification();
        else
            engine::Debug::LogWarning("ComingSoonNotification Not Attached. But Don't Worry Your Game Work Fine.", this);
        // A locked button leaves the current page, marker and button animations as they were.
        return;
    }
    for (size_t i = 0; i < homeScreen.size(); ++i) homeScreen[i].PlayButtonAnim(static_cast<int32_t>(i) == value);
    if (engine::RectTransform* marker = selected.Get()) {
        if (engine::RectTransform* target = chosen.buttonRect.Get()) {
            // Ends a slide still under way, so two tweens do not pull the marker to different
            // places.
            _markerTween.Kill();
            _markerTween = engine::Tweens::AnchorPosX(*marker, target->anchoredPosition().x, kMarkerSeconds);
        }
    }
    // Runs over the pages' own count: with three pages, opening button 3 hides them all.
    for (size_t i = 0; i < panelList.size(); ++i)
        if (auto* page = panelList[i].Get()) page->SetActive(static_cast<int32_t>(i) == value);
    // Opening a page clears its button's notification mark.
    chosen.SendNotification(false);
}

void HomeScreen::SendNotification(int32_t index, bool value) {
    if (index < 0 || static_cast<size_t>(index) >= homeScreen.size()) {
        engine::Debug::LogWarning("HomeScreen: there is no button " + std::to_string(index) + ".", this);
        return;
    }
    homeScreen[index].SendNotification(value);
}

}  // namespace ZeltaSDK::UI
