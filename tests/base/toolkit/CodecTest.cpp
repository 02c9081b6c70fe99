/*
 * Checks Base64, hexadecimal text and Blowfish against fixed vectors and by round trips. fromHex()
 * supplies keys and expected bytes, so the cipher tests also rest on the hexadecimal reader.
 * CBlowFish works on blocks and buffers and throws on a length it can't take, while BlowFish works
 * on whole texts and answers failure with an empty one.
 */
#include <gtest/gtest.h>

#include "zarvo/base/toolkit/Base64.h"
#include "zarvo/base/toolkit/BlowFish.h"
#include "zarvo/base/toolkit/HexText.h"

namespace zarvo::base::toolkit {
namespace {

using namespace std::string_literals;
using Bytes = std::vector<unsigned char>;

// The count handed on is of output bytes, half the number of digits, so an odd last digit is
// dropped.
Bytes fromHex(std::string_view hex) {
    Bytes bytes(hex.size() / 2);
    HexStr2CharStr(hex.data(), bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

TEST(Base64, EncodesWithAClosingZeroAndDecodesBack) {
    // The last case needs the s suffix, as its first byte is zero. Its four bytes make one full
    // group and one byte over, hence two padding signs.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\0\xFB\xFF\xFE"s, "APv//g=="},
    };
    for (const auto& [data, text] : cases) {
        const auto encoded = Base64::Encode(data);
        // The closing zero counts towards the length, so "f" encodes to five bytes.
        EXPECT_EQ(encoded->text(), text + '\0');
        EXPECT_EQ(encoded->getCapacity(), encoded->getLength());
        const auto decoded = Base64::Decode(*encoded);
        EXPECT_EQ(decoded->text(), data);
        // The room is three times the text length, zero included: 15 for the five bytes of "Zg=="
        // and its zero, but 12 for the bare four characters below.
        EXPECT_EQ(decoded->getCapacity(), 3 * encoded->getLength());
        EXPECT_EQ(decoded->getPosition(), 0u);
    }
    EXPECT_EQ(Base64::Decode("YQ==")->getCapacity(), 12u);
}

TEST(Base64, DecodesMalformedTextWithinItsBounds) {
    // Characters outside the alphabet decode like '/', that is as 63.
    EXPECT_EQ(Base64::Decode("A A\xFF")->text(), Base64::Decode("A/A/")->text());
    // Two characters left over hold one whole byte, the 'b'. A single one holds six bits and gives
    // nothing.
    EXPECT_EQ(Base64::Decode("Zm9vYg")->text(), "foob");
    EXPECT_EQ(Base64::Decode("Zm9vY")->text(), "foo");

    const auto unterminated = container::ByteArray::CopyOf("??Zm9v");
    // Decoding starts at the position, which skips the question marks.
    unterminated->setPosition(2);
    EXPECT_EQ(Base64::Decode(*unterminated)->text(), "foo");
}

TEST(HexText, KnowsUpperCaseDigitsOnly) {
    // The filler shows that the closing zero is written too; otherwise the text would read
    // "0AFF?".
    char text[] = "?????";
    CharStr2HexStr(Bytes{0x0A, 0xFF}.data(), text, 2);
    EXPECT_STREQ(text, "0AFF");
    // A pair is read up to its first unknown digit: "5a" gives 5 and not 0x50, and "a5" gives 0.
    EXPECT_EQ(fromHex("A55aa5"), (Bytes{0xA5, 0x05, 0x00}));
}

TEST(CBlowFish, GivesThePublishedBlocks) {
    const std::tuple<const char*, SBlock, SBlock> vectors[] = {
        {"0000000000000000", {0x00000000, 0x00000000}, {0x4EF99745, 0x6198DD78}},
        {"FFFFFFFFFFFFFFFF", {0xFFFFFFFF, 0xFFFFFFFF}, {0x51866FD5, 0xB85ECB8A}},
        {"3000000000000000", {0x10000000, 0x00000001}, {0x7D856F9A, 0x613063F2}},
        {"0123456789ABCDEF", {0x11111111, 0x11111111}, {0x61F9C380, 0x2281B096}},
        {"F0E1D2C3", {0xFEDCBA98, 0x76543210}, {0xBE1E6394, 0x08640F05}},
    };
    for (const auto& [hexKey, plain, enciphered] : vectors) {
        const Bytes key = fromHex(hexKey);
        const CBlowFish cipher(key.data(), key.size());
        SBlock block = plain;
        cipher.Encrypt(block);
        EXPECT_EQ(block, enciphered) << hexKey;
        cipher.Decrypt(block);
        EXPECT_EQ(block, plain) << hexKey;
    }
}

TEST(CBlowFish, ChainsBlocksFromTheSameStartInEveryCall) {
    using enum CBlowFish::Mode;
    const Bytes key = fromHex("0123456789ABCDEFF0E1D2C3B4A59687");
    const CBlowFish cipher(key.data(), key.size(), {0xFEDCBA98, 0x76543210});
    // 28 characters and four zeros make 32 bytes, four whole blocks. The s suffix keeps the zeros.
    const std::string text = "7654321 Now is the time for \0\0\0\0"s;
    const Bytes plain(text.begin(), text.end());

    for (const auto& [mode, expected] : {
             std::pair(ECB, "2AFD7DAA60626BA38616468CC29CF6E1291E817CC740982D6F87AC5F171AABEA"),
             std::pair(CBC, "6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC"),
             std::pair(CFB, "E73214A2822139CAF26ECF6D2EB9E76E3DA3DE04D1517200519D57A6C3384ECE"),
         }) {
        Bytes buffer(plain.size());
        cipher.Encrypt(plain.data(), buffer.data(), buffer.size(), mode);
        EXPECT_EQ(buffer, fromHex(expected));
        // Works in place, and on the same cipher that has just encrypted. A chain carried over
        // from that call would spoil the first block in CBC and CFB.
        cipher.Decrypt(buffer.data(), buffer.size(), mode);
        EXPECT_EQ(buffer, plain);
        EXPECT_THROW(cipher.Encrypt(buffer.data(), 12, mode), std::runtime_error);
    }
}

TEST(BlowFish, EncodesTextAsOpenSslDoes) {
    EXPECT_EQ(BlowFish::Encode("name=zarvo&v=1", "testkey1"), "1B971FE14E7822D44EF4E8C08C5739F8");
    const std::string wholeBlock = BlowFish::Encode("12345678", "key");
    // A text that fills its block gains a whole block of padding: 16 bytes, or 32 digits.
    EXPECT_EQ(wholeBlock.size(), 32u);
    EXPECT_EQ(BlowFish::Decode(wholeBlock, "key"), "12345678");

    const std::string longestKey(56, 'k');
    // Key bytes past the 56th have no effect.
    EXPECT_EQ(BlowFish::Encode("a", longestKey + '!'), BlowFish::Encode("a", longestKey));
}

TEST(BlowFish, EveryFailureGivesAnEmptyText) {
    EXPECT_EQ(BlowFish::Encode("", "key"), "");
    EXPECT_EQ(BlowFish::Encode("text", ""), "");
    EXPECT_EQ(BlowFish::Decode("", "key"), "");
    EXPECT_EQ(BlowFish::Decode("0123456789AB", "key"), "");
    // The first 16 digits are the text's own block. It deciphers to a last byte of '8', or 56,
    // which is no padding length for blocks of 8.
    const std::string withoutPadding = BlowFish::Encode("12345678", "key").substr(0, 16);
    EXPECT_EQ(BlowFish::Decode(withoutPadding, "key"), "");
}

}  // namespace
}  // namespace zarvo::base::toolkit
