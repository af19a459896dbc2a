/*
 * Turns a console command's words into engine input or a direct call on a widget, then runs frames
 * so the engine can react. Pointer commands share the engine's one pointer state, so a press left
 * down by one command is still there for the next. Checks come before any input is fed, and a
 * command that gets past them runs at least one frame. The return value tells only whether the
 * words fit: a missing element or a refused number still returns true, because its message is
 * already on the stream.
 */
#include "app/ConsoleInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string_view>

#include "app/ConsoleScreen.h"
#include "app/ConsoleText.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace zelta::host {

namespace {

// Screen coordinates beyond this are no point of any screen.
constexpr double kMaxCoordinate = 1e7;

// The whole text must be consumed, so "12px" fails. `value` is overwritten even on failure, so
// callers must test the result before using it.
bool Number(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(value) && std::fabs(value) <= kMaxCoordinate;
}

// The keys a phone's keyboard and buttons give: the letters, the digits and these.
constexpr std::string_view kNamedKeys[] = {"escape", "space", "return", "backspace", "tab", "up", "down", "left", "right"};

// Matching is case-sensitive: "a" and "7" pass by range, "tab" by the list, while "A" and "Tab"
// are refused.
bool KnownKey(const std::string& key) {
    if (key.size() == 1) return (key[0] >= 'a' && key[0] <= 'z') || (key[0] >= '0' && key[0] <= '9');
    return std::find(std::begin(kNamedKeys), std::end(kNamedKeys), key) != std::end(kNamedKeys);
}

// Joins with single spaces, and gives an empty string when `from` is past the last word.
std::string Rest(const std::vector<std::string>& words, size_t from) {
    std::string out;
    for (size_t i = from; i < words.size(); ++i) out += (i > from ? " " : "") + words[i];
    return out;
}

}  // namespace

ConsoleInput::Read ConsoleInput::WholeNumber(const std::string& what, const std::string& text, int64_t min,
                                             int64_t max, int& value, std::ostream& out) {
    int64_t parsed = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a leading minus but no plus, so "+5" has its sign stepped over here.
    if (first != last && *first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, parsed);
    // On overflow from_chars still moves `end` past all the digits. A 30-digit number therefore
    // counts as digits and is reported as out of range, while "12x" stops at the x and is not a
    // number.
    const bool digits = first != last && end == last;
    if (!digits || (ec != std::errc() && ec != std::errc::result_out_of_range)) return Read::NotANumber;
    if (ec == std::errc::result_out_of_range || parsed < min || parsed > max) {
        out << what << ": " << text << " is out of range (" << min << " to " << max << ")\n";
        return Read::OutOfRange;
    }
    // The cast loses nothing as long as the caller keeps `min` and `max` within 32 bits.
    value = static_cast<int>(parsed);
    return Read::Ok;
}

ConsoleInput::Read ConsoleInput::Seconds(const std::string& what, const std::string& text, double& value,
                                         std::ostream& out) {
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    if (text.empty() || !end || *end != '\0' || std::isnan(parsed)) return Read::NotANumber;
    // The largest 32-bit frame count at 60 frames a second: 2147483647 / 60, about 35791394
    // seconds.
    const double most = std::numeric_limits<int32_t>::max() / 60.0;
    if (!(parsed >= 0.0 && parsed <= most)) {
        // A negative time leads to the usage line, while infinity, which passes the NaN test
        // above, gets the range message.
        if (parsed < 0.0) return Read::NotANumber;
        out << what << ": " << text << " is out of range (0 to " << static_cast<int64_t>(most) << " seconds)\n";
        return Read::OutOfRange;
    }
    value = parsed;
    return Read::Ok;
}

// Part frames round up: 0.5 s gives 30 frames, 0.51 s (30.6) gives 31, and 0 s is raised to 1.
int ConsoleInput::FramesFor(double seconds) {
    // The tolerance keeps 1 s at exactly 60 frames.
    return std::max(1, static_cast<int>(std::ceil(seconds * 60.0 - 1e-9)));
}

