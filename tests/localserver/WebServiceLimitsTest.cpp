// The local servers' program run as a child process and posted to as a hostile local process would:
// over-long heads and bodies and deeply nested bodies are refused with its memory flat, wrong types
// get no internal text, and slow clients leave room for the host's login.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "LocalHttpFront.h"
#include "LocalWebService.h"
#include "peer/WebServicePeer.h"
#include "support/TemporaryFolder.h"

using localserver::LocalHttpFront;
using localserver::LocalWebService;
using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

namespace {

// quintara_local_server on a free port with its own data folder; stopped with SIGTERM.
class ServerProcess {
public:
    // Starts the child with its standard output on a pipe and blocks until the child has printed
    // its first line, from which it takes the port. If the pipe, the fork or the program fails, or
    // the line has another form, port_ stays 0, and the fixture's SetUp turns that into a failed
    // test.
    explicit ServerProcess(const std::string& data)
    {
        // The program is looked up beside the running test's own executable, so both have to be
        // built into one folder.
        const std::filesystem::path program =
            std::filesystem::canonical("/proc/self/exe").parent_path() / "quintara_local_server";
        int out[2];
        if (::pipe(out) != 0) {
            return;
        }
        pid_ = ::fork();
        // The child's standard output becomes the pipe's write end. execl returns only on failure,
        // and _exit then ends this copy of the test process without running its exit handlers.
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::execl(program.c_str(), program.c_str(), "--port", "0", "--data", data.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        std::string line;
        char c = 0;
        // One byte at a time, up to the first line's end. A child that ends without printing stops
        // the loop too: the parent has closed its own write end, so the read meets the end of the
        // pipe instead of waiting for ever.
        while (::read(out[0], &c, 1) == 1 && c != '\n') {
            line.push_back(c);
        }
        ::close(out[0]);
        // The port is what follows the last colon, so earlier colons in the line do no harm: a
        // line ending in ":40123" gives 40123.
        const size_t colon = line.rfind(':');
        if (line.rfind("web service ", 0) == 0 && colon != std::string::npos) {
            port_ = std::atoi(line.c_str() + colon + 1);
        }
    }
    // Waits for the child after the signal, so it leaves no zombie and has ended before the
    // fixture's folder is destroyed. The check matters: kill with the initial -1 would signal
    // every process the user may signal.
    ~ServerProcess()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    int port() const { return port_; }
    // The child's peak resident memory so far, in KiB.
    long peakKiB() const
    {
        // VmHWM is a high-water mark kept by the kernel, so a short spike between two calls still
        // shows in the second one.
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmHWM:", 0) == 0) {
                // Skips the six characters of "VmHWM:"; stol passes over the blanks and stops at
                // the unit.
                return std::stol(line.substr(6));
            }
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// Returns a blocking loopback connection that the caller must close, or -1 when it could not
// connect.
int connectTo(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

struct Reply {
    int status = 0;
    std::string head; // the status line and the headers
    std::string body;
};

class WebServiceLimitsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(server.port(), 0) << "the program did not start"; }
    // One POST on a connection of its own, read to its end; status 0 when no answer came.
    Reply postRaw(const std::string& body)
    {
        Reply reply;
        const int fd = connectTo(server.port());
        if (fd < 0) {
            return reply;
        }
        // "Connection: close" has the server end the connection after its answer, which is what
        // ends the read loop below. MSG_NOSIGNAL makes a close during a long send an error return,
        // where a SIGPIPE would end the test.
        const std::string request = std::string("POST ") + peer::WebServicePeer::PATH +
                                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: " +
                                    std::to_string(body.size()) + "\r\n\r\n" + body;
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        std::string answer;
        char block[4096];
        pollfd entry{fd, POLLIN, 0};
        // The twenty seconds bound each wait for more bytes, not the whole answer.
        while (::poll(&entry, 1, 20000) > 0) {
            const ssize_t count = ::recv(fd, block, sizeof block, 0);
            if (count <= 0) {
                break;
            }
            answer.append(block, size_t(count));
        }
        ::close(fd);
        const size_t headEnd = answer.find("\r\n\r\n");
        if (answer.rfind("HTTP/1.1 ", 0) == 0 && headEnd != std::string::npos) {
            // "HTTP/1.1 " is nine characters long, so "HTTP/1.1 413 ..." gives 413. An answer
            // whose head never ends leaves the status at 0.
            reply.status = std::atoi(answer.c_str() + 9);
            reply.head = answer.substr(0, headEnd);
            reply.body = answer.substr(headEnd + 4);
        }
        return reply;
    }
    // Gives the "result" member of the answer, or a null Json when the status is not 200, the body
    // does not parse or it has no such member. Calling value() on a null Json throws, so a missing
    // answer fails the calling test as well. head is written only on status 200.
    Json post(const Json& request, std::string* head = nullptr)
    {
        const Reply reply = postRaw(peer::WebServicePeer::urlEncode(request.dump()));
        if (reply.status != 200) {
            return Json();
        }
        if (head != nullptr) {
            *head = reply.head;
        }
        const Json body = Json::parse(reply.body, nullptr, false);
        return body.is_object() && body.contains("result") ? body["result"] : Json();
    }
    Json guestLogin(const std::string& device)
    {
        return post({{"tUri", "Login.processLogin"}, {"args", {{"logintype", "1"}, {"deviceid", device}}}});
    }

    // Declared before the server, so that the folder exists when the child starts and outlives it.
    testsupport::TemporaryFolder folder{"quintara-web-limits"};
    ServerProcess server{folder.path()};
};

TEST_F(WebServiceLimitsTest, LongAndDeepBodiesAreRefusedBeforeParsingAndTheNextLoginIsServed)
{
    ASSERT_EQ(guestLogin("before").value("errorcode", -1), 0);
    // Taken after one served login, so that what ordinary work costs is not counted against the
    // refused bodies.
    const long peakBefore = server.peakKiB();

    EXPECT_EQ(postRaw(std::string(16 << 20, '[')).status, 413);
    // A head line with no end, a mebibyte long: refused once the head's bound is passed.
    const int endless = connectTo(server.port());
    ASSERT_GE(endless, 0);
    const std::string longLine = std::string("POST ") + peer::WebServicePeer::PATH + " HTTP/1.1\r\nX-Long: " +
                                 std::string(1 << 20, 'a');
    ::send(endless, longLine.data(), longLine.size(), MSG_NOSIGNAL);
    // Zeroed, and read one byte short of its size, so the text stays terminated; the twelve
    // characters compared below fit in the fifteen read.
    char status[16] = {};
    pollfd waiting{endless, POLLIN, 0};
    ASSERT_GT(::poll(&waiting, 1, 10000), 0);
    EXPECT_GT(::recv(endless, status, sizeof status - 1, 0), 0);
    ::close(endless);
    EXPECT_EQ(std::string(status).rfind("HTTP/1.1 431", 0), 0u) << status;

    // The same in chunks, with no length told: refused once the bound is passed.
    const int fd = connectTo(server.port());
    ASSERT_GE(fd, 0);
    const std::string head = std::string("POST ") + peer::WebServicePeer::PATH +
                             " HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
    // The chunk size is hexadecimal: 10000 is 65536 bytes, so the 256 chunks of the loop could
    // carry 16 MiB in all.
    const std::string chunk = "10000\r\n" + std::string(0x10000, '[') + "\r\n";
    std::string answer;
    for (int sent = 0; sent < 256 && answer.empty(); ++sent) {
        if (::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) < 0) {
            break;
        }
        // Only looks between two chunks, without waiting, so sending stops as soon as the server
        // has answered.
        pollfd entry{fd, POLLIN, 0};
        char block[512];
        if (::poll(&entry, 1, 0) > 0) {
            const ssize_t count = ::recv(fd, block, sizeof block, 0);
            answer.assign(block, count > 0 ? size_t(count) : 0);
        }
    }
    pollfd entry{fd, POLLIN, 0};
    char block[512];
    // The answer may come after the last look, or a failed send may have ended the loop first, so
    // it gets up to ten more seconds.
    if (answer.empty() && ::poll(&entry, 1, 10000) > 0) {
        const ssize_t count = ::recv(fd, block, sizeof block, 0);
        answer.assign(block, count > 0 ? size_t(count) : 0);
    }
    ::close(fd);
    EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer;

