/*
 * Gives one shared spelling to each event name, so the code that posts an event and the code that
 * listens for it need not repeat the string. The text is what tells events apart; the constants
 * are pointers, so compare them by content rather than with ==. Constant and text do not match
 * everywhere, so use the constant instead of typing the string.
 */
#pragma once

// The names under which events travel through the engine's notification centre.
namespace Messages {

inline constexpr const char* SESSION_INVALID = "session_invalid";
inline constexpr const char* SERVER_INVALID = "server_invalid";
inline constexpr const char* FORCE_UPGRADE = "force_upgrade";
inline constexpr const char* REQUEST_TIMEOUT = "request_timeout";
inline constexpr const char* NETWORK_ERROR = "network_error";
inline constexpr const char* MONEY_ISNOT_ENOUGH = "money_isnot_enough";
inline constexpr const char* SERVER_CUSTOM_STR = "server_custom_str";
inline constexpr const char* MINA_CONNECT_ERROR = "mina_connect_error";
inline constexpr const char* SEND_CHAT_TEXT_IN_TAB = "send_chat_text_in_tab";
// The text has a space where most neighbours use underscores, and so has AUTO_SUBMIT_POKER; a
// listener for submit_poker would match nothing.
inline constexpr const char* SUBMIT_POKER = "submit poker";
inline constexpr const char* AUTO_SUBMIT_POKER = "auto_submit poker";
inline constexpr const char* AUTO_SUBMIT_FANTASY = "auto_submit_fantasy";
inline constexpr const char* CHANGE_USER_ICON = "change_user_icon";
inline constexpr const char* CHANGE_USER_NAME = "change_user_name";
// The constant is spelled CONFITRM, the text confirm.
inline constexpr const char* CONFITRM_FORCE_QUIT_DESK = "confirm_force_quit_desk";
inline constexpr const char* LOAD_FRIEND_REQUEST_FINISH = "load_friend_request_finish";
inline constexpr const char* LOAD_FRIEND_FINISH = "load_friend_finish";
inline constexpr const char* LOAD_MESSAGE_FINISH = "load_message_finish";
inline constexpr const char* LOAD_HAND_RESULT_FINISH = "load_hand_result_finish";
inline constexpr const char* REMOVE_NOT_FRIEND_MSG = "remove_not_friend_msg";
inline constexpr const char* ICON_DOWNLOAD_SUCCESS = "icon_download_success";
inline constexpr const char* ICON_REDIRECT_SUCCESS = "icon_redirect_success";
inline constexpr const char* ICON_UPLOAD_SUCCESS = "icon_upload_success";
inline constexpr const char* ICON_UPLOAD_FAILED = "icon_upload_failed";
inline constexpr const char* ICON_SAVE_SUCCESS = "icon_save_success";

} // namespace Messages
