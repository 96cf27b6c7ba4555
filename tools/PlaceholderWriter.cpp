// A placeholder picture shows what the player must read (cards, buttons, chips, numbers, the felt)
// and is otherwise a flat coloured box with the file's stem on it. Pictures that were not written by
// this tool (real art, also art copied over a placeholder) are left alone: ".placeholders" in the
// folder lists the size and path of each file the tool wrote.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>
#include <string>
#include <sys/stat.h>

#include "PlaceholderSizes.h"
#include "PlaceholderWriter.h"

namespace {

// Each line of this file is a size in bytes, a space and a path relative to the asset folder.
const char* const kManifest = ".placeholders";
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// A file that cannot be examined gives -1, which matches no size recorded for a written file.
long long fileSize(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? (long long)info.st_size : -1;
}

// Creates each missing level in turn: "a/b" makes "a", then "a/b". Starting at index 1 keeps a
// leading slash from producing an empty first part, and an empty name succeeds without doing
// anything.
bool makeDirectories(const std::string& dir) {
    for (size_t at = 1; at <= dir.size(); ++at) {
        if (at == dir.size() || dir[at] == '/') {
            const std::string part = dir.substr(0, at);
            if (!exists(part) && mkdir(part.c_str(), 0755) != 0) {
                return false;
            }
        }
    }
    return true;
}

// The folder is cut off before the dot is looked for, so a dot in a folder name does not count.
// Only the last extension goes: "a.b.png" gives "a.b".
std::string stemOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The length test must come first, because the unsigned subtraction would wrap for a string
    // shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A box's own colour, told apart by its path: dark under the white and light-blue texts most screens
// put on their panels, light under the few dark texts (speech bubbles, title bars, price tags, the
// royalty table, a selected tab).
SDL_Color colourFor(const std::string& path, bool light) {
    // Three different parts of one hash drive red, green and blue. Channels run from 30 to 109 for
    // dark boxes and 180 to 249 for light ones, so the sums fit in a byte. The hash depends on the
    // standard library, so colours may differ between toolchains.
    const size_t h = std::hash<std::string>{}(path);
    const int base = light ? 180 : 30;
    const int spread = light ? 70 : 80;
    return {Uint8(base + h % spread), Uint8(base + (h >> 8) % spread), Uint8(base + (h >> 16) % spread), 255};
}

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

bool startsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

const SDL_Color kRed{200, 16, 46, 255};
const SDL_Color kBlack{20, 20, 24, 255};
const SDL_Color kWhite{255, 255, 255, 255};
const char* const kChipMark = "\u25cf";

// Scales by num/den, multiplying first so the integer division loses little: 200 at 3/4 gives 150.
// Alpha is kept, and num must not exceed den or a channel could wrap.
SDL_Color darker(SDL_Color c, int num, int den) {
    return {Uint8(c.r * num / den), Uint8(c.g * num / den), Uint8(c.b * num / den), c.a};
}

// Pixel painting on an RGBA surface; shapes are filled by a test per pixel, with no smoothing.
class Canvas {
public:
    // The canvas borrows the surface; whoever created it frees it, and must do so after the last
    // drawing call.
    explicit Canvas(SDL_Surface* surface) : s_(surface) {}
    int w() const { return s_->w; }
    int h() const { return s_->h; }
    void fill(SDL_Color c) { SDL_FillRect(s_, nullptr, SDL_MapRGBA(s_->format, c.r, c.g, c.b, c.a)); }
    // Sets every pixel whose centre passes the test. The colour replaces what was there, alpha
    // included, instead of blending with it, and several shapes below rely on that to cut clear
    // areas.
    template <typename Inside>
    void paint(SDL_Color c, Inside inside) {
        SDL_LockSurface(s_);
        const Uint32 pixel = SDL_MapRGBA(s_->format, c.r, c.g, c.b, c.a);
        for (int y = 0; y < s_->h; ++y) {
            // Rows are stepped by pitch because they may be padded. Reading them as Uint32
            // requires a surface with 32 bits per pixel.
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s_->pixels) + y * s_->pitch);
            for (int x = 0; x < s_->w; ++x) {
                if (inside(x + 0.5f, y + 0.5f)) {
                    row[x] = pixel;
                }
            }
        }
        SDL_UnlockSurface(s_);
    }
    // A rectangle inset by the margin with corners of the radius.
    void roundedRect(SDL_Color c, float margin, float radius) {
        const float left = margin, top = margin, right = w() - margin, bottom = h() - margin;
        paint(c, [=](float x, float y) {
            if (x < left || x > right || y < top || y > bottom) {
                return false;
            }
            // The point is clamped to the rectangle formed by the corner centres, then its
            // distance to the clamped point is compared with the radius. With margin 0 and radius
            // 10, (2.5, 2.5) is measured from (10, 10): 112.5 exceeds 100, so it is outside. Along
            // the straight sides one difference is zero, and radius 0 gives a plain rectangle.
            const float cx = x < left + radius ? left + radius : x > right - radius ? right - radius : x;
            const float cy = y < top + radius ? top + radius : y > bottom - radius ? bottom - radius : y;
            return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
        });
    }
    void disc(SDL_Color c, float cx, float cy, float radius) {
        paint(c, [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; });
    }
    // Text in the largest size that fits the box, centred in it.
    void text(const std::string& words, SDL_Color c, SDL_Rect box, int largest = 200) {
        if (words.empty() || box.w <= 0 || box.h <= 0) {
            return;
        }
        // The search starts a quarter above the box height, since the line height includes space
        // the letters do not use: a box 28 high starts at 35. If the starting size is under 5,
        // nothing is drawn.
        for (int size = std::min(largest, box.h * 5 / 4); size >= 5; --size) {
            TTF_Font* font = TTF_OpenFont(kFont, size);
            if (!font) {
                // Without the font the text is left out silently and the picture is still written.
                return;
            }
            int tw = 0, th = 0;
            TTF_SizeUTF8(font, words.c_str(), &tw, &th);
            // The line height carries space above and below the letters.
            if ((tw <= box.w && th * 0.8 <= box.h) || size == 5) {
                // Size 5 is drawn even when it does not fit. The text is then still centred on the
                // box and can spill past its edges.
                SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, words.c_str(), c);
                if (drawn) {
                    // Blending keeps the background visible around the smooth edges of the
                    // letters.
                    SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_BLEND);
                    SDL_Rect at{box.x + (box.w - drawn->w) / 2, box.y + (box.h - drawn->h) / 2, drawn->w, drawn->h};
                    SDL_BlitSurface(drawn, nullptr, s_, &at);
                    SDL_FreeSurface(drawn);
                }
                TTF_CloseFont(font);
                return;
            }
            TTF_CloseFont(font);
        }
    }
    // A margin of half a side or more gives an empty or negative box, which text() ignores.
    SDL_Rect all(int margin = 0) const { return {margin, margin, w() - 2 * margin, h() - 2 * margin}; }

