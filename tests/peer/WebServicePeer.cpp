/*
 * Runs a local HTTP server that records each POST and answers it with JSON built from a script the
 * test sets. A request passes through the lambda in the constructor: it is decoded, recorded,
 * checked for path and content type, delayed, and then answered according to the mode. answer
 * builds the reply and batchReply runs the handlers for the commands in it. The script and the
 * recorded requests are shared between the test and the server's threads under mutex_, and
 * changed_ wakes waiters on an arrival, a release or the shutdown. Mode and delays are copied when
 * a request arrives, but handlers and envelope are read only when its answer is built.
 */
#include "peer/WebServicePeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cctype>
#include <cstdio>
#include <thread>

#include <httplib.h>

namespace peer {

const char* const WebServicePeer::PATH = "/vespra/gateway/json.php";

namespace {

// Gives 0 to 15, or -1 for a character that is no hex digit, which urlDecode uses to detect a
// broken escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// setHandler and batchReply must build the same key, or a scripted handler would not be found.
std::string key(const std::string& className, const std::string& method)
{
    return className + "/" + method;
}

} // namespace

std::string WebServicePeer::urlDecode(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            // The bound makes sure both digits exist before they are read. "%41" gives 4 * 16 + 1
            // = 65, the letter A, while a broken escape such as "%4" or "%zz" is copied through
            // unchanged.
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string WebServicePeer::urlEncode(const std::string& text)
{
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters twice: isalnum is undefined for negative values other than EOF,
    // and c >> 4 has to stay within 0 to 15 to index digits. Byte 0xE9 becomes "%E9".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 15]);
        }
    }
    return out;
}

WebServicePeer::WebServicePeer()
{
    // The pattern matches every path, so a post to a wrong one is recorded too and gets its 404
    // below.
    http_.server().Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Received got;
        got.path = request.path;
        got.contentType = request.get_header_value("Content-Type");
        got.rawBody = request.body;
        got.decodedBody = urlDecode(request.body);
        // With exceptions turned off, bad input yields a discarded value, which is replaced by
        // null so that later code sees an ordinary JSON value.
        got.json = Json::parse(got.decodedBody, nullptr, false);
        if (got.json.is_discarded()) {
            got.json = nullptr;
        }
        Mode mode;
        int delayMs;
        int trickleMs;
        {
            // Recording the request and copying the settings under one lock ties the request to
            // the script in force on its arrival. The lock must end before the sleep and before
            // answer, which takes the same non-recursive mutex.
            std::lock_guard<std::mutex> lock(mutex_);
            received_.push_back(got);
            mode = mode_;
            delayMs = delayMs_;
            trickleMs = trickleIntervalMs_;
        }
        // Sent before the checks, so waitForRequests also counts requests that end in 404 or 415.
        changed_.notify_all();
        if (got.path != PATH) {
            response.status = 404;
            return;
        }
        // An exact comparison: a value with a charset parameter gets 415 as well.
        if (got.contentType != "application/json") {
            response.status = 415;
            return;
        }
        if (delayMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        }
        switch (mode) {
        case Mode::Stall:
            // The answer is built after the wait, so a result scripted while the request is held
            // still reaches the client.
            waitForRelease();
            response.set_content(answer(got.json), "application/json");
            return;
        case Mode::Drop:
            response.set_chunked_content_provider(
                "application/json", [](size_t, httplib::DataSink&) { return false; });
            return;
        case Mode::Html500:
            response.status = 500;
            response.set_content("<html><body>Internal Server Error</body></html>", "text/html");
            return;
        case Mode::NotJson:
            response.set_content("Fatal error: <b>oops</b>", "text/plain");
            return;
        case Mode::Trickle: {
            // The provider runs after this lambda has returned, so the text is shared with it
            // instead of living on the stack.
            auto text = std::make_shared<std::string>(answer(got.json));
            response.set_chunked_content_provider(
                "application/json", [this, text, trickleMs](size_t offset, httplib::DataSink& sink) {
                    if (offset >= text->size()) {
                        sink.done();
                        return true;
                    }
                    {
                        std::unique_lock<std::mutex> lock(mutex_);
                        // Waiting on changed_ instead of sleeping lets the destructor cut the
                        // interval short. The predicate checks only stopping_, so arrivals and
                        // releases do not speed up the trickle. At 500 ms, a 40-byte reply takes
                        // about 20 seconds.
                        changed_.wait_for(lock, std::chrono::milliseconds(trickleMs),
                                          [this] { return stopping_; });
                        if (stopping_) {
                            return false;
                        }
                    }
                    return sink.write(text->data() + offset, 1);
                });
            return;
        }
        case Mode::Normal:
            break;
        }
        response.set_content(answer(got.json), "application/json");
    });
    // Started last, once the route is registered.
    http_.start();
}

// The flag and the wake-up come before the stop, so held and trickling replies can finish instead
// of blocking it. The stop belongs here because http_ is declared first and destroyed last, after
// the mutex and script its handlers use.
WebServicePeer::~WebServicePeer()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    http_.stop();
}

std::string WebServicePeer::url() const
{
    return "http://127.0.0.1:" + std::to_string(http_.port()) + PATH;
}

void WebServicePeer::setHandler(const std::string& className, const std::string& method, Handler handler)
{
    std::lock_guard<std::mutex> lock(mutex_);
    handlers_[key(className, method)] = std::move(handler);
}

