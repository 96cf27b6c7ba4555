/*
 * Turns the picture paths under image/tw/ into named compile-time constants, with namespaces that
 * follow the folders, so gamescene/dialog/ becomes gamescene::dialog. The compiler catches a
 * misspelt constant but can't check the string, so a wrong path shows only when the picture is
 * loaded. Being inline, each constant stays a single object however many source files include it.
 * The header opens TextureConstants itself, so it has to be included at global scope. The values
 * are plain pointers: == compares addresses, not the text of two paths.
 */
#pragma once

// The pictures under image/tw/: a part of TextureConstants.h, which includes it.
namespace TextureConstants {

namespace image::tw::gamescene {
// Only pictures lying directly in gamescene/ belong here. Those in its subfolders have nested
// namespaces below, so a picture that moves to a subfolder needs both a new string and a new
// namespace.
inline constexpr const char* FANTASY_MARK = "image/tw/gamescene/fantasy_mark.png";
// INVITE_A and INVITE_B differ in one letter and have the same type, so swapping them in a call
// still compiles. PineappleNode shows the order for such a pair: its button factory takes the _A
// picture first and the _B picture second.
inline constexpr const char* INVITE_A = "image/tw/gamescene/invite_a.png";
inline constexpr const char* INVITE_B = "image/tw/gamescene/invite_b.png";
inline constexpr const char* READY = "image/tw/gamescene/ready.png";
inline constexpr const char* TAKE_OVER = "image/tw/gamescene/take_over.png";
} // namespace image::tw::gamescene

namespace image::tw::gamescene::account {
inline constexpr const char* DETAIL_CHIPS = "image/tw/gamescene/account/detail_chips.png";
inline constexpr const char* DETAIL_ROUND = "image/tw/gamescene/account/detail_round.png";
inline constexpr const char* DETAIL_SCORE = "image/tw/gamescene/account/detail_score.png";
inline constexpr const char* FOUL = "image/tw/gamescene/account/foul.png";
// SCOOPED_3 and SCOOP_3 are two different pictures. Both names compile anywhere a path is wanted,
// so a mix-up shows only on the screen.
inline constexpr const char* SCOOPED_3 = "image/tw/gamescene/account/scooped_3.png";
inline constexpr const char* SCOOP_3 = "image/tw/gamescene/account/scoop_3.png";
} // namespace image::tw::gamescene::account

namespace image::tw::gamescene::dialog {
// The entries are sorted as text, which puts CARD_TYPE_10 between 1 and 2. Nothing may count on
// their position: a caller that needs them by number lists them itself, as RoyaltiesNode does with
// the ten equal names of image::en, where row 0 takes CARD_TYPE_1 and row 9 takes CARD_TYPE_10.
inline constexpr const char* CARD_TYPE_1 = "image/tw/gamescene/dialog/card_type_1.png";
inline constexpr const char* CARD_TYPE_10 = "image/tw/gamescene/dialog/card_type_10.png";
inline constexpr const char* CARD_TYPE_2 = "image/tw/gamescene/dialog/card_type_2.png";
inline constexpr const char* CARD_TYPE_3 = "image/tw/gamescene/dialog/card_type_3.png";
inline constexpr const char* CARD_TYPE_4 = "image/tw/gamescene/dialog/card_type_4.png";
inline constexpr const char* CARD_TYPE_5 = "image/tw/gamescene/dialog/card_type_5.png";
inline constexpr const char* CARD_TYPE_6 = "image/tw/gamescene/dialog/card_type_6.png";
inline constexpr const char* CARD_TYPE_7 = "image/tw/gamescene/dialog/card_type_7.png";
inline constexpr const char* CARD_TYPE_8 = "image/tw/gamescene/dialog/card_type_8.png";
inline constexpr const char* CARD_TYPE_9 = "image/tw/gamescene/dialog/card_type_9.png";
inline constexpr const char* CHAT_OK_A = "image/tw/gamescene/dialog/chat_ok_a.png";
inline constexpr const char* CHAT_OK_B = "image/tw/gamescene/dialog/chat_ok_b.png";
// Two choices cross in these four constants, OFF or ON and A or B. SETTING_OFF_A therefore pairs
// with SETTING_OFF_B, and SETTING_ON_A with SETTING_ON_B.
inline constexpr const char* SETTING_OFF_A = "image/tw/gamescene/dialog/setting_off_a.png";
inline constexpr const char* SETTING_OFF_B = "image/tw/gamescene/dialog/setting_off_b.png";
inline constexpr const char* SETTING_ON_A = "image/tw/gamescene/dialog/setting_on_a.png";
inline constexpr const char* SETTING_ON_B = "image/tw/gamescene/dialog/setting_on_b.png";
} // namespace image::tw::gamescene::dialog

namespace image::tw::gamescene::player {
inline constexpr const char* HEAD_SCORE = "image/tw/gamescene/player/head_score.png";
} // namespace image::tw::gamescene::player

namespace image::tw::gamescene::result {
// These names repeat those of the dialog group but lead to other files. Using directives for both
// namespaces in one scope would make CARD_TYPE_1 ambiguous, so qualify the name or use a namespace
// alias. This group stops at 9, so a loop over ten hand types can't take its pictures from here.
inline constexpr const char* CARD_TYPE_1 = "image/tw/gamescene/result/card_type_1.png";
inline constexpr const char* CARD_TYPE_2 = "image/tw/gamescene/result/card_type_2.png";
inline constexpr const char* CARD_TYPE_3 = "image/tw/gamescene/result/card_type_3.png";
inline constexpr const char* CARD_TYPE_4 = "image/tw/gamescene/result/card_type_4.png";
inline constexpr const char* CARD_TYPE_5 = "image/tw/gamescene/result/card_type_5.png";
inline constexpr const char* CARD_TYPE_6 = "image/tw/gamescene/result/card_type_6.png";
inline constexpr const char* CARD_TYPE_7 = "image/tw/gamescene/result/card_type_7.png";
inline constexpr const char* CARD_TYPE_8 = "image/tw/gamescene/result/card_type_8.png";
inline constexpr const char* CARD_TYPE_9 = "image/tw/gamescene/result/card_type_9.png";
} // namespace image::tw::gamescene::result

namespace image::tw::hallscene::bankruptcy {
// TITLE also exists in level_up and loginReward, each with its own path, so the enclosing
// namespace is what tells the three apart.
inline constexpr const char* TITLE = "image/tw/hallscene/bankruptcy/title.png";
} // namespace image::tw::hallscene::bankruptcy

namespace image::tw::hallscene::deskselect {
inline constexpr const char* TITLE_FOURTEEN = "image/tw/hallscene/deskselect/title_fourteen.png";
inline constexpr const char* TITLE_PLAY_NOW = "image/tw/hallscene/deskselect/title_play_now.png";
inline constexpr const char* TITLE_PRIVATE_ROOM = "image/tw/hallscene/deskselect/title_private_room.png";
inline constexpr const char* TITLE_SELECT_CASINO = "image/tw/hallscene/deskselect/title_select_casino.png";
} // namespace image::tw::hallscene::deskselect

namespace image::tw::hallscene::friends {
// The upper case matters here, since new in lower case is a C++ keyword and couldn't name a
// constant.
inline constexpr const char* NEW = "image/tw/hallscene/friends/new.png";
} // namespace image::tw::hallscene::friends

namespace image::tw::hallscene::level_up {
inline constexpr const char* CLAIMED = "image/tw/hallscene/level_up/claimed.png";
inline constexpr const char* REWARD = "image/tw/hallscene/level_up/reward.png";
inline constexpr const char* TITLE = "image/tw/hallscene/level_up/title.png";
} // namespace image::tw::hallscene::level_up

namespace image::tw::hallscene::loginReward {
// The folder is spelt with a capital R, unlike level_up with its underscore. Some platforms,
// Android among them, tell upper from lower case in file names, so the string has to keep the
// folder's exact spelling.
inline constexpr const char* TITLE = "image/tw/hallscene/loginReward/title.png";
} // namespace image::tw::hallscene::loginReward

namespace image::tw::hallscene::privateroom {
inline constexpr const char* CLASSIC_ICON = "image/tw/hallscene/privateroom/classic_icon.png";
inline constexpr const char* FANTASY_ICON = "image/tw/hallscene/privateroom/fantasy_icon.png";
inline constexpr const char* PRIVATE_TITLE = "image/tw/hallscene/privateroom/private_title.png";
} // namespace image::tw::hallscene::privateroom

namespace image::tw::hallscene::promotion {
// Two pairs again: DAILY_OFFER_A belongs with DAILY_OFFER_B, and MONTH_A with MONTH_B.
inline constexpr const char* DAILY_OFFER_A = "image/tw/hallscene/promotion/daily_offer_a.png";
inline constexpr const char* DAILY_OFFER_B = "image/tw/hallscene/promotion/daily_offer_b.png";
inline constexpr const char* MONTH_A = "image/tw/hallscene/promotion/month_a.png";
inline constexpr const char* MONTH_B = "image/tw/hallscene/promotion/month_b.png";
} // namespace image::tw::hallscene::promotion

namespace image::tw::hallscene::rules {
// The nine names in this group are the same ones that CardTypeNode and the two Pineapple pages use
// from image::en::hallscene::rules. Renaming one on a single side would break that match between
// the two trees. PINEAPPLE_ICON and CARD_TYPE_BG, which the rules tabs also take from image::en,
// have no counterpart in this group.
inline constexpr const char* ADMISSION = "image/tw/hallscene/rules/admission.png";
inline constexpr const char* BASIC_RULES = "image/tw/hallscene/rules/basic_rules.png";
inline constexpr const char* CARD_TYPE_COM = "image/tw/hallscene/rules/card_type_com.png";
inline constexpr const char* DEALING = "image/tw/hallscene/rules/dealing.png";
inline constexpr const char* FANTASYLAND = "image/tw/hallscene/rules/fantasyland.png";
// The file name has a capital R in the middle, which the all-capitals constant can't show.
inline constexpr const char* FANTASYRULES = "image/tw/hallscene/rules/fantasyRules.png";
inline constexpr const char* FOULING = "image/tw/hallscene/rules/fouling.png";
inline constexpr const char* JOIN_QUIT = "image/tw/hallscene/rules/join_quit.png";
inline constexpr const char* SCORING = "image/tw/hallscene/rules/scoring.png";
} // namespace image::tw::hallscene::rules

namespace image::tw::hallscene::task {
inline constexpr const char* COMPETED = "image/tw/hallscene/task/competed.png";
} // namespace image::tw::hallscene::task

namespace image::tw::hallscene::tutorial {
// Sorted by name, not by place: the bottom piece comes first and the top one last.
inline constexpr const char* GUIDANCE_BOTTOM = "image/tw/hallscene/tutorial/guidance_bottom.png";
inline constexpr const char* GUIDANCE_MIDDLE = "image/tw/hallscene/tutorial/guidance_middle.png";
inline constexpr const char* GUIDANCE_TOP = "image/tw/hallscene/tutorial/guidance_top.png";
} // namespace image::tw::hallscene::tutorial

namespace image::tw::hallscene::user {
inline constexpr const char* EDIT = "image/tw/hallscene/user/edit.png";
} // namespace image::tw::hallscene::user

namespace image::tw::head {
// The double m is part of the path too. The string is what has to agree with the file, letter for
// letter, while the identifier matters only to the code that uses it.
inline constexpr const char* CUSTOMMIZE = "image/tw/head/custommize.png";
} // namespace image::tw::head

namespace image::tw::loginscene {
// The two backgrounds are the only JPEG files in this list. JPEG has no alpha channel, so neither
// can have transparent parts, and the extension must stay .jpg where the neighbours use .png.
inline constexpr const char* BG_1 = "image/tw/loginscene/bg_1.jpg";
inline constexpr const char* BG_2 = "image/tw/loginscene/bg_2.jpg";
inline constexpr const char* FACEBOOK_A = "image/tw/loginscene/facebook_a.png";
inline constexpr const char* FACEBOOK_B = "image/tw/loginscene/facebook_b.png";
inline constexpr const char* GUEST_A = "image/tw/loginscene/guest_a.png";
inline constexpr const char* GUEST_B = "image/tw/loginscene/guest_b.png";
} // namespace image::tw::loginscene

namespace image::tw::store {
inline constexpr const char* CONTACT_US = "image/tw/store/contact_us.png";
inline constexpr const char* FRAME_MONTHLY = "image/tw/store/frame_monthly.png";
inline constexpr const char* FREE_CHIPS_A = "image/tw/store/free_chips_a.png";
inline constexpr const char* FREE_CHIPS_B = "image/tw/store/free_chips_b.png";
// FREE_CHIPS_NEW is a separate picture beside the A and B pair, not a third member to pass along
// with them.
inline constexpr const char* FREE_CHIPS_NEW = "image/tw/store/free_chips_new.png";
inline constexpr const char* MONTHLY_ICON = "image/tw/store/monthly_icon.png";
} // namespace image::tw::store

} // namespace TextureConstants