private:
    SDL_Surface* s_;
};

const char* suitSymbol(const std::string& name) {
    if (contains(name, "club")) return "\u2663";
    if (contains(name, "diamond")) return "\u2666";
    if (contains(name, "heart")) return "\u2665";
    if (contains(name, "spade")) return "\u2660";
    // An unknown suit gives an empty string, so text() draws nothing.
    return "";
}

SDL_Color suitColour(const std::string& name) {
    return contains(name, "diamond") || contains(name, "heart") ? kRed : kBlack;
}

// The number in a picture name ("black_11" -> 11), or -1.
int numberIn(const std::string& stem) {
    // Only the first run of digits counts, because atoi stops at the next other character:
    // "type_btn_1_a" gives 1.
    const size_t digit = stem.find_first_of("0123456789");
    return digit == std::string::npos ? -1 : std::atoi(stem.c_str() + digit);
}

std::string rankText(int rank) {
    // Slot 0 is a filler so that the rank is the index: 1 is the ace, 11 the jack and 13 the king.
    // A name without a number arrives as -1 and shows "?".
    static const char* const kRanks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return rank >= 1 && rank <= 13 ? kRanks[rank] : "?";
}

// What a button's name says it does; empty for the plain colour families, whose screens put a label
// of their own on them.
std::string buttonText(const std::string& path, const std::string& stem) {
    static const std::vector<std::pair<const char*, const char*>> kWords = {
        {"btn_ok", "OK"},          {"btn_retry", "Retry"},      {"close", "X"},
        {"back_", "<"},            {"store_btn", "Store"},      {"friend_btn", "Friends"},
        {"setting_btn", "Settings"}, {"edit_btn", "Edit"},      {"sort_num", "Sort 1-9"},
        {"sort_type", "Sort type"}, {"detail_arrow", ">"},      {"facebook", "Facebook"},
        {"guest", "Guest"},
    };
    // The first entry that matches wins, so the order of the table matters. A part may begin the
    // stem, follow an underscore in it, or follow a slash in the path: "close_red_a" gives "X",
    // while "green_1_a" matches nothing and stays unlabelled.
    for (const auto& [part, words] : kWords) {
        if (startsWith(stem, part) || contains(stem, std::string("_") + part) || contains(path, std::string("/") + part)) {
            return words;
        }
    }
    return "";
}

