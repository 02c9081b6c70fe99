/*
 * Plays one fixed script to each connection, one after another, on a thread of its own. The
 * constructor listens before it starts the thread, so the address can be used as soon as the
 * object exists.
 */
#include "tests/base/io/net/ScriptedServer.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace zarvo::test {

ScriptedServer::ScriptedServer(Script script)
    : _script(std::move(script)), _listener(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at 0, so the system picks a free one, and getsockname writes it back for
    // the address below.
    if (::bind(_listener, generic, size) != 0 || ::listen(_listener, SOMAXCONN) != 0 ||
        ::getsockname(_listener, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on a loopback port");
    }
    _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    _thread = std::thread([this] {
        for (int connection; (connection = ::accept(_listener, nullptr, nullptr)) >= 0;) {
            _play(connection);
            ::close(connection);
        }
    });
}

ScriptedServer::~ScriptedServer() {
    ::shutdown(_listener, SHUT_RDWR);
    // Shutting the listener down ends the blocked accept and with it the loop. The descriptor is
    // closed only after the join, while no thread uses it. A silent connection must be closed by
    // its client first, or the join waits.
    _thread.join();
    ::close(_listener);
}

void ScriptedServer::_play(int connection) const {
    char received[4096];
    if (::recv(connection, received, sizeof received, 0) <= 0) return;

    const int on = 1;
    ::setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const std::size_t pieceSize = _script.byteByByte ? 1 : _script.bytes.size();
    // Held back until the close, a whole response cannot be parted from it by a busy machine.
    const int flags = !_script.byteByByte && _script.ending == Ending::Close ? MSG_MORE : 0;
    for (std::size_t at = 0; at < _script.bytes.size(); at += pieceSize) {
        ::send(connection, &_script.bytes[at], pieceSize, flags | MSG_NOSIGNAL);
    }

    if (_script.ending == Ending::Reset) {
        // Lingering for zero seconds makes the close send a reset instead of an orderly end.
        const linger abortive{.l_onoff = 1, .l_linger = 0};
        ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    } else if (_script.ending == Ending::StaySilent) {
        while (::recv(connection, received, sizeof received, 0) > 0) {
        }
    }
}

}  // namespace zarvo::test
