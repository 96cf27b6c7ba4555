/*
 * Computes an MD5 digest from bytes that may arrive in pieces. Each update adds to a running bit
 * count, fills a 64-byte buffer and runs transform on each completed block, which folds that block
 * into the four state words. Finalize pads the tail, appends the bit count and writes the state
 * out as the digest that hexdigest prints. The order is init, any number of updates, finalize,
 * hexdigest; the text constructor and the md5 function run all of it in one go.
 */
#include "utils/MD5.h"

#include <cstring>

namespace {

// Per-step shift amounts of the four rounds.
constexpr uint32_t S11 = 7, S12 = 12, S13 = 17, S14 = 22;
constexpr uint32_t S21 = 5, S22 = 9, S23 = 14, S24 = 20;
constexpr uint32_t S31 = 4, S32 = 11, S33 = 16, S34 = 23;
constexpr uint32_t S41 = 6, S42 = 10, S43 = 15, S44 = 21;

// Only the first byte is set, the single 1 bit that starts the padding; the rest are zero. All 64
// bytes can be needed, when the buffer already holds 56.
const uint8_t kPadding[64] = {0x80};

} // namespace

MD5::MD5() {
    init();
}

// Leaves the object finalized, so hexdigest can be read straight away.
MD5::MD5(const std::string& text) {
    init();
    update(text.data(), static_cast<size_type>(text.size()));
    finalize();
}

void MD5::init() {
    finalized = false;
    std::memset(buffer, 0, sizeof buffer);
    count[0] = 0;
    count[1] = 0;
    // The starting words are fixed by the standard; any other value changes every digest.
    state[0] = 0x67452301;
    state[1] = 0xefcdab89;
    state[2] = 0x98badcfe;
    state[3] = 0x10325476;
    std::memset(digest, 0, sizeof digest);
}

// Takes the input in three parts: the bytes that complete the buffer, whole blocks read straight
// from the input, and a tail kept for the next call. With 60 bytes held and 70 arriving, 4
// complete the buffer, 64 go directly and 2 remain.
void MD5::update(const unsigned char* input, size_type length) {
    size_type index = count[0] / 8 % kBlockSize;
    // A sum smaller than what was added means the low word wrapped, so one is carried into the
    // high word.
    if ((count[0] += length << 3) < (length << 3)) {
        ++count[1];
    }
    // These are the bits that the shift by 3 pushes out: 0x20000000 bytes add 0 to the low word
    // and 1 to the high word.
    count[1] += length >> 29;

    const size_type firstPart = kBlockSize - index;
    size_type i = 0;
    if (length >= firstPart) {
        std::memcpy(&buffer[index], input, firstPart);
        transform(buffer);
        for (i = firstPart; i + kBlockSize <= length; i += kBlockSize) {
            transform(&input[i]);
        }
        // The buffer has been consumed, so the tail goes to its front.
        index = 0;
    }
    std::memcpy(&buffer[index], &input[i], length - i);
}

void MD5::update(const char* input, size_type length) {
    update(reinterpret_cast<const unsigned char*>(input), length);
}

MD5& MD5::finalize() {
    if (finalized) {
        return *this;
    }
    uint8_t bits[8];
    // The length must be saved before padding, because update counts the padding bytes as well.
    encode(bits, count, 8);

    const size_type index = count[0] / 8 % kBlockSize;
    // Pads to 56 bytes modulo 64, leaving room for the 8 length bytes. With 3 bytes held it adds
    // 53, and with 56 held it adds 64 and so runs into a further block.
    const size_type padLength = index < 56 ? 56 - index : 120 - index;
    update(kPadding, padLength);
    // These 8 bytes complete the last block, so the state is final only after this call.
    update(bits, 8);

    encode(digest, state, 16);
    std::memset(buffer, 0, sizeof buffer);
    count[0] = 0;
    count[1] = 0;
    finalized = true;
    return *this;
}

std::string MD5::hexdigest() const {
    if (!finalized) {
        return std::string();
    }
    static const char kDigits[] = "0123456789abcdef";
    std::string hex(32, '0');
    for (int i = 0; i < 16; ++i) {
        // The high half of each byte comes first: 0xd4 becomes "d4".
        hex[2 * i] = kDigits[digest[i] >> 4];
        hex[2 * i + 1] = kDigits[digest[i] & 0x0F];
    }
    return hex;
}

