/*
 * Checks upper and lower casing of UTF-8 text under several cultures, running both directions on
 * the same input.
 */
#include <gtest/gtest.h>

#include "engine/culture/CultureInfo.h"
#include "engine/text/TextCase.h"

namespace {

// Only the name differs from the US culture, so a different result between two cultures must come
// from the name.
engine::CultureInfo Culture(const char* name) {
    auto c = engine::CultureInfo::EnUS();
    c.Name = name;
    return c;
}

TEST(TextCase, InTheCulturesRules) {
    struct Case {
        const char* culture;
        const char* in;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {"en-US", "Level Up", "LEVEL UP", "level up"},
        {"en-US", "straße", "STRAßE", "straße"},  // one code point gives one
        {"en-US", "İI ı", "İI I", "ii ı"},
        {"tr-TR", "istanbul ılık İI", "İSTANBUL ILIK İI", "istanbul ılık iı"},
        {"az-Latn-AZ", "səviyyə", "SƏVİYYƏ", "səviyyə"},
        {"en-US", "Ärger Éte Øre", "ÄRGER ÉTE ØRE", "ärger éte øre"},
        {"en-US", "cấp độ Ơn ư", "CẤP ĐỘ ƠN Ư", "cấp độ ơn ư"},
        {"en-US", "ţară ș Ł", "ŢARĂ Ș Ł", "ţară ș ł"},
        {"en-US", "привет Ёж қазақ", "ПРИВЕТ ЁЖ ҚАЗАҚ", "привет ёж қазақ"},
        {"en-US", "σίσυφος", "ΣΊΣΥΦΟΣ", "σίσυφος"},
        {"en-US", "مرحبا 123", "مرحبا 123", "مرحبا 123"},
    };
    // The dotted and dotless i depend on the culture: "I" lowers to "i" under en-US but to "ı"
    // under tr-TR. The final "ς" of the Greek word rises to "Σ" yet stays as it is when lowered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const auto culture = Culture(c.culture);
        EXPECT_EQ(engine::TextCase::ToUpper(c.in, culture), c.upper);
        EXPECT_EQ(engine::TextCase::ToLower(c.in, culture), c.lower);
    }
}

}  // namespace