bool isButton(const std::string& path, const std::string& stem) {
    return contains(path, "/btn/") || contains(stem, "btn") || startsWith(path, "image/en/loginscene/facebook_") ||
           startsWith(path, "image/en/loginscene/guest_");
}

// The whole path is searched, folder names included, and the first match decides. Anything
// unmatched is blue.
SDL_Color buttonColour(const std::string& path) {
    if (contains(path, "green") || contains(path, "guest")) return {46, 160, 67, 255};
    if (contains(path, "red")) return {196, 48, 43, 255};
    if (contains(path, "yellow") || contains(path, "btn_ok")) return {230, 170, 30, 255};
    if (contains(path, "facebook")) return {59, 89, 152, 255};
    return {40, 110, 200, 255};
}

void drawCharMap(Canvas& canvas, const std::vector<std::string>& cells) {
    // The list must not be empty, or this divides by zero; drawPicture checks that first. Cells
    // share the width equally, so a map 288 wide with sixteen cells has cells of 18.
    const int cell = canvas.w() / int(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        canvas.text(cells[i], {255, 236, 160, 255}, {int(i) * cell, 0, cell, canvas.h()});
    }
}

void drawCardFace(Canvas& canvas) {
    // The grey shape shows only as a 1.5-pixel outline once the white one covers its middle.
    canvas.roundedRect({150, 150, 150, 255}, 0, canvas.w() / 10.0f);
    canvas.roundedRect(kWhite, 1.5f, canvas.w() / 10.0f);
}

void drawCardBack(Canvas& canvas, int style) {
    static const SDL_Color kBacks[] = {{30, 70, 160, 255}, {160, 30, 40, 255}, {30, 120, 60, 255},
                                       {110, 40, 140, 255}, {40, 40, 40, 255}, {170, 110, 20, 255}};
    // Styles count from 1 and repeat after six, so 7 looks like 1. Style 0, and the -1 of a name
    // without a number, fall back to the first colour.
    const SDL_Color back = kBacks[(style > 0 ? style - 1 : 0) % 6];
    const float radius = canvas.w() / 10.0f;
    canvas.roundedRect(kWhite, 0, radius);
    canvas.roundedRect(back, 5, radius * 0.7f);
    const int w = canvas.w(), h = canvas.h();
    canvas.paint(darker(back, 3, 4), [=](float x, float y) {
        const bool inner = x > 9 && y > 9 && x < w - 9 && y < h - 9;
        // Two sets of diagonal stripes, each 2 pixels wide in every 10, form the lattice. Adding
        // 1000 keeps the difference positive; otherwise the remainder would be negative below the
        // diagonal and always pass the "< 2" test.
        return inner && (int(x + y) % 10 < 2 || int(x - y + 1000) % 10 < 2);
    });
}

void drawFelt(Canvas& canvas) {
    const float cx = canvas.w() / 2.0f, cy = canvas.h() / 2.0f;
    canvas.fill({18, 82, 44, 255});
    // Squared distance from the centre, scaled so that the table's oval rim is exactly 1. The half
    // axes are 94% and 86% of the half width and half height.
    auto ring = [=](float x, float y) {
        const float dx = (x - cx) / (cx * 0.94f), dy = (y - cy) / (cy * 0.86f);
        return dx * dx + dy * dy;
    };
    canvas.paint({26, 104, 56, 255}, [=](float x, float y) { return ring(x, y) <= 1.0f; });
    // Painted over the felt, so it must come second. The limit applies to a squared distance, so
    // 0.985 leaves a line under 1% of the half axis: about 3.6 pixels at the sides of a 1024-wide
    // picture.
    canvas.paint({70, 150, 90, 255}, [=](float x, float y) {
        const float d = ring(x, y);
        return d <= 1.0f && d >= 0.985f;
    });
}

