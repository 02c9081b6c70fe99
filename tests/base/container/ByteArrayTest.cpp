#include <functional>

#include <gmock/gmock.h>

#include "zarvo/base/container/ByteArray.h"

namespace zarvo::base::container {
namespace {

using namespace std::string_view_literals;

TEST(ByteArray, StoresValuesLittleEndianAndUnaligned) {
    ByteArray bytes(64);
    bytes.writeInt8(-2);
    bytes.writeUint16(258);
    bytes.writeInt32(-3);
    bytes.writeFloat32(1.0f);
    bytes.writeUTF8("abc");
    EXPECT_EQ(bytes.text(), "\xFE\2\1\xFD\xFF\xFF\xFF\0\0\x80\x3F\3\0abc"sv);
    bytes.writeUint64(0x0102030405060708);
    bytes.writeFloat64(-0.1);

    bytes.setPosition(0);
    EXPECT_EQ(bytes.readInt8(), -2);
    EXPECT_EQ(bytes.readUint16(), 258);
    EXPECT_EQ(bytes.readInt32(), -3);
    EXPECT_EQ(bytes.readFloat32(), 1.0f);
    EXPECT_EQ(bytes.readUTF8(), "abc");
    EXPECT_EQ(bytes.readUint64(), 0x0102030405060708u);
    EXPECT_EQ(bytes.readFloat64(), -0.1);
    EXPECT_EQ(bytes.getAvailLength(), 0u);
}

TEST(ByteArray, RefusedOperationChangesNothing) {
    constexpr std::uint32_t kWraps = 0xFFFFFFFF;
    ByteArray bytes(8);
    bytes.writeUTF8Bytes("abcdef", 4);
    bytes.setPosition(2);
    const auto source = ByteArray::CopyOf("xy");
    char scratch[8]{};
    std::string text;

    const std::function<void()> refused[] = {
        [&] { bytes.readUint32(); },
        [&] { bytes.readBuffer(scratch, 0, kWraps); },
        [&] { bytes.readUTF8Bytes(&text, 3); },
        [&] { bytes.writeUint64(0); },
        [&] { bytes.writeBuffer(scratch, kWraps); },
        [&] { bytes.writeUTF8("12345"); },
        [&] { bytes.writeUTF8Bytes("12", 3); },
        [&] { bytes.writeByteArray(*source, 3); },
        [&] { bytes.setPosition(5); },
        [&] { bytes.setLength(9); },
        [&] { bytes.invalidateBufferSize(kWraps - 1); },
    };
    for (const auto& operation : refused) {
        SCOPED_TRACE(&operation - refused);
        EXPECT_THAT(operation,
                    testing::ThrowsMessage<std::out_of_range>(testing::StrEq("buffer overflow")));
        EXPECT_EQ(bytes.text(), "abcd");
        EXPECT_EQ(bytes.getPosition(), 2u);
    }

    bytes.setLength(1);
    EXPECT_EQ(bytes.getAvailLength(), 0u);
    EXPECT_THROW(bytes.readUint8(), std::out_of_range);
}

TEST(ByteArray, TextLengthIsSixteenBitsInEitherOrder) {
    const auto bytes = ByteArray::CopyOf("\0\3abc"sv);
    std::string text;
    bytes->readUTF8(&text, /*bigEndianLength=*/true);
    EXPECT_EQ(text, "abc");
    bytes->setPosition(0);
    EXPECT_THROW(bytes->readUTF8(&text), std::out_of_range);
    EXPECT_EQ(bytes->getPosition(), 2u);

    ByteArray roomy(70000);
    EXPECT_THROW(roomy.writeUTF8(std::string(65536, 'a')), std::out_of_range);
    roomy.writeUTF8(std::string(65535, 'a'));
    EXPECT_EQ(roomy.getLength(), 65537u);
}

TEST(ByteArray, GrowsOnlyOnRequestAndLeavesBorrowedStorageAlone) {
    char storage[] = {'a', 'b', 'c'};
    ByteArray bytes(storage, 3, /*external=*/true);
    bytes.invalidateBufferSize(0);
    bytes.writeInt8('A');
    EXPECT_EQ(storage[0], 'A');
    EXPECT_EQ(bytes.getLength(), 3u);

    bytes.invalidateBufferSize(2);
    EXPECT_EQ(bytes.getCapacity(), 5u);
    bytes.writeBuffer("wxyz", 4);
    EXPECT_EQ(bytes.text(), "Awxyz");
    EXPECT_EQ(storage[1], 'b');
}

TEST(ByteArray, MovesBytesFromTheSourcesPosition) {
    const auto source = ByteArray::CopyOf("abcde");
    source->setPosition(1);
    ByteArray target(4);
    target.writeByteArray(*source, 2);
    ByteArray rest(4);
    rest.writeByteArray(*source, source->getAvailLength());
    EXPECT_EQ(rest.text(), "bcde");
    source->readByteArray(&target, 2);
    EXPECT_EQ(target.text(), "bcbc");

    char padded[] = "....";
    source->readBuffer(padded, 1, 2);
    EXPECT_STREQ(padded, ".de.");
}

TEST(ByteArray, CountsBitsAndReversesBytes) {
    EXPECT_EQ(ByteArray::GetMSB(0), 0u);
    EXPECT_EQ(ByteArray::GetMSB(65536), 17u);
    EXPECT_EQ(ByteArray::ConvertEndian(0x12345678), 0x78563412);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ByteArray::ConvertEndian(1.0)), 0xF03Fu);
}

}  // namespace
}  // namespace zarvo::base::container
