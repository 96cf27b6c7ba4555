#include "LocalWebService.h"

#include <chrono>
#include <cstdio>
#include <random>

#include "LocalStore.h"
#include "peer/PurchaseVerifier.h"
#include "peer/WebServicePeer.h"

namespace localserver {

namespace {

using Json = LocalWebService::Json;
using Codec = peer::WebServicePeer;

int64_t nowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string newSessionId()
{
    static std::mutex mutex;
    static std::random_device device;
    std::lock_guard<std::mutex> lock(mutex);
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        id.push_back(digits[device() % 16]);
    }
    return id;
}

// Replies carry their strings URL-encoded, as the client decodes them.
void encodeStrings(Json& node)
{
    if (node.is_string()) {
        node = Codec::urlEncode(node.get<std::string>());
    } else if (node.is_structured()) {
        for (Json& child : node) {
            encodeStrings(child);
        }
    }
}

std::string text(const Json& args, const char* name)
{
    if (!args.is_object() || !args.contains(name)) {
        return "";
    }
    const Json& value = args[name];
    return value.is_string() ? value.get<std::string>() : value.is_number_integer() ? value.dump() : "";
}

int number(const Json& args, const char* name)
{
    const std::string value = text(args, name);
    char* end = nullptr;
    const long parsed = std::strtol(value.c_str(), &end, 10);
    return value.empty() || *end != '\0' ? -1 : int(parsed);
}

Json deskRow(const DeskKind& desk)
{
    return {{"did", desk.did},           {"type", desk.type},           {"seat", desk.seats},
            {"level", desk.level},       {"smallblind", desk.stake},    {"minbuyin", desk.minBuyIn},
            {"maxbuyin", desk.maxBuyIn}, {"fee", desk.fee},             {"validate", 1}};
}

struct LocalPack {
    const char* productId;
    int price;
    int64_t chips;
    int64_t extra;
};
constexpr LocalPack kPacks[] = {{"chips_1", 99, 10000, 0}, {"chips_5", 499, 60000, 10000},
                                {"chips_20", 1999, 300000, 60000}};

std::map<std::string, peer::PurchaseVerifier::Product> catalogue()
{
    std::map<std::string, peer::PurchaseVerifier::Product> products;
    for (const LocalPack& pack : kPacks) {
        products[pack.productId] = {pack.price, pack.chips + pack.extra};
    }
    return products;
}

Json configuration()
{
    Json purchases = Json::array();
    for (const LocalPack& pack : kPacks) {
        purchases.push_back({{"productid", pack.productId}, {"price", pack.price}, {"coin", pack.chips},
                             {"extra", pack.extra}, {"type", 1}, {"validate", 1}});
    }
    Json desks = Json::array();
    for (const DeskKind& desk : LocalWebService::deskKinds()) {
        desks.push_back(deskRow(desk));
    }
    Json messages = Json::array();
    int mid = 1;
    for (const char* line : {"Hello!", "Good luck!", "Nice hand!", "Well played.", "Oops!", "Thanks!",
                             "One more?", "Bye!"}) {
        messages.push_back({{"mid", mid++}, {"msg", line}, {"validate", 1}, {"revision", 1}});
    }
    Json gifts = Json::array();
    int order = 1;
    for (int gid : {1, 2, 3, 4, 5, 6}) {
        gifts.push_back({{"gid", gid},
                         {"level", 1},
                         {"order", order++},
                         {"price", gid * 100},
                         {"imageid", "gift_" + std::to_string(gid)},
                         {"validate", 1}});
    }
    return {{"dataversion", 1},
            {"constants", {{"url", Json::object()}}},
            {"data", {{"cfg_desk", desks}, {"cfg_message", messages}, {"cfg_gift", gifts}, {"cfg_purchase", purchases}}}};
}

Json failure(int code)
{
    return {{"errorcode", code}};
}

// Counted before parsing, so that a deep body is refused without building it (copying and freeing
// a parsed value recurse as deep as it goes).
bool nestedDeeperThan(const std::string& json, int limit)
{
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            i += c == '\\' ? 1 : 0;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

bool tooLong(const std::string& id, const char* what)
{
    if (id.size() <= LocalWebService::kMaxIdLength) {
        return false;
    }
    std::fprintf(stderr, "local web service: a login with a %s of %zu bytes refused\n", what, id.size());
    return true;
}

} // namespace

const std::vector<DeskKind>& LocalWebService::deskKinds()
{
    // did, type, seats, level, stake, min and max buy-in, fee. Only private rooms (types 3 and 4)
    // carry a fee; the client reads none for the others.
    static const std::vector<DeskKind> kinds = {
        {12, 1, 3, 2, 100, 2000, 40000, 0},
        {11, 1, 3, 1, 50, 1000, 20000, 0},
        {13, 1, 3, 4, 500, 9000, 0, 0},
        {14, 1, 2, 1, 100, 2000, 40000, 0},
        {21, 2, 3, 3, 100, 3000, 60000, 0},
        {31, 3, 3, 5, 0, 1, 0, 10},
        {41, 4, 3, 6, 0, 1, 0, 10},
    };
    return kinds;
}

LocalWebService::LocalWebService(LocalStore& store, LocalGameServer& games, int port, const std::string& billingKey)
    : store_(store), games_(games), verifier_(std::make_unique<peer::PurchaseVerifier>(billingKey, catalogue())),
      front_(Codec::PATH, [this](const std::string& body) { return answer(body); })
{
    port_ = front_.listen(port);
}

LocalWebService::~LocalWebService() = default;

std::string LocalWebService::url() const
{
    return "http://127.0.0.1:" + std::to_string(port_) + Codec::PATH;
}

std::string LocalWebService::answer(const std::string& body)
{
    const std::string decoded = Codec::urlDecode(body);
    if (nestedDeeperThan(decoded, kMaxNesting)) {
        std::fprintf(stderr, "local web service: a request body nested deeper than %d; answered 400\n", kMaxNesting);
        return "";
    }
    const Json request = Json::parse(decoded, nullptr, false);
    if (request.is_discarded() || !request.is_object()) {
        std::fprintf(stderr, "local web service: a request body that is not JSON (%zu bytes); answered 400\n",
                     body.size());
        return "";
    }
    const std::string uri = text(request, "tUri");
    const Json args = request.contains("args") ? request["args"] : Json::object();
    Json result;
    if (uri == "Login.processLogin") {
        result = login(args);
    } else if (uri == "Command.sendCommand") {
        result = batch(args);
    } else {
        std::fprintf(stderr, "local web service: unknown uri \"%.64s\"\n", uri.c_str());
        result = failure(kUnknownCommand);
    }
    encodeStrings(result);
    return Json{{"errorcode", 0}, {"result", result}}.dump();
}

Json LocalWebService::session(int uid, bool isNew)
{
    const std::string id = newSessionId();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sessions_[uid] = id;
    }
    std::fprintf(stderr, "local web service: player %d logged in\n", uid);
    return {{"errorcode", 0}, {"userid", uid}, {"sessionid", id}, {"time", nowSeconds()}, {"isnew", isNew ? 1 : 0}};
}

