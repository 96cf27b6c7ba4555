/*
 * Checks the MD5 class and the md5() shortcut against known digests. One table of texts and
 * expected hex strings feeds two tests: the first hashes each text in a single call, the second
 * passes it to update() in pieces, so both routes must reach the same constants. The last test
 * follows one object through its life, from no digest before finalize() to an unchanged one after
 * a second finalize(), and prints another to a stream.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "utils/MD5.h"

namespace {

struct DigestCase {
    std::string text;
    const char* digest;
};

// The RFC 1321 suite, then lengths around the padding boundary (a second block from 56 bytes on).
const std::vector<DigestCase>& digestCases() {
    static const std::vector<DigestCase> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
        {std::string(128, 'a'), "e510683b3f5ffe4093d021808bc6ff70"},
        {"\xE5\x90\x8D\xE5\xAD\x97", "689fad203a167d542c12bdc46f27e921"},
    };
    return cases;
}

TEST(MD5Test, DigestsOfTheSuite) {
    for (const DigestCase& c : digestCases()) {
        EXPECT_EQ(md5(c.text), c.digest) << c.text.size() << " bytes";
    }
}

TEST(MD5Test, PiecewiseInputGivesTheSameDigest) {
    for (const DigestCase& c : digestCases()) {
        // Pieces of 1 and 7 leave a 64-byte block partly filled between calls, 55 makes the second
        // piece straddle the end of a block, and 64 hands over whole blocks. The 65-byte text, for
        // example, arrives as 55 + 10 or as 64 + 1.
        for (size_t cut : {size_t{1}, size_t{7}, size_t{55}, size_t{64}}) {
            MD5 digest;
            // The empty text never enters this loop, so finalize() is also checked on an object
            // that got no update().
            for (size_t at = 0; at < c.text.size(); at += cut) {
                const std::string piece = c.text.substr(at, cut);
                digest.update(piece.data(), static_cast<MD5::size_type>(piece.size()));
            }
            EXPECT_EQ(digest.finalize().hexdigest(), c.digest) << c.text.size() << " bytes in pieces of " << cut;
        }
    }
}

TEST(MD5Test, FinalizeOnceAndPrint) {
    MD5 digest;
    EXPECT_EQ(digest.hexdigest(), "");
    const unsigned char abc[] = {'a', 'b', 'c'};
    digest.update(abc, 3);
    EXPECT_EQ(digest.hexdigest(), "");
    digest.finalize();
    // The second call must change nothing: padding and hashing the finished state again would give
    // another digest.
    digest.finalize();
    EXPECT_EQ(digest.hexdigest(), "900150983cd24fb0d6963f7d28e17f72");
    std::ostringstream out;
    out << MD5(std::string("a"));
    EXPECT_EQ(out.str(), "0cc175b9c0f1b6a831c399e269772661");
}

} // namespace
