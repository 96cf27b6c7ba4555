/*
 * Loads the configuration tables from a cache file or a server reply, and answers lookups on them.
 * Both sources end in update(), which empties the tables and refills them from the rows marked
 * valid, with gifts and desks sorted. A reply with a newer version is also saved to disk, and its
 * version number is stored only after that save succeeds. init() must set the paths first, since
 * loading and saving do nothing without them. Purchase rows go to StoreModel instead of being kept
 * here.
 */
#include "model/ConfigModel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "model/ProductItemData.h"
#include "net/DynamicImage.h"
#include "model/StoreModel.h"
#include "net/RequestController.h"
#include "resources/Constants.h"
#include "resources/ServerInterfaces.h"
#include "utils/JSONHelper.h"
#include "utils/LocalDataManager.h"

using nlohmann::ordered_json;

namespace {

constexpr int kTypePineapple = 1;
constexpr int kTypePrivatePineapple = 3;
constexpr int kTypePrivateFourteen = 4;
constexpr int kStandardSeats = 3;
constexpr int kGiftsPerPage = 5;
constexpr int kProductTypeWithReward = 6;
// Far above any real configuration; a bigger file is not read into memory.
constexpr off_t kMaxCacheFileBytes = 16 << 20;

// A missing or malformed table counts as empty.
const ordered_json& rows(const ordered_json& data, const char* key)
{
    // Static because the function returns a reference, which must still be valid after the call.
    static const ordered_json empty = ordered_json::array();
    const ordered_json& found = JSONHelper::member(data, key);
    return found.is_array() ? found : empty;
}

bool isPrivate(int type)
{
    return type == kTypePrivatePineapple || type == kTypePrivateFourteen;
}

bool isValid(const ordered_json& row)
{
    // A row without the field reads as -1 and is left out, just like one marked 0.
    return JSONHelper::optInt(row, "validate", -1) == 1;
}

// The result lends the objects without giving them away; its pointers end when the owning table is
// cleared.
template <typename T>
std::vector<T*> pointers(const std::vector<std::unique_ptr<T>>& owned)
{
    std::vector<T*> out;
    out.reserve(owned.size());
    for (const auto& item : owned) {
        out.push_back(item.get());
    }
    return out;
}

// Writes all bytes or reports failure; a short write is retried.
bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            return false;
        }
        // After a short write, go on from the first unwritten byte: 10 bytes with 4 written leave
        // 6 to send from offset 4.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string folderOf(const std::string& path)
{
    // "/a/b/cfg" gives "/a/b/"; a bare file name gives the current folder.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

} // namespace

ConfigModel* ConfigModel::getInstance()
{
    static ConfigModel instance;
    return &instance;
}

ConfigModel::ConfigModel()
{
    // Hands over a way to ask for the addresses, not the addresses themselves, because url_ is
    // null until a reply arrives and is replaced by later ones. Capturing this is fine here: the
    // single instance is static.
    DynamicImage::setUrlSource([this] { return getUrl(); });
}

void ConfigModel::init()
{
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    cachePath_ = folder + Constants::CONFIG_FILENAME;
    temporaryPath_ = folder + Constants::CONFIG_FILENAME_TMP;
    // init() also empties the tables, so loadLocal() has to come after it.
    clearCfgs();
}

void ConfigModel::clearData()
{
    clearCfgs();
    url_.reset();
    cachePath_.clear();
    temporaryPath_.clear();
}

void ConfigModel::clearCfgs()
{
    chatMsgs_.clear();
    gifts_.clear();
    desks_.clear();
    // The products come from the same configuration, so they are emptied together with the tables;
    // update() then adds the new ones.
    StoreModel::getInstance()->clearProductItemDatas();
}

