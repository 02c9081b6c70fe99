#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sample/server/Certificates.h"

namespace zarvo::sample {

struct Request {
    std::string target{};                        ///< Path and query, as sent.
    std::string path{};                          ///< Decoded, without the query.
    std::map<std::string, std::string> query{};  ///< Decoded.
    std::string host{};                          ///< The Host header, as sent; may be empty.
};

struct Response {
    int status = 200;
    std::string body{};
    int maxAge = 86400;  ///< Seconds.
    /// Empty sends no Last-Modified. A client that holds a copy with this date keeps its copy.
    std::string lastModified = "Mon, 01 Jan 2024 00:00:00 GMT";
    bool gzip = false;
};

enum class Protocol { Http, Https };

/// Answers of a hostile server, which a client must survive without taking all it is given.
enum class Hostility {
    None,
    /// A body that declares and sends 256 MiB.
    HugeBody,
    /// A chunked body whose chunks never end.
    EndlessChunks,
    /// A gzip stream of 1 MiB that inflates to 1 GiB of zeros.
    GzipBomb,
    /// The status "300", with the body that was asked for.
    MultipleChoices,
    /// The body that was asked for, announced as twice as long, and then a connection held open
    /// until the client closes it.
    StalledBody,
};

/// Where a server listens and what its addresses name.
struct Endpoint {
    /// A name or address of this machine. "localhost" listens on 127.0.0.1 alone; the trusted
    /// certificate names any other host as well.
    std::string host = "localhost";
    int port = 0;  ///< 0 takes a free one.
};

/// Misbehaviour that the server plays on a share of its answers, drawn from a seeded generator.
/// Shares are from 0 to 1; the default is a sound server.
struct Faults {
    std::uint32_t seed = 1;
    /// Answers that wait up to `longestDelay` before they leave.
    double delayShare = 0;
    std::chrono::milliseconds longestDelay{0};
    /// How long every answer waits before it leaves, as from a slow server.
    std::chrono::milliseconds leastDelay{0};
    /// Requests whose connection is closed instead of answered.
    double dropShare = 0;
    /// Bodies that leave cut short, and are sent as if they were whole. Bytes overwritten instead
    /// could make another sound document, which no client can tell from the right one.
    double corruptShare = 0;
    /// Answers replaced by `hostility`.
    double hostileShare = 0;
    Hostility hostility = Hostility::None;
};

/// A web server on an ephemeral port of 127.0.0.1, or where its endpoint says, serving from
/// construction until `stop` or destruction. It has threads of its own, named `kThreadName`, one
/// for each connection open at once, on which the handlers run; they stay until the server stops.
/// Routes may be changed at any time. An HTTPS server makes the process trust the sample
/// certificates.
class LoopbackServer {
public:
    using Handler = std::function<Response(const Request&)>;

    /// The name of the server's connection threads, as the system lists them.
    static constexpr const char* kThreadName = "loopback";

    /// Throws std::runtime_error when it cannot listen there.
    explicit LoopbackServer(Protocol protocol = Protocol::Https,
                            Identity identity = Identity::Loopback, Endpoint endpoint = {});
    ~LoopbackServer();

    /// Answers the paths that begin with `prefix`. The longest prefix wins; with none it is a 404.
    void route(std::string prefix, Handler handler);

    /// The handler routed at exactly `prefix`, to wrap in another; empty when there is none.
    [[nodiscard]] Handler handlerAt(const std::string& prefix) const;

    /// Gives one fixed answer to the paths that begin with `prefix`.
    void serve(std::string prefix, Response response);

    /// Takes effect with the next request.
    void setFaults(const Faults& faults);

    /// Closes the port and every connection, and waits for the handlers that are running.
    void stop();

    [[nodiscard]] int port() const;
    /// Such as "localhost:40123", with the endpoint's host.
    [[nodiscard]] std::string authority() const;
    /// Such as "https://localhost:40123/tiles/1".
    [[nodiscard]] std::string url(std::string_view path = {}) const;

    /// Every request so far, in order of arrival.
    [[nodiscard]] std::vector<Request> requests() const;
    /// Empties that list, which otherwise grows for as long as the server runs.
    void forgetRequests();
    /// The paths of the requests whose answers are being made now, in order of arrival.
    [[nodiscard]] std::vector<std::string> answering() const;
    /// How many connections have been accepted so far.
    [[nodiscard]] std::size_t connectionCount() const;
    /// How many of them are still open; each holds a thread and a file.
    [[nodiscard]] std::size_t openConnectionCount() const;
    /// How many TLS connections resumed an earlier session.
    [[nodiscard]] std::size_t resumedSessionCount() const;

private:
    class Service;
    std::unique_ptr<Service> _service;
};

}  // namespace zarvo::sample
