#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Texture2D.h"

namespace engine {

class Font;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Text: TrueType (a font file), system font (a font name) or character map (a picture of fixed-size
// glyph cells). The content size is measured from real glyph metrics as soon as the text or style
// changes; the pixels are rasterised once per change, when the label is next drawn.
class Label : public Node {
public:
    // dimensions (0, 0): the label is as big as its text; a width wraps lines, a height of 0 leaves
    // the height to the text.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size(),
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // Glyph n of the picture (cells left to right, then top to bottom) is character startChar + n.
    // nullptr when the picture cannot be loaded.
    static Label* createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    float getFontSize() const { return fontSize_; }
    // TrueType labels only; 0 restores the font's own line height.
    void setLineHeight(float lineHeight);
    float getLineHeight() const;
    // Extra space between characters (negative draws them closer).
    void setAdditionalKerning(float kerning);
    float getAdditionalKerning() const { return kerning_; }
    // The glyph fill; the node colour tints the result.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    void enableShadow(const Color4B& color, const Size& offset, int blurRadius = 0);
    // TrueType labels only.
    void enableOutline(const Color4B& color, int width);
    bool isShadowEnabled() const { return shadowEnabled_; }
    bool isOutlineEnabled() const { return outlineWidth_ > 0; }
    int getStringNumLines() const { return int(lines_.size()); }
    bool isTrueType() const { return kind_ == Kind::TrueType; }
    bool isCharMap() const { return kind_ == Kind::CharMap; }

    // The rendered text (nullptr for empty or char-map labels); rasterises a pending change.
    std::shared_ptr<Texture2D> getTextTexture();

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    enum class Kind { TrueType, SystemFont, CharMap };
    struct Line {
        std::string text;
        float width = 0;
    };

    Label() = default;
    bool initWithFont(Kind kind, const std::string& text, const std::string& font, float size,
                      const Size& dimensions, TextHAlignment h, TextVAlignment v);
    bool initWithCharMap(const std::string& file, int itemWidth, int itemHeight, int startChar);
    void relayout();
    void layoutCharMap();
    float lineAdvance() const;
    float lineX(const Line& line) const;
    float firstLineTop() const;
    Image rasterise(const Color4B& fill, bool withOutline) const;
    void drawCharMap(Renderer& renderer, const AffineTransform& world);

    Kind kind_ = Kind::TrueType;
    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    float lineHeight_ = 0;
    float kerning_ = 0;
    Color4B textColor_{255, 255, 255, 255};
    bool shadowEnabled_ = false;
    Color4B shadowColor_{0, 0, 0, 255};
    Size shadowOffset_;
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineWidth_ = 0;

    std::shared_ptr<Font> font_;
    std::shared_ptr<Font> outlineFont_;
    std::vector<Line> lines_;
    Size textSize_;
    bool dirty_ = true;
    std::shared_ptr<Texture2D> textTexture_;
    std::shared_ptr<Texture2D> shadowTexture_;

    std::shared_ptr<Texture2D> charMap_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    int startChar_ = 0;
};

} // namespace engine