bool ConfigModel::readCacheFile(const std::string& path, ordered_json& data)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    struct stat info {};
    // Checked before the buffer is allocated. The least size, 4, is that of the length number at
    // the front.
    if (::stat(path.c_str(), &info) != 0 || info.st_size < 4 || info.st_size > kMaxCacheFileBytes) {
        engine::Log::print("config cache unusable: %s", path.c_str());
        return false;
    }
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    in.read(&bytes[0], info.st_size);
    // The file may have become shorter since stat(), so only the bytes really read count from here
    // on.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    int32_t length = 0;
    if (bytes.size() < sizeof(length)) {
        return false;
    }
    std::memcpy(&length, bytes.data(), sizeof(length));
    const std::size_t available = bytes.size() - sizeof(length);
    // The file is a 4-byte length, then the text with its ending zero. The text {} is stored as
    // length 3 in a 7-byte file, so 3 bytes are available and it fits. Zero and negative lengths
    // are refused before the cast to an unsigned type, which would turn a negative one into a huge
    // number.
    if (length <= 0 || static_cast<std::size_t>(length) > available) {
        engine::Log::print("config cache length %d does not fit the file", length);
        return false;
    }
    const char* text = bytes.data() + sizeof(length);
    const void* terminator = std::memchr(text, '\0', static_cast<std::size_t>(length));
    if (terminator == nullptr) {
        engine::Log::print("config cache text is not terminated");
        return false;
    }
    // Parsing stops before the ending zero. With exceptions off, broken text gives a value that is
    // not an object and is refused below.
    data = ordered_json::parse(text, static_cast<const char*>(terminator), nullptr, false);
    if (!data.is_object()) {
        engine::Log::print("config cache is not a configuration");
        return false;
    }
    return true;
}

void ConfigModel::loadLocal()
{
    if (cachePath_.empty()) {
        return;
    }
    ordered_json data;
    // The temporary file is the second choice: it can be complete if the app stopped after writing
    // it but before the rename. A part-written one fails the checks in readCacheFile().
    if (readCacheFile(cachePath_, data) || readCacheFile(temporaryPath_, data)) {
        update(data);
        return;
    }
    // Without tables on the device the server must send them again, whatever version was stored.
    LocalDataManager::getInstance()->saveConfigVersion(0);
}

void ConfigModel::responseLoadConfigs(const ordered_json& config)
{
    const int local = LocalDataManager::getInstance()->readConfigVersion();
    const int server = JSONHelper::optInt(config, "dataversion", -1);
    const ordered_json& urls = JSONHelper::member(JSONHelper::member(config, "constants"), "url");
    // The addresses are replaced on each reply, before the version check, because they are not in
    // the cached data. Pointers from an earlier getUrl() end here.
    url_ = std::make_unique<UrlConfig>(JSONHelper::optString(urls, "gift"),
                                       JSONHelper::optString(urls, "mission"),
                                       JSONHelper::optString(urls, "fbsharegame"),
                                       JSONHelper::optString(urls, "fbsharepic"),
                                       JSONHelper::optString(urls, "usericon"));
    // A stored 7 against a server 7 keeps the tables; a server 8 replaces them. A reply without a
    // version counts as -1, so it does not replace them when the stored version is 0 or more.
    if (local >= server) {
        return;
    }
    engine::Log::print("config version up");
    const ordered_json& data = JSONHelper::member(config, "data");
    update(data);
    // The version may only claim what the file on disk holds.
    if (save(data)) {
        LocalDataManager::getInstance()->saveConfigVersion(server);
    }
}

