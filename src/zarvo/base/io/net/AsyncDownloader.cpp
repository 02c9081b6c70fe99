/*
 * Routes a request to an HTTP or HTTPS client made on demand, and wraps its callback to note the
 * outcome. `_current` remembers the client of the latest request, so `cancel` and
 * `checkConnection` reach that one alone. The figures live in a shared block that the wrapped
 * callback also holds.
 */
#include "zarvo/base/io/net/AsyncDownloader.h"

#include <utility>

#include "zarvo/base/io/net/HttpClient.h"

namespace zarvo::base::io::net {

void AsyncDownloader::request(RequestParam param) {
    *_last = {};
    IDownloader* const client = _clientFor(param.uri.getScheme());
    _current = client;
    if (!client) {
        return param.callback(std::make_shared<container::ByteArray>(), {.message = "null client"});
    }

    param.callback = [figures = _last, client, callback = std::move(param.callback)](
                         const auto& body, const DownloaderInfo& info) {
        *figures = {info.code, client->getDownloadBodyCount(), client->getDownloadHeaderCount()};
        // Comes last, so the caller's callback already finds the new figures in the getters.
        callback(body, info);
    };
    client->request(std::move(param));
}

void AsyncDownloader::cancel() {
    // One atomic load into a local, so the tested pointer is the one used.
    if (IDownloader* const client = _current) client->cancel();
}

void AsyncDownloader::checkConnection() {
    if (IDownloader* const client = _current) client->checkConnection();
}

void AsyncDownloader::release() {
    _current = nullptr;
    // Both members are emptied before either client is released, so a later request makes new
    // clients.
    for (const auto& client : {std::exchange(_httpClient, {}), std::exchange(_httpsClient, {})}) {
        if (client) client->release();
    }
}

IDownloader* AsyncDownloader::_clientFor(UriScheme scheme) {
    const auto made = [](std::shared_ptr<IDownloader>& client, auto make) {
        if (!client) {
            client = make();
            client->initialize();
        }
        return client.get();
    };
    switch (scheme) {
        case UriScheme::HTTP:
            return made(_httpClient,
                        [&] { return std::make_shared<HttpClient>(_loop, _diskCache); });
        case UriScheme::HTTPS:
            return made(_httpsClient,
                        [&] { return std::make_shared<HttpsClient>(_loop, _diskCache); });
        case UriScheme::FILE: break;
    }
    return nullptr;
}

}  // namespace zarvo::base::io::net
