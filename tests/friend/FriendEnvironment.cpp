/*
 * Builds and takes down the world the friend tests run in. SetUp resets the singletons and opens a
 * window with an empty scene, loginWith scripts the server's replies, logs in and creates the
 * dialogs on that scene, and TearDown undoes it all. Between these, frame moves the network and
 * the engine forward by one step, framesUntil and settle repeat it until a condition holds, and
 * the tap helpers send touches in world coordinates. The dialog pointers are null until loginWith
 * has run.
 */
#include <chrono>
#include <filesystem>

#include "engine/AudioEngine.h"
#include "engine/AutoreleasePool.h"
#include "engine/EventDispatcher.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "friend/FriendDialog.h"
#include "friend/FriendFixture.h"
#include "friend/MessageDialog.h"
#include "manager/HallDialogManager.h"
#include "model/FriendModel.h"
#include "model/MessageModel.h"
#include "net/RequestController.h"
#include "resources/TextureConstants.h"
#include "support/AssetFolderEnvironment.h"
#include "support/FramePump.h"
#include "support/PhoneWindow.h"
#include "utils/AudioManager.h"
#include "utils/LocalDataManager.h"
#include "utils/VespraUtil.h"

namespace friendtest {

namespace {

// Registered while static variables are initialised, so it is in place before the tests start. The
// pointer exists to trigger that call; GoogleTest owns and deletes the environment.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(
    new testsupport::AssetFolderEnvironment("friend", testsupport::AssetFolderEnvironment::Screens::Yes));

} // namespace

// Tests rely on these fixed numbers: 12 wins in 30 hands show as 40%, and 1234567 coins as
// $1,234,567. A test that needs other values overwrites the field in the returned object.
Json friendRow(int uid, const std::string& name, bool online, bool giftFlag)
{
    return {{"userid", uid},         {"idcode", "ID" + std::to_string(uid)},
            {"name", name},          {"icon", 3},
            {"facebookid", ""},      {"coin", 1234567},
            {"level", 7},            {"exp", 350},
            {"exp2next", 1000},      {"win", 12},
            {"hand", 30},            {"fantasy", 2},
            {"biggestwin", 25000}, {"giftflag", giftFlag ? 1 : 0},
            {"online", online ? 1 : 0}, {"besthand", Json::array()}};
}

void FriendTest::SetUp()
{
    // A clock far apart per call, so the repeat guard never drops a coin sound.
    AudioManager::getInstance()->setClock([now = int64_t(0)]() mutable { return now += 1000; });
    LocalDataManager::getInstance()->setSoundEnable(true);
    engine::AudioEngine::getInstance().clearRequests();
    NetTest::SetUp();
    std::error_code ignored;
    // Message files from an earlier test would otherwise show up as old conversations. With the
    // error code passed in, a failed removal does not throw, and the result is dropped on purpose.
    std::filesystem::remove_all(VespraUtil::getExternalPath() + "Messages", ignored);
    FriendModel::getInstance()->clearData();
    MessageModel::getInstance()->clearData();
    director = engine::Director::getInstance();
    testsupport::PhoneWindow::open(director);
    scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0);
}

void FriendTest::TearDown()
{
    // The dialogs go first, while models and director still exist. The texture and frame caches
    // are emptied after the director and the autorelease pool have let go of their nodes.
    HallDialogManager::getInstance()->quit();
    FriendModel::getInstance()->clearData();
    MessageModel::getInstance()->clearData();
    director->purge();
    engine::AutoreleasePool::getInstance()->clear();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    NetTest::TearDown();
    AudioManager::getInstance()->setClock({});
}

int FriendTest::coinSounds()
{
    int count = 0;
    for (const auto& request : engine::AudioEngine::getInstance().getRequests()) {
        // The comparison adds 1 for a played coin sound and 0 for any other request.
        count += request.kind == engine::AudioEngine::Request::Kind::Play &&
                 request.path == TextureConstants::sound::COIN_MOVE;
    }
    return count;
}

void FriendTest::loginWith(const Json& friendRows, const Json& extra)
{
    webPeer().setResult("User", "loadBeforeIn",
                        {{"userinfo", {{"name", USER_NAME}, {"friendcapacity", CAPACITY}, {"idcode", "ME1"}}}});
    webPeer().setResult("Social", "loadFriend", friendRows);
    // Each key is a method name and its value the scripted result. loadHandResult belongs to the
    // User service, and the rest go to Social.
    for (const auto& [method, result] : extra.items()) {
        webPeer().setResult(method == "loadHandResult" ? "User" : "Social", method, result);
    }
    // The replies have to be scripted before this call, since the login asks for them.
    loginAsGuest(USER_ID, "friend-session");
    // Entering the lobby made its own dialogs; the test's scene takes their place, built from the
    // loaded models as a new lobby builds them.
    HallDialogManager::getInstance()->initDialog(scene);
    friends = static_cast<FriendDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_FRIEND));
    messages = static_cast<MessageDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_MESSAGE));
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_NE(friends, nullptr);
    ASSERT_NE(messages, nullptr);
}

void FriendTest::frame()
{
    // Replies are handled before commands are sent, so a command that a reply handler queues can
    // still leave in the same frame. The engine step is a fixed sixtieth of a second, however long
    // the frame really took.
    RequestController::getInstance()->handleResponsesInGLThread();
    RequestController::getInstance()->sendCommandsAsync();
    director->mainLoop(1.0f / 60);
}

bool FriendTest::framesUntil(const std::function<bool()>& done, int timeoutMs)
{
    return testsupport::pumpUntil([this] { frame(); }, done, std::chrono::milliseconds(timeoutMs));
}

void FriendTest::settle()
{
    // Reads both dialogs, so it may be called only after loginWith.
    ASSERT_TRUE(framesUntil([this] {
        return !friends->isShowing() && !friends->isHiding() && !messages->isShowing() && !messages->isHiding();
    }));
}

std::vector<Json> FriendTest::sentArguments(const std::string& method)
{
    std::vector<Json> found;
    for (const auto& request : webPeer().received()) {
        // Requests that carry no command list are passed over. One request may hold several
        // commands, and each match adds its own entry.
        if (!request.json.is_object() || !request.json["args"].contains("commands")) {
            continue;
        }
        for (const auto& command : request.json["args"]["commands"]) {
            if (command.value("method", "") == method) {
                // A command without arguments adds a null value, so the number of entries still
                // equals the number of calls.
                found.push_back(command.value("args", Json()));
            }
        }
    }
    return found;
}

engine::Vec2 FriendTest::worldCentre(engine::Node* node)
{
    return node->convertToWorldSpace(
        engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
}

void FriendTest::tapAt(const engine::Vec2& world)
{
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    // Both calls use touch id 1, so they form one press and release. No frame runs in between, and
    // tests read the outcome right after the tap.
    input->dispatchTouchBegan(1, world);
    input->dispatchTouchEnded(1, world);
}

void FriendTest::tap(engine::Node* node)
{
    tapAt(worldCentre(node));
}

std::string FriendTest::userFolder()
{
    return VespraUtil::getExternalPath() + "Messages/" + std::to_string(USER_ID);
}

} // namespace friendtest
