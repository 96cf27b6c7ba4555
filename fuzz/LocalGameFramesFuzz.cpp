// Arbitrary frames on a player's own connection to the local game server, through its framing, the
// seat's check and the dealer's handling of every request. An input is a list of records: a kind byte
// (the id from a list; the top bit puts the player's request header first), a length byte and that
// many body bytes; kind 0xff sends the rest of the input as raw bytes and then hangs up. An input that
// starts with 0xfe comes on a new connection with no handshake of its own, so that its first frame has
// to prove the seat. Each input ends with a handshake whose answer shows the server handled all of it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "LocalGameServer.h"
#include "LocalStore.h"
#include "LocalWebService.h"
#include "peer/WireBytes.h"

namespace {

using peer::WireBytes;

constexpr int32_t kIds[] = {10000, 11000, 12000, 15000, 18000, 19000, 23000, 24000, 25000, 18011, 31000};
const char* const kSession = "fuzz-session";

struct Setup {
    Setup()
    {
        std::string error;
        store = localserver::LocalStore::open(":memory:", error);
        games = std::make_unique<localserver::LocalGameServer>(*store);
        player = *store->createGuest("fuzz");
    }
    ~Setup() { hangUp(); }
    std::vector<uint8_t> header() const { return WireBytes().int32(player.uid).text(kSession).bytes(); }
    std::vector<uint8_t> handshake() const { return WireBytes::frame(10000, WireBytes().raw(header()).int64(0).bytes()); }
    bool connect(bool shakeHands)
    {
        if (fd >= 0) {
            return true;
        }
        const unsigned short port = games->open(player, localserver::LocalWebService::deskKinds().front(), kSession);
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            hangUp();
            return false;
        }
        if (shakeHands) {
            send(handshake());
            return answered();
        }
        return true;
    }
    void send(const std::vector<uint8_t>& bytes)
    {
        if (fd >= 0 && ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) {
            hangUp();
        }
    }
    // Reads until the handshake's answer; false when the server hung up (or took too long).
    bool answered()
    {
        std::vector<uint8_t> pending;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (fd >= 0 && std::chrono::steady_clock::now() < deadline) {
            pollfd entry{fd, POLLIN, 0};
            if (::poll(&entry, 1, 100) <= 0) {
                continue;
            }
            uint8_t block[4096];
            const ssize_t count = ::recv(fd, block, sizeof block, 0);
            if (count <= 0) {
                break;
            }
            pending.insert(pending.end(), block, block + count);
            while (pending.size() >= 8) {
                const int32_t length = WireBytes::readInt32(pending.data());
                if (pending.size() < size_t(length) + 4) {
                    break;
                }
                if (WireBytes::readInt32(pending.data() + 4) == 10001) {
                    return true;
                }
                pending.erase(pending.begin(), pending.begin() + 4 + length);
            }
        }
        hangUp();
        return false;
    }
    void hangUp()
    {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }

    std::unique_ptr<localserver::LocalStore> store;
    std::unique_ptr<localserver::LocalGameServer> games;
    localserver::Account player;
    int fd = -1;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    const bool proving = size > 0 && data[0] == 0xfe;
    if (proving) {
        setup.hangUp();
    }
    if (!setup.connect(!proving)) {
        return 0;
    }
    std::vector<uint8_t> bytes;
    size_t at = proving ? 1 : 0;
    while (at + 2 <= size) {
        const uint8_t kind = data[at];
        if (kind == 0xff) {
            setup.send(std::vector<uint8_t>(data + at + 1, data + size));
            setup.hangUp();
            return 0;
        }
        const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
        std::vector<uint8_t> body = (kind & 0x80) != 0 ? setup.header() : std::vector<uint8_t>();
        body.insert(body.end(), data + at + 2, data + at + 2 + length);
        const std::vector<uint8_t> frame = WireBytes::frame(kIds[(kind & 0x7f) % (sizeof kIds / sizeof kIds[0])], body);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
        at += 2 + length;
    }
    setup.send(bytes);
    setup.send(setup.handshake());
    setup.answered();
    return 0;
}
