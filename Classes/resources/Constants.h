/*
 * Holds the fixed names, paths, sizes and times that other code includes, with no logic of its
 * own. Most values are inline constexpr, so they can be used in constant expressions and have one
 * definition across the program; four addresses are extern and get their values in Constants.cpp.
 * The key and file strings name data that outlives a run: changing the text, unlike renaming the
 * constant, cuts the program off from what it stored before.
 */
#pragma once

// Storage keys, file and folder names, endpoints, defaults, card sizes and animation times shared
// by the whole system.
namespace Constants {

// Keys of the settings store; "prefix" and "middle part" keys are joined with ids.
inline constexpr const char* DEVICE_ID_KEY = "deviceID";
inline constexpr const char* CONFIG_VERSION_KEY = "config_version_key";
inline constexpr const char* SYS_MSG_VIEWED_KEY = "sys_msg_viewed_key";
inline constexpr const char* SOUND_ENABLE_KEY = "sound_enable_key";
inline constexpr const char* VIBRATE_ENABLE_KEY = "vibrate_enable_key";
inline constexpr const char* CHATBUBBLES_ENABLE_KEY = "chat_bubbles_enable_key";
inline constexpr const char* HAVE_RATE_KEY = "have_rate_key";
inline constexpr const char* RATE_SHOW_TIME_KEY = "rate_show_time_key";
// The constant's spelling is free to change, but the stored text "login_type" is not.
inline constexpr const char* LOGIN_TPYE_KEY = "login_type";
inline constexpr const char* ACCOUNT_BINDED = "account_binded";
inline constexpr const char* CHAT_BLOCK_KEY = "chat_block_key";
inline constexpr const char* DEFAULT_DESK_TYPE_KEY = "default_desk_type_key";
inline constexpr const char* DEFAULT_DESK_SEAT_KEY = "default_desk_seat_key";
inline constexpr const char* UP_REFERRER_UID_KEY = "up_referrer_uid_key";
inline constexpr const char* ORDER_KEY = "suggest_order_key";
inline constexpr const char* TUTORIAL_FINISH = "tutorial_finish_key";
inline constexpr const char* POSTER_SHOW_TIME_KEY = "poster_show_time";

// Files, folders and the keys of stored chat lines.
inline constexpr const char* CONFIG_FILENAME = "global_cfg_local";
inline constexpr const char* CONFIG_FILENAME_TMP = "global_cfg_tmp";
inline constexpr const char* ANDROID_PATH_MAIN = "tarnwick/Quintara/";
// Folder names end in a slash, so a file name can follow directly: "CustomIcon/" and
// "user_custom_icon.jpg" join without a separator.
inline constexpr const char* FOLDER_MESSAGE = "Messages/";
inline constexpr const char* FOLDER_TASKICON = "TaskIcon/";
inline constexpr const char* FOLDER_GIFT = "GiftIcon/";
inline constexpr const char* FOLDER_FB = "FacebookIcon/";
inline constexpr const char* FOLDER_CUSTOM = "CustomIcon/";
inline constexpr const char* FOLDER_POST = "PostIcon/";
inline constexpr const char* FOLDER_PREDOWNLOAD = "preDownLoadIcon/";
inline constexpr const char* USER_CUSTOM_ICON_NAME = "user_custom_icon.jpg";
inline constexpr const char* MSG_KEY_FROM = "msg_from";
inline constexpr const char* MSG_KEY_CONTENT = "msg_content";
inline constexpr const char* MSG_KEY_TIME = "msg_time";

// Endpoints and outside addresses: build settings (cmake/libs/resources.cmake).
extern const char* const SERVER_URL;
extern const char* const ICON_UPLOAD_URL;
extern const char* const FB_DOWNLOAD_URL;
// A fragment, not a full address: it starts with the slash that follows an id and ends at the
// equals sign, ready for the type's value.
inline constexpr const char* FB_GRAPH_STR = "/picture?type=";
extern const char* const SUPPORT_EMAIL_ADDRESS;

inline constexpr const char* DEFAULT_USER_NAME = "Guest";
// Text, not a number, although it consists of digits.
inline constexpr const char* DEFAULT_ICON = "99";
inline constexpr const char* DEFAULT_FONT = "arial";

// Times in seconds, sizes in design pixels.
inline constexpr float SCENE_CHANGE_DURATION = 0.5f;
// About 1.466; the f suffixes keep the division in floating point, where whole numbers would give
// 1.
inline constexpr float SCENE_LIMIT_RATIO = 900.0f / 614.0f;
inline constexpr float POKER_WIDTH = 94.0f;
inline constexpr float POKER_HEIGHT = 138.0f;
inline constexpr float POKER_MUVE_UP_DIS = 25.0f;
inline constexpr float POKER_TYPE_INFO_TIME = 0.5f;
inline constexpr float POKER_FLIP_TIME = 0.6f;
inline constexpr float GENERAL_FLA_TIME = 1.0f;
inline constexpr float SPECIAL_FLA_TIME = 1.8f;
inline constexpr float FOUL_SHOW_TIME = 0.3f;
inline constexpr float SCOOP_SHOW_TIME = 0.3f;
inline constexpr float FANTASY_ACT_TIME = 2.1f;
inline constexpr float ROW_WIN_SHOW_TIME = 0.3f;
inline constexpr float ROW_WIN_SPACE_TIME = 0.1f;
inline constexpr float GIVE_COIN_NODE_MOVE_UP_TIME = 0.5f;
inline constexpr float GIVE_COIN_NODE_MOVE_UP_DELAY_TIME = 0.5f;
inline constexpr float GIVE_COIN_NODE_MOVE_TIME = 1.0f;
inline constexpr float BEFORE_COMPARE_ACT_TIME = 0.5f;
inline constexpr float AFTER_COMPARE_ACT_TIME = 0.8f;
inline constexpr float BLACK_MASK_SHOW_TIME = 0.1f;
inline constexpr float SEND_POKER_SPACE_TIME = 0.1f;
inline constexpr float SEND_POKER_FANTASY_SPACE_TIME = 0.07f;
inline constexpr float SEND_POKER_MOVE_TIME = 0.15f;
inline constexpr float MOVE_POKER_TO_POS_TIME = 0.5f;
inline constexpr float ABONDON_POKER_MOVE_TIME = 0.5f;
inline constexpr float FIVE_POKER_UP_TIME = 0.4f;
inline constexpr float FIVE_POKER_DOWN_TIME = 0.1f;
inline constexpr float FIVE_POKER_SMALL_UP_DOWN_TIME = 0.02f;
inline constexpr float FIVE_POKER_FLIP_TIME = 0.4f;
inline constexpr float FIVE_POKER_FLA_DELAY_TIME = 0.5f;
// Equals 0.4 + 0.1 + 2 * 0.02, the up time, the down time and twice the small one above. It is
// written as a number of its own, so a change to those does not carry over.
inline constexpr float FIVE_POKER_ACT_TIME = 0.54f;

} // namespace Constants
