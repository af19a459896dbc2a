/*
 * Holds a field's text and keeps the component that shows it in step. Typed text passes the
 * validator and then takes the same Set path as text from code.
 */
#include "engine/ui/InputField.h"

namespace engine {

namespace {
// Byte offsets where each UTF-8 code point starts.
size_t CodePointCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
std::string FirstCodePoints(const std::string& s, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and start no character, so the cut never
        // splits one: "aéb" limited to 2 keeps three bytes.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (seen == count) return s.substr(0, i);
            ++seen;
        }
    }
    return s;
}
}  // namespace

void InputField::Set(std::string value, bool notify) {
    if (characterLimit > 0) value = FirstCodePoints(value, static_cast<size_t>(characterLimit));
    // Compared after the cut, so typing past the limit raises no change.
    if (value == text_) return;
    // Stored and shown before listeners run, so they read the new text.
    text_ = std::move(value);
    if (TextContent* shown = textComponent.Get()) shown->SetText(displayText());
    if (notify) onValueChanged.Invoke(text_);
}

std::string InputField::displayText() const {
    if (contentType != ContentType::Password && contentType != ContentType::Pin) return text_;
    std::string bullets;
    for (size_t i = 0, n = CodePointCount(text_); i < n; ++i) bullets += "\u2022";
    return bullets;
}

bool InputField::Type(std::string value) {
    if (!AcceptsInput()) return false;
    if (onValidateInput) value = onValidateInput(value);
    SetText(std::move(value));
    onEndEdit.Invoke(text_);
    return true;
}

}  // namespace engine
