/*
 * Sets up and drives a logged-in store session for screen tests: a loopback web service, billing
 * in a test JVM and a scene drawn by the real engine. SetUp installs a clock that the tests move
 * by hand, then billing, the scene and the login, in that order, and TearDown undoes this because
 * most of the state sits in singletons. In between, frame() is the single step that moves replies,
 * commands, timers and drawing along, and the waiting and opening helpers are built on it.
 * Purchases are verified against the fixture's own balance, so a test can compare the client's
 * chips with the server's.
 */
#include "store/StoreViewFixture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "../jni/TestJvm.h"
#include "engine/AutoreleasePool.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "model/StoreModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "resources/TextureConstants.h"
#include "store/StoreDialog.h"
#include "support/AssetFolderEnvironment.h"
#include "support/FramePump.h"
#include "support/PhoneWindow.h"

namespace storeview {

namespace {

// Registered during static initialisation, before the tests run, as gtest requires for a global
// environment. gtest owns the object; the pointer exists only to make the registration happen.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(
    new testsupport::AssetFolderEnvironment("store-views", testsupport::AssetFolderEnvironment::Screens::Yes));

} // namespace

void StoreViewTest::SetUp()
{
    // The clock counts milliseconds, and 1600000000 * 1000 does not fit in 32 bits, hence the
    // widening first. The start lies well before LOGIN_TIME, which the login reply supplies as the
    // server's time.
    clockMs_ = int64_t(1600000000) * 1000;
    // Installed before the base SetUp so that the session runs on this clock from its start. The
    // lambda reads a member of this fixture, so TearDown has to take it out again.
    RequestController::getInstance()->setClock([this] { return clockMs_; });
    NetTest::SetUp();
    testjvm::loadJavaSide();
    testjvm::reset();
    testjvm::billing::reset();
    // The verifier member is built with the same key, so both sides of a purchase agree.
    testjvm::billing::setKey(BILLING_KEY);
    // This value is kept in the user defaults and not in the model, so clearData() is no
    // substitute. A purchase left waiting by one test would otherwise carry over into the next.
    engine::UserDefault::getInstance()->setStringForKey(StoreModel::PENDING_VERIFY_KEY, "");
    StoreModel::getInstance()->clearData();
    nettest::webPeer().setHandler("Purchase", "verifyPurchase", [this](const nettest::Json& args) {
        return verifier.verify(args, [this](int userId, int64_t chips) -> std::optional<int64_t> {
            if (userId != USER_ID) {
                return std::nullopt;
            }
            // Credits the purchase and returns the new balance: the first chips_1 takes 1000 to
            // 51000. Another user id gets no balance and leaves the chips unchanged.
            return serverChips += chips;
        });
    });
    director = engine::Director::getInstance();
    testsupport::PhoneWindow::open(director);
    scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0);
    nettest::webPeer().setLoginResult({{"errorcode", 0}, {"userid", USER_ID}, {"sessionid", "store-session"},
                              {"time", LOGIN_TIME}, {"isnew", 0}});
    loginAsGuest(USER_ID, "store-session");
    // The login's lobby data scheduled the model on the engine; frame() runs its timers instead.
    StoreModel::getInstance()->clearData();
    // Client and server start from the same balance, so a later difference comes from the test's
    // own actions.
    UserModel::getInstance()->getUser()->setCoin(serverChips);
    // Discards what the setup and login recorded, leaving a test to see only the calls it caused.
    testjvm::takeCalls();
    testjvm::billing::takeCalls();
}

void StoreViewTest::TearDown()
{
    for (const std::string& path : placed_) {
        std::filesystem::remove(path);
    }
    // Waits for outstanding billing deliveries before the dialogs, the model and the scene they
    // could affect are taken down.
    testjvm::billing::joinDeliveries();
    testjvm::billing::reset();
    HallDialogManager::getInstance()->quit();
    StoreModel::getInstance()->clearData();
    director->purge();
    // The pool is emptied before the caches, so objects still waiting for release let go of their
    // textures and frames first.
    engine::AutoreleasePool::getInstance()->clear();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    NetTest::TearDown();
    // Comes last because the base TearDown may still ask for the time. Left installed, the lambda
    // would read clockMs_ of a destroyed fixture.
    RequestController::getInstance()->setClock({});
}

