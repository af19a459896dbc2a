#pragma once
// The developer-panel password is kept only as a salted, slow hash (PBKDF2-HMAC-SHA256), in the
// form "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>". A typed text is checked against it in
// constant time. Neither the text nor the hash is ever logged.
#include <string>
#include <string_view>

namespace ZeltaSDK {

class CheatPasswordHash {
public:
    static constexpr int kIterations = 100000;

    // A fresh salt each call.
    static std::string Hash(std::string_view text);
    // What to store for a setting or a remote value: a value already in the hashed form is kept,
    // a blank text gives the empty text (no password: nothing opens), any other text its hash. The
    // hash of a text is made once per run.
    static std::string Stored(std::string_view value);
    // What to store when a value arrives for the one stored now: a hash as it is, a blank text as
    // none, a text that the stored hash already holds keeps that hash (checked, not salted anew),
    // any other text its hash.
    static std::string Keep(std::string_view stored, std::string_view incoming);
    static bool IsHash(std::string_view stored);
    // False for a blank text and for a stored value that is not a well-formed hash.
    static bool Matches(std::string_view typed, std::string_view stored);
};

}  // namespace ZeltaSDK
