#include "tests/support/BlockFont.h"

#include <initializer_list>
#include <map>

namespace zarvo::test {
namespace {

/// Big-endian numbers of `width` bytes each.
std::string numbers(int width, std::initializer_list<long long> values) {
    std::string bytes;
    for (const long long value : values) {
        for (int i = width - 1; i >= 0; --i)
            bytes += static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

std::string shorts(std::initializer_list<long long> values) {
    return numbers(2, values);
}

std::string longs(std::initializer_list<long long> values) {
    return numbers(4, values);
}

/// An em has 1000 units. Glyph 0 is empty; 1 and 2 are the narrow and the wide block.
std::map<std::string, std::string> makeTables() {
    const auto block = shorts({1, 50, 0, 450, 700, 3, 0}) + numbers(1, {1, 1, 1, 1}) +
                       shorts({50, 0, 400, 0, /* y: */ 0, 700, 0, -700});
    const auto blockWords = static_cast<long long>(block.size() / 2);
    return {
        // One many-to-one subtable for Unicode, with three ranges.
        {"cmap", shorts({0, 1, 3, 10}) + longs({12}) + shorts({13, 0}) +
                     longs({52, 0, 3, '!', '~', 1, 0x0301, 0x0301, 1, 0x1F600, 0x1F600, 2})},
        {"glyf", block + block},
        {"head", longs({0x10000, 0, 0, 0x5F0F3CF5}) + shorts({0, 1000}) + longs({0, 0, 0, 0}) +
                     shorts({50, 0, 450, 700, 0, 8, 2, 0, 0})},
        {"hhea", longs({0x10000}) + shorts({800, -200, 0, 1000, 0, 0, 450, 1, 0, 0}) +
                     shorts({0, 0, 0, 0, 0, 3})},
        {"hmtx", shorts({500, 0, 500, 50, 1000, 50})},
        {"loca", shorts({0, 0, blockWords, 2 * blockWords})},
        {"maxp", longs({0x10000}) + shorts({3, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0, 0})},
        // A hinting program that does nothing keeps the automatic hinter from moving the edges.
        {"fpgm", numbers(1, {0xB0, 0, 0x21})},
        // The font reader takes a very short file for an error page.
        {"zpad", std::string(1024, '\0')},
    };
}

}  // namespace

std::string blockFont() {
    constexpr long long kHeaderSize = 12;
    constexpr long long kEntrySize = 16;
    const auto tables = makeTables();
    const auto count = static_cast<long long>(tables.size());

    std::string directory = longs({0x10000}) + shorts({count, 0, 0, 0});
    std::string body;
    for (const auto& [tag, table] : tables) {
        const auto offset = kHeaderSize + kEntrySize * count + std::ssize(body);
        directory += tag + longs({0, offset, std::ssize(table)});
        body += table;
        body.resize((body.size() + 3) / 4 * 4);
    }
    return directory + body;
}

}  // namespace zarvo::test
