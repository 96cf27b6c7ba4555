/*
 * Tests the way from Java into native code: exported functions that Java calls, and what they
 * change on the C++ side. Login settings are read and written directly on the calling thread, so
 * they can be checked at once. Photo and exit events are queued instead and take effect when the
 * Director runs a frame on the main thread. Purchases follow a third way: they are held until a
 * verifier is set and afterwards go to it without a frame.
 */
#include "TestJvm.h"

#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "resources/Messages.h"
#include "utils/BuyUtil.h"
#include "utils/JavaNatives.h"
#include "utils/LocalDataManager.h"
#include "resources/RUtils.h"
#include "utils/OSUtil.h"
#include "utils/PhotoPicker.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace {

class Natives : public ::testing::Test {
protected:
    void SetUp() override {
        testjvm::loadJavaSide();
        testjvm::reset();
        // Lets anything queued by an earlier test run now, before this test adds its observer and
        // starts counting.
        engine::Director::getInstance()->mainLoop(1.0f / 60);
    }
    // The observer lambda captures this and is registered under it. The fixture is destroyed after
    // each test, so a leftover observer would write to a dead object at the next post.
    void TearDown() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

    // Counts posts of the photo notification and the threads they ran on.
    void observePhotoSaved() {
        engine::NotificationCenter::getInstance()->addObserver(
            this,
            [this](const engine::NotificationCenter::Payload& payload) {
                // The notification carries no data; observers learn that a photo was saved but not
                // which one.
                EXPECT_TRUE(std::holds_alternative<std::monostate>(payload));
                ++photoPosts;
                postedOnMainThread = std::this_thread::get_id() == mainThread;
            },
            Messages::ICON_SAVE_SUCCESS);
    }

    int photoPosts = 0;
    bool postedOnMainThread = false;
    const std::thread::id mainThread = std::this_thread::get_id();
};

// Prepares the three values that the Java side will hand back through the setter exports. Nothing
// reaches LocalDataManager until readSDCard() or the "restore" action runs.
void restoreFromJava(const std::string& deviceId, const std::string& loginType, const std::string& bound) {
    testjvm::answer("sd.deviceId", deviceId);
    testjvm::answer("sd.loginType", loginType);
    testjvm::answer("sd.bind", bound);
}

} // namespace

TEST_F(Natives, JavaRestoresAndSavesTheLoginDataThroughTheSettingsExports) {
    LocalDataManager* settings = LocalDataManager::getInstance();
    // Not only ASCII: the id must come back to Java exactly as Java stored it.
    const std::string id = "a9f3\xC3\xA9\xE4\xB8\xAD__-4611686018427387904";
    restoreFromJava(id, "2", "true");

    // Java calls the setter exports before this returns, so the settings can be read on the next
    // lines without a frame.
    OSUtil::readSDCard();
    EXPECT_EQ(id, settings->readDeviceID());
    EXPECT_EQ(2, settings->readLoginType());
    EXPECT_TRUE(settings->readIsBinded());

    // Java has to fetch the values through the getter exports. Its record, the id followed by
    // "|2|true", therefore checks the opposite direction of the restore.
    OSUtil::saveSDCard();
    EXPECT_EQ((std::vector<std::string>{"readSDCard", "saveSDCard|" + id + "|2|true"}), testjvm::takeCalls());
}

TEST_F(Natives, SettingsExportsWorkFromAJavaThread) {
    LocalDataManager* settings = LocalDataManager::getInstance();
    // These values differ from those in the test above, so settings left over from it cannot make
    // this one pass.
    restoreFromJava("guest-7", "1", "false");
    testjvm::onJavaThread("restore");
    EXPECT_EQ("guest-7", settings->readDeviceID());
    EXPECT_EQ(1, settings->readLoginType());
    EXPECT_FALSE(settings->readIsBinded());
}