void drawChip(Canvas& canvas) {
    const SDL_Color gold{226, 176, 40, 255};
    const float r = std::min(canvas.w(), canvas.h()) / 2.0f;
    const float cx = canvas.w() / 2.0f, cy = canvas.h() / 2.0f;
    // The discs go from largest to smallest, each leaving a ring of the one beneath it visible.
    canvas.disc({110, 76, 12, 255}, cx, cy, r);
    canvas.disc(gold, cx, cy, r * 0.9f);
    canvas.disc(kWhite, cx, cy, r * 0.62f);
    canvas.disc(gold, cx, cy, r * 0.5f);
}

bool isChip(const std::string& stem) {
    // Number maps and backgrounds also carry "chip" or "coin" in their names, so they are ruled
    // out here.
    return (contains(stem, "chip") || contains(stem, "coin")) && !contains(stem, "num") && !contains(stem, "bg");
}

// Backgrounds, tabs, bars and strips carry texts of their own: their names would only show through.
bool carriesText(const std::string& path, const std::string& stem) {
    return stem == "bg" || contains(stem, "_bg") || startsWith(stem, "bg_") || startsWith(stem, "tab_") ||
           startsWith(path, "image/en/gamescene/dialog/back_a") || startsWith(path, "image/en/gamescene/dialog/back_c") ||
           stem == "chat_title" || stem == "edit_box" || stem == "chat_input" || startsWith(stem, "lv_down") ||
           startsWith(stem, "lv_up") || startsWith(stem, "report_");
}

bool underDarkText(const std::string& path) {
    static const char* const kLight[] = {
        "image/en/gamescene/dialog/chat_bg",      "image/en/gamescene/dialog/message_title",
        "image/en/gamescene/dialog/chat_input",   "image/en/hallscene/user/edit_box",
        "image/en/store/price_",                  "image/en/hallscene/rules/card_type_bg",
        "image/en/hallscene/friends/tab_c",       "image/en/hallscene/privateroom/private_tab_c",
    };
    // The list names English pictures only, so a path under "image/tw/" is turned into its English
    // twin before the comparison.
    std::string english = path;
    if (startsWith(english, "image/tw/")) {
        english.replace(6, 2, "en");
    }
    return std::any_of(std::begin(kLight), std::end(kLight), [&](const char* light) { return startsWith(english, light); });
}

SDL_Color lighter(SDL_Color c, int by) {
    // The sum is capped before the conversion to a byte, which would otherwise wrap a bright
    // channel round to dark.
    return {Uint8(std::min(255, c.r + by)), Uint8(std::min(255, c.g + by)), Uint8(std::min(255, c.b + by)), c.a};
}

void drawBox(Canvas& canvas, const std::string& path, const std::string& stem) {
    const bool light = underDarkText(path);
    const SDL_Color c = colourFor(path, light);
    canvas.fill(darker(c, 1, 2));
    // A picture 8 pixels or less on either side gets no border: a rule 10 x 2 would otherwise be
    // all border and lose its own colour.
    const int border = canvas.w() > 8 && canvas.h() > 8 ? 2 : 0;
    const SDL_Rect inner = canvas.all(border);
    canvas.paint(c, [=](float x, float y) {
        return x >= inner.x && y >= inner.y && x < inner.x + inner.w && y < inner.y + inner.h;
    });
    // The name is faint: labels drawn over the box stay readable.
    if (!carriesText(path, stem)) {
        // Capped at size 18, so that a large panel does not get a huge name across it.
        canvas.text(stem, light ? darker(c, 3, 4) : lighter(c, 45), canvas.all(2), 18);
    }
}

void drawButton(Canvas& canvas, const std::string& path, const std::string& stem) {
    const SDL_Color c = buttonColour(path);
    // The ending selects the look: "_c" is grey, "_b" is the colour at three quarters, and any
    // other ending keeps the full colour.
    const SDL_Color face = endsWith(stem, "_c") ? SDL_Color{128, 128, 128, 255} : endsWith(stem, "_b") ? darker(c, 3, 4) : c;
    // Stretched bars keep small corners, so that their caps do not grow into ovals.
    const float radius = contains(stem, "type_btn") ? 3.0f : std::min(canvas.w(), canvas.h()) / 4.0f;
    canvas.roundedRect(darker(c, 1, 2), 0, radius);
    canvas.roundedRect(face, 2, radius);
    // A label is kept off the edge by a sixth of the shorter side: 138 x 56 leaves a box of 120 x
    // 38. An empty label draws nothing.
    canvas.text(buttonText(path, stem), kWhite, canvas.all(std::min(canvas.w(), canvas.h()) / 6));
}