Json LocalWebService::login(const Json& args)
{
    const std::string type = text(args, "logintype");
    if (type == "1") {
        return guestLogin(text(args, "deviceid"));
    }
    if (type == "2") {
        return facebookLogin(args);
    }
    std::fprintf(stderr, "local web service: login type \"%s\" refused\n", type.c_str());
    return failure(kLoginRefused);
}

Json LocalWebService::guestLogin(const std::string& deviceId)
{
    if (deviceId.empty()) {
        std::fprintf(stderr, "local web service: a guest login without a device id refused\n");
        return failure(kLoginRefused);
    }
    if (tooLong(deviceId, "device id")) {
        return failure(kLoginRefused);
    }
    if (std::optional<Account> known = store_.byDevice(deviceId)) {
        return session(known->uid, false);
    }
    std::optional<Account> made = store_.createGuest(deviceId);
    return made ? session(made->uid, true) : failure(kLoginRefused);
}

// The stand-in for a Facebook sign-in: there is no Facebook to ask, so the id is taken as given
// (the service listens on the loopback address only).
Json LocalWebService::facebookLogin(const Json& args)
{
    const std::string facebookId = text(args, "facebookid");
    const std::string name = text(args, "username");
    if (facebookId.empty()) {
        std::fprintf(stderr, "local web service: a Facebook login without an id refused\n");
        return failure(kLoginRefused);
    }
    if (tooLong(facebookId, "Facebook id") || tooLong(name, "name") || tooLong(text(args, "deviceid"), "device id")) {
        return failure(kLoginRefused);
    }
    if (std::optional<Account> known = store_.byFacebook(facebookId)) {
        return session(known->uid, false);
    }
    std::optional<Account> guest = store_.byDevice(text(args, "deviceid"));
    if (guest && number(args, "dropguest") != 1) {
        return failure(kBindFacebookConfirm);
    }
    if (guest && store_.bindFacebook(guest->uid, facebookId, name)) {
        return session(guest->uid, false);
    }
    std::optional<Account> made = store_.createFacebook(facebookId, name);
    return made ? session(made->uid, true) : failure(kLoginRefused);
}