    // Under the length bound, nested far deeper than any request is: refused unparsed; a shallow
    // one a level past the bound too.
    const size_t deep = 100000;
    for (const size_t depth : {deep, size_t(LocalWebService::kMaxNesting) + 1}) {
        SCOPED_TRACE(depth);
        // The object is the first level and the arrays make up the rest: a depth of 100000 takes
        // 99999 brackets each way, a body of about 200 kB.
        const std::string body = "{\"tUri\":\"Login.processLogin\",\"args\":" + std::string(depth - 1, '[') +
                                 std::string(depth - 1, ']') + "}";
        // Keeps the case honest: over the length bound the body would be refused for its size and
        // never reach the nesting check.
        ASSERT_LE(body.size(), LocalHttpFront::kMaxBody);
        EXPECT_EQ(postRaw(body).status, 400);
    }
    // The limit is 16 MiB, as much as the first refused body alone, so a server that stored that
    // body whole would go past it.
    EXPECT_LT(server.peakKiB() - peakBefore, 16 * 1024) << "KiB the refused bodies cost";
    EXPECT_EQ(guestLogin("after").value("errorcode", -1), 0);
}

TEST_F(WebServiceLimitsTest, WrongTypesAndLongIdsGetPlainAnswersWithoutInternalText)
{
    const Json login = guestLogin("types");
    ASSERT_EQ(login.value("errorcode", -1), 0);
    const Json args = {{"userid", std::to_string(login.value("userid", 0))}, {"sessionid", login.value("sessionid", "")}};
    // Wraps the arguments in a batch of one command under the login's session. The command's own
    // answer comes back under its cid, "c1".
    auto batch = [&](const Json& commandArgs) {
        Json withCommands = args;
        withCommands["commands"] = {{{"cid", "c1"}, {"class", "Purchase"}, {"method", "verifyPurchase"}, {"args", commandArgs}}};
        return Json{{"tUri", "Command.sendCommand"}, {"args", withCommands}};
    };
    const Json requests[] = {
        {{"tUri", 5}, {"args", Json::object()}},
        {{"tUri", "Login.processLogin"}, {"args", {{"logintype", Json::array()}, {"deviceid", 7}}}},
        batch({{"originalData", 5}, {"signature", Json::object()}}),
        batch("not an object"),
    };
    for (const Json& request : requests) {
        SCOPED_TRACE(request.dump());
        std::string head;
        const Json result = post(request, &head);
        ASSERT_TRUE(result.is_object()) << "answered with status 200";
        // A batch carries a result for each command inside its own; the plain requests have their
        // error code at the top. The default of 0 makes an answer without a code fail.
        const Json& answered = result.contains("result") ? result["result"]["c1"] : result;
        EXPECT_NE(answered.value("errorcode", 0), 0);
        // The JSON library's exception texts contain "json.", as in
        // "[json.exception.type_error.302]", so finding it in the head would mean that such a text
        // got out.
        EXPECT_EQ(head.find("json."), std::string::npos) << head;
        EXPECT_EQ(head.find("EXCEPTION"), std::string::npos) << head;
    }
    // One character past the bound is refused, for a device id and for a user name alike; the last
    // check shows that exactly the bound is still accepted.
    const std::string longId(LocalWebService::kMaxIdLength + 1, 'd');
    EXPECT_EQ(guestLogin(longId).value("errorcode", -1), LocalWebService::kLoginRefused);
    EXPECT_EQ(post({{"tUri", "Login.processLogin"},
                    {"args", {{"logintype", "2"}, {"facebookid", "fb-1"}, {"username", longId}}}})
                  .value("errorcode", -1),
              LocalWebService::kLoginRefused);
    EXPECT_EQ(guestLogin(std::string(LocalWebService::kMaxIdLength, 'd')).value("errorcode", -1), 0);
}

// Forty clients that trickle a header byte at a time, never pausing as long as the read time-out,
// hold their connections while the host logs in.
TEST_F(WebServiceLimitsTest, TricklingClientsLeaveRoomForTheHostsLogin)
{
    std::vector<int> tricklers;
    for (int i = 0; i < 40; ++i) {
        const int fd = connectTo(server.port());
        ASSERT_GE(fd, 0);
        // The header line is left open and no blank line follows, so the server is still waiting
        // for the rest of the head.
        const std::string start = std::string("POST ") + peer::WebServicePeer::PATH + " HTTP/1.1\r\nX-Slow: ";
        ::send(fd, start.data(), start.size(), MSG_NOSIGNAL);
        tricklers.push_back(fd);
    }
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        while (!stop) {
            for (int fd : tricklers) {
                ::send(fd, "x", 1, MSG_NOSIGNAL);
            }
            std::this_thread::sleep_for(200ms);
        }
    });
    // Accepted in order: the host's connection comes after every trickler's.
    const Json login = guestLogin("host");
    // The thread is joined before the descriptors it writes to are closed, and before the check:
    // value() may throw, and unwinding past a joinable std::thread ends the program.
    stop = true;
    trickle.join();
    for (int fd : tricklers) {
        ::close(fd);
    }
    EXPECT_EQ(login.value("errorcode", -1), 0);
}

} // namespace
