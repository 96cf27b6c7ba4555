/*
 * Reads the create and join requests of one private room and decides whether the player may sit
 * down. The room starts unmade, and joins are refused until the owner's create request has set
 * made_ and cipher_. mutex_ guards these two; bodies are parsed and invitations sent outside it.
 */
#include "RoomGate.h"

#include <cstdio>
#include <openssl/crypto.h>

namespace localserver {

namespace {

// The body of a request as the client writes it: big-endian ints, texts ended by a zero byte.
class RequestBody {
public:
    explicit RequestBody(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    // A read past the end returns 0 and clears ok_ for good, so callers can read a run of fields
    // and test ok() once.
    int32_t int32()
    {
        if (at_ + 4 > bytes_.size()) {
            ok_ = false;
            return 0;
        }
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = (value << 8) | bytes_[at_++];
        }
        return int32_t(value);
    }
    // An overlong text is still consumed and returned whole; only ok_ shows that it broke the
    // limit.
    std::string text(size_t maxBytes)
    {
        std::string value;
        while (at_ < bytes_.size() && bytes_[at_] != 0) {
            value.push_back(char(bytes_[at_++]));
        }
        ok_ = ok_ && at_ < bytes_.size() && value.size() <= maxBytes;
        ++at_;
        return value;
    }

private:
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
    bool ok_ = true;
};

constexpr size_t kSessionMaxBytes = 64;

} // namespace

RoomGate::RoomGate(int deskId, int ownerUid, Invite invite)
    : deskId_(deskId), ownerUid_(ownerUid), invite_(std::move(invite))
{
}

bool RoomGate::made() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return made_;
}

bool RoomGate::cipherNeeded() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return !cipher_.empty();
}

int RoomGate::admit(int uid, const peer::PeerFrame& frame)
{
    // Whatever is not a create is read as a join, so callers must pass only these two kinds of
    // request.
    return frame.id == 18009 ? create(uid, frame) : join(frame);
}

int RoomGate::create(int uid, const peer::PeerFrame& frame)
{
    RequestBody body(frame.body);
    body.int32();
    body.text(kSessionMaxBytes);
    body.int32(); // the stake, fixed when the room was made
    const std::string cipher = body.text(kCipherMaxBytes);
    const int32_t count = body.int32();
    std::vector<int> invited;
    // The count comes from the client: a negative one reads nothing, a large one stops at
    // kMaxInvites, and one beyond the body fails the whole request.
    for (int32_t i = 0; body.ok() && i < count && size_t(i) < kMaxInvites; ++i) {
        const int32_t id = body.int32();
        if (body.ok() && id > 0 && id != uid) {
            invited.push_back(id);
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Testing made_ under the lock lets one create succeed, so a later one cannot replace the
        // password.
        if (uid != ownerUid_ || !body.ok() || made_) {
            std::fprintf(stderr, "local game server: a create request for room %d refused\n", deskId_);
            return kDeskNotExist;
        }
        made_ = true;
        cipher_ = cipher;
    }
    // Called without the lock, so the callback may use made() or cipherNeeded(), which take the
    // same mutex.
    for (const int to : invited) {
        invite_(uid, to, cipher);
    }
    return 0;
}

int RoomGate::deskIdOf(const peer::PeerFrame& frame)
{
    RequestBody body(frame.body);
    body.int32();
    body.text(kSessionMaxBytes);
    const int32_t deskId = body.int32();
    return body.ok() ? deskId : -1;
}

int RoomGate::join(const peer::PeerFrame& frame) const
{
    RequestBody body(frame.body);
    body.int32();
    body.text(kSessionMaxBytes);
    const int32_t deskId = body.int32();
    const std::string cipher = body.text(kCipherMaxBytes);
    std::lock_guard<std::mutex> lock(mutex_);
    if (!body.ok() || deskId != deskId_ || !made_) {
        return kDeskNotExist;
    }
    // The sizes are compared first because CRYPTO_memcmp reads the same length from both; its time
    // does not depend on where they differ.
    const bool same = cipher.size() == cipher_.size() && CRYPTO_memcmp(cipher.data(), cipher_.data(), cipher.size()) == 0;
    return same ? 0 : kCipherWrong;
}

} // namespace localserver
