#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "zarvo/graphics/buffer/VertexComponent.h"

namespace zarvo::graphics::buffer {

/// The layouts that technique files can name.
enum class VertexComponentPresets : std::uint32_t {
    P = 0,
    N = 1,
    C = 2,
    T = 3,
    PN = 4,
    PT = 5,
    PsT = 6,
    PsTb = 7,
    PTD = 8,
    P4T = 9,
    PNC = 10,
    PNT = 11,
    PsNsTs = 12,
    Ps4Ts = 13,
    Ps4Nb4 = 14,
    PNTC = 15,
    Ps4 = 16,
    P4 = 17,
    P4Cb4 = 18,
    P4N4 = 19,
    P4N4T4 = 20,
    P4N4T4T4 = 21,
    P4N4LN4 = 22,
    P4Ns4LNs4 = 23,
    Ps4Ns4LNs4 = 24,
    Pb4Ns4LNs4 = 25,
    P4N4LN4PT4 = 26,
    P2T2 = 27,
    P2Ts2 = 28,
    Ps2Ts2 = 29,
    Pb2Ts2 = 30,
    DFVertex = 31,
    DFsVertex = 32,
    VMVertex = 33,
    VMsVertex = 34,
};

[[nodiscard]] std::optional<VertexComponentPresets> StringToVertexComponentPresetEnum(
    std::string_view name);

/// The engine's vertex layouts; each getter always returns the same object, on any thread.
///
/// A name lists the attributes: P position, N normal, T and D texture coordinates, C colour, LN
/// line, PT4 pattern. A following s or b makes the components 16-bit or 8-bit integers in place of
/// floats, and a digit counts them.
class VertexComponentPreset {
public:
    using Layout = std::shared_ptr<const VertexComponent>;

    VertexComponentPreset() = delete;

    [[nodiscard]] static const Layout& Get(VertexComponentPresets preset);

    [[nodiscard]] static const Layout& GetP();
    [[nodiscard]] static const Layout& GetP2();
    [[nodiscard]] static const Layout& GetN();
    [[nodiscard]] static const Layout& GetC();
    [[nodiscard]] static const Layout& GetT();
    [[nodiscard]] static const Layout& GetPN();
    [[nodiscard]] static const Layout& GetPT();
    [[nodiscard]] static const Layout& GetPsT();
    [[nodiscard]] static const Layout& GetPsTb();
    [[nodiscard]] static const Layout& GetPTD();
    [[nodiscard]] static const Layout& GetP4T();
    [[nodiscard]] static const Layout& GetPNC();
    [[nodiscard]] static const Layout& GetPNT();
    [[nodiscard]] static const Layout& GetPsNsTs();
    [[nodiscard]] static const Layout& GetPs4Ts();
    [[nodiscard]] static const Layout& GetPs4Nb4();
    [[nodiscard]] static const Layout& GetPNTC();
    [[nodiscard]] static const Layout& GetPs4();
    [[nodiscard]] static const Layout& GetP4();
    [[nodiscard]] static const Layout& GetP4Cb4();
    [[nodiscard]] static const Layout& GetP4N4();
    [[nodiscard]] static const Layout& GetP4N4T4();
    [[nodiscard]] static const Layout& GetP4N4T4T4();
    [[nodiscard]] static const Layout& GetP4N4LN4();
    [[nodiscard]] static const Layout& GetP4Ns4LNs4();
    [[nodiscard]] static const Layout& GetPs4Ns4LNs4();
    [[nodiscard]] static const Layout& GetPb4Ns4LNs4();
    [[nodiscard]] static const Layout& GetP4N4LN4PT4();
    [[nodiscard]] static const Layout& GetP2T2();
    [[nodiscard]] static const Layout& GetP2Ts2();
    [[nodiscard]] static const Layout& GetPs2Ts2();
    [[nodiscard]] static const Layout& GetPb2Ts2();

    /// Distance-field line vertices, with float and with 16-bit positions.
    [[nodiscard]] static const Layout& GetDFVertex();
    [[nodiscard]] static const Layout& GetDFsVertex();

    /// Extruded buildings (VM) and their outlines (VMO), with float and with 16-bit positions.
    [[nodiscard]] static const Layout& GetVMVertex();
    [[nodiscard]] static const Layout& GetVMOVertex();
    [[nodiscard]] static const Layout& GetVMsVertex();
    [[nodiscard]] static const Layout& GetVMOsVertex();

    /// Raster meshes, with and without normals.
    [[nodiscard]] static const Layout& GetP4Ts2Nb4Vertex();
    [[nodiscard]] static const Layout& GetPs4Ts2Nb4Vertex();
    [[nodiscard]] static const Layout& GetP4Ts2Vertex();
    [[nodiscard]] static const Layout& GetPs4Ts2Vertex();
};

}  // namespace zarvo::graphics::buffer
