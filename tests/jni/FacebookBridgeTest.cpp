/*
 * Exercises FacebookUtil in both directions: calls that go out to the Java helper, and native
 * callbacks that come back from it. Outgoing calls are recorded as text and compared in order.
 * Incoming callbacks do not run their listener at once; the firing is queued and happens when the
 * Director runs its next main loop step, so a test triggers the callback, calls frame() and then
 * checks its counters. FacebookUtil is a shared instance, so listeners registered by one test stay
 * until they are replaced or emptied.
 */
#include "TestJvm.h"

#include "engine/Director.h"
#include "facebook/FacebookUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

using Calls = std::vector<std::string>;

class FacebookBridge : public ::testing::Test {
protected:
    void SetUp() override {
        testjvm::loadJavaSide();
        testjvm::facebook::reset();
        // Runs one frame before the test registers anything, so that a firing still queued from an
        // earlier test cannot reach the new listeners and spoil their counts.
        engine::Director::getInstance()->mainLoop(1.0f / 60);
    }
    // The tests register lambdas that hold references to their own local variables, and the shared
    // instance would keep those lambdas after the locals are gone. Registering an empty listener
    // drops them. Four slots are emptied here; the test that walks through the slot table empties
    // each one itself. A new test that uses another slot has to empty it too.
    void TearDown() override {
        facebook->registerOnLoginSucceedListener({});
        facebook->registerOnLoginFailedListener({});
        facebook->registerOnSessionClosedListener({});
        facebook->registerOnShareSucceedListener({});
    }
    static void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }

    FacebookUtil* facebook = FacebookUtil::getInstance();
    // Taken when the fixture is built, on the thread that runs the test body and therefore also
    // calls mainLoop.
    const std::thread::id mainThread = std::this_thread::get_id();
};

} // namespace

TEST_F(FacebookBridge, TextGettersAskTheHelperEveryTime) {
    testjvm::facebook::answer("getToken", "tok-1");
    testjvm::facebook::answer("getId", "100042");
    testjvm::facebook::answer("getName", "Ra\xC3\xBAl");
    testjvm::facebook::answer("getGender", "female");
    testjvm::facebook::answer("getPictureUrl", "http://pic/1");
    EXPECT_EQ("tok-1", facebook->getToken());
    EXPECT_EQ("100042", facebook->getID());
    EXPECT_EQ("Ra\xC3\xBAl", facebook->getName());
    EXPECT_EQ("female", facebook->getGender());
    EXPECT_EQ("http://pic/1", facebook->getPictureUrl());
    // Changing the answer shows that nothing is cached: the second getToken() gives "tok-2" and
    // adds a sixth entry to the recorded calls.
    testjvm::facebook::answer("getToken", "tok-2");
    EXPECT_EQ("tok-2", facebook->getToken());
    EXPECT_EQ((Calls{"getToken", "getId", "getName", "getGender", "getPictureUrl", "getToken"}),
              testjvm::facebook::takeCalls());
}

TEST_F(FacebookBridge, FriendListsAreRefilledAndMissingGendersReadUnknown) {
    // The harness splits the answer at '|', and "<null>" stands for a null element in the Java
    // list.
    testjvm::facebook::answerList("getFriendIds", "1|2|3");
    EXPECT_EQ((Calls{"1", "2", "3"}), facebook->getFriendIDs());
    // The shorter second list shows that old entries are dropped rather than appended to or partly
    // overwritten: after "1|2|3" the answer "9" must leave one element.
    testjvm::facebook::answerList("getFriendIds", "9");
    EXPECT_EQ((Calls{"9"}), facebook->getFriendIDs());

    testjvm::facebook::answerList("getFriendGenders", "male|<null>|female");
    EXPECT_EQ((Calls{"male", "unknown", "female"}), facebook->getFriendGenders());
    // The same null element gives an empty text for a name but "unknown" for a gender. It still
    // takes a place in the list, so the entries after it keep their positions.
    testjvm::facebook::answerList("getFriendNames", "Ann|<null>");
    EXPECT_EQ((Calls{"Ann", ""}), facebook->getFriendNames());
    testjvm::facebook::answerList("getFriendPictureUrls", "");
    EXPECT_TRUE(facebook->getFriendPictureUrls().empty());
}

