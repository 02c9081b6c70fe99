/*
 * Defines the vertex layouts that buffers and meshes share, and finds them by name or by enum
 * value. Each getter builds its layout on the first call and returns the same object from then on.
 * A table pairs names with getters, so a name becomes an index, the index an enum value, and the
 * enum value a getter call. Some layouts are left out of that table and are reached through their
 * getters alone.
 */
#include "zarvo/graphics/buffer/VertexComponentPreset.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace zarvo::graphics::buffer {
namespace {

using Layout = VertexComponentPreset::Layout;
using enum DataType;
using enum VertexSemantic;

// One row of a layout table. The members stand in a different order from those of
// `VertexAttribute`, and there is no stride, because `makeLayout` takes it from the vertex size.
struct Field {
    VertexSemantic semantic;
    DataType type;
    std::uint32_t count;
    std::uint32_t offset;
};

Layout makeLayout(std::uint32_t vertexSize, std::initializer_list<Field> fields) {
    std::vector<VertexAttribute> attributes;
    for (const Field& field : fields) {
        // The attributes are interleaved, so all of them share the vertex size as their stride. In
        // a 24-byte vertex with a normal at 12, the normals lie at 12, 36, 60 and so on.
        attributes.push_back({field.semantic, field.count, vertexSize, field.offset, field.type});
    }
    return std::make_shared<const VertexComponent>(vertexSize, std::move(attributes));
}

// Holds the getter and not the layout, so the table can be a compile-time constant and a layout is
// not built until it is asked for.
struct NamedLayout {
    std::string_view name;
    const Layout& (*get)();
};

/// Indexed by `VertexComponentPresets`.
constexpr auto kNamedLayouts = std::to_array<NamedLayout>({
    {"P", VertexComponentPreset::GetP},
    {"N", VertexComponentPreset::GetN},
    {"C", VertexComponentPreset::GetC},
    {"T", VertexComponentPreset::GetT},
    {"PN", VertexComponentPreset::GetPN},
    {"PT", VertexComponentPreset::GetPT},
    {"PsT", VertexComponentPreset::GetPsT},
    {"PsTb", VertexComponentPreset::GetPsTb},
    {"PTD", VertexComponentPreset::GetPTD},
    {"P4T", VertexComponentPreset::GetP4T},
    {"PNC", VertexComponentPreset::GetPNC},
    {"PNT", VertexComponentPreset::GetPNT},
    {"PsNsTs", VertexComponentPreset::GetPsNsTs},
    {"Ps4Ts", VertexComponentPreset::GetPs4Ts},
    {"Ps4Nb4", VertexComponentPreset::GetPs4Nb4},
    {"PNTC", VertexComponentPreset::GetPNTC},
    {"Ps4", VertexComponentPreset::GetPs4},
    {"P4", VertexComponentPreset::GetP4},
    {"P4Cb4", VertexComponentPreset::GetP4Cb4},
    {"P4N4", VertexComponentPreset::GetP4N4},
    {"P4N4T4", VertexComponentPreset::GetP4N4T4},
    {"P4N4T4T4", VertexComponentPreset::GetP4N4T4T4},
    {"P4N4LN4", VertexComponentPreset::GetP4N4LN4},
    {"P4Ns4LNs4", VertexComponentPreset::GetP4Ns4LNs4},
    {"Ps4Ns4LNs4", VertexComponentPreset::GetPs4Ns4LNs4},
    {"Pb4Ns4LNs4", VertexComponentPreset::GetPb4Ns4LNs4},
    {"P4N4LN4PT4", VertexComponentPreset::GetP4N4LN4PT4},
    {"P2T2", VertexComponentPreset::GetP2T2},
    {"P2Ts2", VertexComponentPreset::GetP2Ts2},
    {"Ps2Ts2", VertexComponentPreset::GetPs2Ts2},
    {"Pb2Ts2", VertexComponentPreset::GetPb2Ts2},
    {"DFVertex", VertexComponentPreset::GetDFVertex},
    {"DFsVertex", VertexComponentPreset::GetDFsVertex},
    {"VMVertex", VertexComponentPreset::GetVMVertex},
    {"VMsVertex", VertexComponentPreset::GetVMsVertex},
});

}  // namespace

