/*
 * Measures text into lines at once and turns them into pixels later. A change that can alter
 * measurements goes through relayout(), which rebuilds lines_, textSize_ and the content size; a
 * change of colour, shadow or alignment only sets dirty_. draw() fetches the texture through
 * getTextTexture(), which rasterises when dirty_ is set and then clears it. Character-map labels
 * share the text and the layout entry point but own no text texture: they are drawn cell by cell
 * from the loaded picture.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TextWrap.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// Straight-alpha "source over destination" of a whole picture at (x, y).
void compose(Image& dst, const Image& src, int x, int y) {
    // Pixels that fall outside dst are skipped, so a line may start at a negative position or run
    // past the edge and is simply clipped.
    for (int sy = 0; sy < src.getHeight(); ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst.getHeight()) continue;
        for (int sx = 0; sx < src.getWidth(); ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.getWidth()) continue;
            const Color4B s = src.getPixel(sx, sy);
            // Besides saving work, this skip keeps oa above zero, which the division in mix relies
            // on.
            if (s.a == 0) continue;
            const Color4B d = dst.getPixel(dx, dy);
            const float sa = s.a / 255.0f, da = d.a / 255.0f;
            const float oa = sa + da * (1 - sa);
            // Colours are weighted by their alpha and divided by the resulting alpha, as the
            // pixels are not premultiplied. White at alpha 128 over opaque black: sa is 0.502, oa
            // is 1, so each channel becomes 128 at alpha 255. Over an empty pixel oa equals sa and
            // the source colour comes through unchanged.
            auto mix = [&](uint8_t sc, uint8_t dc) { return uint8_t(std::lround((sc * sa + dc * da * (1 - sa)) / oa)); };
            dst.setPixel(dx, dy, {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), uint8_t(std::lround(oa * 255))});
        }
    }
}

AffineTransform translated(const AffineTransform& world, float x, float y) {
    return world.concat({1, 0, 0, 1, x, y});
}

} // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWith(new Label(), [&](Label& l) {
        return l.initWithFont(Kind::TrueType, text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
    });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWith(new Label(), [&](Label& l) {
        return l.initWithFont(Kind::SystemFont, text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

Label* Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar) {
    return createWith(new Label(), [&](Label& l) { return l.initWithCharMap(charMapFile, itemWidth, itemHeight, startChar); });
}

bool Label::initWithFont(Kind kind, const std::string& text, const std::string& font, float size,
                         const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    if (!Node::init()) {
        return false;
    }
    kind_ = kind;
    fontName_ = font;
    fontSize_ = size;
    // The font has to be in place before relayout(), which dereferences font_ to measure every
    // paragraph.
    font_ = Font::get(font, size);
    if (!font_) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    text_ = text;
    dimensions_ = dimensions;
    hAlignment_ = h;
    vAlignment_ = v;
    relayout();
    return true;
}

bool Label::initWithCharMap(const std::string& file, int itemWidth, int itemHeight, int startChar) {
    // Cell sizes must be positive because drawCharMap() divides the picture's size by them.
    if (!Node::init() || itemWidth <= 0 || itemHeight <= 0) {
        return false;
    }
    charMap_ = TextureCache::getInstance()->addImage(file);
    if (!charMap_) {
        return false;
    }
    // Set before relayout(), which picks the layout by kind_; a character-map label has no font_,
    // so the font path would dereference null.
    kind_ = Kind::CharMap;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    // An unchanged string keeps the current layout and texture, so setting the same text every
    // frame costs one comparison.
    if (text == text_) {
        return;
    }
    text_ = text;
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(width, height);
    relayout();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    // Alignment moves lines inside the box without changing their widths or the box, so new pixels
    // are enough and no relayout is needed.
    dirty_ = true;
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, vAlignment_); }

void Label::setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(hAlignment_, vAlignment); }

void Label::setLineHeight(float lineHeight) {
    if (kind_ != Kind::TrueType) {
        return;
    }
    // Negative heights become 0, the value lineAdvance() reads as "use the font's own line
    // height".
    const float height = std::max(0.0f, lineHeight);
    if (height == lineHeight_) {
        return;
    }
    lineHeight_ = height;
    relayout();
}

float Label::getLineHeight() const {
    if (kind_ == Kind::CharMap) {
        return float(itemHeight_);
    }
    return lineAdvance();
}

void Label::setAdditionalKerning(float kerning) {
    if (kerning == kerning_) {
        return;
    }
    kerning_ = kerning;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    textColor_ = color;
    dirty_ = true;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int /*blurRadius*/) {
    shadowEnabled_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    dirty_ = true;
}

