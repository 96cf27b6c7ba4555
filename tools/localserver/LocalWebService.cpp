/*
 * Answers the game client's web requests on the loopback address. front_ passes each request body
 * to answer, which decodes and parses it and sends it to login or to batch. A login puts a session
 * id into sessions_, and a batch must show that id before its commands are looked up in commands_,
 * which the services and addOwnCommands fill in the constructor. Table commands open tables on the
 * local game server, which reports played hands and invitations back through the listeners.
 * Requests run on several threads, so sessions_ is used under mutex_.
 */
#include "LocalWebService.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <random>

#include "ChangeFlags.h"
#include "CommandTable.h"
#include "LocalStore.h"
#include "OfferService.h"
#include "PlayerService.h"
#include "RewardService.h"
#include "SocialService.h"
#include "WebArgs.h"
#include "peer/WebServicePeer.h"

namespace localserver {

namespace {

using Json = LocalWebService::Json;
using Codec = peer::WebServicePeer;

// Gives 32 hexadecimal digits. The random device is shared by all threads and is not made for use
// by several at once, hence the lock.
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
        // Goes through the values of arrays and objects; object keys, numbers and booleans stay as
        // they are. It must run once per reply, since a second pass would encode the percent signs
        // of the first.
        for (Json& child : node) {
            encodeStrings(child);
        }
    }
}

Json deskRow(const DeskKind& desk)
{
    return {{"did", desk.did},           {"type", desk.type},           {"seat", desk.seats},
            {"level", desk.level},       {"smallblind", desk.stake},    {"minbuyin", desk.minBuyIn},
            {"maxbuyin", desk.maxBuyIn}, {"fee", desk.fee},             {"validate", 1}};
}

// Built anew for each call. The table rows come from deskKinds, the same list choseGameServer and
// createDesk choose from, so the client is shown the tables it can really ask for.
Json configuration()
{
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
    // Price and image follow from the id: gift 3 costs 300 and shows "gift_3".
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
            {"data", {{"cfg_desk", desks}, {"cfg_message", messages}, {"cfg_gift", gifts}, {"cfg_purchase", OfferService::purchaseRows()}}}};
}

Json failure(int code)
{
    return WebArgs::failure(code);
}

std::string text(const Json& args, const char* name)
{
    return WebArgs::text(args, name);
}

int number(const Json& args, const char* name)
{
    const int64_t value = WebArgs::number(args, name);
    // A value outside int becomes -1 instead of being cut down, which could turn 4294967297 into a
    // valid-looking 1. No session, table kind or stake here has the number -1.
    return value < INT32_MIN || value > INT32_MAX ? -1 : int(value);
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
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string. Brackets inside strings are not counted.
            i += c == '\\' ? 1 : 0;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Exactly limit levels pass: with a limit of 2, "[[" goes on and the third bracket of
            // "[[[" stops the scan.
            if (++depth > limit) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Counts bytes, not characters, and an id of exactly kMaxIdLength passes. The log gets the length
// only, not the text sent.
bool tooLong(const std::string& id, const char* what)
{
    if (id.size() <= LocalWebService::kMaxIdLength) {
        return false;
    }
    std::fprintf(stderr, "local web service: a login with a %s of %zu bytes refused\n", what, id.size());
    return true;
}

} // namespace

// The order matters, because quick play takes the first kind that fits: kind 12 stands before the
// cheaper 11 so that players who can afford both get the higher stake. A maximum buy-in of 0 means
// no upper limit, as choseGameServer reads it.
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

// The services are handed *flags_ and *players_ while they are built, so the class must declare
// those two members before the services that use them; members are initialised in the order of
// declaration, not of this list.
LocalWebService::LocalWebService(LocalStore& store, LocalGameServer& games, int port, const std::string& billingKey)
    : store_(store), games_(games), flags_(std::make_unique<ChangeFlags>(store)),
      players_(std::make_unique<PlayerService>(store, *flags_)),
      social_(std::make_unique<SocialService>(store, *flags_, *players_, games,
                                              [this](int uid) { return sessionOf(uid); })),
      rewards_(std::make_unique<RewardService>(store, *flags_)),
      offers_(std::make_unique<OfferService>(store, billingKey)), commands_(std::make_unique<CommandTable>()),
      front_(Codec::PATH, [this](const std::string& body) { return answer(body); })
{
    players_->addTo(*commands_);
    social_->addTo(*commands_);
    rewards_->addTo(*commands_);
    offers_->addTo(*commands_);
    addOwnCommands();
    // The game server reports hands and invitations through these. A finished hand goes to the
    // player service and to the reward service.
    games_.setListeners(
        [this](int uid, const peer::DealerPeer::HandRecord& hand, size_t seat, bool stillSeated) {
            players_->recordHand(uid, hand, seat, stillSeated);
            rewards_->recordHand(uid, hand, seat);
        },
        [this](int fromUid, int toUid, const PrivateRoom& room, const std::string& cipher) {
            social_->invite(fromUid, toUid, room, cipher);
        });
    // Comes last, since a request can arrive as soon as the port is open and the command table is
    // read without a lock. A port of 0 tells the caller that listening failed.
    port_ = front_.listen(port);
}