const char* handTypeName(int type) {
    static const char* const kNames[] = {"High card", "Pair", "Two pair", "Trips", "Straight",
                                         "Flush", "Full house", "Quads", "Str. flush", "Royal flush"};
    // Numbers outside 0 to 9, including the -1 of a name without digits, give an empty name, which
    // tableBadge takes as no badge.
    return type >= 0 && type <= 9 ? kNames[type] : "";
}

// Text on a rounded plate: the result marks, hand names and the table's small notes.
void drawBadge(Canvas& canvas, SDL_Color plate, const std::string& words) {
    const float radius = std::min(canvas.w(), canvas.h()) / 2.5f;
    canvas.roundedRect(darker(plate, 1, 2), 0, radius);
    canvas.roundedRect(plate, 2, radius);
    // The margin is a seventh of the height but at least 3, which keeps the words inside the
    // 2-pixel rim on low plates.
    canvas.text(words, kWhite, canvas.all(std::max(3, canvas.h() / 7)));
}

// An empty place on the board: an outline with a faint inside.
void drawFrame(Canvas& canvas, SDL_Color line) {
    const float radius = canvas.w() / 10.0f;
    canvas.roundedRect(line, 0, radius);
    // This replaces the outline colour in the middle with nearly clear white, leaving a rim 2.5
    // pixels wide.
    canvas.roundedRect({255, 255, 255, 28}, 2.5f, radius);
}

// The badge a table picture stands for, if it is one: its text and plate colour.
bool tableBadge(const std::string& path, const std::string& stem, std::string& words, SDL_Color& plate) {
    // Entries are matched as prefixes of the stem in this order, so a longer name must stand
    // before the shorter one it begins with: "foul_icon" before "foul", and "ready_countdown_bg"
    // before "ready".
    static const std::vector<std::tuple<const char*, const char*, SDL_Color>> kBadges = {
        {"row_win_1", "+1", {46, 150, 67, 255}},    {"row_lose_1", "-1", {190, 50, 45, 255}},
        {"row_tie_0", "0", {110, 110, 110, 255}},   {"scooped_3", "-3", {190, 50, 45, 255}},
        {"scoop_3", "+3 Scoop", {46, 150, 67, 255}}, {"foul_icon", "!", {190, 50, 45, 255}},
        {"foul", "FOUL", {190, 50, 45, 255}},        {"fantasy_mark", "FL", {150, 60, 170, 255}},
        {"dealer", "D", {240, 240, 240, 255}},       {"ready_countdown_bg", "", {0, 0, 0, 140}},
        {"ready", "Ready", {46, 150, 67, 255}},
        {"take_over", "Auto", {110, 110, 110, 255}}, {"sit_down", "Sit", {40, 110, 200, 255}},
        {"fold_zone", "Discard", {0, 0, 0, 90}},     {"ok_", "OK", {46, 150, 67, 255}},
        {"invite_", "Invite", {40, 110, 200, 255}},  {"head_score", "", {30, 30, 30, 200}},
        {"topui_back", "<", {30, 60, 40, 220}},      {"topui_detail", "i", {30, 60, 40, 220}},
        {"topui_card", "Hands", {30, 60, 40, 220}},  {"topui_chat", "Chat", {30, 60, 40, 220}},
        {"topui_gift", "Gift", {30, 60, 40, 220}},   {"topui_setting", "Set", {30, 60, 40, 220}},
        {"topui_more", "...", {30, 60, 40, 220}},
        {"topui_task", "Tasks", {30, 60, 40, 220}},  {"topui_friend", "Friends", {30, 60, 40, 220}},
    };
    if (!startsWith(path, "image/en/gamescene/") && !startsWith(path, "image/en/hallscene/topui_")) {
        return false;
    }
    for (const auto& [name, text, colour] : kBadges) {
        if (startsWith(stem, name)) {
            words = text;
            plate = colour;
            return true;
        }
    }
    if (startsWith(stem, "card_type_") && std::isdigit(static_cast<unsigned char>(stem[10]))) {
        // The board's labels are numbered by category; the help sheet's rows run from the royal
        // flush (1) down to the high card (10).
        const bool result = contains(path, "/result/");
        // Result labels use their number directly. Help sheet rows are reversed: row 1 becomes 9,
        // the royal flush, and row 10 becomes 0, the high card.
        words = handTypeName(result ? numberIn(stem) : 10 - numberIn(stem));
        plate = {40, 40, 70, 230};
        // A number without a hand name is not a badge, so drawPicture goes on to its later tests.
        return !words.empty();
    }
    return false;
}

