#include "PlaceholderSizes.h"

#include <vector>

namespace {

struct Entry {
    const char* prefix;  // a whole path, or a path prefix naming a series
    int width;
    int height;
};

// Character maps get sixteen cells of their glyph size, enough for digits and the sign glyphs.
const std::vector<Entry>& table() {
    static const std::vector<Entry> entries = {
        {"image/en/poker/poker_bg.png", 94, 138},
        {"image/en/poker/back_", 94, 138},
        {"image/en/poker/shadow.png", 100, 144},
        {"image/en/poker/red_", 28, 36},
        {"image/en/poker/black_", 28, 36},
        {"image/en/poker/type_", 40, 40},
        {"image/en/poker/character_", 60, 84},
        {"image/en/gamescene/operable.png", 94, 138},
        {"image/en/gamescene/poker_frame_big/big_frame_", 70, 104},
        {"image/en/gamescene/send_poker_bg/big_", 256, 126},
        {"image/en/gamescene/send_poker_bg/small_", 156, 78},
        {"image/en/gamescene/account/chips_num.png", 16 * 18, 22},
        {"image/en/gamescene/account/detail_num.png", 16 * 24, 30},
        {"image/en/gamescene/player/head_score_num.png", 16 * 18, 22},
        {"image/en/hallscene/coin_num.png", 16 * 20, 30},
        {"image/en/hallscene/loginReward/num.png", 16 * 20, 32},
        {"image/en/hallscene/level_up/level_num.png", 16 * 36, 46},
        {"image/en/store/chip_num.png", 16 * 34, 40},
        {"image/en/head/head_", 112, 112},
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