std::optional<VertexComponentPresets> StringToVertexComponentPresetEnum(std::string_view name) {
    // The match is exact, including case. The position in the table becomes the enum value, so
    // "PN", the fifth row, gives 4. Inserting or moving a row without the same change to the enum
    // would shift the results.
    const auto found = std::ranges::find(kNamedLayouts, name, &NamedLayout::name);
    if (found == kNamedLayouts.end()) return std::nullopt;
    return static_cast<VertexComponentPresets>(found - kNamedLayouts.begin());
}

const Layout& VertexComponentPreset::Get(VertexComponentPresets preset) {
    // `at` throws `std::out_of_range` for a value beyond the table.
    return kNamedLayouts.at(static_cast<std::size_t>(preset)).get();
}

// The local static is built once, even when several threads make the first call together, and the
// returned reference stays valid until program exit. The other getters work in the same way.
const Layout& VertexComponentPreset::GetP() {
    static const Layout layout = makeLayout(12, {{Position, Float32, 3, 0}});
    return layout;
}

// Has no row in `kNamedLayouts`, so neither `Get` nor the name lookup can return it.
const Layout& VertexComponentPreset::GetP2() {
    static const Layout layout = makeLayout(8, {{Position, Float32, 2, 0}});
    return layout;
}

const Layout& VertexComponentPreset::GetN() {
    static const Layout layout = makeLayout(12, {{Normal, Float32, 3, 0}});
    return layout;
}

const Layout& VertexComponentPreset::GetC() {
    static const Layout layout = makeLayout(12, {{Color, Float32, 3, 0}});
    return layout;
}

const Layout& VertexComponentPreset::GetT() {
    static const Layout layout = makeLayout(8, {{UV, Float32, 2, 0}});
    return layout;
}

// Three floats take 12 bytes, so the normal begins at 12 and the vertex ends at 24.
const Layout& VertexComponentPreset::GetPN() {
    static const Layout layout =
        makeLayout(24, {{Position, Float32, 3, 0}, {Normal, Float32, 3, 12}});
    return layout;
}

const Layout& VertexComponentPreset::GetPT() {
    static const Layout layout = makeLayout(20, {{Position, Float32, 3, 0}, {UV, Float32, 2, 12}});
    return layout;
}

// The position ends at 6, and the UV floats of the first three vertices fall at 6, 20 and 34, of
// which only 20 is a multiple of 4.
const Layout& VertexComponentPreset::GetPsT() {
    // The floats are not aligned, as in the tile files.
    static const Layout layout = makeLayout(14, {{Position, Int16, 3, 0}, {UV, Float32, 2, 6}});
    return layout;
}

// Three 16-bit values end at 6, and two single-byte UV components fill the vertex up to 8.
const Layout& VertexComponentPreset::GetPsTb() {
    static const Layout layout = makeLayout(8, {{Position, Int16, 3, 0}, {UV, Int8, 2, 6}});
    return layout;
}

// Carries two UV sets under separate semantics: the first at 12, the second at 20, where the first
// ends.
const Layout& VertexComponentPreset::GetPTD() {
    static const Layout layout =
        makeLayout(28, {{Position, Float32, 3, 0}, {UV, Float32, 2, 12}, {UV2, Float32, 2, 20}});
    return layout;
}

const Layout& VertexComponentPreset::GetP4T() {
    static const Layout layout = makeLayout(24, {{Position, Float32, 4, 0}, {UV, Float32, 2, 16}});
    return layout;
}

const Layout& VertexComponentPreset::GetPNC() {
    static const Layout layout = makeLayout(
        36, {{Position, Float32, 3, 0}, {Normal, Float32, 3, 12}, {Color, Float32, 3, 24}});
    return layout;
}

const Layout& VertexComponentPreset::GetPNT() {
    static const Layout layout =
        makeLayout(32, {{Position, Float32, 3, 0}, {Normal, Float32, 3, 12}, {UV, Float32, 2, 24}});
    return layout;
}

// Three components of 16 bits take 6 bytes, so the normal begins at 6 and the UV at 12, with no
// padding between them.
const Layout& VertexComponentPreset::GetPsNsTs() {
    static const Layout layout =
        makeLayout(16, {{Position, Int16, 3, 0}, {Normal, Int16, 3, 6}, {UV, Int16, 2, 12}});
    return layout;
}

const Layout& VertexComponentPreset::GetPs4Ts() {
    static const Layout layout = makeLayout(12, {{Position, Int16, 4, 0}, {UV, Int16, 2, 8}});
    return layout;
}