// Pictures a player must read show what they stand for; the rest are boxes named after their file.
void drawPicture(Canvas& canvas, const std::string& path, const std::string& stem) {
    // The first matching branch draws the picture, so special cases must stay above the general
    // ones. Character maps, for instance, come before the badges, because "ready_num" also begins
    // with "ready".
    const std::string poker = "image/en/poker/";
    std::string words;
    SDL_Color plate{};
    if (path == poker + "poker_bg.png") {
        drawCardFace(canvas);
    } else if (startsWith(path, poker + "back_")) {
        drawCardBack(canvas, numberIn(stem));
    } else if (path == poker + "shadow.png" || path == "image/en/gamescene/shadow_poker.png") {
        canvas.roundedRect({0, 0, 0, 90}, 0, canvas.w() / 9.0f);
    } else if (startsWith(path, poker + "red_") || startsWith(path, poker + "black_")) {
        canvas.text(rankText(numberIn(stem)), startsWith(path, poker + "red_") ? kRed : kBlack, canvas.all(1));
    } else if (startsWith(path, poker + "type_")) {
        canvas.text(suitSymbol(stem), suitColour(stem), canvas.all(1));
    } else if (startsWith(path, poker + "character_")) {
        const SDL_Color colour = suitColour(stem);
        // The rank takes the upper five eighths and the suit the lower three: a mark 84 high is
        // split into 52 and 31.
        canvas.text(rankText(numberIn(stem)), colour, {0, 0, canvas.w(), canvas.h() * 5 / 8});
        canvas.text(suitSymbol(stem), colour, {0, canvas.h() * 5 / 8, canvas.w(), canvas.h() * 3 / 8});
    } else if (startsWith(path, "image/en/gamescene/gamebg/bg_")) {
        drawFelt(canvas);
    } else if (!charMapCells(path).empty()) {
        drawCharMap(canvas, charMapCells(path));
    } else if (endsWith(stem, "_point") || endsWith(stem, "_comma")) {
        // The decimal point or group comma between two character-map labels.
        const float r = std::min(canvas.w(), canvas.h()) / 2.5f;
        // The size limit grows with the shorter side: a point 8 x 22 is drawn at 12 at most, well
        // below what its height alone would allow.
        canvas.text(endsWith(stem, "_point") ? "." : ",", {255, 236, 160, 255}, canvas.all(), int(r * 4));
    } else if (endsWith(stem, "_clip")) {
        // A stencil lets through where it is clear: only a thin edge is drawn.
        canvas.fill({200, 200, 200, 255});
        // Painting with zero alpha erases the grey here, leaving a clear middle inside a 2-pixel
        // edge.
        canvas.roundedRect({0, 0, 0, 0}, 2, 0);
    } else if (stem == "operable" || stem == "poker_frame_big_high") {
        drawFrame(canvas, {255, 214, 0, 255});
    } else if (startsWith(stem, "big_frame_") || startsWith(stem, "poker_frame_")) {
        drawFrame(canvas, contains(stem, "fantasy") ? SDL_Color{200, 120, 230, 200} : SDL_Color{220, 240, 220, 160});
    } else if (startsWith(path, "image/en/gamescene/send_poker_bg/")) {
        canvas.roundedRect({0, 0, 0, 80}, 0, canvas.h() / 6.0f);
    } else if (startsWith(path, "image/en/gamescene/player/countdown_")) {
        const float r = std::min(canvas.w(), canvas.h()) / 2.0f;
        // A ring 4 pixels thick. The radius also serves as both centre coordinates, so the ring is
        // centred only in a square picture such as the 120 x 120 one in the size table.
        canvas.paint({255, 214, 0, 255}, [=](float x, float y) {
            const float dx = x - r, dy = y - r, d = dx * dx + dy * dy;
            return d <= r * r && d >= (r - 4) * (r - 4);
        });
    } else if (startsWith(stem, "chat_ok_")) {
        // Square, as the text box beside it.
        const SDL_Color green{46, 150, 67, 255};
        canvas.fill(darker(green, 1, 2));
        canvas.paint(endsWith(stem, "_b") ? darker(green, 3, 4) : green,
                     [&](float x, float y) { return x >= 2 && y >= 2 && x < canvas.w() - 2 && y < canvas.h() - 2; });
        canvas.text("OK", kWhite, canvas.all(canvas.h() / 5));
    } else if (tableBadge(path, stem, words, plate)) {
        drawBadge(canvas, plate, words);
    } else if (isButton(path, stem)) {
        drawButton(canvas, path, stem);
    } else if (isChip(stem)) {
        drawChip(canvas);
    } else {
        drawBox(canvas, path, stem);
    }
}

