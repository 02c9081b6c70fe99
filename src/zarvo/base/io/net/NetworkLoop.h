#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/base/io/net/IChannel.h"

namespace zarvo::base::io::net {

/// The network threads and their event loops, running from construction until `stop`. Owned by
/// the downloader manager; it must outlive the channels it made. All of asio and OpenSSL lies
/// behind this class.
class NetworkLoop {
public:
    explicit NetworkLoop(std::uint32_t threadCount);
    ~NetworkLoop();

    /// Joins the threads. Handlers that have not run by then never will.
    void stop();

    /// Channels are dealt to the threads in turn. Both throw std::logic_error if there are none.
    [[nodiscard]] std::shared_ptr<IChannel> makeTcpChannel();
    [[nodiscard]] std::shared_ptr<IChannel> makeTlsChannel();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace zarvo::base::io::net