// The normal is four signed bytes, which take 4 bytes after the 8 of the position.
const Layout& VertexComponentPreset::GetPs4Nb4() {
    static const Layout layout = makeLayout(12, {{Position, Int16, 4, 0}, {Normal, Int8, 4, 8}});
    return layout;
}

// The colour has four components here but three in `GetPNC`, so it takes 16 bytes and the vertex
// ends at 48.
const Layout& VertexComponentPreset::GetPNTC() {
    static const Layout layout = makeLayout(48, {{Position, Float32, 3, 0},
                                                 {Normal, Float32, 3, 12},
                                                 {UV, Float32, 2, 24},
                                                 {Color, Float32, 4, 32}});
    return layout;
}

const Layout& VertexComponentPreset::GetPs4() {
    static const Layout layout = makeLayout(8, {{Position, Int16, 4, 0}});
    return layout;
}

const Layout& VertexComponentPreset::GetP4() {
    static const Layout layout = makeLayout(16, {{Position, Float32, 4, 0}});
    return layout;
}

// The colour bytes are unsigned, unlike the signed bytes in the other layouts, and
// `VertexAttribute::read` gives them as 0 to 255.
const Layout& VertexComponentPreset::GetP4Cb4() {
    static const Layout layout = makeLayout(20, {{Position, Float32, 4, 0}, {Color, Uint8, 4, 16}});
    return layout;
}

const Layout& VertexComponentPreset::GetP4N4() {
    static const Layout layout =
        makeLayout(32, {{Position, Float32, 4, 0}, {Normal, Float32, 4, 16}});
    return layout;
}

// The UV has four floats, not two, so each attribute begins at a multiple of 16.
const Layout& VertexComponentPreset::GetP4N4T4() {
    static const Layout layout =
        makeLayout(48, {{Position, Float32, 4, 0}, {Normal, Float32, 4, 16}, {UV, Float32, 4, 32}});
    return layout;
}

const Layout& VertexComponentPreset::GetP4N4T4T4() {
    static const Layout layout = makeLayout(64, {{Position, Float32, 4, 0},
                                                 {Normal, Float32, 4, 16},
                                                 {UV, Float32, 4, 32},
                                                 {UV2, Float32, 4, 48}});
    return layout;
}

const Layout& VertexComponentPreset::GetP4N4LN4() {
    static const Layout layout = makeLayout(
        48, {{Position, Float32, 4, 0}, {Normal, Float32, 4, 16}, {Line, Float32, 4, 32}});
    return layout;
}

// Keeps the float position of `GetP4N4LN4` but stores the normal and line in 16 bits, which brings
// the vertex from 48 bytes to 32.
const Layout& VertexComponentPreset::GetP4Ns4LNs4() {
    static const Layout layout =
        makeLayout(32, {{Position, Float32, 4, 0}, {Normal, Int16, 4, 16}, {Line, Int16, 4, 24}});
    return layout;
}

const Layout& VertexComponentPreset::GetPs4Ns4LNs4() {
    static const Layout layout =
        makeLayout(24, {{Position, Int16, 4, 0}, {Normal, Int16, 4, 8}, {Line, Int16, 4, 16}});
    return layout;
}

// The position shrinks to 4 signed bytes, so the normal begins at 4 and the line at 12.
const Layout& VertexComponentPreset::GetPb4Ns4LNs4() {
    static const Layout layout =
        makeLayout(20, {{Position, Int8, 4, 0}, {Normal, Int16, 4, 4}, {Line, Int16, 4, 12}});
    return layout;
}

// Extends `GetP4N4LN4` by four floats at 48; the offsets before that are the same.
const Layout& VertexComponentPreset::GetP4N4LN4PT4() {
    static const Layout layout = makeLayout(64, {{Position, Float32, 4, 0},
                                                 {Normal, Float32, 4, 16},
                                                 {Line, Float32, 4, 32},
                                                 {Pattern, Float32, 4, 48}});
    return layout;
}

const Layout& VertexComponentPreset::GetP2T2() {
    static const Layout layout = makeLayout(16, {{Position, Float32, 2, 0}, {UV, Float32, 2, 8}});
    return layout;
}

// The float position ends at 8 and the two 16-bit UV components end at 12.
const Layout& VertexComponentPreset::GetP2Ts2() {
    static const Layout layout = makeLayout(12, {{Position, Float32, 2, 0}, {UV, Int16, 2, 8}});
    return layout;
}

