#include <gtest/gtest.h>

#include "sample/tile/ByteWriter.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/serialization/xgm/Tags.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

/// Writes the entries of a tag, each as its key, its value type and the value.
class TagWriter {
public:
    template <class Value>
    TagWriter& add(std::uint8_t key, ValueType type, Value value) {
        _start(key, type).put<Value>(value);
        return *this;
    }

    TagWriter& addText(std::uint8_t key, std::string_view text) {
        _start(key, ValueType::Text).putText(text);
        return *this;
    }

    /// Reads the tag back, and checks that it took its own bytes and nothing after them.
    template <class Tag>
    Tag read() const {
        sample::ByteWriter tag;
        tag.put<std::uint8_t>(_count).putBytes(_entries.bytes()).put<std::uint8_t>(kBehind);
        const auto bytes = base::container::ByteArray::CopyOf(tag.bytes());
        Tag read;
        read.fromByteArray(*bytes);
        EXPECT_EQ(bytes->readUint8(), kBehind);
        return read;
    }

private:
    static constexpr std::uint8_t kBehind = 0xAB;

    sample::ByteWriter& _start(std::uint8_t key, ValueType type) {
        ++_count;
        return _entries.put<std::uint8_t>(key).put<std::uint8_t>(static_cast<std::uint8_t>(type));
    }

    std::uint8_t _count = 0;
    sample::ByteWriter _entries;
};

TEST(Tags, ReadTheirOwnKeysWhateverTheTypeAndPassOverEveryOtherKey) {
    // Id type (1) and id (2) as text, rotation (3) as a float.
    const auto label = TagWriter()
                           .addText(9, "not a key of labels")
                           .add<std::uint8_t>(1, ValueType::Uint8, 42)
                           .add<double>(7, ValueType::Float64, 1e300)
                           .addText(2, "first")
                           .addText(3, "-45.5")
                           .add<std::int64_t>(2, ValueType::Int64, -3)
                           .read<LabelTag>();
    EXPECT_EQ(label.idType, "42");
    EXPECT_EQ(label.id, "-3");  // the later entry of a key holds
    EXPECT_EQ(label.rotation, -45.5f);

    // Width (4) as a float.
    const auto line = TagWriter()
                          .addText(2, "road")
                          .add<std::uint8_t>(4, ValueType::Uint8, 3)
                          .add<float>(1, ValueType::Float32, 7.5f)
                          .read<VectorTag>();
    EXPECT_EQ(line.width, 3.0f);
    EXPECT_EQ(TagWriter().read<VectorTag>().width, 0.0f);

    TagWriter().addText(4, "x").add<double>(2, ValueType::Float64, 2).read<RasterMeshTag>();
}

}  // namespace
}  // namespace zarvo::geometry::serialization::xgm
