#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace zarvo::geometry::label {

/// Counts the changes to what a label competition reads: the labels, their icons, texts and badges,
/// and the policies. A frame in which the count, the view and the labels handed in are all those of
/// the last competition may keep its outcome. It counts the labels of every view together, and may
/// be counted up on any thread.
class LabelRevision {
public:
    LabelRevision() = delete;

    static void Bump() { _count.fetch_add(1, std::memory_order_release); }
    [[nodiscard]] static std::uint64_t Current() { return _count.load(std::memory_order_acquire); }

    /// Sets `field` to `value`, and counts it unless it holds the very same bits already: a change
    /// too small for the type's own comparison may still move a label past another.
    template <class T>
    requires std::is_trivially_copyable_v<T>
    static void Set(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        Bump();
    }

private:
    static inline std::atomic<std::uint64_t> _count{0};
};

}  // namespace zarvo::geometry::label
