/*
 * Makes, recognises and checks the salted hash of a password. Parse is the one gatekeeper of the
 * stored form: IsHash and Matches both rely on it, so a text that it refuses counts as plain text
 * when it arrives and matches nothing when it is stored. Stored and Keep decide what to write for
 * an incoming value, and hash it only if it is neither blank nor a hash already.
 */
#include "persistence/CheatPasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace ZeltaSDK {

namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;
// Stored hashes with fewer rounds are refused; more are accepted so the count can be raised later.
constexpr int kMinIterations = 10000;
// The count is read from the stored text, so this bound limits how long a single check can take.
constexpr int kMaxIterations = 10000000;

using Bytes = std::vector<unsigned char>;

// Writes the high half of each byte first, so 0x3F becomes "3f"; FromHex reads it back in the same
// order.
std::string Hex(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

std::optional<Bytes> FromHex(std::string_view text, size_t expectedBytes) {
    if (text.size() != expectedBytes * 2) return std::nullopt;
    Bytes out(expectedBytes);
    for (size_t i = 0; i < expectedBytes; ++i) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, value, 16);
        // Both digits must be used up. For "4g" the parser stops after the 4 without an error, and
        // only the end check refuses it.
        if (ec != std::errc() || end != text.data() + 2 * i + 2) return std::nullopt;
        out[i] = static_cast<unsigned char>(value);
    }
    return out;
}

// The same text, salt and round count give the same 32 bytes, which is what lets Matches repeat
// the work of Hash. A failure throws, so a half-made hash is never returned.
Bytes Derive(std::string_view text, const Bytes& salt, int iterations) {
    Bytes out(kHashBytes);
    if (PKCS5_PBKDF2_HMAC(text.data(), static_cast<int>(text.size()), salt.data(), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1)
        throw std::runtime_error("The password hash could not be made.");
    return out;
}

struct Parsed {
    int iterations = 0;
    Bytes salt;
    Bytes hash;
};

// Splits at each '$' and accepts exactly four parts: scheme, rounds, salt, hash. A trailing '$'
// adds an empty fifth part and so is refused.
std::optional<Parsed> Parse(std::string_view stored) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t sep = stored.find('$', start);
        parts.push_back(stored.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start));
        if (sep == std::string_view::npos) break;
        start = sep + 1;
    }
    if (parts.size() != 4 || parts[0] != kScheme) return std::nullopt;
    Parsed p;
    auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), p.iterations);
    // The whole part must be a number, so "100000x" is refused rather than read as 100000.
    if (ec != std::errc() || end != parts[1].data() + parts[1].size()) return std::nullopt;
    if (p.iterations < kMinIterations || p.iterations > kMaxIterations) return std::nullopt;
    auto salt = FromHex(parts[2], kSaltBytes);
    auto hash = FromHex(parts[3], kHashBytes);
    if (!salt || !hash) return std::nullopt;
    p.salt = std::move(*salt);
    p.hash = std::move(*hash);
    return p;
}

bool Blank(std::string_view text) {
    // The loop variable is unsigned because std::isspace is undefined for negative values, which a
    // plain char can have for non-ASCII bytes. An empty text counts as blank.
    for (unsigned char c : text)
        if (!std::isspace(c)) return false;
    return true;
}

// Unsalted digests only serve as the keys of this run's cache; they never leave memory.
Bytes Digest(std::string_view text) {
    // The buffer has room for the largest digest and is then cut to the size actually written.
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), out.data(), &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("The password digest could not be made.");
    out.resize(size);
    return out;
}

}  // namespace

std::string CheatPasswordHash::Hash(std::string_view text) {
    Bytes salt(kSaltBytes);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
        throw std::runtime_error("No random salt for the password hash.");
    const Bytes hash = Derive(text, salt, kIterations);
    // The rounds and the salt travel with the hash, so hashes made with another count can still be
    // checked after kIterations changes.
    return std::string(kScheme) + "$" + std::to_string(kIterations) + "$" + Hex(salt) + "$" + Hex(hash);
}

std::string CheatPasswordHash::Stored(std::string_view value) {
    if (Blank(value)) return {};
    // This test comes before hashing; without it a stored hash that is read and stored again would
    // be hashed a second time, and the password would stop matching.
    if (IsHash(value)) return std::string(value);
    static std::map<std::string, std::string> made;
    // The map is keyed by a digest so that the plain text is not kept in it. Reusing the entry
    // avoids a new salt, and thus a different result, each time the same text is passed in.
    const std::string key = Hex(Digest(value));
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(key, Hash(value)).first;
    return it->second;
}

std::string CheatPasswordHash::Keep(std::string_view stored, std::string_view incoming) {
    if (Blank(incoming)) return {};
    if (IsHash(incoming)) return std::string(incoming);
    // Without this check the same password arriving in a later run would get a new salt, and the
    // stored text would change although the password had not.
    if (Matches(incoming, stored)) return std::string(stored);
    return Stored(incoming);
}

bool CheatPasswordHash::IsHash(std::string_view stored) { return Parse(stored).has_value(); }

bool CheatPasswordHash::Matches(std::string_view typed, std::string_view stored) {
    if (Blank(typed)) return false;
    const auto parsed = Parse(stored);
    if (!parsed) return false;
    const Bytes hash = Derive(typed, parsed->salt, parsed->iterations);
    // Parse and Derive both guarantee 32 bytes, so the fixed length stays inside both buffers.
    return CRYPTO_memcmp(hash.data(), parsed->hash.data(), kHashBytes) == 0;
}

}  // namespace ZeltaSDK
