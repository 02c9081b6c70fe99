#include <cstring>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "zarvo/base/container/ReservedBytes.h"

namespace zarvo::base::container {
namespace {

std::vector<std::uint8_t> pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{7});
    return bytes;
}

TEST(ReservedBytes, ShrinksAroundWhatWasWrittenAndHandsItToAByteArray) {
    // Small room, room of whole huge pages, and room of several that is barely used.
    struct Case {
        std::size_t capacity;
        std::size_t written;
    };
    for (const Case& room : {Case{4096, 1000}, Case{std::size_t{2} << 20, (2 << 20) - 3},
                             Case{(5 << 20) + 11, 70000}, Case{3 << 20, 3 << 20}}) {
        SCOPED_TRACE(room.capacity);
        ReservedBytes reserved(room.capacity);
        ASSERT_EQ(reserved.capacity(), room.capacity);
        const auto expected = pattern(room.written);
        std::memcpy(reserved.data(), expected.data(), expected.size());

        reserved.shrinkTo(room.written);
        EXPECT_EQ(reserved.capacity(), room.written);
        ByteArray bytes(reserved.release(), static_cast<std::uint32_t>(room.written));
        EXPECT_EQ(reserved.data(), nullptr);
        EXPECT_EQ(bytes.getCapacity(), room.written);
        EXPECT_TRUE(std::ranges::equal(bytes.bytes(), expected));

        // What it took over it can still grow, by a copy of its own.
        bytes.setPosition(bytes.getLength());
        bytes.invalidateBufferSize(2);
        bytes.writeUint16(0xABCD);
        EXPECT_TRUE(std::ranges::equal(bytes.bytes().first(room.written), expected));
        EXPECT_EQ(bytes.bytes().back(), 0xAB);
    }
}

TEST(ReservedBytes, ShrinkingToNothingOrToMoreLeavesItsStateSound) {
    ReservedBytes unused(1 << 16);
    unused.shrinkTo(1 << 20);
    EXPECT_EQ(unused.capacity(), 1u << 16);
    unused.shrinkTo(0);
    EXPECT_EQ(unused.capacity(), 0u);
    const ByteArray empty(unused.release(), 0);
    EXPECT_EQ(empty.getLength(), 0u);
    EXPECT_EQ(empty.getBegin(), nullptr);

    ReservedBytes none;
    EXPECT_EQ(none.capacity(), 0u);
    EXPECT_EQ(ReservedBytes(0).data(), nullptr);
}

}  // namespace
}  // namespace zarvo::base::container
