/*
 * Serves HTTP on loopback, records and judges each POST, then answers in whichever mode the test
 * has set. The handler and the test's calls share the mode, flags and records under one mutex. One
 * condition variable works both ways: tests wait on it for posts, while stalled and trickling
 * replies wait on it for release or shutdown. The signature check rebuilds the signing text from
 * the parsed JSON, so spacing in the body does not affect it.
 */
#include "peer/CollectorPeer.h"

#include "utils/MD5.h"

#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <map>

namespace peer {

const char* const CollectorPeer::PATH = "/stat/data_collect/data_collector.php";

namespace {

const char* const kAccepting = "{\"response\":\"ok\"}";

// Numbers are signed as 32-bit integers, and a fraction is cut off toward zero: 2.9 gives "2" and
// -2.9 gives "-2".
std::string number(const CollectorPeer::Json& value)
{
    if (value.is_number_float()) {
        return std::to_string(static_cast<int32_t>(value.get<double>()));
    }
    return std::to_string(static_cast<int32_t>(value.get<int64_t>()));
}

// Works because ordered_json keeps members in the order of the text. Names must rise strictly in
// byte order: a, b, sign passes and b, a, sign fails. The loop stops before the last name, so
// "sign" itself is not compared; an envelope holding just "sign" passes.
bool inNameOrderWithSignLast(const CollectorPeer::Json& envelope)
{
    std::vector<std::string> names;
    for (auto member = envelope.begin(); member != envelope.end(); ++member) {
        names.push_back(member.key());
    }
    if (names.empty() || names.back() != "sign") {
        return false;
    }
    for (std::size_t i = 1; i + 1 < names.size(); ++i) {
        if (names[i - 1] >= names[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

// Joins the values with "#", without member names, and recurses into nested nodes:
// {"b":2,"a":"x","c":true} gives "x#2". An empty child still takes its place, so {"a":{},"b":1}
// gives "#1".
std::string CollectorPeer::signingString(const Json& node)
{
    // Object members by name (booleans and nulls left out); array elements as they come, where a
    // boolean or null still ends the first place.
    std::vector<const Json*> children;
    if (node.is_object()) {
        std::map<std::string, const Json*> byName;
        for (auto member = node.begin(); member != node.end(); ++member) {
            if (!member.value().is_boolean() && !member.value().is_null()) {
                byName.emplace(member.key(), &member.value());
            }
        }
        for (const auto& entry : byName) {
            children.push_back(entry.second);
        }
    } else {
        for (const Json& child : node) {
            children.push_back(&child);
        }
    }
    std::string out;
    bool first = true;
    for (const Json* child : children) {
        std::string piece;
        if (child->is_structured()) {
            piece = signingString(*child);
        } else if (child->is_string()) {
            piece = child->get<std::string>();
        } else if (child->is_number()) {
            piece = number(*child);
        } else {
            // The skipped element adds no text, yet the next one gets its "#": [true,5] gives
            // "#5", while [5,true] gives "5".
            first = false;
            continue;
        }
        out += (first ? "" : "#") + piece;
        first = false;
    }
    return out;
}

std::string CollectorPeer::signatureOf(const Json& envelope, const std::string& signingKey)
{
    // Works on a copy, because the caller still needs the envelope with its "sign" for the
    // comparison. With key K, {"a":1} is hashed as "1#K".
    Json unsigned_ = envelope;
    unsigned_.erase("sign");
    return md5(signingString(unsigned_) + "#" + signingKey);
}

CollectorPeer::CollectorPeer(std::string signingKey)
    : signingKey_(std::move(signingKey))
{
    http_.server().Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Mode mode;
        int trickleMs;
        {
            // Mode and interval are copied together with recording the post, so a later setMode
            // does not change which kind of answer this post gets. The lock must end before the
            // switch, since waitWhileStalled takes the same mutex.
            std::lock_guard<std::mutex> lock(mutex_);
            received_.push_back(check(request.path, request.get_header_value("Content-Type"), request.body));
            mode = mode_;
            trickleMs = trickleIntervalMs_;
        }
        changed_.notify_all();
        switch (mode) {
        case Mode::Accept:
            response.set_content(kAccepting, "application/json");
            return;
        case Mode::Refuse:
            response.set_content("{\"response\":\"error\",\"error_msg\":\"sign mismatch\"}", "application/json");
            return;
        case Mode::NoResponse:
            response.set_content("{\"status\":1}", "application/json");
            return;
        case Mode::NotJson:
            response.set_content("Fatal error: <b>oops</b>", "text/plain");
            return;
        case Mode::Accepting500:
            response.status = 500;
            response.set_content(kAccepting, "application/json");
            return;
        case Mode::Stall:
            if (waitWhileStalled()) {
                response.set_content(kAccepting, "application/json");
            }
            return;
        case Mode::Drop:
            // A provider that returns false makes httplib give up the reply, so the client has the
            // headers but no complete body.
            response.set_chunked_content_provider("application/json",
                                                  [](size_t, httplib::DataSink&) { return false; });
            return;
        case Mode::Trickle:
            response.set_chunked_content_provider(
                "application/json", [this, trickleMs](size_t offset, httplib::DataSink& sink) {
                    const std::string text = kAccepting;
                    if (offset >= text.size()) {
                        sink.done();
                        return true;
                    }
                    std::unique_lock<std::mutex> lock(mutex_);
                    // True here means shutdown. A wake-up caused by another post just checks
                    // stopping_ again and goes on waiting, so it does not hasten the next byte.
                    if (changed_.wait_for(lock, std::chrono::milliseconds(trickleMs), [this] { return stopping_; })) {
                        return false;
                    }
                    // Writing may block on a slow client, so the mutex is let go first.
                    lock.unlock();
                    return sink.write(text.data() + offset, 1);
                });
            return;
        case Mode::Endless:
            response.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink& sink) {
                static const std::string block(4096, ' ');
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    if (stopping_) {
                        return false;
                    }
                }
                return sink.write(block.data(), block.size());
            });
            return;
        }
    });
    http_.start();
}

CollectorPeer::~CollectorPeer()
{
    {
        // The flag is set and announced before the server stops; otherwise a stalled reply would
        // go on waiting for a release while the server shuts down.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    http_.stop();
}

std::string CollectorPeer::url() const
{
    return "http://127.0.0.1:" + std::to_string(http_.port()) + PATH;
}

CollectorPeer::Received CollectorPeer::check(const std::string& path, const std::string& contentType,
                                             const std::string& body) const
{
    Received got;
    got.path = path;
    got.contentType = contentType;
    got.body = body;
    // With exceptions turned off, a bad body yields a discarded value, which becomes null below.
    // Both verdicts stay false unless the body is an object with a text "sign".
    got.json = Json::parse(body, nullptr, false);
    if (got.json.is_discarded()) {
        got.json = nullptr;
    }
    if (got.json.is_object() && got.json.contains("sign") && got.json["sign"].is_string()) {
        got.signatureValid = got.json["sign"].get<std::string>() == signatureOf(got.json, signingKey_);
        got.membersInOrder = inNameOrderWithSignLast(got.json);
    }
    return got;
}

bool CollectorPeer::waitWhileStalled()
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return released_ || stopping_; });
    // Shutdown wins over a release, so no body is set once the peer is stopping.
    return !stopping_;
}

void CollectorPeer::setMode(Mode mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    mode_ = mode;
    // Each setMode takes back an earlier release, so a new stall needs its own release(). It wakes
    // nobody: a reply already stalled keeps waiting.
    released_ = false;
}

void CollectorPeer::setTrickleIntervalMs(int intervalMs)
{
    std::lock_guard<std::mutex> lock(mutex_);
    trickleIntervalMs_ = intervalMs;
}

void CollectorPeer::release()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

std::vector<CollectorPeer::Received> CollectorPeer::received() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

std::size_t CollectorPeer::receivedCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return received_.size();
}

bool CollectorPeer::waitForPosts(std::size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Counts the posts held now, so after clearReceived the count starts again from zero.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [this, count] { return received_.size() >= count; });
}

void CollectorPeer::clearReceived()
{
    std::lock_guard<std::mutex> lock(mutex_);
    received_.clear();
}

} // namespace peer
