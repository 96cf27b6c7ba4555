#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"

namespace engine {
class ClippingNode;
class Label;
class Layer;
class Menu;
class Node;
class Scale9Sprite;
class Scene;
} // namespace engine

class DynamicImage;
class LabelData;

// The system's shared static helpers: the standard builders of labels, nine-slice sprites, menus and
// clippings, name fitting, the poster cache and the app folder, avatars, and chip, price and
// countdown texts and the URL coding of the web-service bodies. Main thread only.
class VespraUtil {
public:
    // Builders: new objects under the engine's reference counting, not yet added to a parent.
    static engine::Scene* scene(engine::Layer* layer);
    // The picture goes through the language folder swap; the preferred size is (width, height) only
    // when both are above 0.
    static engine::Scale9Sprite* createScale9Sprite(const std::string& image, float width, float height,
                                                    const engine::Rect& capInsets);
    // TrueType only for the system's own font outside Chinese; the system font otherwise.
    static engine::Label* createLabel(const LabelData& style, float lineHeight = 0);
    static engine::Label* createLabelWithCharMap(const std::string& text, const std::string& charMapImage,
                                                 int glyphWidth, int glyphHeight, int firstChar, float kerning);
    // Unlike the engine's menus, its position refers to its anchor point.
    static engine::Menu* createMenu();
    static engine::Menu* createMenu(const engine::Size& size);
    static engine::ClippingNode* createClipingNode(const engine::Size& size);

    // The node and every ancestor are visible; false for no node.
    static bool IsShow(const engine::Node* node);
    static bool isFileExist(const std::string& path);
    // The app folder on external storage, computed once: the Java side's path, or the writable
    // folder when the Java side gives none, followed by the app's folder name.
    static std::string getExternalPath();
    static std::string getPostTypeString(int type);
    static std::string getPostPicFullPath(const std::string& url, int type);
    // Whether the poster folder holds the picture of this URL for the type; the type's other
    // pictures are deleted on the way, downloads still being written are left alone.
    static bool isPostPicExit(const std::string& url, const std::string& typeName);

    // Shows the longest prefix of the name that fits the width, with "..." when cut; never cuts
    // inside a character.
    static void limitName(engine::Label* label, const std::string& name, float maxWidth);
    // `format` holds one %s for the shortened name.
    static void limitNameInStr(engine::Label* label, const std::string& name, float maxWidth,
                               const std::string& format);
    static void limitNameAddStr(engine::Label* label, const std::string& name, float maxWidth,
                                const std::string& suffix);
    static void showToast(const std::string& text, float duration);

    // Avatars: 1 Facebook, 0 built-in number, 2 uploaded picture, -1 none.
    static int getHeadIconType(const std::string& icon, const std::string& facebookId);
    static std::string getNormalHeadIconStr(int n);
    static void showHeadIcon(DynamicImage* image, const std::string& icon, const std::string& facebookId,
                             int facebookPictureFlag);

    // "$", a "-" when negative, then one decimal and K, M or B ("$1.2K").
    static std::string getCoinStrWithKMB(int64_t amount);
    // "$", a "-" when negative, then the amount grouped by ",".
    static std::string getCoinStr(int64_t amount);
    // Groups of three digits from the right joined by `separator`; for values of 0 and more.
    static std::string getScientificNotation(int64_t value, const std::string& separator);
    // In full below `threshold`, else the whole part with K, M or B.
    static std::string getNumKMB(int64_t value, int64_t threshold);
    static std::string getPriceStr(int cents);

    static std::string getTimeDHM(int seconds);
    static std::string getTimeDHMS(int seconds);
    static int getTimeD(int seconds);

    // Two digits for 0 to 9 (card picture names).
    static std::string getNumStrInConstants(int n);
    static int max(int a, int b, int c);
    static engine::Color3B toColor3B(int rgb);

    static std::string UrlEncode(const std::string& text);
    static std::string UrlDecode(const std::string& text);
    static unsigned char ToHex(unsigned char x);
    // 0 for a character that is not a hexadecimal digit.
    static unsigned char FromHex(unsigned char c);
};