LocalWebService::~LocalWebService()
{
    // The listeners hold this object, while the game server belongs to the caller and lives on
    // after it.
    games_.setListeners(nullptr, nullptr);
}

std::string LocalWebService::url() const
{
    return "http://127.0.0.1:" + std::to_string(port_) + Codec::PATH;
}

// An empty return makes the HTTP side answer 400 and is kept for bodies that cannot be read. A
// refused login or an unknown command is still a normal reply: the outer errorcode stays 0 and the
// failure stands inside "result".
std::string LocalWebService::answer(const std::string& body)
{
    const std::string decoded = Codec::urlDecode(body);
    if (nestedDeeperThan(decoded, kMaxNesting)) {
        std::fprintf(stderr, "local web service: a request body nested deeper than %d; answered 400\n", kMaxNesting);
        return "";
    }
    // Parsing without exceptions gives a discarded value for broken JSON, which the next test
    // turns away together with arrays and plain values.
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
    // Done here once for every kind of result, so handlers return plain text and must not encode
    // it themselves.
    encodeStrings(result);
    return Json{{"errorcode", 0}, {"result", result}}.dump();
}

// A new login replaces the player's earlier session id, so batches that still carry the old one
// are refused. The ids live in memory only, and after a restart players have to log in again.
Json LocalWebService::session(int uid, bool isNew)
{
    const std::string id = newSessionId();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sessions_[uid] = id;
    }
    std::fprintf(stderr, "local web service: player %d logged in\n", uid);
    return {{"errorcode", 0}, {"userid", uid}, {"sessionid", id}, {"time", WebArgs::nowSeconds()}, {"isnew", isNew ? 1 : 0}};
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
    // byDevice finds guests only. Once a device's guest is bound to a Facebook id, a guest login
    // from that device therefore starts a new account.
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
    // A known Facebook id wins over the device's guest, which stays untouched.
    if (std::optional<Account> known = store_.byFacebook(facebookId)) {
        return session(known->uid, false);
    }
    std::optional<Account> guest = store_.byDevice(text(args, "deviceid"));
    // The device has a guest and the Facebook id is new, so nothing is changed until the client
    // sends the login again with dropguest 1. The guest account is then bound to the Facebook id
    // below and goes on as the same player.
    if (guest && number(args, "dropguest") != 1) {
        return failure(kBindFacebookConfirm);
    }
    if (guest && store_.bindFacebook(guest->uid, facebookId, name)) {
        return session(guest->uid, false);
    }
    // Reached without a guest on the device, or when the binding failed, for instance because
    // another login bound that guest in the meantime.
    std::optional<Account> made = store_.createFacebook(facebookId, name);
    return made ? session(made->uid, true) : failure(kLoginRefused);
}

Json LocalWebService::batch(const Json& args)
{
    const int uid = number(args, "userid");
    const std::string sessionId = text(args, "sessionid");
    {
        // Held for the check alone. Commands such as Game/choseGameServer call sessionOf, which
        // locks the same mutex, so running them under it would deadlock.
        std::lock_guard<std::mutex> lock(mutex_);
        const auto known = sessions_.find(uid);
        // A player who never logged in and one with an outdated id get the same answer.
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
            // Results are keyed by the client's cid, so of two commands with the same cid only the
            // later result is kept, though both run. Each command fails for itself and the rest of
            // the batch goes on.
            perCommand[text(each, "cid")] = command(uid, text(each, "class") + "/" + text(each, "method"), commandArgs);
        }
    }
    // After the commands: a load among them has cleared the flags it answers.
    return {{"errorcode", 0}, {"noticeevent", flags_->of(uid)}, {"time", WebArgs::nowSeconds()}, {"result", perCommand}};
}

// Returns a copy made under the lock, or an empty string for a player without a login since the
// start. mutex_ must not be held by the caller.
std::string LocalWebService::sessionOf(int uid)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto known = sessions_.find(uid);
    return known != sessions_.end() ? known->second : std::string();
}