TEST_F(Natives, AnyNonZeroBindFlagStoresTrue) {
    LocalDataManager* settings = LocalDataManager::getInstance();
    JNIEnv* env = testjvm::env();
    // A jboolean is an unsigned byte, so native code can be handed 2 or 255 as well as 1. The
    // getter must still return exactly JNI_TRUE, which is 1.
    for (const jboolean value : {jboolean(1), jboolean(2), jboolean(255)}) {
        // Starting from false each time shows that the following call set the flag, rather than
        // the previous round.
        Java_com_tarnwick_jni_Utils_setHaveBind(env, nullptr, JNI_FALSE);
        Java_com_tarnwick_jni_Utils_setHaveBind(env, nullptr, value);
        EXPECT_TRUE(settings->readIsBinded()) << int(value);
        EXPECT_EQ(JNI_TRUE, Java_com_tarnwick_jni_Utils_getHaveBind(env, nullptr));
    }
    Java_com_tarnwick_jni_Utils_setHaveBind(env, nullptr, JNI_FALSE);
    EXPECT_FALSE(settings->readIsBinded());
}

TEST_F(Natives, PhotoSavedOnAJavaThreadIsPostedOnTheMainThreadAtTheNextFrame) {
    observePhotoSaved();
    testjvm::onJavaThread("uploadSuccess");
    EXPECT_EQ(0, photoPosts);

    engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(1, photoPosts);
    EXPECT_TRUE(postedOnMainThread);
    // A second frame shows that the queued post was removed after running once.
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(1, photoPosts);
}

TEST_F(Natives, PhotoSelectorGetsItsSixTextsAndTheSavedPhotoComesBack) {
    RUtils::getInstance()->init();
    observePhotoSaved();
    PhotoPicker::showSelector();
    const std::vector<std::string> calls = testjvm::takeCalls();
    // Has to be an ASSERT, since calls[0] below would read past the end of an empty list.
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(R"(showSelector|{"cancel":"Cancel","takePhoto":"From Camera","pickPhoto":"From Gallery",)"
              R"("noSdcard":"No SD Card found!","choose":"Choose your avatar",)"
              R"("photoPickerNotFoundText":"Photo picker not found"})",
              calls[0]);
    // No photo event is triggered by hand: the Java side answers the selector with a saved photo,
    // and that post also waits for a frame.
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(1, photoPosts);
}

TEST_F(Natives, ExitFromAJavaThreadEndsTheMainLoopOnTheMainThread) {
    engine::Director* director = engine::Director::getInstance();
    // Gives the director a running scene and one normal frame before the exit request arrives.
    director->runWithScene(engine::Scene::create());
    director->mainLoop(1.0f / 60);
    testjvm::onJavaThread("exitGame");
    EXPECT_FALSE(director->isEnded());
    // Two frames pass before the check, so the test does not fix which of them ends the loop, only
    // that the request alone did not.
    director->mainLoop(1.0f / 60);
    director->mainLoop(1.0f / 60);
    EXPECT_TRUE(director->isEnded());
}

// The billing side may deliver before the store model exists: nothing is lost, and once the verifier
// is set a delivery goes straight to it from the billing thread.
TEST_F(Natives, PurchasesDeliveredBeforeTheVerifierIsSetReachItWhenItIs) {
    testjvm::billing::reset();
    testjvm::billing::setKey("natives-key");
    // With no verifier set, deliveries must be kept. The three rounds below each deliver one
    // purchase and wait for its thread to finish.
    BuyUtil::setPurchaseVerifier(nullptr);
    for (int i = 0; i < 3; ++i) {
        testjvm::billing::deliverFromThreads("chips_5", "501", 1);
        testjvm::billing::joinDeliveries();
    }

    std::mutex mutex;
    // The set merges equal purchase texts while the counter goes up on each signed call. Ending
    // with 4 in both means four different purchases, each handed over once.
    std::set<std::string> verified;
    int withSignature = 0;
    // The three waiting purchases are passed to the verifier before this call returns, as the size
    // is checked straight afterwards.
    BuyUtil::setPurchaseVerifier([&](const std::string& data, const std::string& signature) {
        std::lock_guard<std::mutex> lock(mutex);
        verified.insert(data);
        withSignature += signature.empty() ? 0 : 1;
    });
    {
        // The block releases the lock before the next delivery. The verifier takes the same mutex
        // on the billing thread, so holding it through joinDeliveries() would block both sides for
        // good.
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(3u, verified.size());
    }
    testjvm::billing::deliverFromThreads("chips_5", "501", 1);
    testjvm::billing::joinDeliveries();
    // The verifier refers to local variables and must be dropped before they go out of scope.
    BuyUtil::setPurchaseVerifier(nullptr);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(4u, verified.size());
    EXPECT_EQ(4, withSignature);
    testjvm::billing::reset();
}