void Label::enableOutline(const Color4B& color, int width) {
    if (kind_ != Kind::TrueType) {
        return;
    }
    outlineColor_ = color;
    // Marked before the width check, because a new colour at the same width still needs new
    // pixels. A new width also changes the padding around the text and therefore needs the full
    // relayout() below.
    dirty_ = true;
    const int outline = std::max(0, width);
    if (outline == outlineWidth_) {
        return;
    }
    outlineWidth_ = outline;
    relayout();
}

// Distance from the top of one line to the top of the next. A custom height counts for TrueType
// labels only; without a font the result is 0.
float Label::lineAdvance() const {
    if (kind_ == Kind::TrueType && lineHeight_ > 0) {
        return lineHeight_;
    }
    return font_ ? float(font_->getLineHeight()) : 0.0f;
}

void Label::layoutCharMap() {
    // The whole string is one line with one cell per byte, so a newline takes up a cell too
    // instead of breaking the line.
    lines_.assign(1, {text_, 0});
    const float count = float(text_.size());
    // Kerning goes between cells only: 3 characters of width 10 with kerning 2 give 30 + 4 = 34.
    const float width = count > 0 ? count * float(itemWidth_) + kerning_ * (count - 1) : 0.0f;
    lines_[0].width = width;
    // Strongly negative kerning can push the sum below zero; the size is held at 0 or more.
    textSize_ = Size(std::max(0.0f, width), float(itemHeight_));
    setContentSize(textSize_);
}

void Label::relayout() {
    dirty_ = true;
    if (kind_ == Kind::CharMap) {
        layoutCharMap();
        return;
    }
    // Null without an outline, which is how rasterise() knows to draw the fill alone.
    outlineFont_ = outlineWidth_ > 0 ? Font::get(fontName_, fontSize_, outlineWidth_) : nullptr;
    lines_.clear();
    // Room for the outline on both sides of the text, used for width and height alike.
    const float pad = 2.0f * float(outlineWidth_);
    size_t start = 0;
    // Splits at newlines. Since start may equal the text's size, "a\n" gives two lines, "a" and an
    // empty one; the bound also keeps substr() in range. Empty text gives no lines at all.
    while (!text_.empty() && start <= text_.size()) {
        const size_t end = std::min(text_.find('\n', start), text_.size());
        std::string paragraph = text_.substr(start, end - start);
        // Wrapping uses the width left inside the outline, so that a wrapped line plus its padding
        // is meant to fit the requested width.
        if (dimensions_.width > 0) {
            for (TextWrap::Line& line : TextWrap::lines(*font_, paragraph, dimensions_.width - pad, kerning_)) {
                lines_.push_back({std::move(line.text), line.width});
            }
        } else {
            // Measured before the paragraph is moved into lines_, after which its contents can no
            // longer be relied on.
            const float width = font_->measure(paragraph, kerning_);
            lines_.push_back({std::move(paragraph), width});
        }
        start = end + 1;
    }
    float widest = 0;
    for (const Line& line : lines_) {
        widest = std::max(widest, line.width);
    }
    // Every line but the last counts one advance, and the last counts the font's full height.
    // Three lines with advance 20, font height 24 and outline 2 give 40 + 24 + 4 = 68.
    textSize_ = lines_.empty() ? Size()
                               : Size(widest + pad, lineAdvance() * float(lines_.size() - 1) +
                                                        float(font_->getHeight()) + pad);
    // Each axis is decided separately: a positive dimension wins, otherwise the text decides.
    // textSize_ keeps the measured size, which firstLineTop() compares with the box.
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : textSize_.width,
                        dimensions_.height > 0 ? dimensions_.height : textSize_.height));
}

float Label::lineX(const Line& line) const {
    // Space left beside the line: a box of 100, a line of 60 and an outline of 2 leave 36, so a
    // centred line starts at 18. A line wider than the box gives a negative value and loses its
    // overhang to clipping.
    const float free = getContentSize().width - (line.width + 2.0f * float(outlineWidth_));
    switch (hAlignment_) {
    case TextHAlignment::CENTER: return free / 2;
    case TextHAlignment::RIGHT: return free;
    default: return 0;
    }
}

