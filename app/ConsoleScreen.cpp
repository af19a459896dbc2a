#include "app/ConsoleScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <vector>

#include "app/ConsoleText.h"
#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/device/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextContent.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIText.h"
#include "flow/levels/ILevelStatus.h"
#include "flow/result/KarvoMultiplyManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/result/MultiplyManager.h"
#include "flow/levels/ILevelStatus.h"
#include "flow/levels/LevelManager.h"

namespace zelta::host {

namespace {

using engine::GameObject;

// Pictures the game's art uses to mark the selected or highlighted element (a glow behind a figure,
// the bar under the chosen tab, the dot under a colour): the console prints "selected" on the
// element they mark instead of the picture.
constexpr std::string_view kMarkWords[] = {"glow", "select", "indicator", "highlight"};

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

bool Seen(const GameObject& go) { return go.activeInHierarchy() && engine::CanvasGroup::EffectiveAlpha(go) > 0.0f; }

// Scaled to nothing on an axis (a button tweened to 0): nothing of it shows and no tap reaches it.
bool Shrunk(const GameObject& go) {
    const engine::Vector3 scale = go.transform().lossyScale();
    return std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f;
}

bool Shown(const GameObject& go) { return Seen(go) && !Shrunk(go); }

// A graphic a player can see: enabled, not fully transparent.
bool Visible(const engine::Graphic* g) {
    return g && g->enabled() && !g->IsDestroyed() && g->color.a * engine::CanvasGroup::EffectiveAlpha(g->gameObject()) > 0.0f;
}

bool IsMark(const engine::Image& image) {
    std::string sprite = image.sprite;
    std::transform(sprite.begin(), sprite.end(), sprite.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(std::begin(kMarkWords), std::end(kMarkWords),
                       [&](std::string_view w) { return sprite.find(w) != std::string::npos; });
}

bool IsControl(const GameObject& go) {
    return go.GetComponent<engine::Button>() || go.GetComponent<engine::Toggle>() || go.GetComponent<engine::Slider>() ||
           go.GetComponent<engine::InputField>() || go.GetComponent<engine::Dropdown>();
}

// A surface that takes a press itself without being a control (the island's hold area, a joystick):
// a down handler on the object and a picture of its own to catch the finger, seen or not.
bool IsPressArea(const GameObject& go) {
    if (IsControl(go)) return false;
    auto* graphic = go.GetComponent<engine::Graphic>();
    if (!graphic || !graphic->enabled() || !graphic->raycastTarget) return false;
    for (const auto& c : go.components())
        if (auto* b = dynamic_cast<engine::Behaviour*>(c.get()); b && b->enabled() && !b->IsDestroyed())
            if (dynamic_cast<const engine::IPointerDownHandler*>(c.get())) return true;
    return false;
}

// The next frame unloads the object's scene before it reads the finger: nothing of it takes a press.
bool Leaving(const GameObject& go) {
    const engine::Scene* scene = go.scene();
    return scene && engine::SceneManager::UnloadsNextFrame(*scene);
}

// What a press at the point lands on, topmost first, as the next frame will see it.
std::vector<engine::RaycastResult> HitsAt(engine::Vector2 point) {
    auto hits = engine::EventSystem::RaycastScreenPoint(point);
    std::erase_if(hits, [](const engine::RaycastResult& hit) { return !hit.gameObject.IsAlive() || Leaving(*hit.gameObject.Get()); });
    return hits;
}

engine::Rect ScreenRect(const GameObject& go) {
    auto* rt = dynamic_cast<const engine::RectTransform*>(&go.transform());
    if (!rt) return {};
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

// An opaque picture over the whole screen: what lies under it cannot be seen.
bool IsCover(const GameObject& go) {
    auto* image = go.GetComponent<engine::Image>();
    if (!image || !Shown(go) || !image->enabled() || image->color.a * engine::CanvasGroup::EffectiveAlpha(go) < 0.999f) return false;
    const engine::Rect r = ScreenRect(go);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return w > 0 && h > 0 && r.x <= 0.5f && r.y <= 0.5f && r.x + r.width >= w - 0.5f && r.y + r.height >= h - 0.5f;
}

const GameObject* FindCover(const GameObject& go) {
    if (!Shown(go)) return nullptr;
    if (IsCover(go)) return &go;
    for (size_t i = 0; i < go.childCount(); ++i)
        if (const GameObject* c = FindCover(*go.GetChild(i))) return c;
    return nullptr;
}

struct Context {
    const ConsoleScreen::Style& style;
    std::set<const GameObject*> marks;     // pictures shown as a control's "selected"
    std::set<const GameObject*> selected;  // controls a mark points at

    std::string Quote(const engine::TextContent& t) const {
        return fmt::format("\"{}\"", ConsoleText::Render(Localizator::DisplayForm(t.text()), style.colour, t.richText));
    }
};

void Walk(const GameObject& go, const std::function<void(const GameObject&)>& visit) {
    if (!Shown(go)) return;
    visit(go);
    for (size_t i = 0; i < go.childCount(); ++i) Walk(*go.GetChild(i), visit);
}

// Which control each shown selection mark belongs to: the control it sits in, else the smallest
// shown control under its centre.
void CollectMarks(Context& ctx) {
    std::vector<const GameObject*> controls, marks;
    for (engine::Canvas* canvas : TopDown())
        Walk(canvas->gameObject(), [&](const GameObject& go) {
            if (IsControl(go)) controls.push_back(&go);
            auto* image = go.GetComponent<engine::Image>();
            if (image && go.childCount() == 0 && Visible(image) && IsMark(*image)) marks.push_back(&go);
        });
    for (const GameObject* mark : marks) {
        const GameObject* owner = nullptr;
        for (const GameObject* p = mark->parent(); p && !owner; p = p->parent())
            if (IsControl(*p)) owner = p;
        if (!owner) {
            const engine::Rect m = ScreenRect(*mark);
            const engine::Vector2 centre(m.x + m.width / 2, m.y + m.height / 2);
            float best = 0.0f;
            for (const GameObject* c : controls) {
                const engine::Rect r = ScreenRect(*c);
                if (!r.Contains(centre)) continue;
                const float area = r.width * r.height;
                if (!owner || area < best) owner = c, best = area;
            }
        }
        if (!owner) continue;
        ctx.marks.insert(mark);
        ctx.selected.insert(owner);
    }
}

// Every shown text at or below the object, in hierarchy order.
std::vector<std::string> Texts(const GameObject& go, const Context& ctx) {
    std::vector<std::string> out;
    Walk(go, [&](const GameObject& o) {
        const engine::TextContent* t = TextOf(o);
        if (!t) return;
        if (auto* g = dynamic_cast<const engine::Graphic*>(t); g && !Visible(g) && !ctx.style.all) return;
        if (std::string q = ctx.Quote(*t); q != "\"\"") out.push_back(std::move(q));
    });
    return out;
}

// The sprites of the shown pictures at or below the object, selection marks left out.
std::vector<std::string> Pictures(const GameObject& go, const Context& ctx) {
    std::vector<std::string> out;
    Walk(go, [&](const GameObject& o) {
        auto* image = o.GetComponent<engine::Image>();
        if (image && Visible(image) && !image->sprite.empty() && !ctx.marks.count(&o)) out.push_back(ConsoleText::Escape(image->sprite));
    });
    return out;
}

bool ShowsAnyPicture(const GameObject& go) {
    bool any = false;
    Walk(go, [&](const GameObject& o) { any = any || Visible(o.GetComponent<engine::Graphic>()); });
    return any;
}

// The on/off state a switch shows: an animator below it in its "On" or "Off" state.
const char* SwitchState(const GameObject& go) {
    const char* state = nullptr;
    Walk(go, [&](const GameObject& o) {
        if (state) return;
        auto* animator = o.GetComponent<engine::Animator>();
        if (!animator || !animator->enabled() || animator->IsDestroyed()) return;
        const auto info = animator->GetCurrentAnimatorStateInfo(0);
        if (info.IsName("On")) state = "on";
        else if (info.IsName("Off")) state = "off";
    });
    return state;
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : separator) + p;
    return out;
}

// The multiplier needle: the zone it stands over and the multiplier it reports. Its sweep runs from
// the bar's left end to its right end and back in one clip.
std::string NeedleLine(const GameObject& go, const KarvoMultiplyManager& needle, const Context& ctx) {
    std::vector<MultiplyManager*> zones;
    if (const GameObject* bar = go.parent()) zones = bar->GetComponentsInChildren<MultiplyManager>();
    std::string line = fmt::format("needle {}: x{}", ConsoleText::Escape(go.Path()), needle.multiplyAmount);
    engine::Animator* animator = needle._myAnimator.Get();
    if (animator && !zones.empty()) {
        const float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        const float phase = t - std::floor(t);
        const float along = phase < 0.5f ? phase * 2.0f : (1.0f - phase) * 2.0f;
        const size_t n = zones.size();
        const size_t index = std::min(n - 1, static_cast<size_t>(along * static_cast<float>(n)));
        const MultiplyManager& zone = *zones[index];
        line += fmt::format(" over {}", ConsoleText::Escape(zone.gameObject().name));
        if (auto* text = zone.amountText.Get()) line += " " + ctx.Quote(*text);
        line += fmt::format(", {}% along the bar", static_cast<int>(std::lround(along * 100.0f)));
    }
    const bool moving = animator && animator->enabled() && animator->GetFloat("Speed") > 0.0f;
    return line + (moving ? ", moving" : ", stopped");
}

// A picture without a sprite is a plain colour: shown as that colour, and how much of what lies
// under it shows through.
std::string PlainLook(const engine::Image& image, bool all) {
    if (all) return "(plain)";
    const engine::Color c = image.color;
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    const float alpha = c.a * engine::CanvasGroup::EffectiveAlpha(image.gameObject());
    std::string look = fmt::format("(plain #{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
    if (alpha < 0.999f) look += fmt::format(", {}% opaque", static_cast<int>(std::lround(alpha * 100.0f)));
    return look + ")";
}

// The children in the order a player reads them. Rows of one kind (a ladder's steps, a list's
// entries: shown, the same size, none over another) may be placed anywhere by the game, whatever
// their order in the hierarchy: they go top to bottom, then left to right. Anything else keeps the
// hierarchy's order, which is also the order they are drawn in.
std::vector<const GameObject*> ReadingOrder(const GameObject& go) {
    std::vector<const GameObject*> children;
    for (size_t i = 0; i < go.childCount(); ++i) children.push_back(go.GetChild(i));
    // What shows nothing (a slot the rows are placed at) prints nothing: it does not count.
    std::vector<std::pair<const GameObject*, engine::Rect>> rows;
    std::vector<const GameObject*> blank;
    for (const GameObject* child : children) {
        if (Shown(*child) && ShowsAnyPicture(*child)) rows.emplace_back(child, ScreenRect(*child));
        else blank.push_back(child);
    }
    if (rows.size() < 2) return children;
    const engine::Rect first = rows.front().second;
    for (size_t i = 0; i < rows.size(); ++i) {
        const engine::Rect a = rows[i].second;
        if (a.width < 1.0f || a.height < 1.0f || std::abs(a.width - first.width) > 0.5f || std::abs(a.height - first.height) > 0.5f)
            return children;
        for (size_t j = i + 1; j < rows.size(); ++j) {
            const engine::Rect b = rows[j].second;
            if (a.x < b.x + b.width - 0.5f && b.x < a.x + a.width - 0.5f && a.y < b.y + b.height - 0.5f && b.y < a.y + a.height - 0.5f)
                return children;
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (std::abs(a.second.y - b.second.y) > 0.5f) return a.second.y > b.second.y;
        return a.second.x < b.second.x - 0.5f;
    });
    std::vector<const GameObject*> out;
    for (const auto& row : rows) out.push_back(row.first);
    out.insert(out.end(), blank.begin(), blank.end());
    return out;
}

// The pictures shown below the object, its own left out (a button's or a bar's own picture is its
// face; what sits in it, a lock, a badge, an icon, is news).
std::vector<std::string> InnerPictures(const GameObject& go, const Context& ctx) {
    std::vector<std::string> out;
    for (size_t i = 0; i < go.childCount(); ++i)
        for (std::string& p : Pictures(*go.GetChild(i), ctx)) out.push_back(std::move(p));
    return out;
}

void Render(const GameObject& go, int depth, const Context& ctx, std::vector<std::string>& lines) {
    const bool all = ctx.style.all;
    if (!Seen(go) || (!all && Shrunk(go))) return;
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    auto line = [&](const std::string& text) { lines.push_back(indent + text); };
    const std::string path = ConsoleText::Escape(go.Path());
    GameObject& mutableGo = const_cast<GameObject&>(go);
    const bool selected = ctx.selected.count(&go) > 0;
    auto states = [&](std::vector<std::string> parts) {
        if (selected) parts.emplace_back("selected");
        parts.push_back(ConsoleScreen::Reach(mutableGo));
        return Join(parts, ", ");
    };
    if (go.GetComponent<engine::Button>()) {
        const auto texts = Texts(go, ctx);
        const char* onOff = SwitchState(go);
        // A button nobody can see (a hidden developer gesture) is not on the player's screen.
        if (!all && texts.empty() && !onOff && !ShowsAnyPicture(go)) return;
        std::string shown = texts.empty() ? (onOff ? "" : " \"\"") : " " + Join(texts, " ");
        // A button without a text shows what its pictures show (a photo, an icon); one with a text
        // also what is pictured in it (a lock, an icon).
        if (texts.empty() && !onOff && !all) {
            if (const auto pictures = Pictures(go, ctx); !pictures.empty()) shown = " (image " + Join(pictures, ", ") + ")";
        } else if (!all) {
            if (const auto pictures = InnerPictures(go, ctx); !pictures.empty()) shown += " (image " + Join(pictures, ", ") + ")";
        }
        std::vector<std::string> parts;
        if (onOff) parts.emplace_back(onOff);
        line(fmt::format("{}{} {}: {}", onOff ? "switch" : "button", shown, path, states(parts)));
        return;
    }
    if (auto* t = go.GetComponent<engine::Toggle>()) {
        const auto texts = Texts(go, ctx);
        line(fmt::format("toggle {} {}: {}", texts.empty() ? "\"\"" : Join(texts, " "), path, states({t->isOn() ? "on" : "off"})));
        return;
    }
    if (auto* s = go.GetComponent<engine::Slider>()) {
        // A bar shows its text ("57/100") and what is pictured on it (the ranks at its ends).
        std::string shown;
        if (const auto texts = Texts(go, ctx); !texts.empty()) shown += " " + Join(texts, " ");
        if (const auto pictures = InnerPictures(go, ctx); !pictures.empty() && !all) shown += " (image " + Join(pictures, ", ") + ")";
        line(fmt::format("slider{} {}: {}", shown, path, states({fmt::format("{}", s->value())})));
        return;
    }
    if (auto* f = go.GetComponent<engine::InputField>()) {
        line(fmt::format("input {} \"{}\": {}", path, ConsoleText::Escape(Localizator::DisplayForm(f->displayText())), states({})));
        return;
    }
    if (auto* d = go.GetComponent<engine::Dropdown>()) {
        const int chosen = d->value();
        const std::string shown = chosen >= 0 && chosen < static_cast<int>(d->options.size()) ? d->options[chosen].text : "";
        std::vector<std::string> options;
        for (size_t i = 0; i < d->options.size(); ++i)
            options.push_back(fmt::format("{} {}{}", i, ConsoleText::Render(Localizator::DisplayForm(d->options[i].text), ctx.style.colour),
                                          static_cast<int>(i) == chosen ? " (chosen)" : ""));
        line(fmt::format("dropdown {} \"{}\": {} | options: {}", path, ConsoleText::Render(Localizator::DisplayForm(shown), ctx.style.colour),
                         states({}), Join(options, ", ")));
        return;
    }
    if (auto* needle = go.GetComponent<KarvoMultiplyManager>()) {
        line(NeedleLine(go, *needle, ctx));
        return;
    }
    if (ctx.marks.count(&go) > 0) return;
    if (!all && IsPressArea(go)) {
        float x = 0, y = 0;
        ConsoleScreen::CentreOf(mutableGo, x, y);
        line(fmt::format("press area {} at {} {}: {}", path, std::lround(x), std::lround(y), states({})));
        for (const GameObject* child : ReadingOrder(go)) Render(*child, depth + 1, ctx, lines);
        return;
    }
    if (const engine::TextContent* t = TextOf(go)) {
        auto* g = dynamic_cast<const engine::Graphic*>(t);
        const std::string q = ctx.Quote(*t);
        if (all || ((!g || Visible(g)) && q != "\"\"")) line("text " + q);
    }
    auto* image = go.GetComponent<engine::Image>();
    const bool picture = image && (all ? image->enabled() : Visible(image));
    const std::string sprite = image ? ConsoleText::Escape(image->sprite) : std::string();
    if (go.childCount() > 0) {
        std::vector<std::string> inner;
        if (all)
            for (size_t i = 0; i < go.childCount(); ++i) Render(*go.GetChild(i), depth + 1, ctx, inner);
        else
            for (const GameObject* child : ReadingOrder(go)) Render(*child, depth + 1, ctx, inner);
        if (!inner.empty() || all) {
            const std::string name = ConsoleText::Escape(go.name);
            line(picture && !sprite.empty() ? fmt::format("panel {} (sprite {})", name, sprite) : "panel " + name);
            lines.insert(lines.end(), inner.begin(), inner.end());
            return;
        }
    }
    if (picture) line(sprite.empty() ? "image " + PlainLook(*image, all) : "image " + sprite);
}

GameObject* FindIn(GameObject& go, std::string_view pathOrText, bool byText) {
    if (!go.activeInHierarchy()) return nullptr;
    if (!byText && go.Path() == pathOrText) return &go;
    if (byText)
        if (const engine::TextContent* t = TextOf(go);
            t && (t->GetParsedText() == pathOrText || Localizator::DisplayForm(t->GetParsedText()) == pathOrText))
            return &go;
    for (size_t i = 0; i < go.childCount(); ++i)
        if (GameObject* found = FindIn(*go.GetChild(i), pathOrText, byText)) return found;
    return nullptr;
}

// The object a press lands on sends its events to: the nearest click handler up its parents, else
// the nearest down handler.
GameObject* TapHandler(GameObject* object) {
    if (GameObject* click = engine::EventSystem::GetEventHandler<engine::IPointerClickHandler>(object)) return click;
    return engine::EventSystem::GetEventHandler<engine::IPointerDownHandler>(object);
}

}  // namespace

void ConsoleScreen::Print(std::ostream& out, const Style& style) {
    // The pixels `press` and `drag` take, so a script can aim without guessing the device.
    out << "screen: " << engine::Screen::width() << " x " << engine::Screen::height() << " pixels, origin bottom-left\n";
    Context ctx{style, {}, {}};
    if (!style.all) CollectMarks(ctx);
    std::string cover;
    for (engine::Canvas* canvas : TopDown()) {
        GameObject& root = canvas->gameObject();
        const std::string header = fmt::format("canvas {} (order {})", ConsoleText::Escape(root.name), canvas->sortingOrder());
        std::vector<GameObject*> panels;
        for (size_t i = 0; i < root.childCount(); ++i) panels.push_back(root.GetChild(i));
        if (style.all) {
            out << header << "\n";
            std::vector<std::string> lines;
            for (GameObject* panel : panels) Render(*panel, 1, ctx, lines);
            for (const auto& l : lines) out << l << "\n";
            continue;
        }
        // The panel drawn last is on top.
        std::reverse(panels.begin(), panels.end());
        std::vector<std::string> lines, covered;
        for (GameObject* panel : panels) {
            std::vector<std::string> own;
            Render(*panel, 1, ctx, own);
            if (own.empty()) continue;
            if (!cover.empty()) {
                covered.push_back(ConsoleText::Escape(panel->name));
                continue;
            }
            lines.insert(lines.end(), own.begin(), own.end());
            if (const GameObject* c = FindCover(*panel)) cover = ConsoleText::Escape(c->Path());
        }
        if (lines.empty() && covered.empty()) continue;
        if (lines.empty()) {
            out << header << " covered by " << cover << ": " << Join(covered, ", ") << "\n";
            continue;
        }
        out << header << "\n";
        for (const auto& l : lines) out << l << "\n";
        if (!covered.empty()) out << "  covered by " << cover << ": " << Join(covered, ", ") << "\n";
    }
    // The running level's own account of what the player needs (cars, speeds, targets).
    if (LevelManager* levels = LevelManager::instance())
        if (auto* status = dynamic_cast<ILevelStatus*>(levels->_currentILevel.Get()))
            out << "level: " << ConsoleText::Render(status->LevelStatusLine(), style.colour) << "\n";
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
    if (Leaving(element)) return "leaving: its scene unloads before a tap lands";
    if (auto* control = engine::EventSystem::GetEventHandler<engine::Selectable>(&element); control)
        if (!control->GetComponent<engine::Selectable>()->IsInteractable()) return "not interactable";
    float x = 0, y = 0;
    CentreOf(element, x, y);
    auto hits = HitsAt({x, y});
    if (hits.empty()) return "unreachable";
    GameObject* top = hits.front().gameObject.Get();
    if (top->IsChildOf(element)) return "reachable";
    // A hit on a parent reaches the element only when both lead to the same click handler.
    using Click = engine::IPointerClickHandler;
    if (element.IsChildOf(*top) && engine::EventSystem::GetEventHandler<Click>(top) == engine::EventSystem::GetEventHandler<Click>(&element))
        return "reachable";
    return "covered by " + ConsoleText::Escape(top->Path());
}

std::string ConsoleScreen::TapReport(GameObject& element) {
    float x = 0, y = 0;
    CentreOf(element, x, y);
    const std::string at = fmt::format("{} {}", static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    auto hits = HitsAt({x, y});
    if (Leaving(element)) {
        const std::string gone = ConsoleText::Escape(element.Path()) + " leaves with its scene before the tap lands";
        if (hits.empty()) return fmt::format("{}; no control is at {}: the touch goes to the game", gone, at);
        GameObject* reached = TapHandler(hits.front().gameObject.Get());
        return fmt::format("{}; the tap at {} reaches {}", gone, at, ConsoleText::Escape((reached ? reached : hits.front().gameObject.Get())->Path()));
    }
    GameObject* own = TapHandler(&element);
    if (hits.empty())
        return fmt::format("{} {}; no control is at {}: the touch goes to the game", ConsoleText::Escape(element.Path()),
                           own ? "takes no finger there" : "is not a control", at);
    GameObject* top = hits.front().gameObject.Get();
    GameObject* reached = TapHandler(top);
    if (reached && reached == own) {
        auto* selectable = reached->GetComponent<engine::Selectable>();
        if (selectable && !selectable->IsInteractable()) return ConsoleText::Escape(reached->Path()) + " is not interactable: the tap does nothing";
        return {};
    }
    if (!reached) return fmt::format("the tap at {} lands on {}, which takes no tap", at, ConsoleText::Escape(top->Path()));
    if (!own) return fmt::format("{} is not a control; the tap at {} reaches {}", ConsoleText::Escape(element.Path()), at, ConsoleText::Escape(reached->Path()));
    return fmt::format("{} is covered; the tap at {} reaches {}", ConsoleText::Escape(element.Path()), at, ConsoleText::Escape(reached->Path()));
}

}  // namespace zelta::host
