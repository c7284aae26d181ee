/*
 * Compares the MD5 and Base64 functions with published results, and lists texts that the decoder
 * must refuse.
 */
#include "Platform/Storage/Encoding.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(Encoding, Md5MatchesTheVectorsOfRfc1321) {
    EXPECT_EQ(ToHex(Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Encoding, Base64MatchesTheVectorsOfRfc4648AndRefusesOtherText) {
    for (auto [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), coded);
        EXPECT_EQ(FromBase64(coded), ToBytes(plain));
    }
    EXPECT_EQ(FromBase64(" Zm9v\r\nYmFy\n"), ToBytes("foobar"));
    // In turn: padding left out, too much padding, data after padding, a foreign character, and
    // dashes, which the standard alphabet does not have.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*", "Zm9v----"})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

} // namespace
} // namespace Platform
