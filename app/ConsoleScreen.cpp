#include "app/ConsoleScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextContent.h"
#include "engine/ui/Toggle.h"
#include "flow/levels/ILevelStatus.h"
#include "flow/levels/LevelManager.h"

namespace zelta::host {

namespace {

using engine::GameObject;

std::vector<engine::Canvas*> TopDown() {
    auto canvases = engine::Canvas::RootCanvasesInDrawOrder();
    std::reverse(canvases.begin(), canvases.end());
    return canvases;
}

const engine::TextContent* TextOf(const GameObject& go) {
    for (const auto& c : go.components())
        if (auto* b = dynamic_cast<engine::Behaviour*>(c.get()); b && b->enabled() && !b->IsDestroyed())
            if (auto* t = dynamic_cast<const engine::TextContent*>(c.get())) return t;
    return nullptr;
}

// The first shown text at or below the object.
std::string CaptionOf(const GameObject& go) {
    if (!go.activeInHierarchy()) return {};
    if (const engine::TextContent* t = TextOf(go)) return t->GetParsedText();
    for (size_t i = 0; i < go.childCount(); ++i)
        if (std::string c = CaptionOf(*go.GetChild(i)); !c.empty()) return c;
    return {};
}

bool Seen(const GameObject& go) { return go.activeInHierarchy() && engine::CanvasGroup::EffectiveAlpha(go) > 0.0f; }

void PrintElement(std::ostream& out, GameObject& go, int depth) {
    if (!Seen(go)) return;
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    auto line = [&](const std::string& text) { out << indent << text << "\n"; };
    const std::string path = go.Path();
    if (go.GetComponent<engine::Button>()) {
        line(fmt::format("button \"{}\" {}: {}", CaptionOf(go), path, ConsoleScreen::Reach(go)));
        return;
    }
    if (auto* t = go.GetComponent<engine::Toggle>()) {
        line(fmt::format("toggle \"{}\" {}: {}, {}", CaptionOf(go), path, t->isOn() ? "on" : "off", ConsoleScreen::Reach(go)));
        return;
    }
    if (auto* s = go.GetComponent<engine::Slider>()) {
        line(fmt::format("slider {}: {}, {}", path, s->value(), ConsoleScreen::Reach(go)));
        return;
    }
    if (auto* f = go.GetComponent<engine::InputField>()) {
        line(fmt::format("input {} \"{}\": {}", path, f->displayText(), ConsoleScreen::Reach(go)));
        return;
    }
    if (auto* d = go.GetComponent<engine::Dropdown>()) {
        const std::string shown = d->value() < static_cast<int>(d->options.size()) ? d->options[d->value()].text : "";
        line(fmt::format("dropdown {} \"{}\": {}", path, shown, ConsoleScreen::Reach(go)));
        return;
    }
    if (const engine::TextContent* t = TextOf(go)) line(fmt::format("text \"{}\"", t->GetParsedText()));
    auto* image = go.GetComponent<engine::Image>();
    if (go.childCount() > 0) {
        line(image && !image->sprite.empty() ? fmt::format("panel {} (sprite {})", go.name, image->sprite) : "panel " + go.name);
        for (size_t i = 0; i < go.childCount(); ++i) PrintElement(out, *go.GetChild(i), depth + 1);
    } else if (image && image->enabled()) {
        line(image->sprite.empty() ? "image (plain)" : "image " + image->sprite);
    }
}

GameObject* FindIn(GameObject& go, std::string_view pathOrText, bool byText) {
    if (!go.activeInHierarchy()) return nullptr;
    if (!byText && go.Path() == pathOrText) return &go;
    if (byText)
        if (const engine::TextContent* t = TextOf(go); t && t->GetParsedText() == pathOrText) return &go;
    for (size_t i = 0; i < go.childCount(); ++i)
        if (GameObject* found = FindIn(*go.GetChild(i), pathOrText, byText)) return found;
    return nullptr;
}

}  // namespace

void ConsoleScreen::Print(std::ostream& out) {
    for (engine::Canvas* canvas : TopDown()) {
        GameObject& root = canvas->gameObject();
        out << fmt::format("canvas {} (order {})\n", root.name, canvas->sortingOrder());
        for (size_t i = 0; i < root.childCount(); ++i) PrintElement(out, *root.GetChild(i), 1);
    }
    // The running level's own account of what the player needs (cars, speeds, targets).
    if (LevelManager* levels = LevelManager::instance())
        if (auto* status = dynamic_cast<ILevelStatus*>(levels->_currentILevel.Get()))
            out << "level: " << status->LevelStatusLine() << "\n";
}

GameObject* ConsoleScreen::FindElement(std::string_view pathOrText) {
    for (bool byText : {false, true})
        for (engine::Canvas* canvas : TopDown())
            if (GameObject* found = FindIn(canvas->gameObject(), pathOrText, byText)) return found;
    return nullptr;
}

void ConsoleScreen::CentreOf(GameObject& element, float& x, float& y) {
    engine::Vector3 p = element.transform().position();
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&element.transform())) p = rt->WorldCenter();
    x = p.x;
    y = p.y;
}

std::string ConsoleScreen::Reach(GameObject& element) {
    if (auto* control = engine::EventSystem::GetEventHandler<engine::Selectable>(&element); control)
        if (!control->GetComponent<engine::Selectable>()->IsInteractable()) return "not interactable";
    float x = 0, y = 0;
    CentreOf(element, x, y);
    auto hits = engine::EventSystem::RaycastScreenPoint({x, y});
    if (hits.empty()) return "unreachable";
    GameObject* top = hits.front().gameObject.Get();
    if (top->IsChildOf(element)) return "reachable";
    // A hit on a parent reaches the element only when both lead to the same click handler.
    using Click = engine::IPointerClickHandler;
    if (element.IsChildOf(*top) && engine::EventSystem::GetEventHandler<Click>(top) == engine::EventSystem::GetEventHandler<Click>(&element))
        return "reachable";
    return "covered by " + top->Path();
}

}  // namespace zelta::host