const Layout& VertexComponentPreset::GetPs2Ts2() {
    static const Layout layout = makeLayout(8, {{Position, Int16, 2, 0}, {UV, Int16, 2, 4}});
    return layout;
}

// The position takes only 2 bytes, so the stride is 6 and every second vertex begins off a 4-byte
// boundary.
const Layout& VertexComponentPreset::GetPb2Ts2() {
    static const Layout layout = makeLayout(6, {{Position, Int8, 2, 0}, {UV, Int16, 2, 2}});
    return layout;
}

// The normal has just two components, so a read leaves `z` and `w` untouched. The sizes add up
// without a gap: 16 + 4 + 4 + 16 + 4 = 44.
const Layout& VertexComponentPreset::GetDFVertex() {
    static const Layout layout = makeLayout(44, {{Position, Float32, 4, 0},
                                                 {Normal, Int16, 2, 16},
                                                 {UV, Int16, 2, 20},
                                                 {Line, Float32, 4, 24},
                                                 {Flag, Int8, 4, 40}});
    return layout;
}

// The line has three floats here and four in `GetDFVertex`. They end at 28, yet the flag stays at
// 32, so its offset cannot be found by adding up the sizes.
const Layout& VertexComponentPreset::GetDFsVertex() {
    // Bytes 28 to 31 belong to no attribute.
    static const Layout layout = makeLayout(36, {{Position, Int16, 4, 0},
                                                 {Normal, Int16, 2, 8},
                                                 {UV, Int16, 2, 12},
                                                 {Line, Float32, 3, 16},
                                                 {Flag, Int8, 4, 32}});
    return layout;
}

// The UV comes before the normal in memory, at 16 and 20.
const Layout& VertexComponentPreset::GetVMVertex() {
    static const Layout layout =
        makeLayout(24, {{Position, Float32, 4, 0}, {UV, Int16, 2, 16}, {Normal, Int8, 4, 20}});
    return layout;
}

// `GetVMVertex` without its normal, which shortens the stride from 24 to 20. It has no row in the
// name table.
const Layout& VertexComponentPreset::GetVMOVertex() {
    static const Layout layout = makeLayout(20, {{Position, Float32, 4, 0}, {UV, Int16, 2, 16}});
    return layout;
}

// With a 16-bit position, the UV moves from 16 to 8 and the normal from 20 to 12 compared with
// `GetVMVertex`.
const Layout& VertexComponentPreset::GetVMsVertex() {
    static const Layout layout =
        makeLayout(16, {{Position, Int16, 4, 0}, {UV, Int16, 2, 8}, {Normal, Int8, 4, 12}});
    return layout;
}

// Describes the same bytes as `GetPs4Ts` but is a separate object, so comparing the pointers tells
// them apart.
const Layout& VertexComponentPreset::GetVMOsVertex() {
    static const Layout layout = makeLayout(12, {{Position, Int16, 4, 0}, {UV, Int16, 2, 8}});
    return layout;
}

// Equal to `GetVMVertex` attribute by attribute, though it is an object of its own and has no row
// in the name table.
const Layout& VertexComponentPreset::GetP4Ts2Nb4Vertex() {
    static const Layout layout =
        makeLayout(24, {{Position, Float32, 4, 0}, {UV, Int16, 2, 16}, {Normal, Int8, 4, 20}});
    return layout;
}

// The same attributes as `GetVMsVertex`; a change to one does not carry over to the other.
const Layout& VertexComponentPreset::GetPs4Ts2Nb4Vertex() {
    static const Layout layout =
        makeLayout(16, {{Position, Int16, 4, 0}, {UV, Int16, 2, 8}, {Normal, Int8, 4, 12}});
    return layout;
}

// Matches `GetVMOVertex`: 16 bytes of position, then 4 of UV.
const Layout& VertexComponentPreset::GetP4Ts2Vertex() {
    static const Layout layout = makeLayout(20, {{Position, Float32, 4, 0}, {UV, Int16, 2, 16}});
    return layout;
}

// Matches `GetVMOsVertex`: the position ends at 8 and the UV at 12. Only this getter returns this
// object.
const Layout& VertexComponentPreset::GetPs4Ts2Vertex() {
    static const Layout layout = makeLayout(12, {{Position, Int16, 4, 0}, {UV, Int16, 2, 8}});
    return layout;
}

}  // namespace zarvo::graphics::buffer
