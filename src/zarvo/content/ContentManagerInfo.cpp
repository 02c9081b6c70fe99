/*
 * Keeps load counts by content type for the whole process and turns them into a text report.
 * Counting calls and getters meet in `_add`, `_get` and `_total`, which hold the instance's
 * spinlock while they touch a counter. `ContentLogInfo` does no locking itself, so `getLogInfo`
 * hands out a copy that its owner can format without the lock.
 */
#include "zarvo/content/ContentManagerInfo.h"

#include <cmath>
#include <mutex>
#include <sstream>

namespace zarvo::content {
namespace {

// With sign -1, {font: 5} and {font: 2, byteArray: 1} give {font: 3}.
LogMap Combine(LogMap a, const LogMap& b, int sign) {
    for (auto& [type, count] : a) {
        if (const auto other = b.find(type); other != b.end()) count += sign * other->second;
    }
    return a;
}

/// Rounded to three decimals.
double Megabytes(std::int64_t bytes) {
    // Scaling by 1000 before rounding keeps three decimals: 1000 bytes are about 0.00095 MB and
    // give 0.001.
    return std::round(static_cast<double>(bytes) / (1 << 20) * 1000) / 1000;
}

}  // namespace

LogMap PlusLogMap(LogMap a, const LogMap& b) {
    return Combine(std::move(a), b, +1);
}

LogMap MinusLogMap(LogMap a, const LogMap& b) {
    return Combine(std::move(a), b, -1);
}

void ContentLogInfo::Counter::add(const ContentType& type, std::int64_t amount) {
    byType[type] += amount;
    total += amount;
}

std::int64_t ContentLogInfo::Counter::of(const ContentType& type) const {
    const auto found = byType.find(type);
    // Looks up without inserting, so asking for an unknown type adds no row to a report.
    return found != byType.end() ? found->second : 0;
}

ContentLogInfo& ContentLogInfo::operator=(const ContentLogInfo& other) {
    // Without this check, assigning an object to itself would clear its report.
    if (this == &other) return *this;
    tries = other.tries;
    downloads = other.downloads;
    downloadBytes = other.downloadBytes;
    memoryCacheHits = other.memoryCacheHits;
    diskCacheHits = other.diskCacheHits;
    done = other.done;
    cancelCount = other.cancelCount;
    report.clear();
    return *this;
}

std::string ContentLogInfo::toString() {
    std::ostringstream text;
    // The column heads read: tries, done, size.
    text << "\n*********************************\n\t\t시도\t완료\t용량\n";
    // The lookups below may insert into `done` and `downloadBytes`, but never into the map being
    // walked.
    for (const auto& [type, count] : tries.byType) {
        text << type << '\t' << count << '\t' << done.byType[type] << '\t'
             << Megabytes(downloadBytes.byType[type]) << '\r';
    }
    text << "\ttotal\n"
         << "\t시도: " << tries.total << '\n'
         << "\t완료: " << downloads.total << '\n'
         << "\t용량: " << Megabytes(downloadBytes.total) << "\n\n";

    text << "\nhit a cache\n\tmemory\tdisk\n";
    // Rows follow the disk counts, so a type with memory hits alone gets none.
    for (const auto& [type, count] : diskCacheHits.byType) {
        text << '\t' << type << ": " << memoryCacheHits.of(type) << '\t' << count << '\n';
    }
    report = text.str();
    return report;
}

ContentManagerInfo& ContentManagerInfo::GetInstance() {
    static ContentManagerInfo instance;
    return instance;
}

void ContentManagerInfo::addCancelCount() {
    const std::scoped_lock lock(_lock);
    ++_log.cancelCount;
}

std::int64_t ContentManagerInfo::getCancelCount() const {
    const std::scoped_lock lock(_lock);
    return _log.cancelCount;
}

ContentLogInfo ContentManagerInfo::getLogInfo() const {
    const std::scoped_lock lock(_lock);
    // The copy is finished before the lock is released, so no count changes halfway through.
    return _log;
}

void ContentManagerInfo::reset() {
    const std::scoped_lock lock(_lock);
    _log = {};
}

void ContentManagerInfo::_add(ContentLogInfo::Counter& counter, const ContentType& type,
                              std::int64_t amount) {
    const std::scoped_lock lock(_lock);
    counter.add(type, amount);
}

std::int64_t ContentManagerInfo::_get(ContentLogInfo::Counter& counter, const ContentType& type) {
    const std::scoped_lock lock(_lock);
    // May insert the type, so even this read changes the map and needs the lock.
    return counter.byType[type];
}

std::int64_t ContentManagerInfo::_total(const ContentLogInfo::Counter& counter) const {
    const std::scoped_lock lock(_lock);
    return counter.total;
}

}  // namespace zarvo::content