void ConfigModel::update(const ordered_json& data)
{
    // The old objects are destroyed here, so a pointer taken from a getter must not be kept across
    // a reload.
    clearCfgs();
    for (const ordered_json& row : rows(data, "cfg_message")) {
        if (isValid(row)) {
            chatMsgs_.push_back(std::make_unique<ChatMsgConfig>(JSONHelper::optInt(row, "mid", -1),
                                                                JSONHelper::optString(row, "msg"),
                                                                JSONHelper::optInt(row, "revision", -1)));
        }
    }
    for (const ordered_json& row : rows(data, "cfg_gift")) {
        if (isValid(row)) {
            gifts_.push_back(std::make_unique<GiftConfig>(
                JSONHelper::optInt(row, "gid", -1), JSONHelper::optInt(row, "level", -1),
                JSONHelper::optInt(row, "order", -1), JSONHelper::optInt(row, "price", -1),
                JSONHelper::optString(row, "imageid")));
        }
    }
    // Gifts with equal order keep the server's sequence, so paging through them gives the same
    // result after each load of the same data.
    std::stable_sort(gifts_.begin(), gifts_.end(),
                     [](const auto& a, const auto& b) { return a->getOrder() < b->getOrder(); });
    for (const ordered_json& row : rows(data, "cfg_desk")) {
        if (isValid(row)) {
            const int type = JSONHelper::optInt(row, "type", -1);
            // The stake is the row's small blind. The fee is read for private types only and is 0
            // for the others.
            desks_.push_back(std::make_unique<DeskConfig>(
                JSONHelper::optInt(row, "did", -1), type, JSONHelper::optInt(row, "seat", -1),
                JSONHelper::optInt(row, "level", -1), JSONHelper::optInt(row, "smallblind", -1),
                JSONHelper::optInt64(row, "minbuyin", -1), JSONHelper::optInt64(row, "maxbuyin", -1),
                isPrivate(type) ? JSONHelper::optInt(row, "fee", -1) : 0));
        }
    }
    // getStakes() and getEnterGameMinCoin() rely on this order: the lowest stake comes first.
    std::stable_sort(desks_.begin(), desks_.end(),
                     [](const auto& a, const auto& b) { return a->getStake() < b->getStake(); });
    for (const ordered_json& row : rows(data, "cfg_purchase")) {
        if (isValid(row)) {
            const int type = JSONHelper::optInt(row, "type", -1);
            StoreModel::getInstance()->addProductItem(new ProductItemData(
                JSONHelper::optString(row, "productid"), JSONHelper::optInt(row, "price", -1),
                JSONHelper::optInt64(row, "coin", -1), JSONHelper::optInt64(row, "extra", -1), type,
                type == kProductTypeWithReward ? JSONHelper::optInt64(row, "reward", -1) : 0));
        }
    }
}

