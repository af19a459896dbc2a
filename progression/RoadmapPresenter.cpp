/*
 * Connects the roadmap view to the menu: Setup builds it, and Initialize lets the bus rebuild,
 * open and hide it until OnDestroy. The view itself is the subscriber, so events reach it without
 * passing through the presenter.
 */
#include "progression/RoadmapPresenter.h"

#include "core/events/LevelEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/runtime/ZeltaLogger.h"

namespace Zelta::Game::Component::Roadmap {

using Zelta::Events::LevelEvents;
using Zelta::Events::MenuEvents;
using Zelta::Events::ZeltaBus;

void RoadmapPresenter::Setup() {
    RoadmapView* view = roadmapView.Get();
    if (!view) {
        Zelta::Utils::ZeltaLogger::Log("[Roadmap] The presenter has no view; nothing is built.");
        return;
    }
    view->OnSetupView();
    // The wiring walks the item list that OnSetupView fills, so it has to come second.
    view->OnButtonClickAssign();
}

void RoadmapPresenter::Initialize() {
    RoadmapView* view = roadmapView.Get();
    // Without a view subscribed_ stays false, so a later call can still subscribe.
    if (!view || subscribed_) return;
    subscribed_ = true;
    ZeltaBus::Subscribe(MenuEvents::SETUP_ROADMAP, view, &RoadmapView::OnSetupView);
    ZeltaBus::Subscribe(MenuEvents::SHOW_MAINMENU, view, &RoadmapView::OpenRoadmap);
    ZeltaBus::Subscribe(MenuEvents::HIDE_MAINMENU, view, &RoadmapView::OnHideEvent);
    ZeltaBus::Subscribe(Zelta::Events::Handler<LevelEvents::OnLevelLoadCenter>(view, &RoadmapView::OnHide));
}

void RoadmapPresenter::OnDestroy() {
    RoadmapView* view = roadmapView.Get();
    // The removals mirror Initialize one by one; a subscription added there needs its counterpart
    // here.
    if (!view || !subscribed_) return;
    ZeltaBus::Unsubscribe(MenuEvents::SETUP_ROADMAP, view, &RoadmapView::OnSetupView);
    ZeltaBus::Unsubscribe(MenuEvents::SHOW_MAINMENU, view, &RoadmapView::OpenRoadmap);
    ZeltaBus::Unsubscribe(MenuEvents::HIDE_MAINMENU, view, &RoadmapView::OnHideEvent);
    ZeltaBus::Unsubscribe(Zelta::Events::Handler<LevelEvents::OnLevelLoadCenter>(view, &RoadmapView::OnHide));
}

}  // namespace Zelta::Game::Component::Roadmap
