#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "zarvo/base/concurrency/Spinlock.h"
#include "zarvo/content/ContentType.h"

namespace zarvo::content {

using LogMap = std::map<ContentType, std::int64_t>;

/// For every key of `a`, its count plus (or minus) that of `b`. Keys only in `b` are ignored.
[[nodiscard]] LogMap PlusLogMap(LogMap a, const LogMap& b);
[[nodiscard]] LogMap MinusLogMap(LogMap a, const LogMap& b);

/// Load statistics by content type.
struct ContentLogInfo {
    struct Counter {
        LogMap byType{};
        std::int64_t total = 0;

        void add(const ContentType& type, std::int64_t amount);
        [[nodiscard]] std::int64_t of(const ContentType& type) const;
    };

    ContentLogInfo() = default;
    /// A copy starts without a report.
    ContentLogInfo(const ContentLogInfo& other) { *this = other; }
    ContentLogInfo& operator=(const ContentLogInfo& other);

    Counter tries{};
    Counter downloads{};
    Counter downloadBytes{};
    Counter memoryCacheHits{};
    Counter diskCacheHits{};
    Counter done{};
    std::int64_t cancelCount = 0;
    /// What `toString` gave last.
    std::string report{};

    /// A tab-separated report, which is also kept in `report`. A type that was tried enters the
    /// done and byte counts with nothing, if they lack it.
    std::string toString();
};

/// The statistics of all content managers in the process, for diagnostics. Any thread may use it.
class ContentManagerInfo {
public:
    [[nodiscard]] static ContentManagerInfo& GetInstance();
    /// Starts afresh. The instance stays, since another engine may still be counting.
    static void Release() { GetInstance().reset(); }

    void addTryDownloadCount(const ContentType& type) { _add(_log.tries, type); }
    void addDownloadCount(const ContentType& type) { _add(_log.downloads, type); }
    void addDownloadBytes(const ContentType& type, std::uint32_t count) {
        _add(_log.downloadBytes, type, count);
    }
    void addMemoryCachingHitCount(const ContentType& type) { _add(_log.memoryCacheHits, type); }
    void addFileCachingHitCount(const ContentType& type) { _add(_log.diskCacheHits, type); }
    void addDoneCount(const ContentType& type) { _add(_log.done, type); }
    void addCancelCount();

    // A type that was never counted is entered with 0, and so shows in the report.
    [[nodiscard]] std::int64_t getTryDownloadCount(const ContentType& type) {
        return _get(_log.tries, type);
    }
    [[nodiscard]] std::int64_t getDownloadCount(const ContentType& type) {
        return _get(_log.downloads, type);
    }
    [[nodiscard]] std::int64_t getDownloadBytes(const ContentType& type) {
        return _get(_log.downloadBytes, type);
    }
    [[nodiscard]] std::int64_t getMomeryCachingHitCount(const ContentType& type) {
        return _get(_log.memoryCacheHits, type);
    }
    [[nodiscard]] std::int64_t getFileCachingHitCount(const ContentType& type) {
        return _get(_log.diskCacheHits, type);
    }
    [[nodiscard]] std::int64_t getDoneCount(const ContentType& type) {
        return _get(_log.done, type);
    }

    // Totals over all types.
    [[nodiscard]] std::int64_t getTryDownloadCount() const { return _total(_log.tries); }
    [[nodiscard]] std::int64_t getDownloadCount() const { return _total(_log.downloads); }
    [[nodiscard]] std::int64_t getDownloadBytes() const { return _total(_log.downloadBytes); }
    [[nodiscard]] std::int64_t getMomeryCachingHitCount() const {
        return _total(_log.memoryCacheHits);
    }
    [[nodiscard]] std::int64_t getFileCachingHitCount() const { return _total(_log.diskCacheHits); }
    [[nodiscard]] std::int64_t getDonCount() const { return _total(_log.done); }
    [[nodiscard]] std::int64_t getCancelCount() const;

    /// A consistent copy of every counter.
    [[nodiscard]] ContentLogInfo getLogInfo() const;
    void reset();

private:
    void _add(ContentLogInfo::Counter& counter, const ContentType& type, std::int64_t amount = 1);
    std::int64_t _get(ContentLogInfo::Counter& counter, const ContentType& type);
    std::int64_t _total(const ContentLogInfo::Counter& counter) const;

    mutable base::concurrency::Spinlock _lock;
    ContentLogInfo _log;
};

}  // namespace zarvo::content
