/*
 * Checks the named vertex layouts and how single attributes are read from bytes. The first tests
 * walk through the layouts by number and by name and compare offsets, strides and shared
 * instances. The others read bytes into a vector whose components hold known values beforehand, so
 * that a component written by mistake stands out.
 */
#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/Quad.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"

namespace zarvo::graphics::buffer {
namespace {

using Preset = VertexComponentPreset;
using test::bytesOf;

TEST(VertexComponent, EveryNamedLayoutIsPackedInOrderButForItsOneGap) {
    for (std::uint32_t number = 0; number <= 34; ++number) {
        SCOPED_TRACE(number);
        const auto preset = static_cast<VertexComponentPresets>(number);
        const VertexComponent& layout = *Preset::Get(preset);

        std::uint32_t end = 0;
        for (const VertexAttribute& attribute : layout.getVertexAttributes()) {
            // The flag of this one layout starts 4 bytes after the attribute before it ends;
            // elsewhere an attribute starts right where the last one ended.
            const bool afterGap = preset == VertexComponentPresets::DFsVertex &&
                                  attribute.semantic == VertexSemantic::Flag;
            EXPECT_EQ(attribute.offset, afterGap ? end + 4 : end);
            EXPECT_EQ(attribute.stride, layout.getVertexSize());
            EXPECT_EQ(layout.getVertexAttribute(attribute.semantic), attribute);
            // Counted from the real offset, so the gap is included once. After the last attribute
            // this must equal the vertex size, which rules out padding at the end.
            end = attribute.offset + attribute.count * attribute.getComponentWidth();
        }
        EXPECT_EQ(end, layout.getVertexSize());
    }
}

TEST(VertexComponent, NamesLeadToTheSharedLayouts) {
    EXPECT_EQ(Preset::Get(*StringToVertexComponentPresetEnum("P")), Preset::GetP());
    EXPECT_EQ(Preset::Get(*StringToVertexComponentPresetEnum("PsT")), Preset::GetPsT());
    EXPECT_EQ(StringToVertexComponentPresetEnum("VMsVertex"), VertexComponentPresets::VMsVertex);
    EXPECT_EQ(StringToVertexComponentPresetEnum("P2"), std::nullopt);

    EXPECT_EQ(Preset::GetDFVertex()->getVertexSize(), 44U);
    // Two names may describe equal attributes and still be separate layouts, so comparing pointers
    // does not tell whether layouts match.
    EXPECT_NE(Preset::GetVMVertex(), Preset::GetP4Ts2Nb4Vertex());
    EXPECT_EQ(Preset::GetVMVertex()->getVertexAttributes(),
              Preset::GetP4Ts2Nb4Vertex()->getVertexAttributes());

    EXPECT_EQ(StringToVertexSemantic("a_flag"), VertexSemantic::Flag);
    EXPECT_EQ(VertexSemanticToString(VertexSemantic::Color), "a_color");
    EXPECT_EQ(StringToVertexSemantic("position"), std::nullopt);
}

TEST(VertexAttribute, ReadsPlainValuesIntoItsOwnComponentsOnly) {
    const auto read = [](DataType type, std::uint32_t count, const auto& bytes) {
        Vector4d value(9, 9, 9, 9);
        // The offset of 8 must play no part: read() starts at the position of the byte array and
        // moves it on by the attribute's own size, such as 3 x 2 = 6 bytes for three Int16.
        // Components beyond count keep their 9.
        VertexAttribute{.count = count, .offset = 8, .dataType = type}.read(*bytes, value);
        EXPECT_EQ(bytes->getPosition(), count * byteSizeOf(type));
        return value;
    };
    using enum DataType;
    EXPECT_EQ(read(Int8, 2, bytesOf<std::int8_t>({-1, 127})), Vector4d(-1, 127, 9, 9));
    EXPECT_EQ(read(Uint8, 4, bytesOf<std::uint8_t>({255, 0, 1, 2})), Vector4d(255, 0, 1, 2));
    EXPECT_EQ(read(Int16, 3, bytesOf<std::int16_t>({-300, 2, 3})), Vector4d(-300, 2, 3, 9));
    EXPECT_EQ(read(Uint16, 2, bytesOf<std::uint16_t>({65535, 1})), Vector4d(65535, 1, 9, 9));
    EXPECT_EQ(read(Int32, 2, bytesOf<std::int32_t>({-70000, 1})), Vector4d(-70000, 1, 9, 9));
    // 4000000000 does not fit a signed 32-bit number, so reading it as one would show as a
    // negative value.
    EXPECT_EQ(read(Uint32, 2, bytesOf<std::uint32_t>({4000000000, 1})), Vector4d(4e9, 1, 9, 9));
    EXPECT_EQ(read(Float32, 3, bytesOf<float>({0.5, -2, 8})), Vector4d(0.5, -2, 8, 9));
}

TEST(VertexAttribute, OneThatIsMissingOrMiscountedReadsNothing) {
    const test::LogCapture log;
    const VertexComponent layout(4, {{.semantic = VertexSemantic::Flag, .count = 1}});
    EXPECT_TRUE(log.contains("VertexAttribute element size < 2 error"));
    EXPECT_EQ(layout.getVertexAttribute(VertexSemantic::UV), VertexAttribute{});

    // The flag is in the layout but has one component, and UV is not in it at all; both must leave
    // the vector as it was.
    for (const auto semantic : {VertexSemantic::Flag, VertexSemantic::UV}) {
        Vector4d value(1, 2, 3, 4);
        layout.getVertexAttribute(semantic).read(*bytesOf<float>({7, 7}), value);
        EXPECT_EQ(value, Vector4d(1, 2, 3, 4));
    }
}

}  // namespace
}  // namespace zarvo::graphics::buffer
