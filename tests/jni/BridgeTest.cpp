/*
 * Checks the text that crosses from the C++ utility calls to the Java side, and the answers that
 * come back. The harness records a Java call as its method name and arguments joined with '|', and
 * the tests compare that record with an exact list. For a getter, the answer is set through
 * testjvm::answer before the call. takeCalls() hands over what was recorded since the last take,
 * so it is read after each step to keep the steps apart.
 */
#include "TestJvm.h"

#include "model/User.h"
#include "model/UserModel.h"
#include "resources/Constants.h"
#include "resources/RUtils.h"
#include "utils/LocalDataManager.h"
#include "utils/OSUtil.h"
#include "utils/TimeUtil.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class Bridge : public ::testing::Test {
protected:
    void SetUp() override {
        // The Java side has to be loaded before the harness is reset or used. The reset matters
        // because the tests compare whole call lists, where a call left over from an earlier test
        // would show up as an extra entry.
        testjvm::loadJavaSide();
        testjvm::reset();
    }
};

} // namespace

// Each row reaches the Java method through its own signature; a wrong one records nothing.
TEST_F(Bridge, EveryCallReachesItsJavaMethodWithItsArguments) {
    struct Row {
        std::function<void()> call;
        std::string recorded;
    };
    // In the payment rows the JSON types matter: the text "499" arrives quoted as priceInCents,
    // while the integer 499 arrives bare as price. The six integers given to showToast do not
    // appear in its record, which holds the text and the duration.
    const Row rows[] = {
        // Seven folders, in this order.
        {[] { OSUtil::mkDir(); },
         R"(mkAllDirs|{"message":"Messages/","taskIcon":"TaskIcon/","giftIcon":"GiftIcon/","fb":"FacebookIcon/",)"
         R"("post":"PostIcon/","preDownload":"preDownLoadIcon/","custom":"CustomIcon/"})"},
        {[] { OSUtil::vibrate(); }, "vibrate"},
        {[] { OSUtil::rate(); }, "rate"},
        {[] { OSUtil::showToast("Saved \xE2\x9C\x93", 3.5f, 1, 2, 3, 4, 5, 6); }, "showToast|Saved \xE2\x9C\x93|3.5"},
        {[] { OSUtil::showExit(); }, "showExit"},
        {[] { OSUtil::showofferWall(); }, "showofferWall"},
        {[] { OSUtil::setTapjoyUserId("1234567"); }, "setTapjoyUserId|1234567"},
        {[] { OSUtil::setOfferWallUserId("1234567"); }, "setOfferWallUserId|1234567"},
        {[] { OSUtil::showOfferWallDialog(); }, "showOfferWallDialog"},
        {[] { OSUtil::appLovinPay("499", "chips_5", 499); },
         R"(appLovinPay|{"priceInCents":"499","productId":"chips_5","price":499})"},
        {[] { OSUtil::appsFlyerPurchase("chips_5", 499); }, R"(appsFlyerPurchase|{"productId":"chips_5","price":499})"},
    };
    for (const Row& row : rows) {
        row.call();
        // Comparing with a one-element list fails on a missing call as well as on a second,
        // unexpected one.
        EXPECT_EQ(std::vector<std::string>{row.recorded}, testjvm::takeCalls());
    }
}

TEST_F(Bridge, GettersGiveWhatTheJavaSideAnswers) {
    struct Row {
        const char* method;
        std::string answer;
        std::function<std::string()> get;
        std::string recorded;
    };
    const Row rows[] = {
        {"getDeviceId", "a1b2c3", [] { return OSUtil::getDeviceId(); }, "getDeviceId"},
        {"getExternalPath", "/sdcard/", [] { return OSUtil::getExternalPath(); }, "getExternalPath"},
        {"getModel", "Pixel \xCE\xB1", [] { return OSUtil::getModel(); }, "getModel"},
        {"getFirmwareVersion", "14", [] { return OSUtil::getFirmwareVersion(); }, "getFirmwareVersion"},
        {"getVersionCode", "37", [] { return std::to_string(OSUtil::getAppVersion()); }, "getVersionCode"},
        {"getReferrer", "utm_source=x", [] { return OSUtil::getReferrer(); }, "getReferrer"},
        {"getDateFormatShort", "1/2", [] { return TimeUtil::getDateFormatShort(1700000000); },
         "getDateFormatShort|1700000000"},
        {"getDateFormatNormal", "1/2 3:04", [] { return TimeUtil::getDateFormatNormal(-1); }, "getDateFormatNormal|-1"},
        {"getDateFormatHourMinute", "03:04", [] { return TimeUtil::getDateFormatHourMinute(0); },
         "getDateFormatHourMinute|0"},
    };
    for (const Row& row : rows) {
        testjvm::answer(row.method, row.answer);
        EXPECT_EQ(row.answer, row.get()) << row.method;
        EXPECT_EQ(std::vector<std::string>{row.recorded}, testjvm::takeCalls());
    }
}

TEST_F(Bridge, ContactMailNamesDeviceAppAndUser) {
    RUtils::getInstance()->init();
    testjvm::answer("getModel", "Pixel 8");
    testjvm::answer("getFirmwareVersion", "14");
    testjvm::answer("getVersionCode", "37");
    const std::string device = "Device model: Pixel 8, Firmware version: 14, App version: 37, User name: ";
    const std::string tail = std::string("|Quintara has encountered a problem.|Send an Email|") +
                             Constants::SUPPORT_EMAIL_ADDRESS;
    const std::vector<std::string> asked = {"getModel", "getFirmwareVersion", "getVersionCode"};
    // Builds the whole expected record: the three device queries in the order contactus() makes
    // them, then the mail call itself. The lists are compared by position, so reordering the
    // queries in contactus() means reordering asked.
    auto mail = [&](const std::string& rest) {
        std::vector<std::string> calls = asked;
        calls.push_back("contactus|" + device + rest + tail);
        return calls;
    };

    // Before any login there is no user record at all.
    ASSERT_EQ(nullptr, UserModel::getInstance()->getUser());
    // With no user record the name and the id both come out empty, so the body ends in "User name:
    // , User id: ".
    LocalDataManager::getInstance()->saveLoginType(0);
    OSUtil::contactus();
    EXPECT_EQ(mail(", User id: "), testjvm::takeCalls());

    // The record has to exist before the next line, which uses getUser() without a null check.
    UserModel::getInstance()->initUser();
    UserModel::getInstance()->getUser()->setUserName("Ann \xC3\xA9");
    LocalDataManager::getInstance()->saveDeviceID("dev-1__99");
    struct Row {
        int loginType;
        std::string userId;
    };
    // Logged out: nothing after "User id: ". A guest: the stored device id.
    for (const Row& row : {Row{0, ""}, Row{1, "dev-1__99"}, Row{7, ""}}) {
        // The device id stays stored for all three rows, so the login type alone decides whether
        // it is shown: 1 gives "dev-1__99", while 0 and the unlisted 7 give nothing.
        LocalDataManager::getInstance()->saveLoginType(row.loginType);
        OSUtil::contactus();
        EXPECT_EQ(mail("Ann \xC3\xA9, User id: " + row.userId), testjvm::takeCalls());
    }
    // These singletons outlive the test. The user data is cleared because the check near the top
    // needs getUser() to be null again if the test is repeated in the same process.
    LocalDataManager::getInstance()->saveLoginType(0);
    UserModel::getInstance()->clearData();
}
