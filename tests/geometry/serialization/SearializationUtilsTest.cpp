/*
 * Checks how SearializationUtils turns a stored value, whose type is given by a numeric code, into
 * an int, a float or a string. Each table row is encoded once and read back as the three wanted
 * types.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "sample/tile/ByteWriter.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/serialization/SearializationUtils.h"

namespace zarvo::geometry::serialization {
namespace {

using sample::ByteWriter;

// Besides converting, it checks that reading used up the stored bytes exactly, since a wrong width
// would shift whatever follows.
template <class T>
T readWhole(int code, const ByteWriter& stored) {
    const auto bytes = base::container::ByteArray::CopyOf(stored.bytes());
    T value = SearializationUtils{static_cast<ValueType>(code)}.readValue<T>(*bytes);
    EXPECT_EQ(bytes->getAvailLength(), 0u);
    return value;
}

TEST(SearializationUtils, ConvertsEveryStoredTypeToEveryWantedOne) {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    // Fractions are cut towards zero (-8/3 gives -2), a float too large for int stops at its
    // maximum, and wide integers keep their low 32 bits, so 0x100000005 gives 5. Text that is no
    // number gives 0.
    const struct {
        int code;
        ByteWriter stored;
        int asInt;
        float asFloat;
        std::string asText;
    } cases[]{
        {1, ByteWriter().put<std::int8_t>(-65), -65, -65, "-65"},
        {2, ByteWriter().put<std::int16_t>(-300), -300, -300, "-300"},
        {3, ByteWriter().put<std::int32_t>(-7), -7, -7, "-7"},
        {4, ByteWriter().put<std::int64_t>(-8), -8, -8, "-8"},
        {5, ByteWriter().put<float>(1e20f), kIntMax, 1e20f, "1e+20"},
        {6, ByteWriter().put<double>(-8.0 / 3), -2, -8.0f / 3, "-2.66667"},
        {7, ByteWriter().put<std::uint8_t>(200), 200, 200, "200"},
        {8, ByteWriter().put<std::uint16_t>(60000), 60000, 60000, "60000"},
        {9, ByteWriter().put<std::uint32_t>(0xFFFFFFFF), -1, 0x1p32f, "4294967295"},
        {10, ByteWriter().put<std::uint64_t>(0x100000005), 5, 0x1p32f, "4294967301"},
        {11, ByteWriter().putText("2.5"), 2, 2.5, "2.5"},
        {11, ByteWriter().putText("wide"), 0, 0, "wide"},
    };
    for (const auto& [code, stored, asInt, asFloat, asText] : cases) {
        EXPECT_EQ(readWhole<int>(code, stored), asInt) << code;
        EXPECT_EQ(readWhole<float>(code, stored), asFloat) << code;
        EXPECT_EQ(readWhole<std::string>(code, stored), asText) << code;
    }
    EXPECT_EQ(readWhole<int>(5, ByteWriter().put<float>(std::nanf(""))), 0);
    // Codes 1 to 11 are known; their neighbours on both sides throw.
    EXPECT_THROW(readWhole<int>(0, {}), std::runtime_error);
    EXPECT_THROW(readWhole<int>(12, {}), std::runtime_error);
}

}  // namespace
}  // namespace zarvo::geometry::serialization
