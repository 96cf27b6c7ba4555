#include "TestJvm.h"

#include "platform/JavaCall.h"
#include "platform/Jni.h"
#include "utils/OSUtil.h"
#include "utils/TimeUtil.h"

#include <gtest/gtest.h>

using platform::JavaCall;
using platform::Jni;

// These run in a VM that does not hold the app's Java side yet, so this file is linked first and its
// suite runs before any test loads that side.
class NoJavaSide : public ::testing::Test {
protected:
    void SetUp() override {
        testjvm::env();
        ASSERT_FALSE(testjvm::javaSideLoaded()) << "must run before the Java side is loaded";
    }
};

namespace {

void expectEveryBridgeDefault() {
    EXPECT_EQ("", OSUtil::getDeviceId());
    EXPECT_EQ("", OSUtil::getExternalPath());
    EXPECT_EQ("", OSUtil::getModel());
    EXPECT_EQ("", OSUtil::getFirmwareVersion());
    EXPECT_EQ(1, OSUtil::getAppVersion());
    EXPECT_EQ("", OSUtil::getReferrer());
    EXPECT_EQ("", TimeUtil::getDateFormatShort(0));
    EXPECT_EQ("", TimeUtil::getDateFormatNormal(0));
    EXPECT_EQ("", TimeUtil::getDateFormatHourMinute(0));
    OSUtil::mkDir();
    OSUtil::vibrate();
    OSUtil::rate();
    OSUtil::showToast("hello", 2.0f);
    OSUtil::readSDCard();
    OSUtil::saveSDCard();
    OSUtil::showExit();
    OSUtil::showofferWall();
    OSUtil::setTapjoyUserId("7");
    OSUtil::setOfferWallUserId("7");
    OSUtil::showOfferWallDialog();
    OSUtil::appLovinPay("199", "chips", 199);
    OSUtil::appsFlyerPurchase("chips", 199);
}

} // namespace

TEST_F(NoJavaSide, EveryGetterGivesItsDefaultAndEveryCallDoesNothing) {
    expectEveryBridgeDefault();
    EXPECT_FALSE(testjvm::env()->ExceptionCheck());
}

TEST_F(NoJavaSide, NoVmAtAllGivesTheSameDefaults) {
    JavaVM* vm = Jni::getJavaVM();
    Jni::setJavaVM(nullptr);
    EXPECT_EQ(nullptr, Jni::getEnv());
    EXPECT_EQ(7, JavaCall::callInt(7, "com/tarnwick/jni/Utils", "getVersionCode", "()I"));
    expectEveryBridgeDefault();
    Jni::setJavaVM(vm);
}

#include "facebook/FacebookUtil.h"

// Without the helper class nothing can answer: the getters are empty and a login is refused at
// once instead of leaving the login screen waiting.
TEST_F(NoJavaSide, FacebookBridgeWithoutItsJavaClassGivesEmptyValuesAndRefusesLoginAtOnce) {
    FacebookUtil* facebook = FacebookUtil::getInstance();
    EXPECT_EQ("", facebook->getToken());
    EXPECT_EQ("", facebook->getID());
    EXPECT_TRUE(facebook->getFriendIDs().empty());
    int failed = 0;
    int closed = 0;
    facebook->registerOnLoginFailedListener([&failed] { ++failed; });
    facebook->registerOnSessionClosedListener([&closed] { ++closed; });
    facebook->login();
    facebook->logout();
    facebook->postShareDialog("n", "c", "d", "l", "p");
    EXPECT_EQ(1, failed);
    EXPECT_EQ(1, closed);
    facebook->registerOnLoginFailedListener({});
    facebook->registerOnSessionClosedListener({});
}
