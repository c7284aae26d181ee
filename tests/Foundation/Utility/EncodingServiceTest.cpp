/*
 * Checks hashing and the XOR scrambling of text, whose result is carried as Base64.
 */
#include "Foundation/Utility/EncodingService.h"

#include <gmock/gmock.h>

namespace Utility {
namespace {

TEST(EncodingService, HashesKeepTheirLeadingZeros) {
    EXPECT_EQ(EncodingService::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The first byte is 0c; printed without padding it would lose its zero.
    EXPECT_EQ(EncodingService::GetMD5Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(EncodingService, ScrambledTextHasAFixedFormAndComesBack) {
    // XOR with 0x20 turns OWL into owl, whose Base64 form is b3ds.
    EXPECT_EQ(EncodingService::XOREncode("OWL", 0x20), "b3ds");
    for (const std::string text : {"", "x", "сова {\"a\":1}"})
        EXPECT_EQ(EncodingService::XORDecode(EncodingService::XOREncode(text, 0xA7), 0xA7), text);
}

TEST(EncodingService, OnlyBadBase64IsAnError) {
    EXPECT_THROW(EncodingService::XORDecode("not base64!", 1), std::invalid_argument);
    // This is the single byte FF, which is not valid UTF-8 and becomes the replacement character.
    EXPECT_EQ(EncodingService::XORDecode("/w==", 0), "\uFFFD");
}

} // namespace
} // namespace Utility