int StoreViewTest::serverNow()
{
    return RequestController::getInstance()->getServerTime();
}

void StoreViewTest::frame()
{
    // Replies come first, so their effect reaches the timers and the drawing of the same frame. A
    // command queued later in this frame goes out with the next one. The 1/60 second does not move
    // the server clock; only advance() does.
    RequestController::getInstance()->handleResponsesInGLThread();
    RequestController::getInstance()->sendCommandsAsync();
    StoreModel::getInstance()->update(1.0f / 60);
    director->mainLoop(1.0f / 60);
}

void StoreViewTest::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        frame();
    }
}

bool StoreViewTest::framesUntil(const std::function<bool()>& done, int timeoutMs)
{
    // Each step of the wait is a full frame(), so replies, timers and animations go on while the
    // condition is pending. Server time stands still meanwhile.
    return testsupport::pumpUntil([this] { frame(); }, done, std::chrono::milliseconds(timeoutMs));
}

void StoreViewTest::buildLobbyDialogs()
{
    HallDialogManager::getInstance()->initDialog(scene);
    // Runs the engine alone for zero time, so the new dialogs are taken up without model timers or
    // web requests running.
    director->mainLoop(0);
}

StoreDialog* StoreViewTest::lobbyStore() const
{
    // Null when the lobby has no store dialog or it is of another type.
    return dynamic_cast<StoreDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_STORE));
}

void StoreViewTest::open(int hallDialog)
{
    HallDialogManager::getInstance()->showDialog(hallDialog);
    BaseDialog* dialog = HallDialogManager::getInstance()->getDialog(hallDialog);
    ASSERT_NE(dialog, nullptr);
    // isShowing() is true while the show animation runs, not while the dialog is visible, so the
    // wait is for it to become false. A failed ASSERT leaves only this helper, and the calling
    // test goes on unless it checks for failure.
    ASSERT_TRUE(framesUntil([dialog] { return !dialog->isShowing(); }));
    frame();
}

void StoreViewTest::tap(engine::Node* node, float x, float y)
{
    const engine::Size& size = node->getContentSize();
    // The fractions are taken in the node's own space and then converted: on a 200 x 80 node the
    // defaults give (100, 40). Touch began and ended share one id and one point with no frame
    // between them, so this is a tap and not a drag.
    const engine::Vec2 point = node->convertToWorldSpace(engine::Vec2(size.width * x, size.height * y));
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    input->dispatchTouchBegan(1, point);
    input->dispatchTouchEnded(1, point);
}

void StoreViewTest::backKey()
{
    engine::Director::getInstance()->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
}

void StoreViewTest::placePicture(const std::string& path)
{
    const std::string source = engine::FileUtils::getInstance()->fullPathForFilename(
        TextureConstants::image::en::store::FRAME_BG);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Recorded before the file is opened, so a copy that fails halfway is still removed in
    // TearDown.
    placed_.push_back(path);
    std::ifstream in(source, std::ios::binary);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(in && out) << source << " -> " << path;
    out << in.rdbuf();
}

engine::Image StoreViewTest::render()
{
    // The size matches the 1024 x 614 screen of the environment, so world points map to pixels one
    // to one. The scene is drawn without a main loop step, so taking a picture does not advance
    // animations.
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::createOffscreen(1024, 614);
    director->drawScene(*renderer);
    return renderer->readPixels();
}

void StoreViewTest::save(const std::string& name)
{
    const char* folder = std::getenv("QUINTARA_RENDER_DIR");
    // Without the variable the picture goes to the test's writable folder, whose path must already
    // end in a slash because none is added here.
    const std::string path = (folder != nullptr ? std::string(folder) + "/" : writableFolder()) + name + ".png";
    EXPECT_TRUE(director->saveFrameToPNG(path)) << path;
}

bool StoreViewTest::differs(const engine::Image& frame, engine::Node* node, const engine::Vec2& reference)
{
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    // Pixels are read top-down.
    const engine::Color4B a = frame.getPixel(int(centre.x), int(614 - centre.y));
    const engine::Color4B b = frame.getPixel(int(reference.x), int(614 - reference.y));
    return a.r != b.r || a.g != b.g || a.b != b.b;
}

} // namespace storeview