Json LocalWebService::batch(const Json& args)
{
    const int uid = number(args, "userid");
    const std::string sessionId = text(args, "sessionid");
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto known = sessions_.find(uid);
        if (known == sessions_.end() || known->second != sessionId) {
            std::fprintf(stderr, "local web service: a batch for player %d without its session\n", uid);
            return failure(kSessionInvalid);
        }
    }
    Json perCommand = Json::object();
    if (args.contains("commands") && args["commands"].is_array()) {
        for (const Json& each : args["commands"]) {
            if (!each.is_object()) {
                continue;
            }
            const Json commandArgs = each.contains("args") ? each["args"] : Json::object();
            perCommand[text(each, "cid")] = command(uid, text(each, "class"), text(each, "method"), commandArgs);
        }
    }
    return {{"errorcode", 0}, {"noticeevent", 0}, {"time", nowSeconds()}, {"result", perCommand}};
}

Json LocalWebService::command(int uid, const std::string& className, const std::string& method, const Json& args)
{
    const std::string name = className + "/" + method;
    if (name == "User/loadBeforeIn") {
        return loadBeforeIn(uid);
    }
    if (name == "User/loadAfterDesk") {
        return {{"errorcode", 0}, {"userinfo", userInfo(uid)}};
    }
    if (name == "User/loadUserCoin") {
        const std::optional<Account> account = store_.byUid(uid);
        return account ? Json{{"errorcode", 0}, {"coin", account->chips}} : failure(kSessionInvalid);
    }
    if (name == "Purchase/verifyPurchase") {
        // Only the two texts the verifier reads, so that a value of another type cannot throw in it.
        const Json purchase = {{"originalData", text(args, "originalData")}, {"signature", text(args, "signature")}};
        return verifier_->verify(purchase, [this](int userId, int64_t chips) -> std::optional<int64_t> {
            if (chips != 0 && !store_.addChips(userId, chips)) {
                return std::nullopt;
            }
            const std::optional<Account> account = store_.byUid(userId);
            return account ? std::optional<int64_t>(account->chips) : std::nullopt;
        });
    }
    if (name == "Game/choseGameServer") {
        return choseGameServer(uid, args);
    }
    if (name == "User/loadPlayerInfos" || name == "User/loadSimplePlayerInfos") {
        return playerInfos(args);
    }
    // The rest of the login batch: nothing to load yet.
    static const char* const kEmptyLoads[] = {"Mission/loadMission", "Social/loadFriend", "Social/loadFriendRequest",
                                              "Social/loadGift",     "User/loadPackShow", "Social/loadMessage",
                                              "User/loadHandResult"};
    for (const char* load : kEmptyLoads) {
        if (name == load) {
            return {{"errorcode", 0}};
        }
    }
    std::fprintf(stderr, "local web service: command %.64s is not served here; answered with error %d\n",
                 name.c_str(), kUnknownCommand);
    return failure(kUnknownCommand);
}

