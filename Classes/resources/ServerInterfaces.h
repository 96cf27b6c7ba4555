/*
 * Holds the words that name a web service call, split in two: Classes for the service class and
 * Functions for the method. Nothing here ties a method to its class, so the caller must pair them.
 * Only the text goes over the wire, so renaming a constant changes nothing for the server, while
 * changing a string, even in letter case, names something else.
 */
#pragma once

// The web service's class and method names, as they go over the wire.
namespace ServerInterfaces {

namespace Classes {

// The PHP_ prefix belongs to the constant only; the wire carries User.
inline constexpr const char* PHP_USER = "User";
inline constexpr const char* PHP_CONFIG = "Config";
inline constexpr const char* PHP_GAME = "Game";
inline constexpr const char* PHP_MISSION = "Mission";
inline constexpr const char* PHP_SOCIAL = "Social";
inline constexpr const char* PHP_PURCHASE = "Purchase";

} // namespace Classes

namespace Functions {

inline constexpr const char* FUNCTION_LOAD_BEFOREIN = "loadBeforeIn";
inline constexpr const char* FUNCTION_LOAD_GLOBAL_CONFIGS = "loadGlobalConfigs";
inline constexpr const char* FUNCTION_CHOSE_GAME_SERVER = "choseGameServer";
inline constexpr const char* FUNCTION_LOAD_PLAYER_INFOS = "loadPlayerInfos";
inline constexpr const char* FUNCTION_CHANGE_NAME = "changeName";
inline constexpr const char* FUNCTION_CHANGE_ICON = "changeIcon";
inline constexpr const char* FUNCTION_SEARCH_USER = "searchUser";
inline constexpr const char* FUNCTION_LOAD_MISSION = "loadMission";
inline constexpr const char* FUNCTION_GET_REWARD = "getReward";
inline constexpr const char* FUNCTION_GET_REWARD_SHARE = "getRewardShare";
inline constexpr const char* FUNCTION_ADD_FRIEND = "addFriend";
inline constexpr const char* FUNCTION_LOAD_FRIEND_REQUEST = "loadFriendRequest";
inline constexpr const char* FUNCTION_AGREE_FRIEND = "agreeFriend";
inline constexpr const char* FUNCTION_REFUSE_FRIEND = "refuseFriend";
inline constexpr const char* FUNCTION_LOAD_FRIEND = "loadFriend";
inline constexpr const char* FUNCTION_DELETE_FRIEND = "deleteFriend";
inline constexpr const char* FUNCTION_SEND_GIFT = "sendGift";
inline constexpr const char* FUNCTION_LOAD_GIFT = "loadGift";
inline constexpr const char* FUNCTION_RECEIVE_GIFT = "receiveGift";
inline constexpr const char* FUNCTION_SEND_MESSAGE = "sendMessage";
// MESSAFE is the constant's spelling; the text sent is loadMessage.
inline constexpr const char* FUNCTION_LOAD_MESSAFE = "loadMessage";
inline constexpr const char* FUNCTION_GET_FLAG = "getFlag";
inline constexpr const char* FUNCTION_LOAD_SIMPLE_PLAYER_INFOS = "loadSimplePlayerInfos";
inline constexpr const char* FUNCTION_LOAD_AFTER_DESK = "loadAfterDesk";
// Constant and text differ in wording here: REVEIVE_LOGIN_REWARD sends getDailyReward, so search
// for both when tracing this call.
inline constexpr const char* FUNCTION_REVEIVE_LOGIN_REWARD = "getDailyReward";
inline constexpr const char* FUNCTION_LOAD_SPECIAL_OFFER = "loadSpecialOffer";
inline constexpr const char* FUNCTION_CREATE_DESK = "createDesk";
inline constexpr const char* FUNCTION_LOAD_FRIEND_DESK = "loadFriendDesk";
inline constexpr const char* FUNCTION_LOAD_INVITE = "loadInvite";
inline constexpr const char* FUNCTION_VERIFY_PURCHASE = "verifyPurchase";
// A method name of its own beside verifyPurchase, with IOS in capitals in the text.
inline constexpr const char* FUNCTION_VERIFY_PURCHASE_IOS = "verifyPurchaseIOS";
// The text ends in a 2 that the constant does not show; finishGuide would be another name.
inline constexpr const char* FUNCTION_FINISH_GUIDE = "finishGuide2";
inline constexpr const char* FUNCTION_REPORT = "report";
inline constexpr const char* FUNCTION_BANKRUPTCY_PROTECT = "bankruptcyProtect";
// 30_M in the constant is 30m, in lower case, in the text.
inline constexpr const char* FUNCTION_SHOW_30_M_OFFER = "show30mOffer";
inline constexpr const char* FUNCTION_LOAD_PACK_SHOW = "loadPackShow";
inline constexpr const char* FUNCTION_LOAD_HAND_RESULT = "loadHandResult";
inline constexpr const char* FUNCTION_LOAD_USER_COIN = "loadUserCoin";
inline constexpr const char* FUNCTION_UPDATE_CHANNEL = "updateChannel";

} // namespace Functions

} // namespace ServerInterfaces
