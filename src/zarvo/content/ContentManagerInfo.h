#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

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

    Counter tries{};
    Counter downloads{};
    Counter downloadBytes{};
    Counter memoryCacheHits{};
    Counter diskCacheHits{};
    Counter done{};
    std::int64_t cancelCount = 0;

    /// A tab-separated report.
    [[nodiscard]] std::string toString() const;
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

    /// A consistent copy of every counter.
    [[nodiscard]] ContentLogInfo getLogInfo() const;
    void reset();

private:
    void _add(ContentLogInfo::Counter& counter, const ContentType& type, std::int64_t amount = 1);

    mutable std::mutex _mutex;
    ContentLogInfo _log;
};

}  // namespace zarvo::content