void WebServicePeer::setResult(const std::string& className, const std::string& method, const Json& result)
{
    // The result is captured by value and returned whatever the arguments. setHandler does the
    // locking; taking mutex_ here as well would deadlock.
    setHandler(className, method, [result](const Json&) { return result; });
}

void WebServicePeer::setEnvelope(const Envelope& envelope)
{
    std::lock_guard<std::mutex> lock(mutex_);
    envelope_ = envelope;
}

void WebServicePeer::setLoginResult(const Json& result)
{
    std::lock_guard<std::mutex> lock(mutex_);
    loginResult_ = result;
}

void WebServicePeer::setMode(Mode mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    mode_ = mode;
    // Re-arms Stall, since released_ stays true after a release. Set the mode first, then send the
    // request, then call release.
    released_ = false;
}

void WebServicePeer::setDelayMs(int delayMs)
{
    std::lock_guard<std::mutex> lock(mutex_);
    delayMs_ = delayMs;
}

void WebServicePeer::setTrickleIntervalMs(int intervalMs)
{
    std::lock_guard<std::mutex> lock(mutex_);
    trickleIntervalMs_ = intervalMs;
}

void WebServicePeer::setEncodeStrings(bool encode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    encode_ = encode;
}

void WebServicePeer::release()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

void WebServicePeer::waitForRelease()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Tests the flags before sleeping, so a release that came before the wait is not lost.
    changed_.wait(lock, [this] { return released_ || stopping_; });
}

std::vector<WebServicePeer::Received> WebServicePeer::received() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

bool WebServicePeer::waitForRequests(std::size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Counts what received_ holds now, so after clearReceived the count starts from zero again.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [this, count] { return received_.size() >= count; });
}

void WebServicePeer::clearReceived()
{
    std::lock_guard<std::mutex> lock(mutex_);
    received_.clear();
}

// Recorded requests are kept; clearReceived drops those.
void WebServicePeer::resetScript()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        handlers_.clear();
        envelope_ = Envelope();
        loginResult_ = Json::object();
        mode_ = Mode::Normal;
        delayMs_ = 0;
        trickleIntervalMs_ = 500;
        encode_ = true;
        released_ = true; // a reply still held by an earlier script goes out now
    }
    changed_.notify_all();
}

// Walks arrays and objects recursively and replaces string values in place: "a b" becomes "a+b".
// Object keys, numbers, booleans and nulls stay as they are.
void WebServicePeer::encodeStrings(Json& node) const
{
    if (node.is_string()) {
        node = urlEncode(node.get<std::string>());
    } else if (node.is_structured()) {
        for (auto& child : node) {
            encodeStrings(child);
        }
    }
}

// The lock is held while handlers run, so a handler must not call this peer's setters, received or
// release, which would deadlock on mutex_.
std::string WebServicePeer::answer(const Json& request) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    Json reply = Json::object();
    const std::string uri = request.is_object() ? request.value("tUri", "") : "";
    // A login ignores the envelope: its error code is 0 and its result is the scripted object.
    if (uri == "Login.processLogin") {
        reply["errorcode"] = 0;
        reply["result"] = loginResult_;
    } else {
        if (envelope_.outerErrorCode) {
            reply["errorcode"] = *envelope_.outerErrorCode;
        }
        reply["result"] = batchReply(request.is_object() ? request["args"] : Json());
    }
    // Covers everything below "result", including the envelope's errormsg and the handlers'
    // results.
    if (encode_ && reply.contains("result")) {
        encodeStrings(reply["result"]);
    }
    return reply.dump();
}

// Reads the envelope and handlers without locking, so the caller must hold mutex_.
WebServicePeer::Json WebServicePeer::batchReply(const Json& args) const
{
    Json result = Json::object();
    if (envelope_.errorCode) {
        result["errorcode"] = *envelope_.errorCode;
    }
    if (envelope_.errorMessage) {
        result["errormsg"] = *envelope_.errorMessage;
    }
    if (envelope_.noticeEvent) {
        result["noticeevent"] = *envelope_.noticeEvent;
    }
    if (args.is_object() && args.contains("commands") && args["commands"].is_array()) {
        for (const Json& command : args["commands"]) {
            // The last listed command wins and flags are not combined: with A set to 1 and B to 4,
            // a batch of A then B carries 4. This applies even when noticeEvent is empty.
            const auto flags = envelope_.methodNoticeEvents.find(command.value("method", ""));
            if (flags != envelope_.methodNoticeEvents.end()) {
                result["noticeevent"] = flags->second;
            }
        }
    }
    if (envelope_.time) {
        result["time"] = *envelope_.time;
    }
    Json perCommand = Json::object();
    if (args.is_object() && args.contains("commands") && args["commands"].is_array()) {
        for (const Json& command : args["commands"]) {
            const std::string method = command.value("method", "");
            // Skipped before the lookup, so the handler of an omitted method does not run either.
            if (envelope_.omitMethods.count(method) != 0) {
                continue;
            }
            const auto handler = handlers_.find(key(command.value("class", ""), method));
            // A command without a handler gets an empty object. Results are stored by cid, so a
            // repeated cid keeps only the last one.
            const Json own = handler == handlers_.end() ? Json::object()
                                                         : handler->second(command.value("args", Json()));
            perCommand[command.value("cid", "")] = own;
        }
    }
    result["result"] = perCommand;
    return result;
}

} // namespace peer
