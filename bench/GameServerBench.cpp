/*
 * Measures both directions of the card table's message traffic without a socket: decoding one full
 * table snapshot and encoding one thirteen-card submit. Both benchmarks first make kUserId the
 * current user, the same id the snapshot gives to seat 0. Their input is built once before the
 * timed loop, so a pass covers the codec call, the release of the object it returns and, when
 * decoding, the refill of the buffer.
 */
#include "SocketClient/mina/core/IOBuffer.h"
#include "SocketClient/mina/core/IResponse.h"
#include "model/UserModel.h"
#include "peer/WireBytes.h"
#include "socket/ClientUserSubmitCardRequest.h"
#include "socket/RequestEncoder.h"
#include "socket/ResponseDecoder.h"

#include <benchmark/benchmark.h>

#include <memory>

using peer::WireBytes;

namespace {

constexpr int kUserId = 1000;

// A snapshot of a full table in the last round: three players with twelve board cards each, the
// user with a pending submit and discards, two observers.
std::vector<uint8_t> fullSnapshotFrame() {
    WireBytes body;
    body.int32(8).int32(11).int32(40).int32(5).int32(100).int8(0).int8(1);
    body.int32(3000).int32(10000).int32(15000).int32(60000).int32(0).int8(3);
    for (int seat = 0; seat < 3; ++seat) {
        const int uid = seat == 0 ? kUserId : 2000 + seat;
        body.int32(uid).int8(seat).int64(123456).int32(40).int32(12).int32(5).int8(0).int8(0);
        body.int32(9000).int8(seat == 0 ? 1 : 0).int8(12);
        for (int cell = 0; cell < 12; ++cell) {
            // Cell 11 is written as 3, 13, 11; all three seats repeat the same twelve cards.
            body.int8(cell % 4).int8(2 + cell).int8(cell);
        }
        // Seat 0 alone carries this extra section, after its board: one card for cell 12, then a
        // count of 4 and four pairs.
        if (uid == kUserId) {
            body.int8(1).int8(3).int8(14).int8(12);
            body.int8(4).int8(0).int8(2).int8(1).int8(3).int8(2).int8(4).int8(3).int8(5);
        }
    }
    body.int32(2).int32(4001).int32(4002);
    return WireBytes::frame(12001, body.bytes());
}

void BM_DecodeFullTableSnapshot(benchmark::State& state) {
    UserModel::getInstance()->initUser(kUserId, "bench");
    const std::vector<uint8_t> frame = fullSnapshotFrame();
    ResponseDecoder decoder;
    mina::IOBuffer buffer(static_cast<int>(frame.size()));
    for (auto _ : state) {
        // One buffer serves all passes, so it is emptied and refilled before each decode.
        buffer.reset();
        buffer.putRaw(reinterpret_cast<const char*>(frame.data()), static_cast<int>(frame.size()));
        std::unique_ptr<mina::IResponse> message(decoder.doDecode(nullptr, &buffer));
        benchmark::DoNotOptimize(message.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(frame.size()));
}
BENCHMARK(BM_DecodeFullTableSnapshot);

void BM_EncodeThirteenCardSubmit(benchmark::State& state) {
    UserModel::getInstance()->initUser(kUserId, "bench");
    std::vector<Poker> cards;
    for (int cell = 0; cell < 13; ++cell) {
        // The last card, cell 12, gets 0, 14, 12.
        cards.emplace_back(cell % 4, 2 + cell, cell);
    }
    ClientUserSubmitCardRequest request(false, cards);
    RequestEncoder encoder;
    for (auto _ : state) {
        std::unique_ptr<mina::IOBuffer> frame(encoder.doEncode(nullptr, &request));
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_EncodeThirteenCardSubmit);

} // namespace
BENCHMARK_MAIN();
