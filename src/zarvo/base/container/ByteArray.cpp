/*
 * Moves bytes in and out through one position, over storage that is owned or borrowed. Reads go
 * through readBytes() and writes through writeBuffer(), which check the bounds and advance the
 * position. Neither length nor position ever exceeds the capacity, so the unsigned subtractions
 * here cannot wrap.
 */
#include "zarvo/base/container/ByteArray.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zarvo::base::container {
namespace {

void deleteArray(std::uint8_t* bytes) {
    delete[] bytes;
}

}  // namespace

// _owned is declared before _buffer and so is set first, which lets _buffer take its pointer.
ByteArray::ByteArray(std::uint32_t capacity)
    : _owned(_allocate(capacity)), _buffer(_owned.get()), _capacity(capacity) {}

ByteArray::ByteArray(void* data, std::uint32_t length, bool external)
    : _buffer(static_cast<std::uint8_t*>(data)), _capacity(length), _length(length) {
    // Borrowed bytes leave _owned null, so the caller must keep them alive while this buffer
    // points to them.
    if (!external) _owned = Storage(_buffer, &deleteArray);
}

ByteArray::ByteArray(Storage storage, std::uint32_t length)
    : _owned(std::move(storage)), _buffer(_owned.get()), _capacity(length), _length(length) {}

std::shared_ptr<ByteArray> ByteArray::CopyOf(std::span<const std::uint8_t> bytes) {
    auto copy = std::make_shared<ByteArray>();
    copy->invalidateBufferSize(bytes.size());
    copy->writeBuffer(bytes.data(), bytes.size());
    // Writing left the position at the end; readers expect to start at the first byte.
    copy->setPosition(0);
    return copy;
}

std::shared_ptr<ByteArray> ByteArray::CopyOf(std::string_view text) {
    return CopyOf({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void ByteArray::setPosition(std::uint32_t position) {
    if (position > _length) _throwOverflow();
    _position = position;
}

void ByteArray::setLength(std::uint32_t length) {
    // Bytes gained by a longer length are whatever the storage holds, so the caller must have
    // filled them.
    if (length > _capacity) _throwOverflow();
    _length = length;
}

void ByteArray::clearBuffer() {
    std::fill_n(_buffer, _capacity, 0);
}

void ByteArray::invalidateBufferSize(std::size_t extra) {
    // With length 10 and capacity 16, an extra 6 returns here, while an extra 7 moves the data to
    // storage of 17 bytes. Such a move leaves earlier pointers and spans into owned storage
    // dangling.
    if (extra <= _capacity - _length) return;
    // Compared by subtraction, so that the 32-bit sum below cannot overflow.
    if (extra > std::numeric_limits<std::uint32_t>::max() - _length) _throwOverflow();

    const auto capacity = static_cast<std::uint32_t>(_length + extra);
    Storage storage = _allocate(capacity);
    std::copy_n(_buffer, _length, storage.get());
    _owned = std::move(storage);
    _buffer = _owned.get();
    _capacity = capacity;
}

void ByteArray::writeUTF8(std::string_view text) {
    // Both parts are checked before either is written: a text of 5 bytes needs 7, and with 6 left
    // nothing changes.
    if (text.size() > std::numeric_limits<std::uint16_t>::max() ||
        sizeof(std::uint16_t) + text.size() > _capacity - _position) {
        _throwOverflow();
    }
    writeUint16(static_cast<std::uint16_t>(text.size()));
    writeBuffer(text.data(), text.size());
}

void ByteArray::writeUTF8Bytes(std::string_view text, std::size_t count) {
    // writeBuffer() checks only the room in the destination, so the source's bound is checked
    // here.
    if (count > text.size()) _throwOverflow();
    writeBuffer(text.data(), count);
}

void ByteArray::writeByteArray(const ByteArray& source, std::size_t count) {
    if (count > source.getAvailLength()) _throwOverflow();
    writeBuffer(source.getConstBuffer(), count);
}

void ByteArray::readUTF8(std::string* out, bool bigEndianLength) {
    const std::uint16_t length = readUint16();
    // For a big-endian length, the bytes 00 05 are read as 1280 and swapped to 5.
    readUTF8Bytes(out, bigEndianLength ? ConvertEndian(length) : length);
}

std::string ByteArray::readUTF8() {
    std::string text;
    readUTF8(&text);
    return text;
}

void ByteArray::readUTF8Bytes(std::string* out, std::size_t count) {
    *out = std::string_view(reinterpret_cast<const char*>(readBytes(count).data()), count);
}

void ByteArray::readBuffer(void* destination, std::size_t offset, std::size_t count) {
    // Only the source is bounds-checked; the destination must have room for offset + count bytes.
    std::copy_n(readBytes(count).data(), count, static_cast<std::uint8_t*>(destination) + offset);
}

void ByteArray::readByteArray(ByteArray* destination, std::size_t count) {
    destination->writeBuffer(readBytes(count).data(), count);
}

ByteArray::Storage ByteArray::_allocate(std::uint32_t capacity) {
    // Memory from new[] must be freed with delete[], so the deleter travels with the pointer.
    return {new std::uint8_t[capacity], &deleteArray};
}

void ByteArray::_throwOverflow() {
    throw std::out_of_range("buffer overflow");
}

}  // namespace zarvo::base::container