// Reads words low byte first whatever the machine's byte order: 01 02 03 04 becomes 0x04030201.
// The length is in bytes and must be a multiple of 4.
void MD5::decode(uint32_t output[], const uint8_t input[], size_type length) {
    for (size_type i = 0, j = 0; j < length; ++i, j += 4) {
        output[i] = static_cast<uint32_t>(input[j]) | (static_cast<uint32_t>(input[j + 1]) << 8) |
                    (static_cast<uint32_t>(input[j + 2]) << 16) | (static_cast<uint32_t>(input[j + 3]) << 24);
    }
}

// The inverse of decode, used for both the bit count and the digest; length counts output bytes.
void MD5::encode(uint8_t output[], const uint32_t input[], size_type length) {
    for (size_type i = 0, j = 0; j < length; ++i, j += 4) {
        output[j] = static_cast<uint8_t>(input[i] & 0xff);
        output[j + 1] = static_cast<uint8_t>((input[i] >> 8) & 0xff);
        output[j + 2] = static_cast<uint8_t>((input[i] >> 16) & 0xff);
        output[j + 3] = static_cast<uint8_t>((input[i] >> 24) & 0xff);
    }
}

// Each bit of x picks the matching bit of y when set and of z when clear.
uint32_t MD5::F(uint32_t x, uint32_t y, uint32_t z) {
    return (x & y) | (~x & z);
}

// The same choice as F, but with z as the selector between x and y.
uint32_t MD5::G(uint32_t x, uint32_t y, uint32_t z) {
    return (x & z) | (y & ~z);
}

uint32_t MD5::H(uint32_t x, uint32_t y, uint32_t z) {
    return x ^ y ^ z;
}

uint32_t MD5::I(uint32_t x, uint32_t y, uint32_t z) {
    return y ^ (x | ~z);
}

