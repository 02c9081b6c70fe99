#include "zarvo/content/FailedLoadLog.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "zarvo/base/io/Uri.h"
#include "zarvo/base/io/net/DownloaderInfo.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"

namespace zarvo::content {
namespace {

constexpr int kLastSystemError = 4096;

struct Reported {
    std::mutex mutex;
    std::unordered_set<std::string> addresses;
    /// Those reported in part, apart: a later failure of the same address still counts.
    std::unordered_set<std::string> partAddresses;
    /// Every report of the process counts; the first `kRememberedAddresses` keep their address.
    std::size_t count = 0;
    std::vector<std::string> inOrder;
};

Reported& reported() {
    // Never destroyed: loads may fail while the statics of the process go.
    static auto& instance = *new Reported;
    return instance;
}

}  // namespace

void FailedLoadLog::Report(const base::io::Uri& address, std::string_view cause) {
    std::string shown = address.getTextForLog();
    {
        auto& [mutex, addresses, partAddresses, count, inOrder] = reported();
        const std::scoped_lock lock(mutex);
        if (addresses.size() >= kRememberedAddresses) addresses.clear();
        if (!addresses.insert(shown).second) return;
        ++count;
        if (inOrder.size() < kRememberedAddresses) inOrder.push_back(shown);
    }
    const std::string text(cause);
    common::log2Error(common::kCoreTag, "cannot load %s: %s", common::LogText(shown).c_str(),
                      text.c_str());
}

void FailedLoadLog::ReportReturn(const base::io::Uri& address) {
    std::string shown = address.getTextForLog();
    {
        auto& [mutex, addresses, partAddresses, count, inOrder] = reported();
        const std::scoped_lock lock(mutex);
        if (addresses.erase(shown) == 0) return;
        if (count > 0) --count;
        if (const auto found = std::ranges::find(inOrder, shown); found != inOrder.end()) {
            inOrder.erase(found);
        }
    }
    common::log2Info(common::kCoreTag, "loaded %s again", common::LogText(shown).c_str());
}

void FailedLoadLog::ReportPartial(const base::io::Uri& address, std::string_view cause,
                                  std::string_view kept) {
    std::string shown = address.getTextForLog();
    {
        auto& state = reported();
        const std::scoped_lock lock(state.mutex);
        if (state.partAddresses.size() >= kRememberedAddresses) state.partAddresses.clear();
        if (!state.partAddresses.insert(shown).second) return;
    }
    const std::string because(cause);
    const std::string what(kept);
    common::log2Warn(common::kCoreTag, "loaded only part of %s: %s; kept %s",
                     common::LogText(shown).c_str(), because.c_str(), what.c_str());
}

FailedLoadLog::Reports FailedLoadLog::ReportedSince(std::size_t since) {
    auto& state = reported();
    const std::scoped_lock lock(state.mutex);
    if (since >= state.count) return {};
    return {state.count - since, since < state.inOrder.size() ? state.inOrder[since] : ""};
}

std::string FailedLoadLog::DescribeDownloadFailure(const base::io::net::DownloaderInfo& info,
                                                   std::uint32_t timeout) {
    // A load that nobody cancelled ends aborted only when its time ran out.
    if (info.code == ECANCELED) {
        return "no whole answer within " + std::to_string(timeout) + " ms (" + info.message + ")";
    }
    // The client's words for a body that stalled say how far it came, and for one past the
    // limit, the limit and how much there was.
    if ((info.code == ETIMEDOUT || info.code == EMSGSIZE) && !info.reason.empty()) {
        return info.reason + " (" + info.message + ")";
    }
    if (info.code == 0 && !info.reason.empty()) {
        return "the server answered with " + info.reason + " (" + info.message + ")";
    }
    if (info.code == 0) {
        return "the server refused it or sent no usable answer (" + info.message + ")";
    }
    // Codes of the TLS library are no system errors, so only the reason has words for them.
    const bool isSystemError = info.code > 0 && info.code < kLastSystemError;
    if (!isSystemError && !info.reason.empty()) return info.reason + " (" + info.message + ")";
    return "error " + std::to_string(info.code) +
           (isSystemError ? " (" + std::generic_category().message(info.code) + ")" : "") + " in " +
           info.message;
}

}  // namespace zarvo::content