Json LocalWebService::userInfo(int uid)
{
    const std::optional<Account> account = store_.byUid(uid);
    if (!account) {
        return Json::object();
    }
    return {{"name", account->name},
            {"icon", 1},
            {"gender", 1},
            {"coin", account->chips},
            {"level", account->level},
            {"exp", account->exp},
            {"exp2next", LocalStore::expToNext(account->level)},
            {"win", account->wins},
            {"hand", account->hands},
            {"fantasy", 0},
            {"biggestwin", 0},
            {"besthand", Json::array()},
            {"friendcapacity", 50},
            {"idcode", std::to_string(account->uid)},
            {"guide1", 1},
            {"guide2", 1}};
}

// The profiles of the players a table shows (the short form after a hand reads the same keys); ids the
// store does not know (the scripted seats) are left out, and the client keeps its defaults for them.
Json LocalWebService::playerInfos(const Json& args)
{
    Json infos = Json::array();
    if (!args.contains("userids") || !args["userids"].is_array()) {
        return infos;
    }
    for (const Json& id : args["userids"]) {
        const int64_t uid = id.is_number_integer() ? id.get<int64_t>() : 0;
        if (uid <= 0 || uid > INT32_MAX) {
            continue;
        }
        Json info = userInfo(int(uid));
        if (!info.empty()) {
            info["userid"] = uid;
            infos.push_back(info);
        }
    }
    return infos;
}

Json LocalWebService::loadBeforeIn(int uid)
{
    return {{"errorcode", 0},
            {"userinfo", userInfo(uid)},
            {"config", configuration()},
            {"dailyreward", {{"rewards", {{"1", 500}, {"2", 1000}, {"3", 1500}, {"4", 2000}, {"5", 3000}}},
                             {"logindays", 1},
                             {"reward", 0}}},
            {"events", Json::array()},
            {"table2p", 1}};
}

// The table kind asked for ("did" 0: the first of the type that the player's chips fit), on the local
// game server.
Json LocalWebService::choseGameServer(int uid, const Json& args)
{
    const int did = number(args, "did");
    const int type = number(args, "type");
    const std::optional<Account> account = store_.byUid(uid);
    if (!account) {
        return failure(kSessionInvalid);
    }
    const DeskKind* chosen = nullptr;
    for (const DeskKind& desk : deskKinds()) {
        const bool fits = account->chips >= desk.minBuyIn && (desk.maxBuyIn == 0 || account->chips <= desk.maxBuyIn);
        const bool quickPlay = desk.type == 1 || desk.type == 2;
        if (quickPlay && (did != 0 ? desk.did == did : desk.type == type && fits && chosen == nullptr)) {
            chosen = &desk;
        }
    }
    if (chosen == nullptr || account->chips < chosen->minBuyIn) {
        std::fprintf(stderr, "local web service: no table %d of type %d for player %d\n", did, type, uid);
        return failure(chosen == nullptr && did != 0 ? kUnknownCommand : kMoneyNotEnough);
    }
    std::string sessionId;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sessionId = sessions_[uid];
    }
    const unsigned short port = games_.open(*account, *chosen, sessionId);
    return {{"errorcode", 0}, {"host", "127.0.0.1"}, {"port", port}, {"inDesk", 0}};
}

} // namespace localserver
