/*
 * Pins constant values that other code compares or sends as text: notification names, server
 * addresses and one screen ratio.
 */
#include "resources/Constants.h"
#include "resources/Messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ConstantsTest, NotificationNamesAreDistinctAndTwoKeepTheirBlank) {
    const std::set<std::string> names = {
        Messages::SESSION_INVALID, Messages::SERVER_INVALID, Messages::FORCE_UPGRADE, Messages::REQUEST_TIMEOUT,
        Messages::NETWORK_ERROR, Messages::MONEY_ISNOT_ENOUGH, Messages::SERVER_CUSTOM_STR,
        Messages::MINA_CONNECT_ERROR, Messages::SEND_CHAT_TEXT_IN_TAB, Messages::SUBMIT_POKER,
        Messages::AUTO_SUBMIT_POKER, Messages::AUTO_SUBMIT_FANTASY, Messages::CHANGE_USER_ICON,
        Messages::CHANGE_USER_NAME, Messages::CONFITRM_FORCE_QUIT_DESK, Messages::LOAD_FRIEND_REQUEST_FINISH,
        Messages::LOAD_FRIEND_FINISH, Messages::LOAD_MESSAGE_FINISH, Messages::LOAD_HAND_RESULT_FINISH,
        Messages::REMOVE_NOT_FRIEND_MSG, Messages::ICON_DOWNLOAD_SUCCESS, Messages::ICON_REDIRECT_SUCCESS,
        Messages::ICON_UPLOAD_SUCCESS, Messages::ICON_UPLOAD_FAILED, Messages::ICON_SAVE_SUCCESS};
    // A set keeps equal strings once, so 25 names in and 25 out means that no two are alike.
    EXPECT_EQ(names.size(), 25u);
    EXPECT_STREQ(Messages::SUBMIT_POKER, "submit poker");
    EXPECT_STREQ(Messages::AUTO_SUBMIT_POKER, "auto_submit poker");
}

TEST(ConstantsTest, EndpointsEndInTheirFixedPaths) {
    const std::string server = Constants::SERVER_URL;
    const std::string upload = Constants::ICON_UPLOAD_URL;
    // Finding the prefix at position 0 is a starts-with check.
    EXPECT_EQ(server.rfind("http://", 0), 0u);
    // The 24 is the length of the expected path, as the 30 below is for the upload path; a changed
    // path needs its number changed too.
    EXPECT_EQ(server.substr(server.size() - 24), "/vespra/gateway/json.php");
    EXPECT_EQ(upload.rfind("http://", 0), 0u);
    EXPECT_EQ(upload.substr(upload.size() - 30), "/vespra/service/uploadIcon.php");
    EXPECT_EQ(std::string(Constants::FB_DOWNLOAD_URL).back(), '/');
}

TEST(ConstantsTest, LoginScreenRatioIsTheNearestSinglePrecisionValue) {
    EXPECT_EQ(Constants::SCENE_LIMIT_RATIO, 1.465798f);
    // The quotient is computed in double and rounded once to float, so exact equality is the right
    // comparison here.
    EXPECT_EQ(Constants::SCENE_LIMIT_RATIO, static_cast<float>(900.0 / 614.0));
}

} // namespace
