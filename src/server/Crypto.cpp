/*
 * Digests, token checks and random keys, built on OpenSSL. The three hashing functions share
 * hexDigest and differ in the algorithm and in what they feed it. isSignatureValid recomputes the
 * signature and compares it with the token. No state is kept between calls, and a failure inside
 * OpenSSL throws.
 */
#include "server/Crypto.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace marevane::server {
namespace {

constexpr std::size_t kSigningKeyLength = 37;

// Hashes the pieces in turn as though joined into one string, so their order decides the result.
// Once a step has failed, `ok` skips the rest and a single throw covers them all.
std::string hexDigest(const EVP_MD* algorithm, std::initializer_list<std::string_view> pieces) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;

    bool ok = context && EVP_DigestInit_ex(context.get(), algorithm, nullptr) == 1;
    for (const std::string_view piece : pieces) {
        ok = ok && EVP_DigestUpdate(context.get(), piece.data(), piece.size()) == 1;
    }
    if (!ok || EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) {
        throw std::runtime_error("cannot compute a digest");
    }
    // Only `length` bytes are filled: 20 for SHA-1 give 40 characters, 32 for SHA-256 give 64.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + length, ""));
}

}  // namespace

std::string signature(std::string_view key, std::string_view timestamp, std::string_view body) {
    return hexDigest(EVP_sha1(), {body, key, timestamp});
}

bool isSignatureValid(std::string_view key, std::string_view timestamp, std::string_view body,
                      std::string token) {
    std::ranges::transform(token, token.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string expected = signature(key, timestamp, body);
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes must be compared
    // first.
    return token.size() == expected.size() && CRYPTO_memcmp(token.data(), expected.data(), token.size()) == 0;
}

std::string socialUserId(std::string_view accessToken) {
    return hexDigest(EVP_sha1(), {accessToken});
}

std::string deviceHash(std::string_view deviceId) {
    return hexDigest(EVP_sha256(), {deviceId});
}

std::string newSigningKey() {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::array<unsigned char, kSigningKeyLength> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no secure random source");

    std::string key;
    // The alphabet has 64 characters and 256 is a multiple of 64, so each is equally likely: byte
    // 200 gives index 8, an 'I'. Another alphabet size could favour the first characters.
    for (const unsigned char byte : bytes) key += kAlphabet[byte % kAlphabet.size()];
    return key;
}

}  // namespace marevane::server
