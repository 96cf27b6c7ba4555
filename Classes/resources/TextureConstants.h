#pragma once

// The path of every picture, sound, animation and font the system loads, relative to the asset
// root. Each namespace is a folder; a constant's name is its file's base name in upper case.
namespace TextureConstants {

namespace fla::cardtype {
inline constexpr const char* CARD_TYPE_1 = "fla/cardtype/card_type_1.png";
inline constexpr const char* CARD_TYPE_2 = "fla/cardtype/card_type_2.png";
inline constexpr const char* CARD_TYPE_3 = "fla/cardtype/card_type_3.png";
inline constexpr const char* CARD_TYPE_P_1 = "fla/cardtype/card_type_p_1.plist";
inline constexpr const char* CARD_TYPE_P_2 = "fla/cardtype/card_type_p_2.plist";
inline constexpr const char* CARD_TYPE_P_3 = "fla/cardtype/card_type_p_3.plist";
inline constexpr const char* CARD_TYPE_X = "fla/cardtype/card_type_x.xml";
} // namespace fla::cardtype

namespace fla::fanpai {
inline constexpr const char* FANPAI = "fla/fanpai/fanpai.png";
inline constexpr const char* FANPAI_P = "fla/fanpai/fanpai_p.plist";
inline constexpr const char* FANPAI_X = "fla/fanpai/fanpai_x.xml";
} // namespace fla::fanpai

namespace fla::fantasy {
inline constexpr const char* FANTASY = "fla/fantasy/fantasy.png";
inline constexpr const char* FANTASY_P = "fla/fantasy/fantasy_p.plist";
inline constexpr const char* FANTASY_X = "fla/fantasy/fantasy_x.xml";
} // namespace fla::fantasy

namespace fonts {
inline constexpr const char* SWISSB = "fonts/swissb.ttf";
} // namespace fonts

} // namespace TextureConstants

// The two picture folders of the languages, each in its own part.
#include "resources/TextureImagesEn.h"
#include "resources/TextureImagesTw.h"

namespace TextureConstants {

namespace sound {
inline constexpr const char* COIN_MOVE = "sound/coin_move.mp3";
inline constexpr const char* COUNTDOWN = "sound/countdown.mp3";
inline constexpr const char* FANTASY = "sound/fantasy.mp3";
inline constexpr const char* FOUL = "sound/foul.mp3";
inline constexpr const char* LOGIN_REWARD_BTN = "sound/login_reward_btn.mp3";
inline constexpr const char* POKER_FLIP = "sound/poker_flip.mp3";
inline constexpr const char* POKER_SELECTED = "sound/poker_selected.mp3";
inline constexpr const char* POKER_SPECIAL_TYPE = "sound/poker_special_type.mp3";
inline constexpr const char* POKER_TO_FRAME = "sound/poker_to_frame.mp3";
inline constexpr const char* READY = "sound/ready.mp3";
inline constexpr const char* SEND_POKER = "sound/send_poker.wav";
inline constexpr const char* SWITCH_LAYER = "sound/switch_layer.mp3";
inline constexpr const char* SYSTEM_BTN = "sound/system_btn.mp3";
inline constexpr const char* TARNWICK_LOGO_SOUND = "sound/tarnwick_logo_sound.mp3";
} // namespace sound

namespace values::en {
inline constexpr const char* STRINGS = "values/en/strings.xml";
} // namespace values::en

namespace values::tw {
inline constexpr const char* STRINGS = "values/tw/strings.xml";
} // namespace values::tw

} // namespace TextureConstants
