#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "zarvo/base/object/ObjectBase.h"

namespace zarvo::base::container {

static_assert(std::endian::native == std::endian::little,
              "values are stored as they lie in memory");

/// Bytes with a capacity, a length and one position for both reading and writing. Values are
/// little-endian and need no alignment. Writes never grow the storage: invalidateBufferSize() does.
/// Whatever would pass a bound throws std::out_of_range and changes nothing. One thread at a time.
class ByteArray final : public object::ObjectBase<object::IObject> {
public:
    /// Owned bytes and the function that frees them.
    using Storage = std::unique_ptr<std::uint8_t[], void (*)(std::uint8_t*)>;

    ByteArray() = default;
    /// Uninitialised storage, of length 0.
    explicit ByteArray(std::uint32_t capacity);
    /// Takes over `data`, which came from new[], or only borrows it if it is `external`.
    ByteArray(void* data, std::uint32_t length, bool external = false);
    /// Takes over `storage`, whose first `length` bytes are the data and the capacity.
    ByteArray(Storage storage, std::uint32_t length);
    ByteArray(const ByteArray&) = delete;
    ByteArray& operator=(const ByteArray&) = delete;

    /// A buffer that holds a copy of the bytes, at position 0.
    [[nodiscard]] static std::shared_ptr<ByteArray> CopyOf(std::span<const std::uint8_t> bytes);
    [[nodiscard]] static std::shared_ptr<ByteArray> CopyOf(std::string_view text);

    [[nodiscard]] std::uint32_t getPosition() const { return _position; }
    [[nodiscard]] std::uint32_t getLength() const { return _length; }
    [[nodiscard]] std::uint32_t getCapacity() const { return _capacity; }
    /// The bytes left to read.
    [[nodiscard]] std::uint32_t getAvailLength() const {
        return _position < _length ? _length - _position : 0;
    }

    void setPosition(std::uint32_t position);
    /// Leaves the position where it is, even beyond the new length.
    void setLength(std::uint32_t length);
    /// Sets position and length to 0 and keeps the storage.
    void reset() { _position = _length = 0; }
    /// Zeroes the whole storage.
    void clearBuffer();
    /// Makes room for exactly `extra` bytes behind the length. Borrowed storage that is too small
    /// is left alone and replaced by an owned copy.
    void invalidateBufferSize(std::size_t extra);

    /// The first byte of the storage.
    [[nodiscard]] const std::uint8_t* getBegin() const { return _buffer; }
    [[nodiscard]] std::uint8_t* getBegin() { return _buffer; }
    /// The byte at the position.
    [[nodiscard]] std::uint8_t* getBuffer() { return _buffer + _position; }
    [[nodiscard]] const std::uint8_t* getConstBuffer() const { return _buffer + _position; }

    /// All the data, whatever the position.
    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return {_buffer, _length}; }
    [[nodiscard]] std::string_view text() const {
        return {reinterpret_cast<const char*>(_buffer), _length};
    }

    void writeBuffer(const void* data, std::size_t count) {
        if (count > _capacity - _position) _throwOverflow();
        if (count != 0) std::memmove(_buffer + _position, data, count);
        _position += static_cast<std::uint32_t>(count);
        if (_length < _position) _length = _position;
    }

    template <class T>
    void write(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        writeBuffer(&value, sizeof value);
    }

    void writeInt8(std::int8_t value) { write(value); }
    void writeUint8(std::uint8_t value) { write(value); }
    void writeInt16(std::int16_t value) { write(value); }
    void writeUint16(std::uint16_t value) { write(value); }
    void writeInt32(std::int32_t value) { write(value); }
    void writeUint32(std::uint32_t value) { write(value); }
    void writeInt64(std::int64_t value) { write(value); }
    void writeUint64(std::uint64_t value) { write(value); }
    void writeFloat32(float value) { write(value); }
    void writeFloat64(double value) { write(value); }

    /// Writes a 16-bit length and the text.
    void writeUTF8(std::string_view text);
    /// Writes the first `count` bytes of the text, with no length.
    void writeUTF8Bytes(std::string_view text, std::size_t count);
    /// Writes `count` bytes from the position of `source`, which does not move.
    void writeByteArray(const ByteArray& source, std::size_t count);

    /// Passes over `count` bytes and returns them where they lie.
    std::span<const std::uint8_t> readBytes(std::size_t count) {
        if (count > getAvailLength()) _throwOverflow();
        const std::uint8_t* first = _buffer + _position;
        _position += static_cast<std::uint32_t>(count);
        return {first, count};
    }

    template <class T>
    T read() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        std::memcpy(&value, readBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::int8_t readInt8() { return read<std::int8_t>(); }
    std::uint8_t readUint8() { return read<std::uint8_t>(); }
    std::int16_t readInt16() { return read<std::int16_t>(); }
    std::uint16_t readUint16() { return read<std::uint16_t>(); }
    std::int32_t readInt32() { return read<std::int32_t>(); }
    std::uint32_t readUint32() { return read<std::uint32_t>(); }
    std::int64_t readInt64() { return read<std::int64_t>(); }
    std::uint64_t readUint64() { return read<std::uint64_t>(); }
    float readFloat32() { return read<float>(); }
    double readFloat64() { return read<double>(); }

    /// Reads a 16-bit length and that much text. If the text is cut short, the length stays read.
    void readUTF8(std::string* out, bool bigEndianLength = false);
    std::string readUTF8();
    void readUTF8Bytes(std::string* out, std::size_t count);
    /// Copies `count` bytes to `offset` bytes into the destination.
    void readBuffer(void* destination, std::size_t offset, std::size_t count);
    /// Moves on even if the destination then turns out to have no room.
    void readByteArray(ByteArray* destination, std::size_t count);

    /// The number of bits needed to write the value.
    [[nodiscard]] static constexpr std::uint32_t GetMSB(std::uint32_t value) {
        return static_cast<std::uint32_t>(std::bit_width(value));
    }

    /// The value with its bytes in reverse order.
    template <class T>
    [[nodiscard]] static T ConvertEndian(T value) {
        static_assert(std::is_arithmetic_v<T>);
        auto* bytes = reinterpret_cast<unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof value / 2; ++i) {
            std::swap(bytes[i], bytes[sizeof value - 1 - i]);
        }
        return value;
    }

private:
    [[noreturn]] static void _throwOverflow();

    /// New storage, left unwritten.
    [[nodiscard]] static Storage _allocate(std::uint32_t capacity);

    Storage _owned{nullptr, nullptr};  ///< Null when the storage is borrowed.
    std::uint8_t* _buffer = nullptr;
    std::uint32_t _position = 0;
    std::uint32_t _capacity = 0;
    std::uint32_t _length = 0;
};

}  // namespace zarvo::base::container