float Label::firstLineTop() const {
    const float free = getContentSize().height - textSize_.height;
    switch (vAlignment_) {
    case TextVAlignment::CENTER: return free / 2;
    case TextVAlignment::BOTTOM: return free;
    default: return 0;
    }
}

Image Label::rasterise(const Color4B& fill, bool withOutline) const {
    Image out;
    const Size size = getContentSize();
    // Rounded up so that a fractional edge is not cut off, and at least 1 by 1 because a label of
    // blank lines can measure zero wide.
    out.initWithSize(std::max(1, int(std::ceil(size.width))), std::max(1, int(std::ceil(size.height))));
    const float top = firstLineTop();
    const int pad = outlineWidth_;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.text.empty()) continue;
        const int x = int(std::lround(lineX(line)));
        const int y = int(std::lround(top + lineAdvance() * float(i)));
        // The outline goes down first and the fill on top, shifted by the outline width. The
        // shadow pass skips the outline but keeps that shift, so its glyphs line up with the
        // text's.
        if (withOutline && outlineFont_) {
            compose(out, outlineFont_->render(line.text, outlineColor_, kerning_), x, y);
        }
        compose(out, font_->render(line.text, fill, kerning_), x + pad, y + pad);
    }
    return out;
}

std::shared_ptr<Texture2D> Label::getTextTexture() {
    // With no lines this returns before touching dirty_, so the pending change is kept and draw()
    // shows neither text nor shadow.
    if (kind_ == Kind::CharMap || lines_.empty()) {
        return nullptr;
    }
    if (dirty_) {
        textTexture_ = Texture2D::create(rasterise(textColor_, true));
        shadowTexture_ = shadowEnabled_ ? Texture2D::create(rasterise(shadowColor_, false)) : nullptr;
        dirty_ = false;
    }
    return textTexture_;
}

void Label::draw(Renderer& renderer, const AffineTransform& world) {
    if (kind_ == Kind::CharMap) {
        drawCharMap(renderer, world);
        return;
    }
    auto texture = getTextTexture();
    if (!texture) {
        return;
    }
    const Size size = texture->getContentSize();
    // rasterise() rounds the height up, so the texture can be taller than the content: 30.4
    // against 31 gives an offset of -0.6. With y running upwards this makes the top edges meet.
    const AffineTransform box = translated(world, 0, getContentSize().height - size.height);
    const Rect whole(Vec2(0, 0), size);
    // Drawn before the text so that it lies beneath. Its colour is already in the texture, hence
    // the white tint: the node's colour leaves the shadow alone while its opacity fades it.
    if (shadowTexture_) {
        const uint8_t alpha = uint8_t(shadowColor_.a * getDisplayedOpacity() / 255);
        renderer.drawTexture(*shadowTexture_, whole, size, translated(box, shadowOffset_.width, shadowOffset_.height),
                             Color4B(255, 255, 255, alpha));
    }
    renderer.drawTexture(*texture, whole, size, box, Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

void Label::drawCharMap(Renderer& renderer, const AffineTransform& world) {
    // Only whole cells count. The minimum of 1 keeps the modulo and division below valid when the
    // picture is smaller than one cell.
    const int columns = std::max(1, charMap_->getPixelsWide() / itemWidth_);
    const int rows = std::max(1, charMap_->getPixelsHigh() / itemHeight_);
    const Color4B tint(getDisplayedColor(), getDisplayedOpacity());
    const Size cell{float(itemWidth_), float(itemHeight_)};
    for (size_t i = 0; i < text_.size(); ++i) {
        // The cast keeps bytes above 127 positive. With startChar_ 48, '7' (code 55) is glyph 7;
        // in a picture of 4 columns that is column 3, row 1.
        const int glyph = int(static_cast<unsigned char>(text_[i])) - startChar_;
        // A character without a cell draws nothing but still leaves a gap, as positions come from
        // i.
        if (glyph < 0 || glyph >= columns * rows) {
            continue;
        }
        const Rect source(float((glyph % columns) * itemWidth_), float((glyph / columns) * itemHeight_), cell.width,
                          cell.height);
        renderer.drawTexture(*charMap_, source, cell, translated(world, float(i) * (cell.width + kerning_), 0), tint);
    }
}

} // namespace engine