// All words after the name form one target, so a label with spaces can be tapped by its text.
bool ConsoleInput::Tap(const Words& words, std::ostream& out, const RunFrames& runFrames) {
    if (words.size() < 2) return false;
    const std::string target = Rest(words, 1);
    engine::GameObject* element = ConsoleScreen::FindElement(target);
    if (!element) {
        out << "tap: nothing on the screen matches '" << ConsoleText::Escape(target) << "'\n";
        return true;
    }
    if (!engine::EventSystem::current()) out << "tap: no event system; the UI hears no finger\n";
    // Said before the finger lands, as the screen stood: what the press goes to when it is not the
    // element itself.
    if (const std::string report = ConsoleScreen::TapReport(*element); !report.empty()) out << "tap: " << report << "\n";
    // The finger lands anyway: whatever lies on top takes it.
    float x = 0, y = 0;
    // The point is taken once, before any frame runs; an element that moves during the press is
    // not followed.
    ConsoleScreen::CentreOf(*element, x, y);
    engine::Input::PressPointer({x, y});
    runFrames(1);
    engine::Input::ReleasePointer();
    runFrames(1);
    return true;
}

// Leaves the pointer down on return, for a later release or hold to lift.
bool ConsoleInput::Press(const Words& words, std::ostream& out, const RunFrames& runFrames) {
    double x = 0, y = 0;
    if (words.size() != 3 || !Number(words[1], x) || !Number(words[2], y)) return false;
    // No finger lands beside the screen.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // Both edges count as on the screen: at a width of 1080, x = 1080 is accepted and 1081
    // refused.
    if (x < 0 || x > width || y < 0 || y > height) {
        out << "press: " << words[1] << " " << words[2] << " is off the " << width << " x " << height << " screen (x 0 to "
            << width << ", y 0 to " << height << "); nothing pressed\n";
        return true;
    }
    engine::Input::PressPointer({static_cast<float>(x), static_cast<float>(y)});
    runFrames(1);
    return true;
}

bool ConsoleInput::Release(const Words& words, std::ostream&, const RunFrames& runFrames) {
    if (words.size() != 1) return false;
    engine::Input::ReleasePointer();
    runFrames(1);
    return true;
}

