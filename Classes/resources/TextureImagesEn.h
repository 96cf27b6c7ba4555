/*
 * Names the English pictures by their path from the asset root, with nested namespaces following
 * the folders. A constant is only a pointer to text; nothing loads until it is handed on, for
 * example to ResourceManager::createSprite. There the path serves as cache key and count key, and
 * on a Chinese device the en after image/ is swapped for tw, with the English path as fallback.
 * Code can therefore name the English constant on either kind of device. Within a namespace the
 * constants stand in text order, which puts 10 between 1 and 2.
 */
#pragma once

// The pictures under image/en/: a part of TextureConstants.h, which includes it.
namespace TextureConstants {

namespace image::en::btn {
// On a Chinese device this becomes image/tw/btn/back_a.png. Just the language folder changes, so a
// Chinese picture is found only if it has the same subfolder, base name and extension as the
// English one.
inline constexpr const char* BACK_A = "image/en/btn/back_a.png";
inline constexpr const char* BACK_B = "image/en/btn/back_b.png";
// Two blue families lie side by side, blue_1_ and blue_, with the endings a, b and c in both. The
// 1 belongs to the family and the last letter picks the picture within it, so BLUE_1_A and BLUE_A
// are different files.
inline constexpr const char* BLUE_1_A = "image/en/btn/blue_1_a.png";
inline constexpr const char* BLUE_1_B = "image/en/btn/blue_1_b.png";
inline constexpr const char* BLUE_1_C = "image/en/btn/blue_1_c.png";
inline constexpr const char* BLUE_A = "image/en/btn/blue_a.png";
inline constexpr const char* BLUE_B = "image/en/btn/blue_b.png";
inline constexpr const char* BLUE_C = "image/en/btn/blue_c.png";
// The red close button has the endings a and b but no c, so code written for the three endings of
// BLUE or GREEN cannot take this family unchanged.
inline constexpr const char* CLOSE_RED_A = "image/en/btn/close_red_a.png";
inline constexpr const char* CLOSE_RED_B = "image/en/btn/close_red_b.png";
// Only the ending a is named for CLOSE_WRITE and only b for CLOSE_YELLOW. The other half of a pair
// cannot be had here by swapping the last letter.
inline constexpr const char* CLOSE_WRITE_A = "image/en/btn/close_write_a.png";
inline constexpr const char* CLOSE_YELLOW_B = "image/en/btn/close_yellow_b.png";
inline constexpr const char* DETAIL_ARROW_A = "image/en/btn/detail_arrow_a.png";
inline constexpr const char* DETAIL_ARROW_B = "image/en/btn/detail_arrow_b.png";
// The green names run parallel to the blue ones, six for six: exchanging the colour word in
// blue_1_c.png gives green_1_c.png. Keep the endings in step when adding to either colour.
inline constexpr const char* GREEN_1_A = "image/en/btn/green_1_a.png";
inline constexpr const char* GREEN_1_B = "image/en/btn/green_1_b.png";
inline constexpr const char* GREEN_1_C = "image/en/btn/green_1_c.png";
inline constexpr const char* GREEN_A = "image/en/btn/green_a.png";
inline constexpr const char* GREEN_B = "image/en/btn/green_b.png";
inline constexpr const char* GREEN_C = "image/en/btn/green_c.png";
} // namespace image::en::btn

namespace image::en::gamescene {
// Constants placed directly in this namespace are files lying straight in the gamescene folder.
// Its subfolders have namespaces of their own further down, such as gamescene::account, and their
// names are not reachable through gamescene:: alone.
inline constexpr const char* BTN_RETRY = "image/en/gamescene/btn_retry.png";
inline constexpr const char* DEALER = "image/en/gamescene/dealer.png";
inline constexpr const char* FANTASY_MARK = "image/en/gamescene/fantasy_mark.png";
inline constexpr const char* FOLD_ZONE = "image/en/gamescene/fold_zone.png";
// INVITE, OK and SIT_DOWN each come as an a and b pair. None of them has a c, unlike REPORT in the
// playerinfo folder.
inline constexpr const char* INVITE_A = "image/en/gamescene/invite_a.png";
inline constexpr const char* INVITE_B = "image/en/gamescene/invite_b.png";
inline constexpr const char* OK_A = "image/en/gamescene/ok_a.png";
inline constexpr const char* OK_B = "image/en/gamescene/ok_b.png";
inline constexpr const char* OPERABLE = "image/en/gamescene/operable.png";
// This is a single file. The similar path image/en/gamescene/poker_frame_big/ is a folder with
// numbered frames, so the slash or underscore after big decides which picture is meant.
inline constexpr const char* POKER_FRAME_BIG_HIGH = "image/en/gamescene/poker_frame_big_high.png";
// The fantasy frame has a big and a small file, told apart by the last word. The plain small
// frame, POKER_FRAME_SMALL, has no size pair under the same stem in this namespace.
inline constexpr const char* POKER_FRAME_FANTASY_BIG = "image/en/gamescene/poker_frame_fantasy_big.png";
inline constexpr const char* POKER_FRAME_FANTASY_SMALL = "image/en/gamescene/poker_frame_fantasy_small.png";
inline constexpr const char* POKER_FRAME_SMALL = "image/en/gamescene/poker_frame_small.png";
// sound::READY has the same short name but holds sound/ready.mp3. With using-directives for both
// namespaces, a bare READY would be ambiguous and would not compile; keep the qualifier.
inline constexpr const char* READY = "image/en/gamescene/ready.png";
inline constexpr const char* READY_COUNTDOWN_BG = "image/en/gamescene/ready_countdown_bg.png";
inline constexpr const char* READY_NUM = "image/en/gamescene/ready_num.png";
inline constexpr const char* SHADOW_POKER = "image/en/gamescene/shadow_poker.png";
inline constexpr const char* SIT_DOWN_A = "image/en/gamescene/sit_down_a.png";
inline constexpr const char* SIT_DOWN_B = "image/en/gamescene/sit_down_b.png";
inline constexpr const char* TAKE_OVER = "image/en/gamescene/take_over.png";
// TOPUI_B is a file in this folder, while topui_a is a subfolder with its own namespace. There is
// thus no TOPUI_A beside it; see TOPUI_A_01 and TOPUI_A_A.
inline constexpr const char* TOPUI_B = "image/en/gamescene/topui_b.png";
inline constexpr const char* TOPUI_BACK = "image/en/gamescene/topui_back.png";
inline constexpr const char* TOPUI_CARD = "image/en/gamescene/topui_card.png";
inline constexpr const char* TOPUI_CHAT = "image/en/gamescene/topui_chat.png";
inline constexpr const char* TOPUI_DETAIL = "image/en/gamescene/topui_detail.png";
inline constexpr const char* TOPUI_GIFT = "image/en/gamescene/topui_gift.png";
inline constexpr const char* TOPUI_MORE = "image/en/gamescene/topui_more.png";
inline constexpr const char* TOPUI_SETTING = "image/en/gamescene/topui_setting.png";
} // namespace image::en::gamescene

namespace image::en::gamescene::account {
// CHIPS_NUM and CHIPS_NUM_POINT are separate files, so a change to the look of one has to be
// carried over to the other by hand. The store folder has similar names, CHIP_NUM and NUM_POINT,
// for files of its own.
inline constexpr const char* CHIPS_NUM = "image/en/gamescene/account/chips_num.png";
inline constexpr const char* CHIPS_NUM_POINT = "image/en/gamescene/account/chips_num_point.png";
inline constexpr const char* COIN_BG = "image/en/gamescene/account/coin_bg.png";
// DETAIL_BG, DETAIL_BG_MARK and DETAIL_BG_S are three files. The _s picture is not derived from
// the plain one, so replacing detail_bg.png leaves detail_bg_s.png as it was.
inline constexpr const char* DETAIL_BG = "image/en/gamescene/account/detail_bg.png";
inline constexpr const char* DETAIL_BG_MARK = "image/en/gamescene/account/detail_bg_mark.png";
inline constexpr const char* DETAIL_BG_S = "image/en/gamescene/account/detail_bg_s.png";
inline constexpr const char* DETAIL_CHIPS = "image/en/gamescene/account/detail_chips.png";
inline constexpr const char* DETAIL_NUM = "image/en/gamescene/account/detail_num.png";
inline constexpr const char* DETAIL_ROUND = "image/en/gamescene/account/detail_round.png";
inline constexpr const char* DETAIL_SCORE = "image/en/gamescene/account/detail_score.png";
// The same short name is used by sound::FOUL for an mp3. Both are plain const char*, so the
// compiler will not notice if a sound path is passed where a picture is wanted.
inline constexpr const char* FOUL = "image/en/gamescene/account/foul.png";
inline constexpr const char* FOUL_ICON = "image/en/gamescene/account/foul_icon.png";
// The digit goes with the word: lose and win take 1, tie takes 0. A path put together from parts
// must follow that, since row_tie_1 and row_win_0 have no constant here.
inline constexpr const char* ROW_LOSE_1 = "image/en/gamescene/account/row_lose_1.png";
inline constexpr const char* ROW_TIE_0 = "image/en/gamescene/account/row_tie_0.png";
inline constexpr const char* ROW_WIN_1 = "image/en/gamescene/account/row_win_1.png";
// SCOOPED_3 and SCOOP_3 differ only by the letters ED, and text order puts the longer one first
// because E sorts before the underscore. Read the whole name before picking one.
inline constexpr const char* SCOOPED_3 = "image/en/gamescene/account/scooped_3.png";
inline constexpr const char* SCOOP_3 = "image/en/gamescene/account/scoop_3.png";
} // namespace image::en::gamescene::account

namespace image::en::gamescene::dialog {
// This folder has BACK_A and BACK_C but no BACK_B. The short name BACK_A also exists in
// image::en::btn, where it stands for another file.
inline constexpr const char* BACK_A = "image/en/gamescene/dialog/back_a.png";
inline constexpr const char* BACK_BOTTOM = "image/en/gamescene/dialog/back_bottom.png";
inline constexpr const char* BACK_C = "image/en/gamescene/dialog/back_c.png";
inline constexpr const char* BACK_LOBBY = "image/en/gamescene/dialog/back_lobby.png";
inline constexpr const char* BACK_STANDUP = "image/en/gamescene/dialog/back_standup.png";
inline constexpr const char* BACK_TOP = "image/en/gamescene/dialog/back_top.png";
// Nine namespaces in this header have a constant called BG. Seven of the files are png; those of
// hallscene::stake and store are jpg, so the extension cannot be assumed when one folder's path is
// copied for another.
inline constexpr const char* BG = "image/en/gamescene/dialog/bg.png";
// The numbers 1 to 10 are written without a leading zero, so 7 gives card_type_7.png and 10 gives
// card_type_10.png. In the list 10 follows 1 directly; never take the position in the list for the
// number.
inline constexpr const char* CARD_TYPE_1 = "image/en/gamescene/dialog/card_type_1.png";
inline constexpr const char* CARD_TYPE_10 = "image/en/gamescene/dialog/card_type_10.png";
inline constexpr const char* CARD_TYPE_2 = "image/en/gamescene/dialog/card_type_2.png";
inline constexpr const char* CARD_TYPE_3 = "image/en/gamescene/dialog/card_type_3.png";
inline constexpr const char* CARD_TYPE_4 = "image/en/gamescene/dialog/card_type_4.png";
inline constexpr const char* CARD_TYPE_5 = "image/en/gamescene/dialog/card_type_5.png";
inline constexpr const char* CARD_TYPE_6 = "image/en/gamescene/dialog/card_type_6.png";
inline constexpr const char* CARD_TYPE_7 = "image/en/gamescene/dialog/card_type_7.png";
inline constexpr const char* CARD_TYPE_8 = "image/en/gamescene/dialog/card_type_8.png";
inline constexpr const char* CARD_TYPE_9 = "image/en/gamescene/dialog/card_type_9.png";
// hallscene::rules has a CARD_TYPE_BG as well. The two are independent files, cached and counted
// under their own paths.
inline constexpr const char* CARD_TYPE_BG = "image/en/gamescene/dialog/card_type_bg.png";
// The digit follows LINE without an underscore, unlike CARD_TYPE_1 above. A path built from a
// number must end in line1.png, not line_1.png.
inline constexpr const char* CARD_TYPE_LINE1 = "image/en/gamescene/dialog/card_type_line1.png";
inline constexpr const char* CARD_TYPE_LINE2 = "image/en/gamescene/dialog/card_type_line2.png";
inline constexpr const char* CARD_TYPE_LINE3 = "image/en/gamescene/dialog/card_type_line3.png";
inline constexpr const char* CARD_TYPE_LINE4 = "image/en/gamescene/dialog/card_type_line4.png";
inline constexpr const char* CARD_TYPE_NUM = "image/en/gamescene/dialog/card_type_num.png";
inline constexpr const char* CHAT_BG = "image/en/gamescene/dialog/chat_bg.png";
inline constexpr const char* CHAT_INPUT = "image/en/gamescene/dialog/chat_input.png";
// CHAT_OK_A and CHAT_OK_B belong to this folder; the plain OK_A and OK_B are other files one level
// up in gamescene.
inline constexpr const char* CHAT_OK_A = "image/en/gamescene/dialog/chat_ok_a.png";
inline constexpr const char* CHAT_OK_B = "image/en/gamescene/dialog/chat_ok_b.png";
inline constexpr const char* CHAT_SELECTED = "image/en/gamescene/dialog/chat_selected.png";
inline constexpr const char* CHAT_TITLE = "image/en/gamescene/dialog/chat_title.png";
inline constexpr const char* DIVIDING_LINE = "image/en/gamescene/dialog/dividing_line.png";
inline constexpr const char* MESSAGE_TITLE = "image/en/gamescene/dialog/message_title.png";
// Three families share the stem setting: the plain one, off and on. The state word stands in the
// middle and the letter at the end, so the b picture of the on state is setting_on_b.png, not
// setting_b_on.png.
inline constexpr const char* SETTING_A = "image/en/gamescene/dialog/setting_a.png";
inline constexpr const char* SETTING_B = "image/en/gamescene/dialog/setting_b.png";
inline constexpr const char* SETTING_OFF_A = "image/en/gamescene/dialog/setting_off_a.png";
inline constexpr const char* SETTING_OFF_B = "image/en/gamescene/dialog/setting_off_b.png";
inline constexpr const char* SETTING_ON_A = "image/en/gamescene/dialog/setting_on_a.png";
inline constexpr const char* SETTING_ON_B = "image/en/gamescene/dialog/setting_on_b.png";
} // namespace image::en::gamescene::dialog

namespace image::en::gamescene::fantasy {
// Another namespace ends in fantasy, namely fla::fantasy, and it holds animation files. Write
// enough of the qualifier to show which folder is meant.
inline constexpr const char* BTN_A = "image/en/gamescene/fantasy/btn_a.png";
inline constexpr const char* BTN_B = "image/en/gamescene/fantasy/btn_b.png";
inline constexpr const char* BTN_C = "image/en/gamescene/fantasy/btn_c.png";
// The two sort buttons differ in the middle word, num or type, and both have the endings a and b.
// Exchanging that word keeps the ending: sort_num_btn_b.png goes with sort_type_btn_b.png.
inline constexpr const char* SORT_NUM_BTN_A = "image/en/gamescene/fantasy/sort_num_btn_a.png";
inline constexpr const char* SORT_NUM_BTN_B = "image/en/gamescene/fantasy/sort_num_btn_b.png";
inline constexpr const char* SORT_TYPE_BTN_A = "image/en/gamescene/fantasy/sort_type_btn_a.png";
inline constexpr const char* SORT_TYPE_BTN_B = "image/en/gamescene/fantasy/sort_type_btn_b.png";
// The spelling SWITC is the same in constant and path. Renaming the picture means changing the
// string and the asset together, and the one under image/tw/ too if there is one, because the
// language swap keeps the rest of the path.
inline constexpr const char* SWITC_A = "image/en/gamescene/fantasy/switc_a.png";
inline constexpr const char* SWITC_B = "image/en/gamescene/fantasy/switc_b.png";
// Buttons 1 and 2 each have three files: one with no letter, one with a and one with b. The bare
// TYPE_BTN_1 is a picture in its own right and not a short form of TYPE_BTN_1_A.
inline constexpr const char* TYPE_BTN_1 = "image/en/gamescene/fantasy/type_btn_1.png";
inline constexpr const char* TYPE_BTN_1_A = "image/en/gamescene/fantasy/type_btn_1_a.png";
inline constexpr const char* TYPE_BTN_1_B = "image/en/gamescene/fantasy/type_btn_1_b.png";
inline constexpr const char* TYPE_BTN_2 = "image/en/gamescene/fantasy/type_btn_2.png";
inline constexpr const char* TYPE_BTN_2_A = "image/en/gamescene/fantasy/type_btn_2_a.png";
inline constexpr const char* TYPE_BTN_2_B = "image/en/gamescene/fantasy/type_btn_2_b.png";
inline constexpr const char* TYPE_BTN_BG = "image/en/gamescene/fantasy/type_btn_bg.png";
// TYPE_BTN_LINE and TYPE_BTN_LINE_1 are two files. There is no TYPE_BTN_LINE_2, so the 1 here does
// not run along with the button numbers 1 and 2.
inline constexpr const char* TYPE_BTN_LINE = "image/en/gamescene/fantasy/type_btn_line.png";
inline constexpr const char* TYPE_BTN_LINE_1 = "image/en/gamescene/fantasy/type_btn_line_1.png";
} // namespace image::en::gamescene::fantasy

namespace image::en::gamescene::gamebg {
// Two digits and jpg: number 3 gives bg_03.jpg. JPEG has no transparency, so these pictures cover
// whatever is drawn behind them.
inline constexpr const char* BG_01 = "image/en/gamescene/gamebg/bg_01.jpg";
inline constexpr const char* BG_02 = "image/en/gamescene/gamebg/bg_02.jpg";
inline constexpr const char* BG_03 = "image/en/gamescene/gamebg/bg_03.jpg";
inline constexpr const char* BG_04 = "image/en/gamescene/gamebg/bg_04.jpg";
inline constexpr const char* BG_05 = "image/en/gamescene/gamebg/bg_05.jpg";
inline constexpr const char* BG_06 = "image/en/gamescene/gamebg/bg_06.jpg";
// The two backgrounds with a word instead of a number are png, while the six numbered ones are
// jpg. Code that builds a path from a stem must switch the extension as well.
inline constexpr const char* BG_FANTASY = "image/en/gamescene/gamebg/bg_fantasy.png";
inline constexpr const char* BG_VESPRA = "image/en/gamescene/gamebg/bg_vespra.png";
} // namespace image::en::gamescene::gamebg

namespace image::en::gamescene::player {
// The big and the small coin background are separate files, and account::COIN_BG is a third one in
// a sibling folder with no size word.
inline constexpr const char* COIN_BG_BIG = "image/en/gamescene/player/coin_bg_big.png";
inline constexpr const char* COIN_BG_SMALL = "image/en/gamescene/player/coin_bg_small.png";
// Numbers here have one digit, 1 to 3. The second set puts its s before the number, so the partner
// of countdown_2.png is countdown_s_2.png and not countdown_2_s.png.
inline constexpr const char* COUNTDOWN_1 = "image/en/gamescene/player/countdown_1.png";
inline constexpr const char* COUNTDOWN_2 = "image/en/gamescene/player/countdown_2.png";
inline constexpr const char* COUNTDOWN_3 = "image/en/gamescene/player/countdown_3.png";
inline constexpr const char* COUNTDOWN_S_1 = "image/en/gamescene/player/countdown_s_1.png";
inline constexpr const char* COUNTDOWN_S_2 = "image/en/gamescene/player/countdown_s_2.png";
inline constexpr const char* COUNTDOWN_S_3 = "image/en/gamescene/player/countdown_s_3.png";
// HEAD_HIGH_LIGHT and HEAD_LIGHT are two different pictures whose names differ by one word in the
// middle; neither is an alias of the other.
inline constexpr const char* HEAD_HIGH_LIGHT = "image/en/gamescene/player/head_high_light.png";
inline constexpr const char* HEAD_LIGHT = "image/en/gamescene/player/head_light.png";
inline constexpr const char* HEAD_SCORE = "image/en/gamescene/player/head_score.png";
inline constexpr const char* HEAD_SCORE_NUM = "image/en/gamescene/player/head_score_num.png";
} // namespace image::en::gamescene::player

namespace image::en::gamescene::playerinfo {
inline constexpr const char* ADD = "image/en/gamescene/playerinfo/add.png";
inline constexpr const char* BG = "image/en/gamescene/playerinfo/bg.png";
// BLOCK and UNBLOCK are two files. Code that shows one or the other has to exchange the picture
// itself.
inline constexpr const char* BLOCK = "image/en/gamescene/playerinfo/block.png";
inline constexpr const char* COIN_ICON = "image/en/gamescene/playerinfo/coin_icon.png";
inline constexpr const char* GIFT_SELECT = "image/en/gamescene/playerinfo/gift_select.png";
// hallscene has its own LV_DOWN, with a different path. Replacing the picture here leaves the
// hall's one unchanged, and the two are counted separately by ResourceManager.
inline constexpr const char* LV_DOWN = "image/en/gamescene/playerinfo/lv_down.png";
inline constexpr const char* LV_ICON = "image/en/gamescene/playerinfo/lv_icon.png";
inline constexpr const char* LV_UP = "image/en/gamescene/playerinfo/lv_up.png";
// REPORT has the three endings a, b and c, the same set of letters as btn::BLUE and btn::GREEN.
inline constexpr const char* REPORT_A = "image/en/gamescene/playerinfo/report_a.png";
inline constexpr const char* REPORT_B = "image/en/gamescene/playerinfo/report_b.png";
inline constexpr const char* REPORT_C = "image/en/gamescene/playerinfo/report_c.png";
inline constexpr const char* SEND = "image/en/gamescene/playerinfo/send.png";
inline constexpr const char* UNBLOCK = "image/en/gamescene/playerinfo/unblock.png";
} // namespace image::en::gamescene::playerinfo

namespace image::en::gamescene::poker_frame_big {
// The words change places between folder and file: the folder is poker_frame_big, the files are
// big_frame_01.png to big_frame_06.png. Building the file name from the folder name gives a path
// that has no constant.
inline constexpr const char* BIG_FRAME_01 = "image/en/gamescene/poker_frame_big/big_frame_01.png";
inline constexpr const char* BIG_FRAME_02 = "image/en/gamescene/poker_frame_big/big_frame_02.png";
inline constexpr const char* BIG_FRAME_03 = "image/en/gamescene/poker_frame_big/big_frame_03.png";
inline constexpr const char* BIG_FRAME_04 = "image/en/gamescene/poker_frame_big/big_frame_04.png";
inline constexpr const char* BIG_FRAME_05 = "image/en/gamescene/poker_frame_big/big_frame_05.png";
inline constexpr const char* BIG_FRAME_06 = "image/en/gamescene/poker_frame_big/big_frame_06.png";
} // namespace image::en::gamescene::poker_frame_big

namespace image::en::gamescene::result {
// The numbers here run from 1 to 9, while gamescene::dialog has a CARD_TYPE_10 too. A number that
// is valid for the dialog pictures is therefore not always valid for these; check the range before
// sharing an index.
inline constexpr const char* CARD_TYPE_1 = "image/en/gamescene/result/card_type_1.png";
inline constexpr const char* CARD_TYPE_2 = "image/en/gamescene/result/card_type_2.png";
inline constexpr const char* CARD_TYPE_3 = "image/en/gamescene/result/card_type_3.png";
inline constexpr const char* CARD_TYPE_4 = "image/en/gamescene/result/card_type_4.png";
inline constexpr const char* CARD_TYPE_5 = "image/en/gamescene/result/card_type_5.png";
inline constexpr const char* CARD_TYPE_6 = "image/en/gamescene/result/card_type_6.png";
inline constexpr const char* CARD_TYPE_7 = "image/en/gamescene/result/card_type_7.png";
inline constexpr const char* CARD_TYPE_8 = "image/en/gamescene/result/card_type_8.png";
inline constexpr const char* CARD_TYPE_9 = "image/en/gamescene/result/card_type_9.png";
} // namespace image::en::gamescene::result

namespace image::en::gamescene::send_poker_bg {
// Big and small pictures have the same numbers, 01 to 06, so big_04.png pairs with small_04.png.
// Add both sizes together to keep every number usable in either size.
inline constexpr const char* BIG_01 = "image/en/gamescene/send_poker_bg/big_01.png";
inline constexpr const char* BIG_02 = "image/en/gamescene/send_poker_bg/big_02.png";
inline constexpr const char* BIG_03 = "image/en/gamescene/send_poker_bg/big_03.png";
inline constexpr const char* BIG_04 = "image/en/gamescene/send_poker_bg/big_04.png";
inline constexpr const char* BIG_05 = "image/en/gamescene/send_poker_bg/big_05.png";
inline constexpr const char* BIG_06 = "image/en/gamescene/send_poker_bg/big_06.png";
inline constexpr const char* SMALL_01 = "image/en/gamescene/send_poker_bg/small_01.png";
inline constexpr const char* SMALL_02 = "image/en/gamescene/send_poker_bg/small_02.png";
inline constexpr const char* SMALL_03 = "image/en/gamescene/send_poker_bg/small_03.png";
inline constexpr const char* SMALL_04 = "image/en/gamescene/send_poker_bg/small_04.png";
inline constexpr const char* SMALL_05 = "image/en/gamescene/send_poker_bg/small_05.png";
inline constexpr const char* SMALL_06 = "image/en/gamescene/send_poker_bg/small_06.png";
} // namespace image::en::gamescene::send_poker_bg

namespace image::en::gamescene::topui_a {
// The file name repeats the folder name, which is why topui_a occurs twice in the path. One of the
// two files ends in a number and the other in a letter, so they do not form a series to count
// through.
inline constexpr const char* TOPUI_A_01 = "image/en/gamescene/topui_a/topui_a_01.png";
inline constexpr const char* TOPUI_A_A = "image/en/gamescene/topui_a/topui_a_a.png";
} // namespace image::en::gamescene::topui_a

namespace image::en::gifts {
// The gifts start at 00 and end at 60, which makes 61 pictures. A loop over them runs while the
// number is at most 60; stopping at a count of 60 would leave out the last one.
inline constexpr const char* GIFT_00 = "image/en/gifts/gift_00.png";
inline constexpr const char* GIFT_01 = "image/en/gifts/gift_01.png";
inline constexpr const char* GIFT_02 = "image/en/gifts/gift_02.png";
inline constexpr const char* GIFT_03 = "image/en/gifts/gift_03.png";
inline constexpr const char* GIFT_04 = "image/en/gifts/gift_04.png";
inline constexpr const char* GIFT_05 = "image/en/gifts/gift_05.png";
inline constexpr const char* GIFT_06 = "image/en/gifts/gift_06.png";
// A number below 10 needs its leading zero: 7 gives gift_07.png, and gift_7.png is a path with no
// constant. The printf format %02d writes it this way.
inline constexpr const char* GIFT_07 = "image/en/gifts/gift_07.png";
inline constexpr const char* GIFT_08 = "image/en/gifts/gift_08.png";
inline constexpr const char* GIFT_09 = "image/en/gifts/gift_09.png";
// From here on the number fills both digits, so %d and %02d give the same text. A mistake in
// padding therefore shows only with gifts 0 to 9; try one of those when changing code that builds
// the path.
inline constexpr const char* GIFT_10 = "image/en/gifts/gift_10.png";
inline constexpr const char* GIFT_11 = "image/en/gifts/gift_11.png";
inline constexpr const char* GIFT_12 = "image/en/gifts/gift_12.png";
inline constexpr const char* GIFT_13 = "image/en/gifts/gift_13.png";
inline constexpr const char* GIFT_14 = "image/en/gifts/gift_14.png";
inline constexpr const char* GIFT_15 = "image/en/gifts/gift_15.png";
inline constexpr const char* GIFT_16 = "image/en/gifts/gift_16.png";
inline constexpr const char* GIFT_17 = "image/en/gifts/gift_17.png";
inline constexpr const char* GIFT_18 = "image/en/gifts/gift_18.png";
inline constexpr const char* GIFT_19 = "image/en/gifts/gift_19.png";
inline constexpr const char* GIFT_20 = "image/en/gifts/gift_20.png";
inline constexpr const char* GIFT_21 = "image/en/gifts/gift_21.png";
inline constexpr const char* GIFT_22 = "image/en/gifts/gift_22.png";
inline constexpr const char* GIFT_23 = "image/en/gifts/gift_23.png";
inline constexpr const char* GIFT_24 = "image/en/gifts/gift_24.png";
inline constexpr const char* GIFT_25 = "image/en/gifts/gift_25.png";
inline constexpr const char* GIFT_26 = "image/en/gifts/gift_26.png";
inline constexpr const char* GIFT_27 = "image/en/gifts/gift_27.png";
inline constexpr const char* GIFT_28 = "image/en/gifts/gift_28.png";
inline constexpr const char* GIFT_29 = "image/en/gifts/gift_29.png";
// Each gift is looked up by itself when the language is chosen. If image/tw/gifts/gift_30.png does
// not exist, ResourceManager keeps the English path for this one, while its neighbours may still
// come from the Chinese folder.
inline constexpr const char* GIFT_30 = "image/en/gifts/gift_30.png";
inline constexpr const char* GIFT_31 = "image/en/gifts/gift_31.png";
inline constexpr const char* GIFT_32 = "image/en/gifts/gift_32.png";
inline constexpr const char* GIFT_33 = "image/en/gifts/gift_33.png";
inline constexpr const char* GIFT_34 = "image/en/gifts/gift_34.png";
inline constexpr const char* GIFT_35 = "image/en/gifts/gift_35.png";
inline constexpr const char* GIFT_36 = "image/en/gifts/gift_36.png";
inline constexpr const char* GIFT_37 = "image/en/gifts/gift_37.png";
inline constexpr const char* GIFT_38 = "image/en/gifts/gift_38.png";
inline constexpr const char* GIFT_39 = "image/en/gifts/gift_39.png";
inline constexpr const char* GIFT_40 = "image/en/gifts/gift_40.png";
inline constexpr const char* GIFT_41 = "image/en/gifts/gift_41.png";
inline constexpr const char* GIFT_42 = "image/en/gifts/gift_42.png";
inline constexpr const char* GIFT_43 = "image/en/gifts/gift_43.png";
inline constexpr const char* GIFT_44 = "image/en/gifts/gift_44.png";
inline constexpr const char* GIFT_45 = "image/en/gifts/gift_45.png";
inline constexpr const char* GIFT_46 = "image/en/gifts/gift_46.png";
inline constexpr const char* GIFT_47 = "image/en/gifts/gift_47.png";
inline constexpr const char* GIFT_48 = "image/en/gifts/gift_48.png";
inline constexpr const char* GIFT_49 = "image/en/gifts/gift_49.png";
inline constexpr const char* GIFT_50 = "image/en/gifts/gift_50.png";
inline constexpr const char* GIFT_51 = "image/en/gifts/gift_51.png";
inline constexpr const char* GIFT_52 = "image/en/gifts/gift_52.png";
inline constexpr const char* GIFT_53 = "image/en/gifts/gift_53.png";
inline constexpr const char* GIFT_54 = "image/en/gifts/gift_54.png";
inline constexpr const char* GIFT_55 = "image/en/gifts/gift_55.png";
inline constexpr const char* GIFT_56 = "image/en/gifts/gift_56.png";
inline constexpr const char* GIFT_57 = "image/en/gifts/gift_57.png";
inline constexpr const char* GIFT_58 = "image/en/gifts/gift_58.png";
inline constexpr const char* GIFT_59 = "image/en/gifts/gift_59.png";
// The highest gift number in this header. A new gift needs both a constant and a file, and code
// that checks a number against 60 has to move with it.
inline constexpr const char* GIFT_60 = "image/en/gifts/gift_60.png";
} // namespace image::en::gifts

namespace image::en::hallscene {
// These are the files directly in the hallscene folder. The folder's many subfolders follow as
// separate namespaces, some of which reuse short names found here, such as LOADING.
inline constexpr const char* COIN_NUM = "image/en/hallscene/coin_num.png";
// FRIEND_BTN and SETTING_BTN have only the ending a, while STORE_BTN has a and b. Code that
// expects a second picture for each of the three will find one for the store alone.
inline constexpr const char* FRIEND_BTN_A = "image/en/hallscene/friend_btn_a.png";
// The one jpg in this namespace; the rest are png. The extension is part of the path, so
// converting the file to another format means changing this string.
inline constexpr const char* HALL_BG = "image/en/hallscene/hall_bg.jpg";
// LOADING exists in three namespaces: here, in hallscene::stake and in loginscene. They are three
// files with three separate use counts, so releasing one does not touch the others.
inline constexpr const char* LOADING = "image/en/hallscene/loading.png";
inline constexpr const char* LOADING_BG = "image/en/hallscene/loading_bg.png";
inline constexpr const char* LV_DOWN = "image/en/hallscene/lv_down.png";
inline constexpr const char* SETTING_BTN_A = "image/en/hallscene/setting_btn_a.png";
inline constexpr const char* SLIDER = "image/en/hallscene/slider.png";
inline constexpr const char* STORE_BTN_A = "image/en/hallscene/store_btn_a.png";
inline constexpr const char* STORE_BTN_B = "image/en/hallscene/store_btn_b.png";
// The other TOPUI_ names are under gamescene. These two are in hallscene, so a path made by
// joining the gamescene folder with topui_task.png leads nowhere in this list.
inline constexpr const char* TOPUI_FRIEND = "image/en/hallscene/topui_friend.png";
inline constexpr const char* TOPUI_TASK = "image/en/hallscene/topui_task.png";
} // namespace image::en::hallscene

namespace image::en::hallscene::bankruptcy {
// A folder with one named picture. level_up and loginReward also have a TITLE, so a bare TITLE
// says nothing about which is meant.
inline constexpr const char* TITLE = "image/en/hallscene/bankruptcy/title.png";
} // namespace image::en::hallscene::bankruptcy

namespace image::en::hallscene::deskselect {
// Four subjects have two files each in this folder: a plain one and one with title_ in front.
// PLAY_NOW goes with TITLE_PLAY_NOW, and the same rule leads from FOURTEEN to TITLE_FOURTEEN.
inline constexpr const char* FOURTEEN = "image/en/hallscene/deskselect/fourteen.png";
// HIGH_LIGHT and SHADOW belong to no title pair. hallscene::stake has another HIGH_LIGHT and
// image::en::poker another SHADOW, in files of their own.
inline constexpr const char* HIGH_LIGHT = "image/en/hallscene/deskselect/high_light.png";
inline constexpr const char* PLAY_NOW = "image/en/hallscene/deskselect/play_now.png";
inline constexpr const char* PRIVATE_ROOM = "image/en/hallscene/deskselect/private_room.png";
inline constexpr const char* SELECT_CASINO = "image/en/hallscene/deskselect/select_casino.png";
inline constexpr const char* SHADOW = "image/en/hallscene/deskselect/shadow.png";
inline constexpr const char* TITLE_FOURTEEN = "image/en/hallscene/deskselect/title_fourteen.png";
inline constexpr const char* TITLE_PLAY_NOW = "image/en/hallscene/deskselect/title_play_now.png";
inline constexpr const char* TITLE_PRIVATE_ROOM = "image/en/hallscene/deskselect/title_private_room.png";
inline constexpr const char* TITLE_SELECT_CASINO = "image/en/hallscene/deskselect/title_select_casino.png";
} // namespace image::en::hallscene::deskselect

namespace image::en::hallscene::friends {
inline constexpr const char* BG = "image/en/hallscene/friends/bg.png";
inline constexpr const char* BG_CLIP = "image/en/hallscene/friends/bg_clip.png";
// Blue and yellow have the endings a and b; red alone has a c as well. Code that treats the
// colours alike may count on a and b only.
inline constexpr const char* BTN_BLUE_A = "image/en/hallscene/friends/btn_blue_a.png";
inline constexpr const char* BTN_BLUE_B = "image/en/hallscene/friends/btn_blue_b.png";
inline constexpr const char* BTN_RED_A = "image/en/hallscene/friends/btn_red_a.png";
inline constexpr const char* BTN_RED_B = "image/en/hallscene/friends/btn_red_b.png";
inline constexpr const char* BTN_RED_C = "image/en/hallscene/friends/btn_red_c.png";
inline constexpr const char* BTN_YELLOW_A = "image/en/hallscene/friends/btn_yellow_a.png";
inline constexpr const char* BTN_YELLOW_B = "image/en/hallscene/friends/btn_yellow_b.png";
inline constexpr const char* COIN = "image/en/hallscene/friends/coin.png";
inline constexpr const char* DELETE_A = "image/en/hallscene/friends/delete_a.png";
inline constexpr const char* DELETE_B = "image/en/hallscene/friends/delete_b.png";
inline constexpr const char* FRIEND_SEARCH_POINT = "image/en/hallscene/friends/friend_search_point.png";
inline constexpr const char* LINE = "image/en/hallscene/friends/line.png";
// The plain message picture and the reply family share a stem, and MESSAGE_REPLY is itself a file
// beside its _BG and _LINE. hallscene::shining has a different MESSAGE.
inline constexpr const char* MESSAGE = "image/en/hallscene/friends/message.png";
inline constexpr const char* MESSAGE_REPLY = "image/en/hallscene/friends/message_reply.png";
inline constexpr const char* MESSAGE_REPLY_BG = "image/en/hallscene/friends/message_reply_bg.png";
inline constexpr const char* MESSAGE_REPLY_LINE = "image/en/hallscene/friends/message_reply_line.png";
// The word system is written out here but cut to sys in MESSAGE_SYS_HEAD, so a search for
// message_system finds only one of the two.
inline constexpr const char* MESSAGE_SYSTEM = "image/en/hallscene/friends/message_system.png";
inline constexpr const char* MESSAGE_SYS_HEAD = "image/en/hallscene/friends/message_sys_head.png";
// Upper case keeps this name apart from the C++ keyword new; a constant in lower case like the
// file would not compile.
inline constexpr const char* NEW = "image/en/hallscene/friends/new.png";
inline constexpr const char* NOT_ONLINE = "image/en/hallscene/friends/not_online.png";
// Three endings, a to c, as with PRIVATE_TAB in the privateroom folder. The stems differ, tab
// against private_tab, so a folder swap alone does not lead from one set to the other.
inline constexpr const char* TAB_A = "image/en/hallscene/friends/tab_a.png";
inline constexpr const char* TAB_B = "image/en/hallscene/friends/tab_b.png";
inline constexpr const char* TAB_C = "image/en/hallscene/friends/tab_c.png";
} // namespace image::en::hallscene::friends

namespace image::en::hallscene::level_up {
// BG, TITLE and the other short names in this folder are told apart from those of loginReward by
// the namespace alone, so avoid a using-directive that covers both.
inline constexpr const char* BG = "image/en/hallscene/level_up/bg.png";
inline constexpr const char* CLAIMED = "image/en/hallscene/level_up/claimed.png";
inline constexpr const char* LEVEL_NUM = "image/en/hallscene/level_up/level_num.png";
inline constexpr const char* REWARD = "image/en/hallscene/level_up/reward.png";
inline constexpr const char* STAR = "image/en/hallscene/level_up/star.png";
inline constexpr const char* TITLE = "image/en/hallscene/level_up/title.png";
} // namespace image::en::hallscene::level_up

namespace image::en::hallscene::loginReward {
// The folder has a capital R, the only one among the folders of this header. Where file names are
// case sensitive, loginreward is a different folder, so keep the capital in path and namespace
// alike.
inline constexpr const char* BG = "image/en/hallscene/loginReward/bg.png";
inline constexpr const char* BTN_OK_A = "image/en/hallscene/loginReward/btn_ok_a.png";
inline constexpr const char* BTN_OK_B = "image/en/hallscene/loginReward/btn_ok_b.png";
inline constexpr const char* CARD_BG = "image/en/hallscene/loginReward/card_bg.png";
inline constexpr const char* CARD_TODAY = "image/en/hallscene/loginReward/card_today.png";
inline constexpr const char* CARD_TOP = "image/en/hallscene/loginReward/card_top.png";
// The coins are numbered 01 to 05 with two digits, so number 3 gives coin_03.png.
inline constexpr const char* COIN_01 = "image/en/hallscene/loginReward/coin_01.png";
inline constexpr const char* COIN_02 = "image/en/hallscene/loginReward/coin_02.png";
inline constexpr const char* COIN_03 = "image/en/hallscene/loginReward/coin_03.png";
inline constexpr const char* COIN_04 = "image/en/hallscene/loginReward/coin_04.png";
inline constexpr const char* COIN_05 = "image/en/hallscene/loginReward/coin_05.png";
// Only number 05 has a hide picture, with the word set before the number. coin_hide_01.png to
// coin_hide_04.png have no constants, so the pattern cannot be applied to the other coins.
inline constexpr const char* COIN_HIDE_05 = "image/en/hallscene/loginReward/coin_hide_05.png";
inline constexpr const char* FINISH = "image/en/hallscene/loginReward/finish.png";
// LIGHT is also a name in promotion and in shining. The three paths differ only in the folder,
// which makes it easy to copy the wrong one.
inline constexpr const char* LIGHT = "image/en/hallscene/loginReward/light.png";
inline constexpr const char* NUM = "image/en/hallscene/loginReward/num.png";
inline constexpr const char* TITLE = "image/en/hallscene/loginReward/title.png";
} // namespace image::en::hallscene::loginReward

namespace image::en::hallscene::privateroom {
// The three icons put the subject first and icon last. The notification folder does it the other
// way round, with icon at the front.
inline constexpr const char* CLASSIC_ICON = "image/en/hallscene/privateroom/classic_icon.png";
inline constexpr const char* FANTASY_ICON = "image/en/hallscene/privateroom/fantasy_icon.png";
inline constexpr const char* INVITE_ICON = "image/en/hallscene/privateroom/invite_icon.png";
// DOWN and UP each have an a and a b picture. The direction stands before the letter: the b
// picture of UP is private_create_up_b.png.
inline constexpr const char* PRIVATE_CREATE_DOWN_A = "image/en/hallscene/privateroom/private_create_down_a.png";
inline constexpr const char* PRIVATE_CREATE_DOWN_B = "image/en/hallscene/privateroom/private_create_down_b.png";
// Six draw pictures come from the letters a and b in three forms: alone, with f after the letter
// and with s before it. That gives a, af, sa and b, bf, sb; fa or as would match no constant.
inline constexpr const char* PRIVATE_CREATE_DRAW_A = "image/en/hallscene/privateroom/private_create_draw_a.png";
inline constexpr const char* PRIVATE_CREATE_DRAW_AF = "image/en/hallscene/privateroom/private_create_draw_af.png";
inline constexpr const char* PRIVATE_CREATE_DRAW_B = "image/en/hallscene/privateroom/private_create_draw_b.png";
inline constexpr const char* PRIVATE_CREATE_DRAW_BF = "image/en/hallscene/privateroom/private_create_draw_bf.png";
inline constexpr const char* PRIVATE_CREATE_DRAW_SA = "image/en/hallscene/privateroom/private_create_draw_sa.png";
inline constexpr const char* PRIVATE_CREATE_DRAW_SB = "image/en/hallscene/privateroom/private_create_draw_sb.png";
inline constexpr const char* PRIVATE_CREATE_LINE = "image/en/hallscene/privateroom/private_create_line.png";
inline constexpr const char* PRIVATE_CREATE_TYPE = "image/en/hallscene/privateroom/private_create_type.png";
inline constexpr const char* PRIVATE_CREATE_UP_A = "image/en/hallscene/privateroom/private_create_up_a.png";
inline constexpr const char* PRIVATE_CREATE_UP_B = "image/en/hallscene/privateroom/private_create_up_b.png";
// PRIVATE_TABLE_TITLE and PRIVATE_TITLE are two files that differ by one word. Near them
// PRIVATE_TAB_A starts with almost the same letters as PRIVATE_TABLE, so completion in an editor
// offers them together.
inline constexpr const char* PRIVATE_TABLE_TITLE = "image/en/hallscene/privateroom/private_table_title.png";
inline constexpr const char* PRIVATE_TABLE_UNLOCK = "image/en/hallscene/privateroom/private_table_unlock.png";
inline constexpr const char* PRIVATE_TAB_A = "image/en/hallscene/privateroom/private_tab_a.png";
inline constexpr const char* PRIVATE_TAB_B = "image/en/hallscene/privateroom/private_tab_b.png";
inline constexpr const char* PRIVATE_TAB_C = "image/en/hallscene/privateroom/private_tab_c.png";
inline constexpr const char* PRIVATE_TITLE = "image/en/hallscene/privateroom/private_title.png";
} // namespace image::en::hallscene::privateroom

namespace image::en::hallscene::promotion {
// DAILY_OFFER, MONTH and NEW_PACK each have the endings a and b. A further promotion that is to
// work with the same code needs both files.
inline constexpr const char* DAILY_OFFER_A = "image/en/hallscene/promotion/daily_offer_a.png";
inline constexpr const char* DAILY_OFFER_B = "image/en/hallscene/promotion/daily_offer_b.png";
inline constexpr const char* LIGHT = "image/en/hallscene/promotion/light.png";
inline constexpr const char* MONTH_A = "image/en/hallscene/promotion/month_a.png";
inline constexpr const char* MONTH_B = "image/en/hallscene/promotion/month_b.png";
inline constexpr const char* NEW_PACK_A = "image/en/hallscene/promotion/new_pack_a.png";
inline constexpr const char* NEW_PACK_B = "image/en/hallscene/promotion/new_pack_b.png";
} // namespace image::en::hallscene::promotion

namespace image::en::hallscene::rules {
inline constexpr const char* ADMISSION = "image/en/hallscene/rules/admission.png";
inline constexpr const char* BASIC_RULES = "image/en/hallscene/rules/basic_rules.png";
inline constexpr const char* BG = "image/en/hallscene/rules/bg.png";
// The file name is the same as that of gamescene::dialog::CARD_TYPE_BG, but the folder is not.
// Since the whole path is the cache key, the two never stand in for each other.
inline constexpr const char* CARD_TYPE_BG = "image/en/hallscene/rules/card_type_bg.png";
inline constexpr const char* CARD_TYPE_COM = "image/en/hallscene/rules/card_type_com.png";
inline constexpr const char* DEALING = "image/en/hallscene/rules/dealing.png";
inline constexpr const char* FANTASYLAND = "image/en/hallscene/rules/fantasyland.png";
// The file name has a capital R, which the upper-case constant hides. Lowering the constant's name
// would give fantasyrules.png, a different file where case counts; FANTASYLAND just above is all
// lower case.
inline constexpr const char* FANTASYRULES = "image/en/hallscene/rules/fantasyRules.png";
inline constexpr const char* FOULING = "image/en/hallscene/rules/fouling.png";
inline constexpr const char* JOIN_QUIT = "image/en/hallscene/rules/join_quit.png";
inline constexpr const char* PINEAPPLE_ICON = "image/en/hallscene/rules/pineapple_icon.png";
inline constexpr const char* SCORING = "image/en/hallscene/rules/scoring.png";
} // namespace image::en::hallscene::rules

namespace image::en::hallscene::setting {
// gamescene::fantasy has a BTN_A and BTN_B too, and there also a BTN_C. This folder stops at b.
inline constexpr const char* BTN_A = "image/en/hallscene/setting/btn_a.png";
inline constexpr const char* BTN_B = "image/en/hallscene/setting/btn_b.png";
// LINE1 and LINE2 have no underscore before the digit and no leading zero, whereas the logo folder
// at the end of this header writes LINE_01.
inline constexpr const char* LINE1 = "image/en/hallscene/setting/line1.png";
inline constexpr const char* LINE2 = "image/en/hallscene/setting/line2.png";
// A single picture called rules in the setting folder. The pictures of the rules folder are in the
// namespace hallscene::rules, whose name differs from this constant only in case.
inline constexpr const char* RULES = "image/en/hallscene/setting/rules.png";
} // namespace image::en::hallscene::setting

namespace image::en::hallscene::shining {
// These files have one plain word each and no state letter, so there is no second picture to
// switch to for any of them in this folder.
inline constexpr const char* BG = "image/en/hallscene/shining/bg.png";
inline constexpr const char* DISCOUNT = "image/en/hallscene/shining/discount.png";
inline constexpr const char* GIFT = "image/en/hallscene/shining/gift.png";
inline constexpr const char* LIGHT = "image/en/hallscene/shining/light.png";
inline constexpr const char* MESSAGE = "image/en/hallscene/shining/message.png";
inline constexpr const char* MISSION = "image/en/hallscene/shining/mission.png";
} // namespace image::en::hallscene::shining

namespace image::en::hallscene::stake {
// A jpg, like the BG of the store folder, and so without transparency. The other pictures in the
// stake folder are png.
inline constexpr const char* BG = "image/en/hallscene/stake/bg.jpg";
// The number is 2 or 3 and the letter after it a or b, which makes four files. A seat number of 1
// or 4 has no picture here, so check the number before building a path from it.
inline constexpr const char* DESK_SEAT_2_A = "image/en/hallscene/stake/desk_seat_2_a.png";
inline constexpr const char* DESK_SEAT_2_B = "image/en/hallscene/stake/desk_seat_2_b.png";
inline constexpr const char* DESK_SEAT_3_A = "image/en/hallscene/stake/desk_seat_3_a.png";
inline constexpr const char* DESK_SEAT_3_B = "image/en/hallscene/stake/desk_seat_3_b.png";
inline constexpr const char* HIGH_LIGHT = "image/en/hallscene/stake/high_light.png";
// The bare LOADING is a file of its own and not the first of the numbered ones, which begin with
// LOADING_01.
inline constexpr const char* LOADING = "image/en/hallscene/stake/loading.png";
// Two digits, 01 to 06. The same range is used by STAKE and STAKE_DECORATION below, so one number
// can serve for all three: 4 gives loading_04.png, stake_04.png and stake_decoration_04.png.
inline constexpr const char* LOADING_01 = "image/en/hallscene/stake/loading_01.png";
inline constexpr const char* LOADING_02 = "image/en/hallscene/stake/loading_02.png";
inline constexpr const char* LOADING_03 = "image/en/hallscene/stake/loading_03.png";
inline constexpr const char* LOADING_04 = "image/en/hallscene/stake/loading_04.png";
inline constexpr const char* LOADING_05 = "image/en/hallscene/stake/loading_05.png";
inline constexpr const char* LOADING_06 = "image/en/hallscene/stake/loading_06.png";
// loginscene has a picture with the same file name. Changing one heart leaves the other as it is.
inline constexpr const char* LOADING_HEART = "image/en/hallscene/stake/loading_heart.png";
inline constexpr const char* SELECT_MODEL_BG = "image/en/hallscene/stake/select_model_bg.png";
inline constexpr const char* STAKE_01 = "image/en/hallscene/stake/stake_01.png";
inline constexpr const char* STAKE_02 = "image/en/hallscene/stake/stake_02.png";
inline constexpr const char* STAKE_03 = "image/en/hallscene/stake/stake_03.png";
inline constexpr const char* STAKE_04 = "image/en/hallscene/stake/stake_04.png";
inline constexpr const char* STAKE_05 = "image/en/hallscene/stake/stake_05.png";
inline constexpr const char* STAKE_06 = "image/en/hallscene/stake/stake_06.png";
// A seventh stake that keeps the shared numbering needs a loading, a stake and a decoration
// picture, each with the number 07 and a constant.
inline constexpr const char* STAKE_DECORATION_01 = "image/en/hallscene/stake/stake_decoration_01.png";
inline constexpr const char* STAKE_DECORATION_02 = "image/en/hallscene/stake/stake_decoration_02.png";
inline constexpr const char* STAKE_DECORATION_03 = "image/en/hallscene/stake/stake_decoration_03.png";
inline constexpr const char* STAKE_DECORATION_04 = "image/en/hallscene/stake/stake_decoration_04.png";
inline constexpr const char* STAKE_DECORATION_05 = "image/en/hallscene/stake/stake_decoration_05.png";
inline constexpr const char* STAKE_DECORATION_06 = "image/en/hallscene/stake/stake_decoration_06.png";
} // namespace image::en::hallscene::stake

namespace image::en::hallscene::task {
// COMMON and DAILY both run from 1 to 3 with one digit, so number 2 gives common_2.png or
// daily_2.png. The padded form 02 used in the stake folder does not fit here.
inline constexpr const char* COMMON_1 = "image/en/hallscene/task/common_1.png";
inline constexpr const char* COMMON_2 = "image/en/hallscene/task/common_2.png";
inline constexpr const char* COMMON_3 = "image/en/hallscene/task/common_3.png";
// The constant follows the file name competed letter for letter. Search for this spelling when
// looking for the picture or its uses.
inline constexpr const char* COMPETED = "image/en/hallscene/task/competed.png";
inline constexpr const char* DAILY_1 = "image/en/hallscene/task/daily_1.png";
inline constexpr const char* DAILY_2 = "image/en/hallscene/task/daily_2.png";
inline constexpr const char* DAILY_3 = "image/en/hallscene/task/daily_3.png";
// The event has an icon and a time picture but no numbers, so it does not fit code that appends 1
// to 3 to a stem.
inline constexpr const char* EVENT_ICON = "image/en/hallscene/task/event_icon.png";
inline constexpr const char* EVENT_TIME = "image/en/hallscene/task/event_time.png";
inline constexpr const char* PROGRESS = "image/en/hallscene/task/progress.png";
} // namespace image::en::hallscene::task

namespace image::en::hallscene::tutorial {
inline constexpr const char* ARROW = "image/en/hallscene/tutorial/arrow.png";
// friends has BTN_YELLOW_A and BTN_YELLOW_B as well, with the same file names in another folder. A
// restyled yellow button has to be replaced in both places.
inline constexpr const char* BTN_YELLOW_A = "image/en/hallscene/tutorial/btn_yellow_a.png";
inline constexpr const char* BTN_YELLOW_B = "image/en/hallscene/tutorial/btn_yellow_b.png";
inline constexpr const char* DECORATION_POKER = "image/en/hallscene/tutorial/decoration_poker.png";
inline constexpr const char* DECORATION_VESPRA = "image/en/hallscene/tutorial/decoration_vespra.png";
inline constexpr const char* GUIDANCE_BG = "image/en/hallscene/tutorial/guidance_bg.png";
// BOTTOM, MIDDLE and TOP are three files, listed by the alphabet and not in the order they would
// have from top to bottom.
inline constexpr const char* GUIDANCE_BOTTOM = "image/en/hallscene/tutorial/guidance_bottom.png";
// The compare background has a centre and a right part. No constant exists for a left one, so code
// cannot walk through three sides.
inline constexpr const char* GUIDANCE_COMPARE_BG_CENTER = "image/en/hallscene/tutorial/guidance_compare_bg_center.png";
inline constexpr const char* GUIDANCE_COMPARE_BG_RIGHT = "image/en/hallscene/tutorial/guidance_compare_bg_right.png";
inline constexpr const char* GUIDANCE_HAND = "image/en/hallscene/tutorial/guidance_hand.png";
inline constexpr const char* GUIDANCE_MIDDLE = "image/en/hallscene/tutorial/guidance_middle.png";
inline constexpr const char* GUIDANCE_TOP = "image/en/hallscene/tutorial/guidance_top.png";
inline constexpr const char* WELCOME_BG = "image/en/hallscene/tutorial/welcome_bg.png";
} // namespace image::en::hallscene::tutorial

namespace image::en::hallscene::user {
// EDIT, EDIT_BOX and the two EDIT_BTN files share a stem but are independent. Only EDIT_BTN has
// the endings a and b.
inline constexpr const char* EDIT = "image/en/hallscene/user/edit.png";
inline constexpr const char* EDIT_BOX = "image/en/hallscene/user/edit_box.png";
inline constexpr const char* EDIT_BTN_A = "image/en/hallscene/user/edit_btn_a.png";
inline constexpr const char* EDIT_BTN_B = "image/en/hallscene/user/edit_btn_b.png";
inline constexpr const char* HEAD_SELECT_BG = "image/en/hallscene/user/head_select_bg.png";
inline constexpr const char* HEAD_SELECT_BOX = "image/en/hallscene/user/head_select_box.png";
inline constexpr const char* USER_BG = "image/en/hallscene/user/user_bg.png";
} // namespace image::en::hallscene::user

namespace image::en::head {
// CUSTOMMIZE with its double M matches the file name. Correcting one side alone would break the
// link between the path and the asset.
inline constexpr const char* CUSTOMMIZE = "image/en/head/custommize.png";
// HAND_CLIPPING and HAND_SHADOW begin with hand although the folder is head, so a search for the
// stem head_ passes them by.
inline constexpr const char* HAND_CLIPPING = "image/en/head/hand_clipping.png";
inline constexpr const char* HAND_SHADOW = "image/en/head/hand_shadow.png";
// Heads are numbered from 0 without a leading zero and are jpg, while the frames and shadows in
// this folder are png. Number 3 gives head_3.jpg.
inline constexpr const char* HEAD_0 = "image/en/head/head_0.jpg";
inline constexpr const char* HEAD_1 = "image/en/head/head_1.jpg";
// Text order puts 10 straight after 1. The third head in the list is therefore number 10 and not
// number 2; build paths from the number and not from the position.
inline constexpr const char* HEAD_10 = "image/en/head/head_10.jpg";
inline constexpr const char* HEAD_2 = "image/en/head/head_2.jpg";
inline constexpr const char* HEAD_3 = "image/en/head/head_3.jpg";
inline constexpr const char* HEAD_4 = "image/en/head/head_4.jpg";
inline constexpr const char* HEAD_5 = "image/en/head/head_5.jpg";
inline constexpr const char* HEAD_6 = "image/en/head/head_6.jpg";
inline constexpr const char* HEAD_7 = "image/en/head/head_7.jpg";
inline constexpr const char* HEAD_8 = "image/en/head/head_8.jpg";
inline constexpr const char* HEAD_9 = "image/en/head/head_9.jpg";
// After 10 the numbers jump to 99, so the heads are not one unbroken range. A check for 0 to 10
// must let 99 through separately, and 11 to 98 have no constant.
inline constexpr const char* HEAD_99 = "image/en/head/head_99.jpg";
inline constexpr const char* SELECT_HEAD_BG = "image/en/head/select_head_bg.png";
} // namespace image::en::head

namespace image::en::loginscene {
// One digit here, but two in gamescene::gamebg: this is bg_1.jpg, the other bg_01.jpg. A shared
// helper would need the width as well as the folder.
inline constexpr const char* BG_1 = "image/en/loginscene/bg_1.jpg";
inline constexpr const char* BG_2 = "image/en/loginscene/bg_2.jpg";
inline constexpr const char* BLACK = "image/en/loginscene/black.png";
// FACEBOOK and GUEST have the endings a and b, so the two login buttons can be handled by the same
// code with only the stem changed.
inline constexpr const char* FACEBOOK_A = "image/en/loginscene/facebook_a.png";
inline constexpr const char* FACEBOOK_B = "image/en/loginscene/facebook_b.png";
inline constexpr const char* GUEST_A = "image/en/loginscene/guest_a.png";
inline constexpr const char* GUEST_B = "image/en/loginscene/guest_b.png";
// The same file name occurs in hallscene and in hallscene::stake. Releasing this path when the
// login scene goes does not evict theirs.
inline constexpr const char* LOADING = "image/en/loginscene/loading.png";
inline constexpr const char* LOADING_HEART = "image/en/loginscene/loading_heart.png";
} // namespace image::en::loginscene

namespace image::en::notification {
// Apart from STORE, the names in this folder begin with icon_, so the kind comes first and the
// subject second.
inline constexpr const char* ICON_ACCOUNT = "image/en/notification/icon_account.png";
inline constexpr const char* ICON_BACK = "image/en/notification/icon_back.png";
// ENOUTH is the spelling of both constants and both files. The pair differs by the word not in the
// middle: icon_coin_enouth.png and icon_coin_not_enouth.png.
inline constexpr const char* ICON_COIN_ENOUTH = "image/en/notification/icon_coin_enouth.png";
inline constexpr const char* ICON_COIN_NOT_ENOUTH = "image/en/notification/icon_coin_not_enouth.png";
inline constexpr const char* ICON_RATE = "image/en/notification/icon_rate.png";
inline constexpr const char* ICON_SEAT_FULL = "image/en/notification/icon_seat_full.png";
inline constexpr const char* ICON_UPDATE = "image/en/notification/icon_update.png";
inline constexpr const char* ICON_WARNING = "image/en/notification/icon_warning.png";
// No icon_ prefix here. image::en::store is also the name of a namespace further down, and that
// one stands for a whole folder.
inline constexpr const char* STORE = "image/en/notification/store.png";
} // namespace image::en::notification

namespace image::en::poker {
// Card backs 01 to 06 have two digits and lie in the poker folder; they have nothing in common
// with btn::BACK_A beyond the first word.
inline constexpr const char* BACK_01 = "image/en/poker/back_01.png";
inline constexpr const char* BACK_02 = "image/en/poker/back_02.png";
inline constexpr const char* BACK_03 = "image/en/poker/back_03.png";
inline constexpr const char* BACK_04 = "image/en/poker/back_04.png";
inline constexpr const char* BACK_05 = "image/en/poker/back_05.png";
inline constexpr const char* BACK_06 = "image/en/poker/back_06.png";
// Black and red each have the numbers 01 to 13 with two digits, 26 files in all. The name holds a
// colour but no suit, so one picture can serve the two suits of that colour.
inline constexpr const char* BLACK_01 = "image/en/poker/black_01.png";
inline constexpr const char* BLACK_02 = "image/en/poker/black_02.png";
inline constexpr const char* BLACK_03 = "image/en/poker/black_03.png";
inline constexpr const char* BLACK_04 = "image/en/poker/black_04.png";
inline constexpr const char* BLACK_05 = "image/en/poker/black_05.png";
inline constexpr const char* BLACK_06 = "image/en/poker/black_06.png";
inline constexpr const char* BLACK_07 = "image/en/poker/black_07.png";
inline constexpr const char* BLACK_08 = "image/en/poker/black_08.png";
inline constexpr const char* BLACK_09 = "image/en/poker/black_09.png";
inline constexpr const char* BLACK_10 = "image/en/poker/black_10.png";
inline constexpr const char* BLACK_11 = "image/en/poker/black_11.png";
inline constexpr const char* BLACK_12 = "image/en/poker/black_12.png";
inline constexpr const char* BLACK_13 = "image/en/poker/black_13.png";
// Three numbers, 11 to 13, times four suits make twelve files. The number comes first and the suit
// last, so 12 of hearts is character_12_heart.png. Numbers up to 10 have no character picture, so
// code must ask for one only above 10.
inline constexpr const char* CHARACTER_11_CLUB = "image/en/poker/character_11_club.png";
// Within a number the suits stand in alphabetical order: club, diamond, heart, spade. That order
// comes from the sorting and should not be read as the suit numbers used elsewhere.
inline constexpr const char* CHARACTER_11_DIAMOND = "image/en/poker/character_11_diamond.png";
inline constexpr const char* CHARACTER_11_HEART = "image/en/poker/character_11_heart.png";
inline constexpr const char* CHARACTER_11_SPADE = "image/en/poker/character_11_spade.png";
inline constexpr const char* CHARACTER_12_CLUB = "image/en/poker/character_12_club.png";
inline constexpr const char* CHARACTER_12_DIAMOND = "image/en/poker/character_12_diamond.png";
inline constexpr const char* CHARACTER_12_HEART = "image/en/poker/character_12_heart.png";
inline constexpr const char* CHARACTER_12_SPADE = "image/en/poker/character_12_spade.png";
inline constexpr const char* CHARACTER_13_CLUB = "image/en/poker/character_13_club.png";
inline constexpr const char* CHARACTER_13_DIAMOND = "image/en/poker/character_13_diamond.png";
inline constexpr const char* CHARACTER_13_HEART = "image/en/poker/character_13_heart.png";
inline constexpr const char* CHARACTER_13_SPADE = "image/en/poker/character_13_spade.png";
inline constexpr const char* POKER_BG = "image/en/poker/poker_bg.png";
// The red set matches the black one number for number. For the same number only the colour word
// changes: black_09.png becomes red_09.png.
inline constexpr const char* RED_01 = "image/en/poker/red_01.png";
inline constexpr const char* RED_02 = "image/en/poker/red_02.png";
inline constexpr const char* RED_03 = "image/en/poker/red_03.png";
inline constexpr const char* RED_04 = "image/en/poker/red_04.png";
inline constexpr const char* RED_05 = "image/en/poker/red_05.png";
inline constexpr const char* RED_06 = "image/en/poker/red_06.png";
inline constexpr const char* RED_07 = "image/en/poker/red_07.png";
inline constexpr const char* RED_08 = "image/en/poker/red_08.png";
inline constexpr const char* RED_09 = "image/en/poker/red_09.png";
inline constexpr const char* RED_10 = "image/en/poker/red_10.png";
inline constexpr const char* RED_11 = "image/en/poker/red_11.png";
inline constexpr const char* RED_12 = "image/en/poker/red_12.png";
inline constexpr const char* RED_13 = "image/en/poker/red_13.png";
// deskselect has a SHADOW too. Here the path is image/en/poker/shadow.png, shared by whatever code
// asks for it and counted once per request.
inline constexpr const char* SHADOW = "image/en/poker/shadow.png";
// The suit words are the same as those ending the CHARACTER names, so one word can select both
// pictures: heart gives type_heart.png and, with 13, character_13_heart.png.
inline constexpr const char* TYPE_CLUB = "image/en/poker/type_club.png";
inline constexpr const char* TYPE_DIAMOND = "image/en/poker/type_diamond.png";
inline constexpr const char* TYPE_HEART = "image/en/poker/type_heart.png";
inline constexpr const char* TYPE_SPADE = "image/en/poker/type_spade.png";
} // namespace image::en::poker

namespace image::en::store {
// A jpg without transparency. BG_HIGHLIGHT beside it is a png and is written as one word, unlike
// HIGH_LIGHT in deskselect and stake.
inline constexpr const char* BG = "image/en/store/bg.jpg";
inline constexpr const char* BG_HIGHLIGHT = "image/en/store/bg_highlight.png";
// Seven pictures, numbered 0 to 6 with one digit. The first is 0, so a list position counted from
// 1 must be lowered by one before it goes into the name.
inline constexpr const char* CHIPS_0 = "image/en/store/chips_0.png";
inline constexpr const char* CHIPS_1 = "image/en/store/chips_1.png";
inline constexpr const char* CHIPS_2 = "image/en/store/chips_2.png";
inline constexpr const char* CHIPS_3 = "image/en/store/chips_3.png";
inline constexpr const char* CHIPS_4 = "image/en/store/chips_4.png";
inline constexpr const char* CHIPS_5 = "image/en/store/chips_5.png";
inline constexpr const char* CHIPS_6 = "image/en/store/chips_6.png";
// CHIPS_BG takes a letter where CHIPS_0 to CHIPS_6 take a digit, so it stays outside the numbered
// series.
inline constexpr const char* CHIPS_BG_A = "image/en/store/chips_bg_a.png";
inline constexpr const char* CHIPS_BG_B = "image/en/store/chips_bg_b.png";
inline constexpr const char* CHIPS_ICON = "image/en/store/chips_icon.png";
// Singular CHIP here, plural CHIPS in the names above. The text order also parts them, since S
// sorts before the underscore.
inline constexpr const char* CHIP_NUM = "image/en/store/chip_num.png";
inline constexpr const char* CONTACT_US = "image/en/store/contact_us.png";
// The number is part of the name, and only 20, 50, 100 and 200 exist. Text order lists them as
// 100, 20, 200, 50. A value such as 30 has no picture, so it must not be put into the path
// unchecked.
inline constexpr const char* EXTRA_100 = "image/en/store/extra_100.png";
inline constexpr const char* EXTRA_20 = "image/en/store/extra_20.png";
inline constexpr const char* EXTRA_200 = "image/en/store/extra_200.png";
inline constexpr const char* EXTRA_50 = "image/en/store/extra_50.png";
inline constexpr const char* FRAME_BG = "image/en/store/frame_bg.png";
inline constexpr const char* FRAME_GIFT = "image/en/store/frame_gift.png";
inline constexpr const char* FRAME_MONTHLY = "image/en/store/frame_monthly.png";
// The a and b pictures are a pair, while FREE_CHIPS_NEW has a word in the letter's place and is a
// separate file.
inline constexpr const char* FREE_CHIPS_A = "image/en/store/free_chips_a.png";
inline constexpr const char* FREE_CHIPS_B = "image/en/store/free_chips_b.png";
inline constexpr const char* FREE_CHIPS_NEW = "image/en/store/free_chips_new.png";
inline constexpr const char* GIFT_ICON = "image/en/store/gift_icon.png";
inline constexpr const char* GIFT_TEXT = "image/en/store/gift_text.png";
inline constexpr const char* GIRL = "image/en/store/girl.png";
// Camel case in the file, monthlyText.png, beside monthly_icon.png with an underscore. The
// upper-case constant shows neither the capital T nor the difference in style, so copy the path
// from the string.
inline constexpr const char* MONTHLYTEXT = "image/en/store/monthlyText.png";
inline constexpr const char* MONTHLY_ICON = "image/en/store/monthly_icon.png";
// NUM_POINT and POINT are different files; neither is a number picture with the point cut off by
// code.
inline constexpr const char* NUM_POINT = "image/en/store/num_point.png";
inline constexpr const char* POINT = "image/en/store/point.png";
inline constexpr const char* PRICE_A = "image/en/store/price_a.png";
inline constexpr const char* PRICE_B = "image/en/store/price_b.png";
inline constexpr const char* SPECIAL_LINE = "image/en/store/special_line.png";
// The offer picture is a jpg and its background a png. Exchanging the base names alone would give
// special_offer_bg.jpg, for which there is no constant.
inline constexpr const char* SPECIAL_OFFER = "image/en/store/special_offer.jpg";
inline constexpr const char* SPECIAL_OFFER_BG = "image/en/store/special_offer_bg.png";
inline constexpr const char* SPECIAL_PRICE_NUM = "image/en/store/special_price_num.png";
inline constexpr const char* STORE_NUM_COMMA = "image/en/store/store_num_comma.png";
} // namespace image::en::store

namespace image::en::tarnwick_logo {
// GAME and GAME_F are two files, and the _f one is not made from the plain one. QV_F has no
// partner without the ending in this folder.
inline constexpr const char* GAME = "image/en/tarnwick_logo/game.png";
inline constexpr const char* GAME_F = "image/en/tarnwick_logo/game_f.png";
// The only numbered line here, written with an underscore and two digits.
inline constexpr const char* LINE_01 = "image/en/tarnwick_logo/line_01.png";
inline constexpr const char* QV_F = "image/en/tarnwick_logo/qv_f.png";
// Number widths are mixed in this folder: 008 has three digits, while 1 to 5 have one. No single
// format covers them all, so name the constants directly instead of building the path.
inline constexpr const char* TARNWICK_008 = "image/en/tarnwick_logo/tarnwick_008.png";
inline constexpr const char* TARNWICK_1 = "image/en/tarnwick_logo/tarnwick_1.png";
inline constexpr const char* TARNWICK_2 = "image/en/tarnwick_logo/tarnwick_2.png";
inline constexpr const char* TARNWICK_3 = "image/en/tarnwick_logo/tarnwick_3.png";
inline constexpr const char* TARNWICK_4 = "image/en/tarnwick_logo/tarnwick_4.png";
inline constexpr const char* TARNWICK_5 = "image/en/tarnwick_logo/tarnwick_5.png";
inline constexpr const char* TARNWICK_QV = "image/en/tarnwick_logo/tarnwick_qv.png";
} // namespace image::en::tarnwick_logo

} // namespace TextureConstants