// Writes the lowest byte first whatever the machine's own byte order: 0x1234 in two bytes comes
// out as 34 12.
void littleEndian(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(char((value >> (8 * i)) & 0xff));
    }
}

// A placeholder sound: a short decaying tone as 16-bit mono WAV data, whatever the name's extension
// (the mixer tells formats by their content). Each name gets its own pitch.
bool writeTone(const std::string& file, const std::string& path) {
    constexpr int kRate = 22050;
    const bool logo = contains(path, "logo");
    // Lengths are in milliseconds: 600 gives 13230 samples for a logo sound, and 120 gives 2646
    // for the others.
    const int samples = kRate * (logo ? 600 : 120) / 1000;
    // The hash picks one of twelve pitches from 330 to 935 Hz in steps of 55, so two names can
    // share a pitch.
    const double pitch = 330.0 + double(std::hash<std::string>{}(path) % 12) * 55.0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const uint32_t dataBytes = uint32_t(samples) * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make the 36.
    littleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    // Length of the format fields that follow; it has to change if any are added.
    littleEndian(out, 16, 4);
    littleEndian(out, 1, 2); // PCM
    littleEndian(out, 1, 2); // mono
    littleEndian(out, kRate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample. All three follow from
    // 16-bit mono and must change together with it.
    littleEndian(out, kRate * 2, 4);
    littleEndian(out, 2, 2);
    littleEndian(out, 16, 2);
    out.write("data", 4);
    littleEndian(out, dataBytes, 4);
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / kRate;
        // The volume rises over the first 200 samples, about 9 milliseconds, so the tone does not
        // start with a click, while the other factor falls steadily towards zero at the end.
        const double envelope = (1.0 - double(i) / samples) * std::min(1.0, i / 200.0);
        const double value = std::sin(2 * M_PI * pitch * t) * envelope * 0.35;
        // The peak is 0.35 of full scale, about 11468, so the conversion to 16 bits cannot
        // overflow. The mask drops the sign bits that widening a negative sample adds.
        littleEndian(out, uint32_t(int16_t(value * 32767)) & 0xffff, 2);
    }
    return bool(out);
}

// "file" is the place on disk, while "path" is the name relative to the asset folder, which
// decides the kind, size and look.
bool writePlaceholder(const std::string& file, const std::string& path) {
    if (startsWith(path, "sound/")) {
        return writeTone(file, path);
    }
    const PlaceholderSize size = placeholderSize(path);
    // Canvas writes whole 32-bit pixels, so this depth must stay.
    SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!box) {
        return false;
    }
    Canvas canvas(box);
    // Whatever the drawing does not cover stays transparent in a PNG. JPEG has no alpha channel,
    // so pictures saved that way should be filled completely.
    canvas.fill({0, 0, 0, 0});
    drawPicture(canvas, path, stemOf(path));
    const bool ok = endsWith(path, ".jpg") ? IMG_SaveJPG(box, file.c_str(), 90) == 0 : IMG_SavePNG(box, file.c_str()) == 0;
    SDL_FreeSurface(box);
    return ok;
}

std::map<std::string, long long> readManifest(const std::string& root) {
    std::map<std::string, long long> written;
    // A missing manifest gives an empty map, and every file already in the folder then counts as
    // real art.
    std::ifstream in(root + kManifest);
    long long size = 0;
    std::string path;
    // Reading the rest of the line as the path keeps any spaces in it. The first line that does
    // not begin with a number ends the reading.
    while (in >> size && std::getline(in >> std::ws, path)) {
        written[path] = size;
    }
    return written;
}

} // namespace