bool ConfigModel::save(const ordered_json& data)
{
    if (temporaryPath_.empty()) {
        return false;
    }
    const std::string text = data.dump();
    // One more than the text size, because the ending zero is stored and counted too;
    // readCacheFile() looks for it within this length.
    const int32_t length = static_cast<int32_t>(text.size() + 1);
    const int fd = ::open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::Log::print("config cache not written: %s", temporaryPath_.c_str());
        return false;
    }
    // The data is forced to disk before the rename below; otherwise the final name could point at
    // a file whose contents were lost in a power cut.
    bool ok = writeAll(fd, reinterpret_cast<const char*>(&length), sizeof(length)) &&
              writeAll(fd, text.c_str(), text.size() + 1) && ::fsync(fd) == 0;
    // close() stands first so that it runs even after a failed write; its own failure also counts.
    ok = ::close(fd) == 0 && ok;
    // The rename puts the new file in place in one step, so the old cache stays whole until then.
    if (!ok || std::rename(temporaryPath_.c_str(), cachePath_.c_str()) != 0) {
        // A part-written file is no copy of anything: it must not be left for the next start.
        ::unlink(temporaryPath_.c_str());
        engine::Log::print("config cache not written: %s", cachePath_.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself last through a power cut. A failure here does not
    // change the result, as the new file is already in place.
    const int folder = ::open(folderOf(cachePath_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void ConfigModel::loadConfigs()
{
    // Sends the stored version, which loadLocal() sets to 0 when no cache could be read; so it
    // should run first.
    RequestController::getInstance()->addCommand(
        this, ServerInterfaces::Classes::PHP_CONFIG, ServerInterfaces::Functions::FUNCTION_LOAD_GLOBAL_CONFIGS,
        ordered_json{{"dataversion", LocalDataManager::getInstance()->readConfigVersion()}});
}

void ConfigModel::processResult(std::string method, const ordered_json& result, const Command*)
{
    if (method == ServerInterfaces::Functions::FUNCTION_LOAD_GLOBAL_CONFIGS) {
        responseLoadConfigs(result);
    }
}

void ConfigModel::requestFailed(const Command*)
{
    engine::Log::print("config request fail!");
}

std::vector<ChatMsgConfig*> ConfigModel::getChatMsgConfigs() const
{
    return pointers(chatMsgs_);
}

ChatMsgConfig* ConfigModel::getChatMsgConfig(int index) const
{
    // The index is a position in the table, not a message id.
    if (index < 0 || static_cast<std::size_t>(index) >= chatMsgs_.size()) {
        return nullptr;
    }
    return chatMsgs_[static_cast<std::size_t>(index)].get();
}

std::vector<GiftConfig*> ConfigModel::getGiftConfigs() const
{
    return pointers(gifts_);
}

std::vector<GiftConfig*> ConfigModel::getGiftConfigs(int level) const
{
    std::vector<GiftConfig*> out;
    for (const auto& gift : gifts_) {
        if (gift->getLevel() == level) {
            out.push_back(gift.get());
        }
    }
    return out;
}

GiftConfig* ConfigModel::getGiftConfig(int level, int page, int index) const
{
    const std::vector<GiftConfig*> ofLevel = getGiftConfigs(level);
    // Pages count from 0 within one level: page 1, index 2 is position 1 * 5 + 2 = 7, the eighth
    // gift of that level. Past the last gift the result is null.
    const long position = static_cast<long>(page) * kGiftsPerPage + index;
    if (page < 0 || index < 0 || position >= static_cast<long>(ofLevel.size())) {
        return nullptr;
    }
    return ofLevel[static_cast<std::size_t>(position)];
}

GiftConfig* ConfigModel::getGiftConfig(int giftId) const
{
    for (const auto& gift : gifts_) {
        if (gift->getGiftID() == giftId) {
            return gift.get();
        }
    }
    return nullptr;
}

std::vector<DeskConfig*> ConfigModel::getDeskConfigs(int type, int seats) const
{
    std::vector<DeskConfig*> out;
    for (const auto& desk : desks_) {
        if (desk->getType() == type && desk->getSeat() == seats) {
            out.push_back(desk.get());
        }
    }
    return out;
}

DeskConfig* ConfigModel::getDeskConfig(int type, int stake, int seats) const
{
    for (const auto& desk : desks_) {
        if (desk->getType() != type) {
            continue;
        }
        // For private types the stake and seats are ignored, and the first desk of that type, the
        // one with the lowest stake, is returned.
        if (isPrivate(type) || (desk->getStake() == stake && desk->getSeat() == seats)) {
            return desk.get();
        }
    }
    return nullptr;
}

DeskConfig* ConfigModel::getDeskConfig(int deskConfigId) const
{
    for (const auto& desk : desks_) {
        if (desk->getDeskId() == deskConfigId) {
            return desk.get();
        }
    }
    return nullptr;
}

std::vector<int> ConfigModel::getStakes() const
{
    std::vector<int> stakes;
    // The result keeps the rising order of desks_, and a stake listed on two such desks appears
    // twice.
    for (const DeskConfig* desk : getDeskConfigs(kTypePineapple, kStandardSeats)) {
        stakes.push_back(desk->getStake());
    }
    return stakes;
}

const DeskConfig* ConfigModel::findStandardDesk(int stake) const
{
    for (const DeskConfig* desk : getDeskConfigs(kTypePineapple, kStandardSeats)) {
        if (desk->getStake() == stake) {
            return desk;
        }
    }
    return nullptr;
}

int64_t ConfigModel::getMinCoin(int, int stake) const
{
    // The type is not used: the minimum is that of the three-seat standard desk, also for private
    // types. An unknown stake gives -1.
    const DeskConfig* desk = findStandardDesk(stake);
    return desk != nullptr ? desk->getMinCoin() : -1;
}

int64_t ConfigModel::getMaxCoin(int type, int stake) const
{
    if (isPrivate(type)) {
        // Private types give 0 before any lookup, which differs from the -1 for an unknown stake.
        return 0;
    }
    const DeskConfig* desk = findStandardDesk(stake);
    return desk != nullptr ? desk->getMaxCoin() : -1;
}

int64_t ConfigModel::getEnterGameMinCoin() const
{
    const std::vector<int> stakes = getStakes();
    if (stakes.empty()) {
        return 0;
    }
    // The first stake is the lowest, so for stakes 5, 10 and 50 this is the minimum buy-in of the
    // 5 desk. With no desks loaded the answer is 0.
    return getMinCoin(kTypePineapple, stakes.front());
}

int ConfigModel::getPrivateRoomFee() const
{
    // The first private desk in stake order decides, whichever of the two private types it has.
    for (const auto& desk : desks_) {
        if (isPrivate(desk->getType())) {
            return desk->getFee();
        }
    }
    return 0;
}
