/*
 * Runs one GET at a time as a chain of asynchronous steps on the channel: look-up, connect,
 * handshake, write, then reads whose bytes go to the response parser. The public calls only set
 * flags and post to the channel, so the transfer itself is touched there and needs no lock. Each
 * step names its successor through _then, and failures, timeouts and cancels meet in _doError,
 * which starts another attempt or gives up. A started transfer that is not released ends in
 * _finish, which destroys it before calling back, so a step must return at once after anything
 * that may finish the request.
 */
#include "zarvo/base/io/net/HttpClient.h"

#include <algorithm>
#include <array>
#include <utility>

#include "zarvo/base/cache/DiskCache.h"
#include "zarvo/base/compression/Zip.h"
#include "zarvo/base/io/net/HttpRequest.h"
#include "zarvo/base/io/net/NetworkLoop.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"

namespace zarvo::base::io::net {
namespace {

using namespace std::chrono_literals;
using common::kCoreTag;
using container::ByteArray;
using Stage = HttpResponseParser::Stage;
using Timer = IChannel::Timer;

/// How long each attempt may wait for a status line while no byte comes.
constexpr std::array kConnectTimeouts{500ms, 500ms, 3000ms, 3000ms, 3000ms};
/// How long an answer that has begun may go without a byte. A slow link pauses for seconds, and a
/// body whose bytes keep coming is no stall, however long it takes.
constexpr auto kStallBudget = 10s;
/// A shorter body that is slow to start is not worth asking for again.
constexpr std::size_t kMinRetriedLength = 30;

// A kept connection is given up after 5000 ms without use or once 60 requests have been counted,
// whichever comes first. _closeIfWornOut applies both limits.
constexpr long long kIdleLimitMilliseconds = 5000;
constexpr int kMaxUses = 60;

// Timeouts use this code as well as cancels, and IsQuiet keeps both out of the log. Its value is
// also the code of a copy that the server has confirmed.
const std::error_code kAborted = std::make_error_code(std::errc::operation_canceled);
const std::error_code kMalformed = std::make_error_code(std::errc::protocol_error);
const std::error_code kTooLong = std::make_error_code(std::errc::message_size);
/// Every attempt got part of a body and then nothing more. The loader tells the address once.
const std::error_code kStalled = std::make_error_code(std::errc::timed_out);

/// Errors that say only that the request was given up, or nothing at all: no error, or a value
/// that the system has no words for.
bool IsQuiet(std::error_code error) {
    // The comparisons with std::errc go through error conditions, so a platform's own error value
    // matches too. The search in the message comes last, as it has to build a string.
    return !error || error == std::errc::operation_canceled ||
           error == std::errc::bad_file_descriptor || IsNotFound(error) ||
           error.message().find("Unknown error") != std::string::npos;
}

// The two kinds count separately, so an HTTP client and an HTTPS client can bear the same number.
HttpClientBase::ClientCounter httpClients;
HttpClientBase::ClientCounter httpsClients;

}  // namespace

// The counter is kept by reference and must outlive the client. The number stays 0 until
// initialize takes one.
HttpClientBase::HttpClientBase(std::shared_ptr<IChannel> channel,
                               std::shared_ptr<cache::DiskCache> diskCache, ClientCounter& counter)
    : _channel(std::move(channel)), _diskCache(std::move(diskCache)), _counter(counter) {}

void HttpClientBase::initialize() {
    _clientId = ++_counter;
}

// The flag is cleared here and not in the posted task. A cancel that follows at once would
// otherwise be wiped out before _start could see it. The shared pointer in the task keeps the
// client alive until it has run.
void HttpClientBase::request(RequestParam param) {
    _cancelled = false;
    _channel->post([self = sharedFrom(this), param = std::move(param)]() mutable {
        self->_start(std::move(param));
    });
}

void HttpClientBase::cancel() {
    // Only the first of several cancels posts a task.
    if (_cancelled.exchange(true)) return;
    _channel->post([self = sharedFrom(this)] {
        // The flag is read again because a newer request may have cleared it since. If _start saw
        // the cancel first, it has already called back and there is no transfer left to end.
        if (self->_transfer && self->_cancelled) self->_doCancel();
    });
}

void HttpClientBase::checkConnection() {
    _channel->post([self = sharedFrom(this)] {
        // During a transfer the connection is in use and must stay open, so its age is looked at
        // only between requests.
        if (!self->_transfer) self->_closeIfWornOut();
    });
}

void HttpClientBase::release() {
    // Set at once rather than in the task, so that a _finish which checks it from now on stays
    // silent. The posted part then drops the transfer without calling its callback.
    _released = true;
    _channel->post([self = sharedFrom(this)] {
        self->_closeSocket();
        self->_stopTimers();
        self->_transfer.reset();
    });
}

IChannel::Task HttpClientBase::_task(Continuation next) {
    // The bound shared pointer keeps the client alive for as long as a timer or a handler holds
    // the task.
    return std::bind_front(next, sharedFrom(this));
}

IChannel::Handler HttpClientBase::_then(Continuation next) {
    // The bare this is valid because proceed owns a shared pointer to the same client.
    return [this, proceed = _task(next)](std::error_code error) {
        if (error) return _doError(error, _stepName());
        // The next step overwrites the transfer's step as soon as it begins, so the finished one
        // is noted first. If connect throws inside handle_resolve, the message therefore names
        // handle_resolve and not handle_connect.
        const Step completed = _transfer->step;
        try {
            proceed();
        } catch (const std::exception& exception) {
            // Without a request the exception came from its callback, whose owner must hear of it.
            if (!_transfer) throw;
            _doError({}, _exceptionName(completed, &exception));
        } catch (...) {
            if (!_transfer) throw;
            _doError({}, _exceptionName(completed, nullptr));
        }
    };
}

// A request that reaches a released client is dropped without a callback. One that was cancelled
// beforehand gets an empty body and code -1, and no stale copy is tried for it.
void HttpClientBase::_start(RequestParam param) {
    if (_released) return;
    if (_cancelled) {
        return param.callback(
            std::make_shared<ByteArray>(),
            {.code = DownloaderInfo::kCancelledBeforeStart, .message = "request"});
    }

    _closeIfWornOut();
    const std::string server = ServerKey(param.uri);
    // A socket belongs to one host and port, so it is closed when the key differs from the last
    // request's. The scheme needs no part in the comparison, because a client has one kind of
    // channel for life.
    if (std::exchange(_server, server) != server) _closeSocket();

    // The text is made before param is moved into the transfer. A refusal is reported only
    // afterwards, because _doError and _finish work on the transfer.
    const auto requestText = MakeRequestText(param.uri);
    _transfer = Transfer{.param = std::move(param)};
    if (!requestText) return _doError({}, "handle_resolve in request");
    _transfer->requestText = *requestText;

    // Started once per request and not per attempt, so the attempts share this time until an
    // answer begins.
    _channel->startTimer(Timer::Request, std::chrono::milliseconds(_transfer->param.timeout),
                         _task(&HttpClientBase::handle_request_timeout));
    _prepareConnection();
    start_download();
}

// Each attempt gets an empty parser, so nothing from a broken answer mixes with the next. Clearing
// retry makes a decision to retry good for one attempt only. The attempt number stays.
void HttpClientBase::_prepareConnection() {
    _statusCode = kStatusReceived;
    _transfer->response = HttpResponseParser(_transfer->param.maxBodyLength);
    _transfer->retry = false;
}

void HttpClientBase::start_download() {
    try {
        // A kept connection goes straight to writing and starts no connection timer, so the
        // request's timer alone bounds the wait for its answer.
        if (_connected) return _asyncWrite();

        const Uri& uri = _transfer->param.uri;
        _transfer->step = Step::Resolve;
        _channel->resolve(uri.getHost(), ServerPort(uri), _then(&HttpClientBase::handle_resolve));
        // This one timer covers the look-up, the connect, the handshake, the write and the wait
        // for the status line.
        _startConnectionTimer();
    } catch (...) {
        if (!_transfer) throw;
        _doError({}, "handle_resolve in request");
    }
}

void HttpClientBase::handle_resolve() {
    _transfer->step = Step::Connect;
    _channel->connect(_then(&HttpClientBase::handle_connect));
}

void HttpClientBase::handle_connect() {
    _transfer->step = Step::Handshake;
    _channel->handshake(_then(&HttpClientBase::_asyncWrite));
}

void HttpClientBase::_asyncWrite() {
    _transfer->step = Step::Write;
    _channel->write(_transfer->requestText, _then(&HttpClientBase::handle_write_request));
}

void HttpClientBase::handle_write_request() {
    ++_useCount;
    // Bytes counted up to here belong to the handshake or to earlier answers. _answerHasBegun
    // looks only at what comes on top of them.
    _transfer->receivedAtWrite = _channel->receivedByteCount();
    _transfer->step = Step::Read;
    _read();
}

void HttpClientBase::_read() {
    // Until the answer begins, silence is the concern of the connection and request timers. Each
    // read starts this timer anew, so the 10 seconds limit one gap and not the whole body.
    if (_transfer->answered) _startStallTimer();
    // Reads do not go through _then, because they bring bytes and because an end of stream can be
    // the proper end of a body.
    _channel->read([self = sharedFrom(this)](std::error_code error, std::string_view bytes) {
        self->_channel->stopTimer(Timer::ReadInterval);
        try {
            error ? self->_onReadError(error) : self->_onBytes(bytes);
        } catch (...) {
            if (!self->_transfer) throw;
            self->_failOnException();
        }
    });
}

void HttpClientBase::_onBytes(std::string_view bytes) {
    HttpResponseParser& response = _transfer->response;
    // One call of feed can pass several stages: a small answer may go from StatusLine to Complete
    // at once. Comparing the stage before and after lets every block below run once for each stage
    // passed, even when it was passed in a single read.
    const Stage before = response.stage();
    const bool wellFormed = response.feed(bytes);
    const auto reached = [&](Stage stage) { return before < stage && stage <= response.stage(); };

    if (reached(Stage::Headers)) {
        // The parser leaves the status line only for a 200, so a connection counts as reusable
        // only after such an answer. The idle clock also starts here and not at the end of the
        // body.
        _connected = true;
        _sinceLastUse.start();
        _channel->stopTimer(Timer::Connection);
        _channel->stopTimer(Timer::Request);
        _transfer->answered = true;
    }
    if (reached(Stage::Body)) {
        _serverKeepAlive = response.head().keepAlive.value_or(_serverKeepAlive);
        // A delivered copy has destroyed the transfer, and response refers into it.
        if (_deliverCopyIfCurrent()) return;
    }

    // Tested only after the stages above, so a copy that the headers confirm is delivered even if
    // the bytes behind them are faulty.
    if (!wellFormed) {
        if (response.stage() == Stage::StatusLine) {
            const std::string& status = response.head().status;
            return _doError({}, "handle_read_status_line 2",
                            status.empty() ? std::string() : "status " + status);
        }
        // A slow look-up can have left retry set, which would ask for the broken or oversized
        // answer once more.
        _transfer->retry = false;
        if (!response.isTooLong()) return _doError(kMalformed, _stepName());
        // The announced length is named only when it governs the body; with chunks it is ignored.
        const auto& announced = response.head().contentLength;
        return _doError(kTooLong, _stepName(),
                        "the body is past the limit of " +
                            std::to_string(_transfer->param.maxBodyLength) + " bytes: " +
                            (announced && !response.head().chunked
                                 ? std::to_string(*announced) + " bytes announced"
                                 : "more came"));
    }
    if (response.stage() == Stage::Complete) return _endContent();

    _read();
}

// A close is the regular end of a body that has neither a length nor chunks, which finish
// recognises. Anywhere else the answer was cut short and the close is an error.
void HttpClientBase::_onReadError(std::error_code error) {
    HttpResponseParser& response = _transfer->response;
    if (IsEndOfStream(error)) {
        if (response.finish()) return _endContent();
        if (response.head().chunked && response.stage() == Stage::Body) {
            return _doError(error, "handle_read_chunked_content#1");
        }
    }
    // The server may have dropped the kept connection while it lay idle.
    if (_connected && response.stage() == Stage::StatusLine) _transfer->retry = true;
    _doError(error, _stepName());
}

bool HttpClientBase::_deliverCopyIfCurrent() {
    const RequestParam& param = _transfer->param;
    const cache::DiskCacheItem& copy = param.cacheItem;
    // An answer without a readable date has an empty optional here, which equals no ctime, so it
    // never confirms a copy. A copy stored without a date holds -1, which no parsed date equals.
    if (_transfer->response.head().lastModified != copy.ctime) return false;
    const auto body = copy.inflatedData(param.maxBodyLength);
    // A copy that cannot be inflated within the limit is no use, so the download simply goes on.
    if (!body) return false;

    _diskCache->updateAccessTime(param.uri.getCacheKey(), copy.requestTime);
    _statusCode = kStatusStaleCopy;
    // The server is still sending the body that is no longer wanted. Closing the connection keeps
    // those bytes from being read as the next answer.
    _closeSocket();
    _finish(body, {kAborted.value(), std::string(DownloaderInfo::kConfirmedMessage),
                   /*fromDiskCache=*/true});
    return true;
}

void HttpClientBase::_startConnectionTimer() {
    _transfer->receivedAtConnectionTimer = _channel->receivedByteCount();
    // The index stays in range because both timeout handlers raise attempt only while a further
    // entry exists. Attempts 0 and 1 wait 500 ms, attempts 2 to 4 wait 3000 ms.
    _channel->startTimer(Timer::Connection, kConnectTimeouts[_transfer->attempt],
                         _task(&HttpClientBase::handle_connection_timeout));
}

void HttpClientBase::_startStallTimer() {
    _transfer->receivedAtStallTimer = _channel->receivedByteCount();
    _channel->startTimer(Timer::ReadInterval, kStallBudget,
                         _task(&HttpClientBase::handle_read_interval_timeout));
}

bool HttpClientBase::_answerHasBegun() {
    // Whole records that came meanwhile were no answer, such as the session tickets that a
    // server sends after the handshake.
    if (_transfer->step != Step::Read || _transfer->answered ||
        _channel->receivedByteCount() == _transfer->receivedAtWrite ||
        !_channel->awaitsRestOfRecord()) {
        return false;
    }
    // The read under way began before the answer did and so started no stall timer. It is started
    // here, in place of the two timers that wait for an answer.
    _transfer->answered = true;
    _channel->stopTimer(Timer::Connection);
    _channel->stopTimer(Timer::Request);
    _startStallTimer();
    return true;
}

void HttpClientBase::handle_connection_timeout() {
    if (_cancelled || _answerHasBegun()) return;
    // A handshake or an answer that is still arriving, however slowly, is no silent server.
    if (_channel->receivedByteCount() != _transfer->receivedAtConnectionTimer) {
        // The same wait starts over without using up an attempt. The request's timer keeps running
        // and limits how often this can happen.
        return _startConnectionTimer();
    }
    common::log2Info(kCoreTag, "connection time out: %i \n\t %s",
                     static_cast<int>(kConnectTimeouts[_transfer->attempt].count()),
                     common::LogText(_transfer->param.uri.getTextForLog()).c_str());

    // With attempt at 4, 4 + 1 < 5 fails and the failure is final. A server silent throughout is
    // thus given 500 + 500 + 3 * 3000 = 10000 ms, unless the request's timer expires first. During
    // a look-up only the flag and the number change, and they take effect if a later step fails.
    _transfer->retry = _transfer->attempt + 1 < kConnectTimeouts.size();
    if (_transfer->retry) ++_transfer->attempt;
    // A second look-up would only queue behind the slow one, so that is left to finish.
    if (_transfer->step != Step::Resolve) _doError(kAborted, _stepName());
}

void HttpClientBase::handle_read_interval_timeout() {
    // Part of a TLS record came, which the reading hears of only once the record is whole.
    if (_channel->receivedByteCount() != _transfer->receivedAtStallTimer) {
        return _startStallTimer();
    }
    const HttpResponseParser& response = _transfer->response;
    const HttpResponseHead& head = response.head();
    // An empty contentLength compares as less than any number, so a body with neither length nor
    // chunks is not asked for again. A length of 29 is not either, while 30 is.
    const bool worthAgain =
        response.stage() < Stage::Body || head.chunked || head.contentLength >= kMinRetriedLength;
    // A body that stalls has the attempts of a server that stays silent, not a fresh set each.
    _transfer->retry = worthAgain && _transfer->attempt + 1 < kConnectTimeouts.size();
    // There are three outcomes: another attempt, a quiet end for a body not worth one, or, below,
    // a stall reported after the last attempt.
    if (_transfer->retry || !worthAgain) {
        if (_transfer->retry) ++_transfer->attempt;
        return _doError(kAborted, _stepName());
    }
    const std::string announced =
        head.contentLength ? " of " + std::to_string(*head.contentLength) : std::string();
    // The reason reads, for example, "the body stalled after 1200 of 5000 bytes in each of 5
    // attempts".
    _doError(kStalled, _stepName(),
             "the body stalled after " + std::to_string(response.body().size()) + announced +
                 " bytes in each of " + std::to_string(kConnectTimeouts.size()) + " attempts");
}

void HttpClientBase::handle_request_timeout() {
    // A cancel on its way ends the request itself.
    if (_cancelled || _answerHasBegun()) return;
    // The time for all attempts together is used up, so none may follow.
    _transfer->retry = false;
    _doError(kAborted, _stepName());
}

// A cancelled transfer still ends in its callback, and _doError gives it the stale copy if there
// is a usable one.
void HttpClientBase::_doCancel() {
    _transfer->retry = false;
    _doError(kAborted, _stepName());
}

// Callers evaluate this before _doError closes the socket. That clears _connected, on which the
// choice between the two status line names depends.
const char* HttpClientBase::_stepName() const {
    if (const char* name = _nameOf(_transfer->step)) return name;
    const HttpResponseParser& response = _transfer->response;
    switch (response.stage()) {
        case Stage::StatusLine:
            return _connected ? "handle_read_status_line" : "handle_read_status_line 5";
        case Stage::Headers: return "handle_read_headers";
        default:
            return response.head().chunked ? "handle_read_chunked_content#3" : "handle_read_body";
    }
}

const char* HttpClientBase::_nameOf(Step step) {
    switch (step) {
        case Step::Resolve: return "handle_resolve";
        case Step::Connect: return "handle_connect";
        case Step::Handshake: return "handle_handshake";
        case Step::Write: return "handle_write_request";
        case Step::Read: break;
    }
    return nullptr;
}

std::string HttpClientBase::_exceptionName(Step step, const std::exception* exception) const {
    // Only a failure right after the look-up carries the exception's text in the message; the
    // other steps give just their name.
    if (step != Step::Resolve) return _nameOf(step) ? _nameOf(step) : _stepName();
    return exception ? std::string("handle_resolve(std exception): ") + exception->what()
                     : "handle_resolve(exception): unknown";
}

void HttpClientBase::_failOnException() {
    const HttpResponseParser& response = _transfer->response;
    // This name stands for the later stages, and the two tests below replace it when the answer
    // had not got that far.
    const char* step = response.head().chunked ? "_endChunkedContent" : "_endContent";
    if (response.stage() == Stage::StatusLine) step = "handle_read_status_line 4";
    if (response.stage() == Stage::Headers) step = "handle_read_headers";
    _transfer->retry = false;
    _doError({}, step);
}

void HttpClientBase::_doError(std::error_code error, std::string_view step, std::string reason) {
    // After a failure, unread bytes may still be on the connection. Closing it also clears
    // _connected, so a further attempt starts from the look-up instead of writing to the old
    // socket.
    _closeSocket();
    if (_transfer->retry && !_cancelled && !_released) {
        // An answer that began and then stalled stopped the request's timer, which bounds the
        // next attempt's wait for an answer again.
        if (std::exchange(_transfer->answered, false)) {
            _channel->startTimer(Timer::Request,
                                 std::chrono::milliseconds(_transfer->param.timeout),
                                 _task(&HttpClientBase::handle_request_timeout));
        }
        _prepareConnection();
        return start_download();
    }

    const RequestParam& param = _transfer->param;
    // A reason given by the caller is more exact than the system's words and takes precedence.
    if (error && reason.empty()) reason = error.message();
    // The TLS library's reason for a refused certificate says only that verification failed.
    if (_transfer->step == Step::Handshake && !_channel->certificateFault().empty()) {
        reason = _channel->certificateFault();
    }
    DownloaderInfo info{
        .code = error.value(), .message = std::string(step), .reason = std::move(reason)};
    if (!IsQuiet(error) && error != kStalled && !_released) {
        common::log2Error(kCoreTag, "%s network error \n\turi:%s \n\t function:%s \n\t error:%s",
                          std::to_string(_clientId).c_str(),
                          common::LogText(param.uri.getTextForLog()).c_str(), info.message.c_str(),
                          info.reason.c_str());
    }

    // Whatever the failure, the stale copy is tried. The code and message still tell of the
    // failure, by which isStandIn knows such a copy from a confirmed one.
    const auto staleCopy = param.cacheItem.inflatedData(param.maxBodyLength);
    info.fromDiskCache = staleCopy != nullptr;
    _statusCode = staleCopy ? kStatusStaleCopy : kStatusFailed;
    _sinceLastUse.start();
    _finish(staleCopy ? staleCopy : std::make_shared<ByteArray>(), info);
}

void HttpClientBase::_endContent() {
    const RequestParam& param = _transfer->param;
    HttpResponseParser& response = _transfer->response;
    // The body is taken as it was received, still compressed if the server sent it so, and that
    // form goes into the cache. The parser's own body is empty from here on.
    const cache::DiskCacheItem received{
        .ctime = response.head().lastModified.value_or(cache::DiskCacheItem::kNoModificationTime),
        .atime = param.cacheItem.requestTime,
        .maxage = response.head().maxAge,
        .type = param.diskCacheType,
        .data = response.takeBody()};

    // An inflated body has the same limit, so a small stream cannot make a huge one.
    const auto body = received.inflatedData(param.maxBodyLength);
    if (!body) {
        const char* step = response.head().chunked ? "_endChunkedContent" : "_endContent";
        // Tells the two causes of a missing body apart: one that inflates past the limit is an
        // error of its own, while one that cannot be inflated is reported without an error code.
        if (!compression::Zip::InflatesPast(*received.data, param.maxBodyLength)) {
            return _doError({}, step);
        }
        return _doError(kTooLong, step,
                        "the body of " + std::to_string(received.data->getLength()) +
                            " bytes inflates past the limit of " +
                            std::to_string(param.maxBodyLength) + " bytes");
    }
    // Reached only once the body has inflated, so one that cannot be read is not stored.
    if (param.diskCacheType != cache::DiskCacheType::None) {
        _diskCache->addCache(param.uri.getCacheKey(), received);
    }

    // Bytes left behind the body would be taken for the start of the next answer, so only a clean
    // end lets the connection live on.
    _serverKeepAlive&& response.endedCleanly() ? _closeIfWornOut() : _closeSocket();
    _statusCode = kStatusReceived;
    // The length is passed explicitly because the parser's body was taken above and would count as
    // 0.
    _finish(body, {.code = DownloaderInfo::kSuccess, .message = "success"},
            received.data->getLength());
}

void HttpClientBase::_finish(const std::shared_ptr<ByteArray>& body, const DownloaderInfo& info,
                             std::optional<std::uint32_t> bodyCount) {
    _bodyCount = bodyCount.value_or(static_cast<std::uint32_t>(_transfer->response.body().size()));
    _headerCount = _transfer->response.head().byteCount;
    // The timers' handlers use the transfer without checking for it, so they are stopped before it
    // goes.
    _stopTimers();

    // The callback is moved out and the transfer destroyed before the call. An exception from the
    // callback then finds no transfer, which is how the catch blocks know to pass it on.
    const DownloadCallback callback = std::move(_transfer->param.callback);
    _transfer.reset();
    if (!_released) callback(body, info);
}

void HttpClientBase::_closeSocket() {
    _connected = false;
    _channel->close();
}

void HttpClientBase::_closeIfWornOut() {
    if (!_connected) return;
    // At 4999 ms and 59 uses the connection stays; at 5000 ms or 60 uses it is closed.
    if (_sinceLastUse.getElapsedTime() < kIdleLimitMilliseconds && _useCount < kMaxUses) return;
    _closeSocket();
    _sinceLastUse.start();
    _useCount = 0;
}

void HttpClientBase::_stopTimers() {
    for (const Timer timer : {Timer::Connection, Timer::ReadInterval, Timer::Request}) {
        _channel->stopTimer(timer);
    }
}

// The two kinds differ only in their channel and counter. Both go through the same steps, the
// handshake included.
HttpClient::HttpClient(NetworkLoop& loop, std::shared_ptr<cache::DiskCache> diskCache)
    : HttpClientBase(loop.makeTcpChannel(), std::move(diskCache), httpClients) {}

HttpsClient::HttpsClient(NetworkLoop& loop, std::shared_ptr<cache::DiskCache> diskCache)
    : HttpClientBase(loop.makeTlsChannel(), std::move(diskCache), httpsClients) {}

}  // namespace zarvo::base::io::net