TEST_F(FacebookBridge, PostsSendOneCompactJsonText) {
    facebook->postShareDialog("N", "C", "D\"q", "http://l", "http://p");
    facebook->postShareDialogWithLogin("a", "b", "c", "d", "e");
    facebook->postAppRequest("T", "M", true);
    facebook->postAppRequestWithLogin("T", "M", false);
    // The JSON is compared as plain text, so key order and the absence of spaces count as well as
    // the values. The quote in D"q must arrive escaped, and allusers must be a bare true or false.
    // The Java methods for app requests have the plural name postAppRequests.
    EXPECT_EQ((Calls{
                  "postShareDialog|{\"name\":\"N\",\"caption\":\"C\",\"description\":\"D\\\"q\",\"link\":\"http://l\","
                  "\"pic\":\"http://p\"}",
                  "postShareDialogWithLogin|{\"name\":\"a\",\"caption\":\"b\",\"description\":\"c\",\"link\":\"d\","
                  "\"pic\":\"e\"}",
                  "postAppRequests|{\"title\":\"T\",\"message\":\"M\",\"allusers\":true}",
                  "postAppRequestsWithLogin|{\"title\":\"T\",\"message\":\"M\",\"allusers\":false}"}),
              testjvm::facebook::takeCalls());
}

// The Java side answers on its own thread; the listeners drive main-thread screens, so the firing
// waits for the next frame.
TEST_F(FacebookBridge, CallbacksFromAJavaThreadFireOnTheMainThreadAtTheNextFrame) {
    // A local copy that the lambdas in the slot table can capture by name; using the member
    // directly would mean capturing this.
    FacebookUtil* bridge = facebook;
    struct Slot {
        const char* callback;
        std::function<void(FacebookUtil::Listener)> reg;
    };
// The second macro argument is pasted in as a member name, so each row wraps its own register
// method in a lambda of one common type. Callback and method are paired by hand, and the loop
// below fails if a pair is mismatched.
#define QUINTARA_SLOT(callback, name) \
    Slot{callback, [bridge](FacebookUtil::Listener listener) { bridge->name(std::move(listener)); }}
    const Slot slots[] = {
        QUINTARA_SLOT("nativeOnLoginSuccess", registerOnLoginSucceedListener),
        QUINTARA_SLOT("nativeOnLoginFailed", registerOnLoginFailedListener),
        QUINTARA_SLOT("nativeOnSessionClosed", registerOnSessionClosedListener),
        QUINTARA_SLOT("nativeOnShareDialogSuccess", registerOnShareSucceedListener),
        QUINTARA_SLOT("nativeOnShareDialogFailed", registerOnShareFailedListener),
        QUINTARA_SLOT("nativeOnShareDialogCancelled", registerOnShareCancelledListener),
        QUINTARA_SLOT("nativeOnPostAppRequestSuccess", registerOnPostAppRequestSucceedListener),
        QUINTARA_SLOT("nativeOnPostAppRequestFailed", registerOnPostAppRequestFailedListener),
        QUINTARA_SLOT("nativeOnPostAppRequestCancelled", registerOnPostAppRequestCancelledListener),
    };
#undef QUINTARA_SLOT
    const std::thread::id main = mainThread;
    for (const Slot& slot : slots) {
        SCOPED_TRACE(slot.callback);
        // Both variables are new for each slot and are captured by reference, so the listener must
        // be gone before the loop body ends.
        int fired = 0;
        bool onMain = false;
        slot.reg([&fired, &onMain, main] {
            ++fired;
            onMain = std::this_thread::get_id() == main;
        });
        testjvm::facebook::onJavaThread(slot.callback);
        // The callback has already arrived from Java here, but its listener waits for the frame,
        // so the count is still 0.
        EXPECT_EQ(0, fired);
        frame();
        EXPECT_EQ(1, fired);
        EXPECT_TRUE(onMain);
        // Emptying the slot drops the references to fired and onMain. It also sets up the second
        // half: the same callback arrives again, and the count must stay at 1.
        slot.reg({});
        testjvm::facebook::onJavaThread(slot.callback);
        frame();
        EXPECT_EQ(1, fired) << "an empty slot ignores its callback";
    }
}

TEST_F(FacebookBridge, TheLastLoginListenerRegisteredIsTheOneCalled) {
    int first = 0;
    int second = 0;
    facebook->registerOnLoginSucceedListener([&first] { ++first; });
    facebook->registerOnLoginSucceedListener([&second] { ++second; });
    // Chooses how the helper will answer login(); the answer then comes through the same queued
    // path as a real callback, which is why a frame is needed before the counters are read.
    testjvm::facebook::setLoginOutcome("success");
    facebook->login();
    frame();
    EXPECT_EQ(0, first);
    EXPECT_EQ(1, second);
    EXPECT_EQ((Calls{"login"}), testjvm::facebook::takeCalls());
}

TEST_F(FacebookBridge, LogoutIsAnsweredBySessionClosed) {
    int closed = 0;
    facebook->registerOnSessionClosedListener([&closed] { ++closed; });
    facebook->logout();
    frame();
    // The listener is reached through logout() alone, without the test triggering the callback by
    // name.
    EXPECT_EQ(1, closed);
    EXPECT_EQ((Calls{"logout"}), testjvm::facebook::takeCalls());
}
