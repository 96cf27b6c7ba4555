/*
 * Measures the game's socket client at two levels. The codec benchmark encodes and decodes a frame
 * in memory, with no connection. The delivery benchmarks connect a real session to a local peer
 * through the logging and codec filters, then time how long a burst takes from the peer's send
 * until its last message has been read. They share measureDelivery, which reports its own times
 * and so leaves the waits between bursts out.
 */
#include "SocketClient/mina/core/IOBuffer.h"
#include "SocketClient/mina/core/IOConnector.h"
#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/IRequest.h"
#include "SocketClient/mina/core/IResponse.h"
#include "SocketClient/mina/core/filter/IOFilterChain.h"
#include "SocketClient/mina/core/filter/LoggingFilter.h"
#include "SocketClient/mina/core/filter/ProtocolCodecFilter.h"
#include "peer/GameServerPeer.h"
#include "peer/WireBytes.h"
#include "socket/RequestEncoder.h"
#include "socket/ResponseDecoder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <thread>

namespace {

// A request whose frame is 64 bytes: length, id and a 56-byte body.
class SixtyFourByteRequest : public mina::IRequest {
public:
    int type() override { return 30001; }
    void writeData(mina::IOBuffer* buffer) override {
        buffer->putInt(7);
        buffer->putLong(1234567890123LL);
        buffer->putString("forty-three bytes of chat text, give or ta");
    }
    // Has to agree with what writeData puts: 4 bytes for the int and 8 for the long leave 44 for
    // what putString writes for the 42-character text. Changing the text means changing this
    // number.
    int dataLength() override { return 56; }
    std::string toString() override { return "SixtyFourByteRequest"; }
};

void BM_CodecEncodeDecode64ByteFrame(benchmark::State& state) {
    RequestEncoder encoder;
    ResponseDecoder decoder;
    SixtyFourByteRequest request;
    for (auto _ : state) {
        // Encoder and decoder run without a session. Both return objects the caller owns, so
        // allocating and freeing them is part of the measured round trip.
        std::unique_ptr<mina::IOBuffer> frame(encoder.doEncode(nullptr, &request));
        std::unique_ptr<mina::IResponse> message(decoder.doDecode(nullptr, frame.get()));
        benchmark::DoNotOptimize(message.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CodecEncodeDecode64ByteFrame);

// From the peer's write to the message in the session's received queue, with the system's own
// periods (the reader's 100 ms quiet-line poll; every whole frame of a receive is handed on in its pass).
class Line {
public:
    Line() {
        // The filters are added before connecting, so the session has them from the start. Waiting
        // for the client gives the peer up to two seconds to accept before anything is sent.
        connector.getFilterChain()->addLast("logging", std::make_unique<mina::LoggingFilter>());
        connector.getFilterChain()->addLast("codec", std::make_unique<mina::ProtocolCodecFilter>(&decoder, &encoder));
        session = connector.connect("127.0.0.1", peer.port());
        peer.waitForClient(std::chrono::seconds(2));
    }

    // The order of the members matters: the codec filter holds plain pointers to decoder and
    // encoder, so these are declared before the connector and destroyed after it. The session,
    // declared last, goes first.
    ResponseDecoder decoder;
    RequestEncoder encoder;
    peer::GameServerPeer peer;
    mina::IOConnector connector;
    std::unique_ptr<mina::IOSession> session;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sends framesPerBurst frames in one write and stops the clock when that many reads have returned,
// so the time is that of the last frame. The burst is built once and reused.
void measureDelivery(benchmark::State& state, int framesPerBurst) {
    Line line;
    if (!line.session) {
        // Returning before the loop ends the run with an error instead of reading from a null
        // session.
        state.SkipWithError("no connection to the peer");
        return;
    }
    std::vector<uint8_t> burst;
    for (int i = 0; i < framesPerBurst; ++i) {
        const auto frame = peer::WireBytes::frame(30002, std::vector<uint8_t>(56, 1));
        burst.insert(burst.end(), frame.begin(), frame.end());
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> phase(0, 99);
    double worst = 0;
    for (auto _ : state) {
        // A random moment relative to the reader's poll.
        std::this_thread::sleep_for(std::chrono::milliseconds(phase(random)));
        const auto start = std::chrono::steady_clock::now();
        line.peer.send(burst);
        for (int i = 0; i < framesPerBurst; ++i) {
            std::unique_ptr<mina::IResponse> message(line.session->read(5000));
        }
        const double seconds = secondsSince(start);
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    // The slowest burst is kept beside the average the library reports; 0.104 s appears as 104.
    state.counters["worst_ms"] = worst * 1000;
}

void BM_QuietLineFrameToReceivedQueue(benchmark::State& state) {
    measureDelivery(state, 1);
}
// Manual time makes the library use the value given to SetIterationTime, so the random sleep is
// not counted. The iteration count is fixed, since each pass may sleep for up to 99 ms.
BENCHMARK(BM_QuietLineFrameToReceivedQueue)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_BurstOfFiveLastFrameToReceivedQueue(benchmark::State& state) {
    measureDelivery(state, 5);
}
BENCHMARK(BM_BurstOfFiveLastFrameToReceivedQueue)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
