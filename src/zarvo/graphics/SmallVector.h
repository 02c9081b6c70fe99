#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace zarvo::graphics {

/// A short list that keeps its first `InlineCount` elements inside itself and moves to the heap
/// only beyond them. Scene objects hold many lists of one element, where a heap block and its
/// header would cost more than the element. Its iterators are pointers; like a vector's, they are
/// valid until the list next grows or shrinks.
template <typename T, std::size_t InlineCount>
class SmallVector {
    struct NoRoom {};
    struct Room {
        alignas(T) std::byte bytes[InlineCount * sizeof(T)];
    };

public:
    /// The most elements it holds; it is meant for short lists.
    static constexpr std::size_t kMaxSize = 0xFFFF;
    static_assert(InlineCount <= kMaxSize);

    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;
    using reference = T&;
    using const_reference = const T&;

    SmallVector() noexcept : _data(_inline()) {}
    SmallVector(std::initializer_list<T> values) : SmallVector() {
        reserve(values.size());
        for (const T& value : values) {
            push_back(value);
        }
    }
    SmallVector(const SmallVector& other) : SmallVector() {
        reserve(other.size());
        for (const T& value : other) {
            push_back(value);
        }
    }
    SmallVector(SmallVector&& other) noexcept(std::is_nothrow_move_constructible_v<T>)
        : SmallVector() {
        _takeFrom(other);
    }
    SmallVector& operator=(const SmallVector& other) {
        if (this != &other) {
            clear();
            reserve(other.size());
            for (const T& value : other) {
                push_back(value);
            }
        }
        return *this;
    }
    SmallVector& operator=(SmallVector&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
        if (this != &other) {
            clear();
            _release();
            _takeFrom(other);
        }
        return *this;
    }
    ~SmallVector() {
        clear();
        _release();
    }

    [[nodiscard]] bool empty() const { return _size == 0; }
    [[nodiscard]] size_type size() const { return _size; }
    [[nodiscard]] size_type capacity() const { return _capacity; }

    [[nodiscard]] T* data() { return _data; }
    [[nodiscard]] const T* data() const { return _data; }
    [[nodiscard]] iterator begin() { return _data; }
    [[nodiscard]] iterator end() { return _data + _size; }
    [[nodiscard]] const_iterator begin() const { return _data; }
    [[nodiscard]] const_iterator end() const { return _data + _size; }
    [[nodiscard]] auto rbegin() const { return std::make_reverse_iterator(end()); }
    [[nodiscard]] auto rend() const { return std::make_reverse_iterator(begin()); }
    [[nodiscard]] T& operator[](size_type index) { return _data[index]; }
    [[nodiscard]] const T& operator[](size_type index) const { return _data[index]; }
    [[nodiscard]] T& at(size_type index) { return _data[_checked(index)]; }
    [[nodiscard]] const T& at(size_type index) const { return _data[_checked(index)]; }
    [[nodiscard]] T& front() { return _data[0]; }
    [[nodiscard]] const T& front() const { return _data[0]; }
    [[nodiscard]] T& back() { return _data[_size - 1]; }
    [[nodiscard]] const T& back() const { return _data[_size - 1]; }

    /// Room for `count` elements in all; beyond the inline ones, in one block of just that size.
    void reserve(size_type count) {
        if (count > _capacity) _moveTo(count);
    }

    template <typename... Args>
    T& emplace_back(Args&&... args) {
        if (_size == _capacity) {
            // The arguments may refer into the list, so they are used before it moves.
            T value(std::forward<Args>(args)...);
            _moveTo(_grown());
            return *::new (static_cast<void*>(_data + _size++)) T(std::move(value));
        }
        return *::new (static_cast<void*>(_data + _size++)) T(std::forward<Args>(args)...);
    }
    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }

    template <typename... Args>
    iterator emplace(const_iterator position, Args&&... args) {
        const auto index = static_cast<size_type>(position - _data);
        emplace_back(std::forward<Args>(args)...);
        std::rotate(_data + index, _data + _size - 1, _data + _size);
        return _data + index;
    }
    iterator insert(const_iterator position, const T& value) { return emplace(position, value); }
    iterator insert(const_iterator position, T&& value) {
        return emplace(position, std::move(value));
    }

    iterator erase(const_iterator position) { return erase(position, position + 1); }
    iterator erase(const_iterator first, const_iterator last) {
        T* const from = _data + (first - _data);
        T* const to = _data + (last - _data);
        // Moving the tail onto itself would assign each element to itself.
        if (from == to) return from;
        T* const kept = std::move(to, end(), from);
        std::destroy(kept, end());
        _size = static_cast<std::uint16_t>(kept - _data);
        return from;
    }
    void pop_back() { erase(end() - 1); }

    void clear() {
        std::destroy(begin(), end());
        _size = 0;
    }

    template <typename Predicate>
    friend size_type erase_if(SmallVector& list, Predicate predicate) {
        const auto kept = std::remove_if(list.begin(), list.end(), predicate);
        const auto removed = static_cast<size_type>(list.end() - kept);
        list.erase(kept, list.end());
        return removed;
    }

    friend bool operator==(const SmallVector& left, const SmallVector& right) {
        return std::equal(left.begin(), left.end(), right.begin(), right.end());
    }

private:
    /// Where the inline elements go; nothing lives there while the list is on the heap.
    [[nodiscard]] T* _inline() { return reinterpret_cast<T*>(&_room); }

    [[nodiscard]] size_type _checked(size_type index) const {
        if (index >= _size) throw std::out_of_range("SmallVector index out of range");
        return index;
    }

    [[nodiscard]] bool _onHeap() const { return _capacity > InlineCount; }

    [[nodiscard]] size_type _grown() const {
        return std::clamp<size_type>(size_type{_capacity} * 2, InlineCount + 1, kMaxSize + 1);
    }

    /// Moves the elements to a heap block of `count` places.
    void _moveTo(size_type count) {
        if (count > kMaxSize) throw std::length_error("SmallVector longer than it can count");
        T* const block = std::allocator<T>().allocate(count);
        std::uninitialized_move(begin(), end(), block);
        std::destroy(begin(), end());
        _release();
        _data = block;
        _capacity = static_cast<std::uint16_t>(count);
    }

    /// Gives back the heap block of an empty list.
    void _release() {
        if (_onHeap()) std::allocator<T>().deallocate(_data, _capacity);
        _data = _inline();
        _capacity = InlineCount;
    }

    /// Takes the elements of `other`, which is left empty; this list must be empty and inline.
    void _takeFrom(SmallVector& other) {
        if (other._onHeap()) {
            _data = other._data;
            _capacity = other._capacity;
            _size = other._size;
            other._data = other._inline();
            other._capacity = InlineCount;
            other._size = 0;
            return;
        }
        std::uninitialized_move(other.begin(), other.end(), _data);
        _size = other._size;
        other.clear();
    }

    // First, as `_data` points into it; the counts fill what its alignment may leave.
    [[no_unique_address]] std::conditional_t<InlineCount == 0, NoRoom, Room> _room;
    std::uint16_t _size = 0;
    std::uint16_t _capacity = InlineCount;
    T* _data;
};

}  // namespace zarvo::graphics
