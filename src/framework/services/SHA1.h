#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace marevane {

/// SHA-1 of FIPS 180-1, fed piece by piece.
class SHA1 {
public:
    using Digest = std::array<std::uint32_t, 5>;

    virtual ~SHA1() = default;

    void Reset() { *this = SHA1(); }

    /// Input after `Result`, or beyond 2^64 - 1 bits, corrupts the state until the next `Reset`.
    void Input(const void* bytes, std::size_t length);
    void Input(unsigned char byte) { Input(&byte, 1); }
    void Input(char character) { Input(&character, 1); }
    /// Up to the zero byte.
    SHA1& operator<<(const char* text);
    SHA1& operator<<(unsigned char byte);
    SHA1& operator<<(char character);

    /// The first call ends the message. False when the state is corrupted.
    bool Result(Digest& digest);

private:
    static constexpr std::size_t kBlockSize = 64;

    void append(std::uint8_t byte);
    void processBlock();
    void pad();

    Digest words_{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::uint64_t bitCount_ = 0;
    std::array<std::uint8_t, kBlockSize> block_{};
    std::size_t filled_ = 0;
    bool computed_ = false;
    bool corrupted_ = false;
};

}  // namespace marevane