// An empty result means the path is no character map; drawPicture uses that as its test.
std::vector<std::string> charMapCells(const std::string& path) {
    // Each map's labels reach the cells after the digits with ":" to "?", each map for its own marks.
    static const std::vector<std::string> kDigits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // The marks fill the cells from ":" onwards in the order given. In the store's chip map, ":"
    // shows K, ";" M, "<" B, "=" the chip mark, ">" the comma and "?" the plus. Reordering a list
    // changes what the labels show.
    static const std::vector<std::pair<const char*, std::vector<std::string>>> kMaps = {
        {"image/en/store/chip_num.png", {"K", "M", "B", kChipMark, ",", "+"}},
        {"image/en/hallscene/coin_num.png", {kChipMark, ",", "-"}},
        {"image/en/hallscene/loginReward/num.png", {kChipMark, ","}},
        {"image/en/gamescene/account/chips_num.png", {"K", "M", "B", "+", "-"}},
        {"image/en/store/special_price_num.png", {"$", "."}},
        {"image/en/gamescene/player/head_score_num.png", {"+", "-"}},
        {"image/en/gamescene/account/detail_num.png", {"+"}},
        {"image/en/gamescene/ready_num.png", {}},
        {"image/en/gamescene/dialog/card_type_num.png", {}},
        {"image/en/hallscene/level_up/level_num.png", {}},
    };
    std::string english = path;
    if (startsWith(english, "image/tw/")) {
        english.replace(6, 2, "en");
    }
    for (const auto& [map, marks] : kMaps) {
        if (english == map) {
            std::vector<std::string> cells = kDigits;
            cells.insert(cells.end(), marks.begin(), marks.end());
            // Maps with few marks are padded with empty cells, so that every map is divided into
            // the same number of cells and each glyph stays at its place.
            cells.resize(kCharMapCells);
            return cells;
        }
    }
    return {};
}

// Returns the number of files that could not be written, 0 meaning success. It may start SDL_ttf
// but never shuts it down; that is left to the caller, once the work is finished.
int writePlaceholders(const std::string& folder, const std::vector<std::string>& paths) {
    std::string root = folder;
    if (root.empty() || root.back() != '/') {
        root += '/';
    }
    if (!makeDirectories(root.substr(0, root.size() - 1)) || (TTF_WasInit() == 0 && TTF_Init() != 0)) {
        std::fprintf(stderr, "placeholder assets: cannot prepare %s\n", root.c_str());
        // One more than the number of paths, so that the result is not 0 even for an empty list.
        return int(paths.size()) + 1;
    }
    const std::map<std::string, long long> earlier = readManifest(root);
    // Decisions are made against the unchanged earlier list while this copy is updated. Entries
    // whose paths are not in this run's list are carried over.
    std::map<std::string, long long> written = earlier;
    int failures = 0;
    for (const std::string& path : paths) {
        const std::string file = root + path;
        const auto ours = earlier.find(path);
        // An existing file is redrawn only if the manifest lists it at its present size. Listed at
        // 812 bytes and still 812, it is written again; now 40960, or not listed, it is kept as
        // art.
        if (exists(file) && (ours == earlier.end() || ours->second != fileSize(file))) {
            // Dropping the entry makes later runs keep the file too, whatever size it has by then.
            written.erase(path);
            continue;  // real art
        }
        const size_t slash = file.find_last_of('/');
        if (!makeDirectories(file.substr(0, slash)) || !writePlaceholder(file, path)) {
            std::fprintf(stderr, "placeholder assets: cannot write %s\n", file.c_str());
            // One failure does not stop the run; the remaining files are still attempted and the
            // manifest is still written.
            ++failures;
            continue;
        }
        // The size is taken after the file is finished, as the next run compares it with the file
        // on disk.
        written[path] = fileSize(file);
    }
    std::ofstream manifest(root + kManifest, std::ios::trunc);
    for (const auto& [path, size] : written) {
        // Must stay in the form readManifest expects, size first. The map keeps the lines sorted
        // by path, so the order does not depend on that of the input.
        manifest << size << ' ' << path << '\n';
    }
    return failures;
}
