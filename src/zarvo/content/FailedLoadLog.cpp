#include "zarvo/content/FailedLoadLog.h"

#include <cerrno>
#include <mutex>
#include <system_error>
#include <unordered_set>

#include "zarvo/base/io/Uri.h"
#include "zarvo/base/io/net/DownloaderInfo.h"
#include "zarvo/common/Log.h"

namespace zarvo::content {
namespace {

constexpr int kLastSystemError = 4096;

}  // namespace

void FailedLoadLog::Report(const base::io::Uri& address, std::string_view cause) {
    static std::mutex mutex;
    static std::unordered_set<std::string> reported;

    std::string shown = address.getTextForLog();
    {
        const std::scoped_lock lock(mutex);
        if (reported.size() >= kRememberedAddresses) reported.clear();
        if (!reported.insert(shown).second) return;
    }
    const std::string text(cause);
    common::log2Error(common::kCoreTag, "cannot load %s: %s", shown.c_str(), text.c_str());
}

std::string FailedLoadLog::DescribeDownloadFailure(const base::io::net::DownloaderInfo& info,
                                                   std::uint32_t timeout) {
    // A load that nobody cancelled ends aborted only when its time ran out.
    if (info.code == ECANCELED) {
        return "no whole answer within " + std::to_string(timeout) + " ms (" + info.message + ")";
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
