#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// The RFC 1321 message digest, written as 32 lowercase hexadecimal digits.
class MD5 {
public:
    using size_type = uint32_t;

    MD5();
    explicit MD5(const std::string& text);

    void update(const unsigned char* input, size_type length);
    void update(const char* input, size_type length);
    // Pads, stores the digest and clears the input state; later calls do nothing.
    MD5& finalize();
    // Empty until finalized.
    std::string hexdigest() const;

private:
    static constexpr int kBlockSize = 64;

    void init();
    void transform(const uint8_t block[kBlockSize]);
    static void decode(uint32_t output[], const uint8_t input[], size_type length);
    static void encode(uint8_t output[], const uint32_t input[], size_type length);

    static uint32_t F(uint32_t x, uint32_t y, uint32_t z);
    static uint32_t G(uint32_t x, uint32_t y, uint32_t z);
    static uint32_t H(uint32_t x, uint32_t y, uint32_t z);
    static uint32_t I(uint32_t x, uint32_t y, uint32_t z);
    static uint32_t rotate_left(uint32_t x, int n);
    static void FF(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t s, uint32_t ac);
    static void GG(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t s, uint32_t ac);
    static void HH(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t s, uint32_t ac);
    static void II(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t s, uint32_t ac);

    bool finalized;
    uint8_t buffer[kBlockSize];
    uint32_t count[2];  // input length in bits, low word first
    uint32_t state[4];
    uint8_t digest[16];
};

std::ostream& operator<<(std::ostream& out, const MD5& md5);

// The hex digest of the text's bytes.
std::string md5(const std::string& text);
