#pragma once

#include <cstdint>
#include <vector>

// Tiles written out by hand, so that the encoder and the reader cannot agree on a mistake.
namespace zarvo::test::xgm {

// clang-format off

inline const std::vector<std::uint8_t> kVectorTile{
    'X', 'G', 0, 10, 0, 2,                  // a vector tile of 16-bit coordinates
    2, 0,                                   // two chunks
    0xDA, 0x07, 38, 0, 0, 0,                // 2010: polylines
    4, 0, 'r', 'o', 'a', 'd', 2, 0, 1, 0,   //   name, dimension, no tags, one line
    1, 0, 2,                                //   style 1, only the end is a true end
    0, 0, 0, 0, 0, 0, 0x59, 0x40,           //   starts at distance 100
    2, 0, 0xFD, 0xFF, 7, 0, 0x29, 1, 7, 0,  //   from (-3, 7) to (297, 7)
    1, 4, 5, 0, 0, 0x40, 0x40,              //   width = float 3
    0xF8, 0x07, 33, 0, 0, 0,                // 2040: polygons
    4, 0, 'p', 'a', 'r', 'k', 2, 0, 1, 0,
    0, 0, 1, 3, 0,                          //   style 0, one ring of three points
    1, 1, 0, 2, 0,                          //   outlined from point 1 over two points
    0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 20, 0,   //   (0, 0), (10, 0), (0, 20)
    0,
};

inline const std::vector<std::uint8_t> kBuildingTile{
    'X', 'G', 0, 20, 0, 1,                  // a building tile of 8-bit coordinates
    2, 0,
    0xA2, 0x08, 37, 0, 0, 0,                // 2210: footprints
    4, 0, 't', 'o', 'w', 'n', 2, 0, 1, 0,
    0, 0, 0, 0, 0, 0x40, 0, 0, 0xF0, 0x41,  //   style 0, base 2, height 30
    1, 4, 0, 1, 0, 0, 4, 0,                 //   one ring of four points, walled all round
    0xFF, 0x80, 0xFF, 9, 9, 9, 0xFF, 0x80,  //   (-1, -128), (-1, 9), (9, 9) and back
    0,
    0xAC, 0x08, 107, 0, 0, 0,               // 2220: meshes
    4, 0, 't', 'o', 'w', 'n',
    3, 0, 0, 0, 0x3F,                       //   three components, heights times 0.5
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 0,                                //   no tags, one mesh
    0, 0,                                   //   style 0
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    3, 0, 3, 0, 2, 0, 2, 0,                 //   vertices, indices, outline vertices and indices
    0xFD, 7, 5, 1, 0, 0, 0, 1, 0,           //   (-3, 7, 2.5), (1, 0, 0), (0, 1, 0)
    0x81, 0, 0, 0, 127, 0, 0, 0, 127,       //   normals
    2, 0, 1, 0, 0, 0,
    0xFD, 7, 5, 1, 0, 0,
    0, 0, 1, 0,
    0,
};

inline const std::vector<std::uint8_t> kLabelTile{
    'X', 'G', 0, 10, 0, 5,                  // a vector tile of float coordinates
    1, 0,
    0x02, 0x08, 55, 0, 0, 0,                // 2050: labels
    3, 0, 'p', 'o', 'i', 2, 1,              //   name, dimension, compact
    1, 1, 11, 1, 0, 'T',                    //   the chunk's id type = text "T"
    1, 0,                                   //   one label
    7, 0, 0x2C, 1,                          //   style 7, score 300
    2, 0, 1, 2, 0, 'H', 'i', 1, 0, '!',     //   two lines in formats 0 and 1
    1, 0, 0, 0, 0xC0, 0x3F, 0, 0, 0, 0xC0,  //   one point, (1.5, -2)
    2, 2, 11, 5, 0, 'c', 'a', 'f', 'e', '1',//   id = text "cafe1"
    3, 5, 0, 0, 0xB4, 0x42,                 //   rotation = float 90
};

// clang-format on

}  // namespace zarvo::test::xgm
