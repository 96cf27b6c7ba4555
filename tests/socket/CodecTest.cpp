/*
 * Checks the socket client's framing and its filter chain against bytes written out by hand. A
 * frame is a four-byte length, a four-byte id and a body, high byte first, and the length counts
 * the id and the body but not itself. Encoder and decoder are first tested directly on buffers;
 * then the chain is tested for its naming rules and with traffic in both directions. In the
 * decoding tests the read offset has to land on the end of the frame, because the next decode
 * starts there.
 */
#include "SocketClient/mina/core/IOBuffer.h"
#include "SocketClient/mina/core/IOConnector.h"
#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/filter/IOFilterChain.h"
#include "SocketClient/mina/core/filter/KeepAliveFilter.h"
#include "SocketClient/mina/core/filter/LoggingFilter.h"
#include "SocketClient/mina/core/filter/ProtocolCodecFilter.h"
#include "peer/WireBytes.h"
#include "socket/DefaultResponse.h"
#include "socket/RequestEncoder.h"
#include "socket/ResponseDecoder.h"
#include "socket/SocketTestSupport.h"
#include "socket/UserSyncRequest.h"
#include "socket/UserSyncResponse.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <memory>

using mina::IOBuffer;
using peer::WireBytes;
using sockettest::bytesOf;

namespace {

// The buffer starts at 16 bytes and has to be allowed to expand, since some tests put in more: a
// frame with six body bytes and one with a single byte take 14 + 9 = 23.
std::unique_ptr<IOBuffer> bufferHolding(const std::vector<uint8_t>& bytes) {
    auto buffer = std::make_unique<IOBuffer>(16);
    buffer->setAutoExpansion(true);
    buffer->putRaw(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    return buffer;
}

std::vector<uint8_t> concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A new decoder serves each call, so the position in the stream is carried by the buffer's read
// offset alone. The result is empty when no message comes out of the frame.
std::unique_ptr<mina::IResponse> decode(IOBuffer& buffer) {
    ResponseDecoder decoder;
    return std::unique_ptr<mina::IResponse>(decoder.doDecode(nullptr, &buffer));
}

} // namespace

TEST(FrameCodecTest, EncodesTheKeepAlivePingAndAnEmptyBodyToTheByte) {
    RequestEncoder encoder;
    UserSyncRequest ping;
    std::unique_ptr<IOBuffer> framed(encoder.doEncode(nullptr, &ping));
    // Length 5 is four id bytes plus one body byte, and 0x2AF8 is 11000, the id of the ping.
    EXPECT_EQ(bytesOf(*framed), (std::vector<uint8_t>{0, 0, 0, 5, 0, 0, 0x2A, 0xF8, 0x01}));
    EXPECT_EQ(framed->getCapacity(), 128);

    sockettest::TestRequest empty(18000, {});
    framed.reset(encoder.doEncode(nullptr, &empty));
    EXPECT_EQ(bytesOf(*framed), WireBytes::frame(18000));

    // The length is what the body writer really wrote, not its dataLength, and long frames grow.
    sockettest::TestRequest longBody(23000, std::vector<uint8_t>(300, 7));
    framed.reset(encoder.doEncode(nullptr, &longBody));
    // The 300 body bytes give a length of 304 and a frame of 308 bytes, more than the capacity of
    // 128 seen above.
    EXPECT_EQ(bytesOf(*framed), WireBytes::frame(23000, std::vector<uint8_t>(300, 7)));
}

TEST(FrameCodecTest, DecodesAKnownIdAndLeavesTheOffsetAtTheFrameEnd) {
    // The id 0x2AF9 is 11001. The tenth byte, 0xEE, lies behind the frame and has to stay unread,
    // so the offset ends at 9.
    auto buffer = bufferHolding({0, 0, 0, 5, 0, 0, 0x2A, 0xF9, 0x02, 0xEE});
    auto message = decode(*buffer);
    auto* sync = dynamic_cast<UserSyncResponse*>(message.get());
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->getType(), 2);
    EXPECT_EQ(buffer->getReadOffset(), 9);
}

TEST(FrameCodecTest, UnknownAndClientIdsBecomeDefaultResponsesWithTheBodySkipped) {
    // 11000 is the id the client sends its own ping under, so it has no response type; zero and a
    // negative id have to pass the same way.
    for (int id : {30001, 10000, 11000, 25000, 0, -5}) {
        SCOPED_TRACE(id);
        auto buffer = bufferHolding(concat(WireBytes::frame(id, {1, 2, 3, 4, 5, 6}),
                                           WireBytes::frame(11001, WireBytes().int8(2).bytes())));
        auto first = decode(*buffer);
        ASSERT_NE(dynamic_cast<DefaultResponse*>(first.get()), nullptr);
        EXPECT_EQ(first->toString(), "DefaultResponse [type" + std::to_string(id) + "]");
        // Eight header bytes and six body bytes make 14, although no reader took the body.
        EXPECT_EQ(buffer->getReadOffset(), 14);
        // Decoding the next frame shows that the skip ended on the right byte.
        auto second = decode(*buffer);
        auto* sync = dynamic_cast<UserSyncResponse*>(second.get());
        ASSERT_NE(sync, nullptr);
        EXPECT_EQ(sync->getType(), 2);
    }
}