Json LocalWebService::command(int uid, const std::string& name, const Json& args)
{
    const CommandTable::Handler* handler = commands_->find(name);
    if (handler == nullptr) {
        std::fprintf(stderr, "local web service: command %.64s is not served here; answered with error %d\n",
                     name.c_str(), kUnknownCommand);
        return failure(kUnknownCommand);
    }
    Json reply = (*handler)(uid, args);
    // The flags learn of a command only after its handler has run, and unknown commands do not get
    // this far. batch reads the flags when all its commands are done.
    flags_->loaded(uid, name);
    return reply;
}

// The names must match the class and method of a request as batch joins them with a slash; a
// different spelling is answered as an unknown command.
void LocalWebService::addOwnCommands()
{
    commands_->add("User/loadBeforeIn", [this](int uid, const Json&) { return loadBeforeIn(uid); });
    commands_->add("User/loadAfterDesk", [this](int uid, const Json&) { return loadAfterDesk(uid); });
    commands_->add("Config/loadGlobalConfigs", [](int, const Json&) { return configuration(); });
    commands_->add("Game/choseGameServer", [this](int uid, const Json& args) { return choseGameServer(uid, args); });
    commands_->add("Game/createDesk", [this](int uid, const Json& args) { return createDesk(uid, args); });
}

Json LocalWebService::loadBeforeIn(int uid)
{
    Json info = players_->userInfo(uid);
    // Adds its fields to info in place, so it has to run before info is copied into the reply.
    rewards_->addReliefInfo(uid, info);
    return {{"errorcode", 0},
            {"userinfo", info},
            {"config", configuration()},
            {"dailyreward", rewards_->loginReward(uid)},
            {"events", offers_->events(uid)},
            {"table2p", 1}};
}

// The profile is read before the level rewards are paid: the client adds those itself.
Json LocalWebService::loadAfterDesk(int uid)
{
    Json info = players_->userInfo(uid);
    return {{"errorcode", 0},
            {"userinfo", info},
            {"mission", rewards_->missions(uid)},
            {"levelreward", rewards_->takeLevelRewards(uid)},
            {"handresult", players_->takeHandResults(uid)}};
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
        // Private kinds are not opened here, even when asked for by their did; they go through
        // createDesk.
        const bool quickPlay = desk.type == 1 || desk.type == 2;
        // A did picks that kind whether or not the chips fit. Otherwise the first fitting kind of
        // the type wins: for type 1, 1500 chips give kind 11, 20000 give kind 12 and 50000 give
        // kind 13, which has no maximum.
        if (quickPlay && (did != 0 ? desk.did == did : desk.type == type && fits && chosen == nullptr)) {
            chosen = &desk;
        }
    }
    // For a kind asked for by did, only the minimum is tested. A did that matches nothing is
    // reported as no such table; too few chips, or a type without a fitting kind, as not enough
    // money.
    if (chosen == nullptr || account->chips < chosen->minBuyIn) {
        std::fprintf(stderr, "local web service: no table %d of type %d for player %d\n", did, type, uid);
        return failure(chosen == nullptr && did != 0 ? kNoSuchTable : kMoneyNotEnough);
    }
    const unsigned short port = games_.open(*account, *chosen, sessionOf(uid));
    return {{"errorcode", 0}, {"host", "127.0.0.1"}, {"port", port}, {"inDesk", 0}};
}

// A private room of a private kind, at a stake of the standard tables whose buy-in the player's chips
// reach.
Json LocalWebService::createDesk(int uid, const Json& args)
{
    const int did = number(args, "did");
    const int stake = number(args, "smallblind");
    const std::optional<Account> account = store_.byUid(uid);
    if (!account) {
        return failure(kSessionInvalid);
    }
    const auto& kinds = deskKinds();
    const auto room = std::find_if(kinds.begin(), kinds.end(),
                                   [did](const DeskKind& kind) { return kind.did == did && (kind.type == 3 || kind.type == 4); });
    // Looks only at the three-seat kinds of type 1, so the possible stakes are 50, 100 and 500.
    // Kind 14 also has stake 100 but two seats, and is passed over.
    const auto standard = std::find_if(kinds.begin(), kinds.end(), [stake](const DeskKind& kind) {
        return kind.type == 1 && kind.seats == 3 && kind.stake == stake;
    });
    if (room == kinds.end() || standard == kinds.end()) {
        std::fprintf(stderr, "local web service: no private room %d at stake %d for player %d\n", did, stake, uid);
        return failure(kNoSuchTable);
    }
    // The private kinds list a minimum of 1, so the chips are measured against the standard table
    // of the same stake: a room at stake 500 needs 9000.
    if (account->chips < standard->minBuyIn) {
        return failure(kMoneyNotEnough);
    }
    const unsigned short port = games_.openPrivate(*account, *room, stake, sessionOf(uid));
    return {{"errorcode", 0}, {"host", "127.0.0.1"}, {"port", port}, {"inDesk", 0}};
}

} // namespace localserver