bool ConsoleInput::Drag(const Words& words, std::ostream& out, const RunFrames& runFrames) {
    double v[5] = {};
    bool ok = words.size() == 6;
    // The size test comes first, so words[i + 1] exists, and the loop stops at the first bad
    // coordinate.
    for (size_t i = 0; ok && i < 4; ++i) ok = Number(words[i + 1], v[i]);
    if (!ok) return false;
    // Only NotANumber returns false; for OutOfRange, Seconds has already written the message and a
    // usage line would be noise.
    if (const Read read = Seconds("drag", words[5], v[4], out); read != Read::Ok) return read != Read::NotANumber;
    const engine::Vector2 from(static_cast<float>(v[0]), static_cast<float>(v[1]));
    const engine::Vector2 to(static_cast<float>(v[2]), static_cast<float>(v[3]));
    engine::Input::PressPointer(from);
    runFrames(1);
    const int steps = FramesFor(v[4]);
    // Counting from 1 to `steps` makes the last fraction exactly 1, so the finger reaches `to`
    // before it lifts. With 0.05 s there are 3 steps, at 1/3, 2/3 and 1, plus one frame each for
    // the press and the release.
    for (int i = 1; i <= steps; ++i) {
        engine::Input::MovePointer(engine::Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        runFrames(1);
    }
    engine::Input::ReleasePointer();
    runFrames(1);
    return true;
}

bool ConsoleInput::Hold(const Words& words, std::ostream& out, const RunFrames& runFrames) {
    double seconds = 0;
    if (words.size() != 2) return false;
    if (const Read read = Seconds("hold", words[1], seconds, out); read != Read::Ok) return read != Read::NotANumber;
    // A finger already down stays as it is; otherwise one is put down at the current mouse
    // position, and its landing frame counts towards the hold.
    if (!engine::Input::PointerHeldAfterFeed()) {
        const engine::Vector3 at = engine::Input::mousePosition();
        engine::Input::PressPointer({at.x, at.y});
    }
    runFrames(FramesFor(seconds));
    engine::Input::ReleasePointer();
    runFrames(1);
    return true;
}

// Only the second word names the field; the rest is the text. With no further words the field is
// given an empty string.
bool ConsoleInput::Type(const Words& words, std::ostream& out, const RunFrames& runFrames) {
    if (words.size() < 2) return false;
    engine::GameObject* go = ConsoleScreen::FindElement(words[1]);
    engine::InputField* field = go ? go->GetComponent<engine::InputField>() : nullptr;
    if (!field) {
        out << "type: no input field at '" << words[1] << "'\n";
        return true;
    }
    if (!field->Type(Rest(words, 2))) out << "type: " << go->Path() << " does not take input\n";
    runFrames(1);
    return true;
}

bool ConsoleInput::Select(const Words& words, std::ostream& out, const RunFrames& runFrames) {
    int option = 0;
    if (words.size() != 3) return false;
    // The full 32-bit range is allowed here so that -1 or 99 reaches the option check below, which
    // can name the list's real range.
    if (const Read read = WholeNumber("select", words[2], std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::max(), option, out);
        read != Read::Ok)
        return read != Read::NotANumber;
    engine::GameObject* go = ConsoleScreen::FindElement(words[1]);
    engine::Dropdown* dropdown = go ? go->GetComponent<engine::Dropdown>() : nullptr;
    if (!dropdown) {
        out << "select: no drop-down at '" << words[1] << "'\n";
        return true;
    }
    // Only an option the list holds: a number past either end picks nothing.
    if (const int count = static_cast<int>(dropdown->options.size()); option < 0 || option >= count) {
        out << "select: " << ConsoleText::Escape(go->Path()) << " has no option " << option;
        // An empty list has no range to show; three options print "0 to 2".
        if (count > 0) out << " (its options are 0 to " << count - 1 << ")";
        out << "; nothing changes\n";
        return true;
    }
    if (!dropdown->PickOption(option)) out << "select: " << go->Path() << " does not take input\n";
    runFrames(1);
    return true;
}

bool ConsoleInput::Key(const Words& words, std::ostream& out, const RunFrames& runFrames) {
    if (words.size() != 2) return false;
    if (!KnownKey(words[1])) {
        out << "key: no key is named '" << ConsoleText::Escape(words[1])
            << "' (keys: a to z, 0 to 9, escape, space, return, backspace, tab, up, down, left, right); nothing pressed\n";
        return true;
    }
    // One call stands for both the press and the release, followed by two frames, as many as Tap
    // runs for a finger.
    engine::Input::TapKey(words[1]);
    runFrames(2);
    return true;
}

// Looks the field up the same way as Type, by the second word, so both settle on the same element
// while the screen is unchanged. Any other command, or a field of another content type, is echoed
// as it came.
std::string ConsoleInput::Echo(const std::vector<std::string>& words, const std::string& line) {
    if (words.size() < 3 || words[0] != "type") return line;
    engine::GameObject* go = ConsoleScreen::FindElement(words[1]);
    engine::InputField* field = go ? go->GetComponent<engine::InputField>() : nullptr;
    using Type = engine::InputField::ContentType;
    if (!field || (field->contentType != Type::Password && field->contentType != Type::Pin)) return line;
    std::string bullets;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, giving one bullet per code point: the two
    // bytes C3 A9 make one. Spaces become bullets too.
    for (unsigned char c : Rest(words, 2))
        if ((c & 0xC0) != 0x80) bullets += "\u2022";
    return "type " + words[1] + " " + bullets;
}

}  // namespace zelta::host
