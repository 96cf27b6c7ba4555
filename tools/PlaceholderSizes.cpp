#include "PlaceholderSizes.h"

#include <vector>

namespace {

struct Entry {
    const char* prefix;  // a whole path, or a path prefix naming a series
    int width;
    int height;
};

// Nine-slice pictures are given the smallest picture that holds their cap insets with equal borders
// (left + centre + left by bottom + centre + bottom); where a layout states the size the picture is
// made at, that size is used instead. Character maps get sixteen cells of their glyph size, enough
// for the digits and the sign and unit glyphs that follow them.
const std::vector<Entry>& table() {
    static const std::vector<Entry> entries = {
        // Cards: the face, its corner marks and the backs share one card size.
        {"image/en/poker/poker_bg.png", 94, 138},
        {"image/en/poker/back_", 94, 138},
        {"image/en/poker/shadow.png", 100, 144},
        {"image/en/gamescene/shadow_poker.png", 100, 144},
        {"image/en/poker/red_", 28, 36},
        {"image/en/poker/black_", 28, 36},
        {"image/en/poker/type_", 40, 40},
        {"image/en/poker/character_", 60, 84},

        // Board cells and frames: big boards use 70 x 104 cells, small ones 46 x 70.
        {"image/en/gamescene/operable.png", 94, 138},
        {"image/en/gamescene/poker_frame_big/big_frame_", 70, 104},
        {"image/en/gamescene/poker_frame_fantasy_big.png", 70, 104},
        {"image/en/gamescene/poker_frame_small.png", 46, 70},
        {"image/en/gamescene/poker_frame_fantasy_small.png", 46, 70},

        // Hand trays, at the size they are made at.
        {"image/en/gamescene/send_poker_bg/big_", 256, 126},
        {"image/en/gamescene/send_poker_bg/small_", 156, 78},

        // Table marks: row results, the scoop, the foul, the dealer button, hand names, the top bar.
        // Row marks narrow enough that the columns of two compared boards stay apart in the 52-point
        // gap between a side board and the user's.
        {"image/en/gamescene/account/row_", 20, 26},
        {"image/en/gamescene/account/scoop_3.png", 96, 30},
        {"image/en/gamescene/account/scooped_3.png", 44, 26},
        {"image/en/gamescene/account/foul.png", 70, 28},
        {"image/en/gamescene/account/foul_icon.png", 26, 26},
        {"image/en/gamescene/dealer.png", 28, 28},
        {"image/en/gamescene/fantasy_mark.png", 34, 26},
        {"image/en/gamescene/ready.png", 80, 30},
        // On the auto-ready button, between its right edge (7 in) and its label (43 in).
        {"image/en/gamescene/ready_countdown_bg.png", 36, 36},
        {"image/en/gamescene/take_over.png", 70, 28},
        {"image/en/gamescene/result/card_type_", 110, 28},
        {"image/en/gamescene/dialog/card_type_", 140, 30},
        // The grid pieces shared by the help sheet and the royalty page: a 34-point cap over the
        // header row and a 42-point body that both stretch down the rows.
        {"image/en/gamescene/dialog/card_type_line1.png", 2, 34},
        {"image/en/gamescene/dialog/card_type_line2.png", 2, 42},
        {"image/en/gamescene/dialog/card_type_line3.png", 4, 34},
        {"image/en/gamescene/dialog/card_type_line4.png", 4, 42},
        {"image/en/gamescene/player/head_score.png", 24, 22},
        {"image/en/gamescene/topui_", 60, 52},
        // The lobby's missions and friends icons sit on the same 60 x 52 button as the settings icon.
        {"image/en/hallscene/topui_", 60, 52},
        // The auto-ready tick and its box, inside the 70-high ready button.
        {"image/en/gamescene/ok_", 36, 36},

        // Chip icons beside counts, and the timer ring around an avatar.
        {"image/en/gamescene/playerinfo/coin_icon.png", 22, 22},
        {"image/en/gamescene/account/detail_chips.png", 22, 22},
        {"image/en/gamescene/account/detail_score.png", 22, 22},
        {"image/en/gamescene/account/chips_num_point.png", 8, 22},
        {"image/en/hallscene/friends/coin.png", 22, 22},
        {"image/en/store/chips_icon.png", 30, 30},
        {"image/en/gamescene/player/countdown_", 120, 120},

        // Table seats: chip box, chip badge and the avatar's mask and frame.
        {"image/en/gamescene/player/coin_bg_big.png", 90, 22},
        {"image/en/gamescene/account/coin_bg.png", 104, 28},
        {"image/en/head/head_", 112, 112},
        {"image/en/head/hand_clipping.png", 44, 44},
        {"image/en/head/hand_shadow.png", 50, 50},

        // Table dialogs and panels (nine-slice backgrounds and frames).
        {"image/en/gamescene/playerinfo/bg.png", 50, 50},
        {"image/en/gamescene/dialog/bg.png", 36, 70},
        {"image/en/gamescene/dialog/chat_input.png", 40, 46},
        {"image/en/gamescene/dialog/chat_bg.png", 72, 36},
        {"image/en/gamescene/dialog/chat_selected.png", 16, 48},
        {"image/en/gamescene/dialog/card_type_bg.png", 100, 440},
        {"image/en/gamescene/account/detail_bg.png", 100, 100},
        {"image/en/gamescene/account/detail_bg_s.png", 34, 34},
        // The result details' frame, at the 1012 x 602 it is made at on the design screen.
        {"image/en/gamescene/account/detail_bg_mark.png", 1012, 602},
        {"image/en/loginscene/black.png", 3, 3},
        // The panels of the table's top buttons: the chat page selector fits above the preset list and
        // OK beside the text box; the back menu's two actions each fill half of its 210-point height.
        {"image/en/gamescene/dialog/chat_title.png", 340, 46},
        {"image/en/gamescene/dialog/chat_ok_", 70, 46},
        {"image/en/gamescene/dialog/back_top.png", 190, 94},
        {"image/en/gamescene/dialog/back_bottom.png", 190, 94},
        {"image/en/gamescene/dialog/back_a.png", 70, 70},
        {"image/en/gamescene/dialog/back_c.png", 70, 70},
        {"image/en/gamescene/dialog/back_lobby.png", 40, 40},
        {"image/en/gamescene/dialog/back_standup.png", 40, 40},
        {"image/en/gamescene/dialog/setting_o", 90, 40},
        // The player card: level icon and bar, the report strip under the 112-point avatar, the icons
        // of its green buttons; the gift panel's pictures with their frame, its ticks and Send; the
        // friend request's title bar across its 292-point width.
        {"image/en/gamescene/playerinfo/lv_icon.png", 30, 30},
        {"image/en/gamescene/playerinfo/lv_down.png", 110, 24},
        {"image/en/gamescene/playerinfo/lv_up.png", 110, 24},
        {"image/en/gamescene/playerinfo/report_", 150, 26},
        {"image/en/gamescene/playerinfo/add.png", 26, 26},
        {"image/en/gamescene/playerinfo/send.png", 26, 26},
        {"image/en/gamescene/playerinfo/block.png", 26, 26},
        {"image/en/gamescene/playerinfo/unblock.png", 26, 26},
        {"image/en/gamescene/playerinfo/gift_select.png", 74, 74},
        {"image/en/gifts/gift_", 64, 64},
        {"image/en/hallscene/privateroom/private_create_draw_", 40, 40},
        {"image/en/gamescene/fantasy/btn_", 170, 60},
        {"image/en/gamescene/dialog/message_title.png", 292, 40},
        {"image/en/hallscene/friend_btn_a.png", 40, 40},
        // Stretched 18.8 to 41.2 times to span dialogs 200 to 435 wide; drawn as a 2-px rule.
        {"image/en/gamescene/dialog/dividing_line.png", 10, 2},

        // Fantasyland hand-type bar: background and the end and inner buttons.
        {"image/en/gamescene/fantasy/type_btn_bg.png", 1000, 80},
        {"image/en/gamescene/fantasy/type_btn_1_", 42, 70},
        {"image/en/gamescene/fantasy/type_btn_2_", 20, 54},

        // Buttons: nine-slice families, and plain buttons at their touch area.
        {"image/en/btn/blue_a.png", 138, 56},
        {"image/en/btn/blue_b.png", 138, 56},
        {"image/en/btn/blue_c.png", 138, 56},
        {"image/en/btn/green_a.png", 138, 56},
        {"image/en/btn/green_b.png", 138, 56},
        {"image/en/btn/green_c.png", 138, 56},
        {"image/en/btn/green_1_", 125, 50},
        {"image/en/btn/blue_1_", 218, 70},
        {"image/en/hallscene/loginReward/btn_ok_", 218, 70},
        {"image/en/btn/back_", 65, 65},
        {"image/en/btn/close_write_a.png", 60, 60},
        {"image/en/btn/close_yellow_b.png", 60, 60},
        {"image/en/btn/close_red_", 60, 60},
        {"image/en/hallscene/user/edit_btn_", 50, 50},
        {"image/en/hallscene/tutorial/btn_yellow_", 122, 48},

        // Lobby panels, lines and the scroll indicator.
        {"image/en/hallscene/user/user_bg.png", 502, 20},
        {"image/en/hallscene/user/edit_box.png", 38, 38},
        {"image/en/hallscene/privateroom/private_table_title.png", 50, 56},
        // The private-room page: its title, the filter tabs on the list's 52-point header, the lock
        // and game-kind marks of a row, the creation panel's kind switch and stake arrows, and the
        // invitation's corner mark.
        {"image/en/hallscene/privateroom/private_title.png", 240, 46},
        {"image/en/hallscene/privateroom/private_tab_", 176, 46},
        {"image/en/hallscene/privateroom/private_table_unlock.png", 18, 24},
        {"image/en/hallscene/privateroom/classic_icon.png", 50, 18},
        {"image/en/hallscene/privateroom/fantasy_icon.png", 50, 18},
        {"image/en/hallscene/privateroom/private_create_type.png", 300, 46},
        {"image/en/hallscene/privateroom/private_create_down_", 44, 47},
        {"image/en/hallscene/privateroom/private_create_up_", 44, 47},
        {"image/en/hallscene/privateroom/invite_icon.png", 56, 56},
        {"image/en/hallscene/privateroom/private_create_line.png", 4, 3},
        {"image/en/hallscene/friends/line.png", 4, 3},
        {"image/en/hallscene/friends/message_reply_line.png", 4, 3},
        {"image/en/hallscene/slider.png", 8, 40},

        // Mission panel: the frame with its cap insets, the stencil over the whole panel (614 high
        // screen), tabs, and the pieces of a row 89 high.
        {"image/en/hallscene/friends/bg.png", 1002, 646},
        {"image/en/hallscene/friends/bg_clip.png", 1002, 596},
        {"image/en/hallscene/friends/tab_", 180, 60},
        {"image/en/hallscene/friends/coin.png", 30, 30},
        {"image/en/hallscene/task/daily_", 30, 30},
        {"image/en/hallscene/task/common_", 30, 30},
        {"image/en/hallscene/task/event_icon.png", 70, 62},
        {"image/en/hallscene/task/event_time.png", 18, 18},
        {"image/en/hallscene/task/competed.png", 110, 44},
        {"image/en/hallscene/task/progress.png", 150, 20},
        {"image/en/gamescene/playerinfo/lv_down.png", 154, 24},
        {"image/en/hallscene/loading", 40, 40},

        // Friends dialog: the top-bar buttons, the tick box, the offline shade over a 44 avatar, the
        // row icons, and the message panel that holds a 490 x 343 list over its write box.
        {"image/en/hallscene/friends/btn_", 110, 40},
        {"image/en/hallscene/friends/delete_", 36, 36},
        {"image/en/hallscene/friends/not_online.png", 50, 50},
        {"image/en/hallscene/friends/message.png", 26, 26},
        {"image/en/hallscene/friends/message_reply_bg.png", 560, 600},
        {"image/en/hallscene/friends/message_sys_head.png", 72, 72},
        {"image/en/hallscene/friends/message_reply.png", 22, 22},
        {"image/en/hallscene/friends/message_system.png", 988, 76},
        {"image/en/hallscene/friends/new.png", 40, 22},
        {"image/en/hallscene/friends/friend_search_point.png", 22, 22},

        // The lobby's table list: cards within their 293 x 422 cells, the title and the shadow below.
        {"image/en/hallscene/deskselect/high_light.png", 287, 334},
        {"image/en/hallscene/deskselect/shadow.png", 260, 24},
        {"image/en/hallscene/deskselect/title_", 240, 56},
        {"image/en/hallscene/deskselect/", 275, 320},

        // The stake dialog: round stake buttons of a three-column grid 295 apart, the type and
        // seat switches.
        {"image/en/hallscene/stake/bg.jpg", 1024, 614},
        {"image/en/hallscene/stake/stake_decoration_", 190, 64},
        {"image/en/hallscene/stake/stake_", 200, 200},
        {"image/en/hallscene/stake/high_light.png", 210, 210},
        {"image/en/hallscene/stake/loading_0", 200, 200},
        {"image/en/hallscene/stake/select_model_bg.png", 340, 56},
        {"image/en/hallscene/stake/desk_seat_", 96, 96},

        // Tutorial bubble and the frames around a compared row.
        {"image/en/hallscene/tutorial/guidance_bg.png", 502, 200},
        {"image/en/hallscene/tutorial/guidance_compare_bg_center.png", 30, 114},
        {"image/en/hallscene/tutorial/guidance_compare_bg_right.png", 30, 88},
        // The tutorial's arrow and mascot, and the start prompt at its content size.
        {"image/en/hallscene/tutorial/arrow.png", 50, 60},
        {"image/en/hallscene/tutorial/decoration_vespra.png", 150, 180},
        {"image/en/hallscene/tutorial/decoration_poker.png", 180, 140},
        {"image/en/hallscene/tutorial/welcome_bg.png", 680, 398},

        // Rules dialog: the frame with its cap insets and the royalty table's frame; the table's grid
        // pieces are 34 high (header) and 42 high (body), two wide.
        {"image/en/hallscene/rules/bg.png", 1002, 646},
        {"image/en/hallscene/rules/card_type_bg.png", 80, 517},
        // Headings low enough for each Pineapple page's sections to end above its arrows; the game's
        // mark in the corner beside the first lines' ends.
        {"image/en/hallscene/rules/", 240, 22},
        {"image/en/hallscene/rules/pineapple_icon.png", 56, 56},
        {"image/en/btn/detail_arrow_", 50, 60},

        // Character maps: glyph width x sixteen cells.
        {"image/en/gamescene/account/chips_num.png", 16 * 18, 22},
        {"image/en/gamescene/account/detail_num.png", 16 * 24, 30},
        {"image/en/gamescene/player/head_score_num.png", 16 * 18, 22},
        {"image/en/gamescene/ready_num.png", 16 * 22, 30},
        {"image/en/gamescene/dialog/card_type_num.png", 16 * 18, 24},
        {"image/en/hallscene/coin_num.png", 16 * 20, 30},
        {"image/en/hallscene/loginReward/num.png", 16 * 20, 32},
        {"image/en/hallscene/level_up/level_num.png", 16 * 36, 46},
        {"image/en/store/chip_num.png", 16 * 34, 40},
        {"image/en/store/special_price_num.png", 16 * 16, 24},

        // Profile, avatar and settings panels: avatar-sized cells and marks, rows 80 high, the
        // avatar grid of three rows of four 112 cells with its OK button.
        {"image/en/hallscene/user/head_select_bg.png", 696, 560},
        {"image/en/head/select_head_bg.png", 124, 124},
        {"image/en/head/custommize.png", 40, 40},
        {"image/en/hallscene/user/edit.png", 30, 30},
        {"image/en/gamescene/playerinfo/lv_icon.png", 34, 34},
        {"image/en/hallscene/lv_down.png", 150, 24},
        {"image/en/gamescene/playerinfo/lv_up.png", 150, 24},
        {"image/en/hallscene/setting_btn_a.png", 50, 50},
        {"image/en/gamescene/dialog/setting_o", 110, 46},
        {"image/en/hallscene/setting/btn_", 120, 56},
        {"image/en/hallscene/setting/rules.png", 36, 36},
        {"image/en/hallscene/setting/line", 380, 2},
        // The lobby's store button: 362 + 72 + 2 + 220 (the widest chip count) ends where the
        // 100-wide promotion button begins, 268 in from the right edge.
        {"image/en/hallscene/store_btn_", 72, 60},
        // Badge lights over the top buttons: the ring sets the badge's size.
        {"image/en/hallscene/shining/light.png", 30, 30},
        {"image/en/hallscene/shining/bg.png", 24, 24},
        {"image/en/hallscene/shining/", 16, 16},
        {"image/en/hallscene/promotion/light.png", 150, 150},
        {"image/en/hallscene/promotion/", 100, 100},

        // Store: a grid cell of 180 x 196 (four a line, 186 apart, two lines in 428), its pack
        // pictures, the offer panel across the 730-wide grid, the header entries and the badge the
        // tilted percent sits on; the offer dialogs' frame with room for two lines and two buttons.
        {"image/en/store/chips_bg_a.png", 180, 196},
        {"image/en/store/bg_highlight.png", 180, 196},
        {"image/en/store/chips_bg_b.png", 180, 120},
        {"image/en/store/chips_", 130, 110},
        {"image/en/store/monthly_icon.png", 130, 110},
        {"image/en/store/gift_icon.png", 130, 110},
        {"image/en/store/monthlyText.png", 150, 30},
        {"image/en/store/gift_text.png", 150, 30},
        {"image/en/store/extra_", 82, 82},
        {"image/en/store/num_point.png", 12, 12},
        {"image/en/store/special_offer_bg.png", 730, 100},
        {"image/en/store/special_offer.jpg", 720, 92},
        {"image/en/store/special_line.png", 10, 3},
        {"image/en/store/store_num_comma.png", 16, 22},
        {"image/en/store/price_", 150, 56},
        {"image/en/store/girl.png", 300, 540},
        {"image/en/store/free_chips_new.png", 40, 24},
        {"image/en/store/free_chips_", 170, 50},
        {"image/en/store/contact_us.png", 110, 30},
        {"image/en/store/frame_bg.png", 720, 420},
        {"image/en/store/frame_", 400, 70},
        {"image/en/store/point.png", 18, 18},

        // The store button's icon sits inside the 56-point button, beside its label.
        {"image/en/notification/store.png", 48, 48},

        // Full-screen backgrounds at the design size.
        {"image/en/gamescene/gamebg/bg_", 1024, 614},
        {"image/en/hallscene/hall_bg.jpg", 1024, 614},
        {"image/en/hallscene/stake/bg.jpg", 1024, 614},
        {"image/en/loginscene/bg_", 1024, 614},
        {"image/en/store/bg.jpg", 1024, 614},
    };
    return entries;
}

constexpr PlaceholderSize kDefault{128, 128};

bool startsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

} // namespace

PlaceholderSize placeholderSize(const std::string& path) {
    // The Traditional Chinese twin of a picture has the English one's size.
    std::string english = path;
    if (startsWith(english, "image/tw/")) {
        english.replace(6, 2, "en");
    }
    const Entry* best = nullptr;
    size_t bestLength = 0;
    for (const Entry& e : table()) {
        const std::string prefix = e.prefix;
        if (startsWith(english, prefix) && prefix.size() > bestLength) {
            best = &e;
            bestLength = prefix.size();
        }
    }
    return best ? PlaceholderSize{best->width, best->height} : kDefault;
}