TEST(FrameCodecTest, ABodyReaderTakingMoreOrLessThanItsFrameNeverMisalignsTheStream) {
    struct Case {
        const char* name;
        std::vector<uint8_t> body;
        bool delivered;
    };
    // A UserSyncResponse reads one byte.
    const Case cases[] = {
        {"body longer than the reader takes", {2, 9, 9}, true},
        {"empty body: the reader would take the next frame's byte", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto next = WireBytes::frame(30002, {0xAB});
        auto buffer = bufferHolding(concat(WireBytes::frame(11001, c.body), next));
        auto message = decode(*buffer);
        EXPECT_EQ(message != nullptr, c.delivered);
        // For the three-byte body this is 11, two bytes further than the reader got; for the empty
        // one it is 8, so the next frame keeps its first byte.
        EXPECT_EQ(buffer->getReadOffset(), static_cast<int>(8 + c.body.size()));
        auto following = decode(*buffer);
        ASSERT_NE(following, nullptr);
        EXPECT_EQ(following->toString(), "DefaultResponse [type30002]");
        EXPECT_EQ(buffer->getReadOffset(), buffer->getSize());
    }
    // A frame cut short at the end of the bytes received: the read stays within them.
    auto cut = bufferHolding({0, 0, 0, 4, 0, 0, 0x2A, 0xF9});
    // The length of 4 covers just the id, so the one byte the reader wants is not there and no
    // message comes out.
    EXPECT_EQ(decode(*cut), nullptr);
    EXPECT_EQ(cut->getReadOffset(), cut->getSize());
}

TEST(FilterChainTest, KeepsItsOrderAndRefusesADuplicateName) {
    mina::IOFilterChain chain;
    ResponseDecoder decoder;
    RequestEncoder encoder;
    auto logging = std::make_unique<mina::LoggingFilter>();
    // The callbacks just satisfy the constructor, as the test sends nothing through this chain.
    auto keepAlive = std::make_unique<mina::KeepAliveFilter>(
        5000, 100000, [](mina::IOSession*, void*) { return false; }, [](mina::IOSession*) -> mina::IRequest* {
            return nullptr;
        });
    auto codec = std::make_unique<mina::ProtocolCodecFilter>(&decoder, &encoder);
    // Taken before the move below, which leaves codec empty.
    mina::IOFilter* codecFilter = codec.get();
    EXPECT_EQ(chain.addLast("logging", std::move(logging)), 0);
    EXPECT_EQ(chain.addLast("keepAlive", std::move(keepAlive)), 0);
    EXPECT_EQ(chain.addLast("codec", std::move(codec)), 0);

    auto second = std::make_unique<mina::ProtocolCodecFilter>(&decoder, &encoder);
    // std::move is just a cast, so second keeps its filter as long as addLast refuses it without
    // taking it over.
    EXPECT_EQ(chain.addLast("codec", std::move(second)), -1);
    EXPECT_NE(second, nullptr) << "a refused filter stays with the caller";
    EXPECT_EQ(chain.getFilter("codec"), codecFilter);
    // The chain has a head that the test did not add. The lookup also respects case, so Codec does
    // not find codec.
    EXPECT_NE(chain.getFilter("head"), nullptr);
    EXPECT_EQ(chain.getFilter("Codec"), nullptr);
    EXPECT_EQ(chain.getFilter("nothing"), nullptr);
}

TEST(FilterChainTest, SendsAndReceivesThroughEveryFilterInOrder) {
    // Over a socket pair the tail's send and the head's queue are real; the codec sits in between.
    mina::IOConnector connector;
    ResponseDecoder decoder;
    RequestEncoder encoder;
    connector.getFilterChain()->addLast("logging", std::make_unique<mina::LoggingFilter>());
    connector.getFilterChain()->addLast("codec", std::make_unique<mina::ProtocolCodecFilter>(&decoder, &encoder));
    mina::IOSession session(0, &connector, 4096);
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    *session.getSocket() = pair[0];

    UserSyncRequest ping;
    connector.getFilterChain()->fireSendMessage(&session, &ping);
    uint8_t sent[16];
    // The array has room for more than the nine bytes of the ping, so a surplus would show in the
    // count.
    ASSERT_EQ(recv(pair[1], sent, sizeof sent, 0), 9);
    EXPECT_EQ(std::vector<uint8_t>(sent, sent + 9), (std::vector<uint8_t>{0, 0, 0, 5, 0, 0, 0x2A, 0xF8, 1}));

    auto received = bufferHolding(WireBytes::frame(30003, {1}));
    // This is the other direction: raw bytes go in, the codec turns them into a response, and the
    // session's queue holds it until it is read.
    connector.getFilterChain()->fireReceiveMessage(&session, received.get());
    // The caller owns the response it reads, so it goes into a unique_ptr at once.
    std::unique_ptr<mina::IResponse> queued(session.read(10));
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->toString(), "DefaultResponse [type30003]");
    close(pair[1]);
}