// Needs n from 1 to 31, since shifting by 32 is undefined; the round constants run from 4 to 23.
uint32_t MD5::rotate_left(uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

// Only a is changed. The sums wrap modulo 2^32, as the algorithm requires, and the rotation comes
// before b is added.
void MD5::FF(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t s, uint32_t ac) {
    a = rotate_left(a + F(b, c, d) + x + ac, static_cast<int>(s)) + b;
}

void MD5::GG(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t s, uint32_t ac) {
    a = rotate_left(a + G(b, c, d) + x + ac, static_cast<int>(s)) + b;
}

void MD5::HH(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t s, uint32_t ac) {
    a = rotate_left(a + H(b, c, d) + x + ac, static_cast<int>(s)) + b;
}

void MD5::II(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t s, uint32_t ac) {
    a = rotate_left(a + I(b, c, d) + x + ac, static_cast<int>(s)) + b;
}

void MD5::transform(const uint8_t block[kBlockSize]) {
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t x[16];
    decode(x, block, kBlockSize);

    // Round 1
    FF(a, b, c, d, x[0], S11, 0xd76aa478);
    // The arguments rotate one place at each step, so four steps update a, d, c and b in turn,
    // each using the results just made.
    FF(d, a, b, c, x[1], S12, 0xe8c7b756);
    FF(c, d, a, b, x[2], S13, 0x242070db);
    FF(b, c, d, a, x[3], S14, 0xc1bdceee);
    FF(a, b, c, d, x[4], S11, 0xf57c0faf);
    FF(d, a, b, c, x[5], S12, 0x4787c62a);
    FF(c, d, a, b, x[6], S13, 0xa8304613);
    FF(b, c, d, a, x[7], S14, 0xfd469501);
    FF(a, b, c, d, x[8], S11, 0x698098d8);
    FF(d, a, b, c, x[9], S12, 0x8b44f7af);
    FF(c, d, a, b, x[10], S13, 0xffff5bb1);
    FF(b, c, d, a, x[11], S14, 0x895cd7be);
    FF(a, b, c, d, x[12], S11, 0x6b901122);
    FF(d, a, b, c, x[13], S12, 0xfd987193);
    FF(c, d, a, b, x[14], S13, 0xa679438e);
    FF(b, c, d, a, x[15], S14, 0x49b40821);

    // Round 2
    GG(a, b, c, d, x[1], S21, 0xf61e2562);
    // Word indexes start at 1 and advance by 5 modulo 16.
    GG(d, a, b, c, x[6], S22, 0xc040b340);
    GG(c, d, a, b, x[11], S23, 0x265e5a51);
    GG(b, c, d, a, x[0], S24, 0xe9b6c7aa);
    GG(a, b, c, d, x[5], S21, 0xd62f105d);
    GG(d, a, b, c, x[10], S22, 0x02441453);
    GG(c, d, a, b, x[15], S23, 0xd8a1e681);
    GG(b, c, d, a, x[4], S24, 0xe7d3fbc8);
    GG(a, b, c, d, x[9], S21, 0x21e1cde6);
    GG(d, a, b, c, x[14], S22, 0xc33707d6);
    GG(c, d, a, b, x[3], S23, 0xf4d50d87);
    GG(b, c, d, a, x[8], S24, 0x455a14ed);
    GG(a, b, c, d, x[13], S21, 0xa9e3e905);
    GG(d, a, b, c, x[2], S22, 0xfcefa3f8);
    GG(c, d, a, b, x[7], S23, 0x676f02d9);
    GG(b, c, d, a, x[12], S24, 0x8d2a4c8a);

    // Round 3
    HH(a, b, c, d, x[5], S31, 0xfffa3942);
    // Word indexes start at 5 and advance by 3 modulo 16.
    HH(d, a, b, c, x[8], S32, 0x8771f681);
    HH(c, d, a, b, x[11], S33, 0x6d9d6122);
    HH(b, c, d, a, x[14], S34, 0xfde5380c);
    HH(a, b, c, d, x[1], S31, 0xa4beea44);
    HH(d, a, b, c, x[4], S32, 0x4bdecfa9);
    HH(c, d, a, b, x[7], S33, 0xf6bb4b60);
    HH(b, c, d, a, x[10], S34, 0xbebfbc70);
    HH(a, b, c, d, x[13], S31, 0x289b7ec6);
    HH(d, a, b, c, x[0], S32, 0xeaa127fa);
    HH(c, d, a, b, x[3], S33, 0xd4ef3085);
    HH(b, c, d, a, x[6], S34, 0x04881d05);
    HH(a, b, c, d, x[9], S31, 0xd9d4d039);
    HH(d, a, b, c, x[12], S32, 0xe6db99e5);
    HH(c, d, a, b, x[15], S33, 0x1fa27cf8);
    HH(b, c, d, a, x[2], S34, 0xc4ac5665);

    // Round 4
    II(a, b, c, d, x[0], S41, 0xf4292244);
    // Word indexes start at 0 and advance by 7 modulo 16.
    II(d, a, b, c, x[7], S42, 0x432aff97);
    II(c, d, a, b, x[14], S43, 0xab9423a7);
    II(b, c, d, a, x[5], S44, 0xfc93a039);
    II(a, b, c, d, x[12], S41, 0x655b59c3);
    II(d, a, b, c, x[3], S42, 0x8f0ccc92);
    II(c, d, a, b, x[10], S43, 0xffeff47d);
    II(b, c, d, a, x[1], S44, 0x85845dd1);
    II(a, b, c, d, x[8], S41, 0x6fa87e4f);
    II(d, a, b, c, x[15], S42, 0xfe2ce6e0);
    II(c, d, a, b, x[6], S43, 0xa3014314);
    II(b, c, d, a, x[13], S44, 0x4e0811a1);
    II(a, b, c, d, x[4], S41, 0xf7537e82);
    II(d, a, b, c, x[11], S42, 0xbd3af235);
    II(c, d, a, b, x[2], S43, 0x2ad7d2bb);
    II(b, c, d, a, x[9], S44, 0xeb86d391);

    // Adding to the old state, not replacing it, chains this block to all those before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    std::memset(x, 0, sizeof x);
}

std::ostream& operator<<(std::ostream& out, const MD5& md5) {
    return out << md5.hexdigest();
}

std::string md5(const std::string& text) {
    return MD5(text).hexdigest();
}
