#include "engine/TextWrap.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Font.h"
#include "engine/Utf8.h"

namespace engine {

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// A paragraph cut into characters, with running sums of the characters' remembered widths.
class Paragraph {
public:
    Paragraph(const Font& font, const std::string& text, float kerning) : font_(font), text_(text), kerning_(kerning) {
        sums_.push_back(0);
        for (size_t at = 0; at < text.size();) {
            const size_t bytes = Utf8::characterLength(text, at);
            offsets_.push_back(at);
            spaces_.push_back(bytes == 1 && text[at] == ' ');
            sums_.push_back(sums_.back() + font.characterWidth(text, at, bytes));
            at += bytes;
        }
        offsets_.push_back(text.size());
    }

    size_t size() const { return spaces_.size(); }
    bool isSpace(size_t i) const { return spaces_[i]; }
    // With a kerning, measuring adds the characters' own widths up: the estimate is the measure.
    bool additive() const { return kerning_ != 0; }

    std::string text(size_t from, size_t to) const {
        return text_.substr(offsets_[from], offsets_[to] - offsets_[from]);
    }
    // Characters [from, to) as their widths alone add up; without a kerning, the font's pair
    // kerning and glyph overhangs are what it misses.
    float estimate(size_t from, size_t to) const {
        if (to <= from) return 0;
        return std::max(0.0f, sums_[to] - sums_[from] + kerning_ * float(to - from - 1));
    }
    float measure(size_t from, size_t to) const {
        return additive() ? estimate(from, to) : font_.measure(text(from, to), kerning_);
    }

private:
    const Font& font_;
    const std::string& text_;
    float kerning_;
    std::vector<size_t> offsets_;
    std::vector<bool> spaces_;
    std::vector<float> sums_;
};

// Finds each line's end with as few measures of the font as it can. A character "fits" when the
// line up to and including it measures no wider than the width; lines grow wider character by
// character, so the first character that does not fit is found by bracketing.
class Wrapper {
public:
    Wrapper(const Paragraph& paragraph, float maxWidth, float slack)
        : paragraph_(paragraph), maxWidth_(maxWidth), slack_(slack) {}

    std::vector<TextWrap::Line> run() {
        const size_t n = paragraph_.size();
        // The line's first character goes in unasked, as does a word carried over from a break.
        size_t checkFrom = 1;
        while (true) {
            const Break found = findBreak(checkFrom);
            if (!found.found) {
                push(n);
                return std::move(lines_);
            }
            const size_t space = lastSpaceBefore(found.at);
            if (space != kNone) {
                push(space);
                start(space + 1);
                checkFrom = found.exact ? found.at + 1 : space + 2;
            } else {
                push(found.at);
                start(found.at);
                checkFrom = found.at + 1;
            }
        }
    }

private:
    struct Break {
        bool found;
        size_t at;
        // When false, `at` is only the start of the word holding the first character that does
        // not fit, and that word fits on a line of its own.
        bool exact;
    };

    void start(size_t from) {
        line_ = from;
        widths_.clear();
    }

    void push(size_t to) {
        const auto known = widths_.find(to);
        const float width = known != widths_.end() ? known->second : paragraph_.measure(line_, to);
        lines_.push_back({paragraph_.text(line_, to), width});
    }

    float width(size_t to) {
        const auto known = widths_.find(to);
        if (known != widths_.end()) return known->second;
        return widths_.emplace(to, paragraph_.measure(line_, to)).first->second;
    }

    // Measures the line up to character k; keeps how far the estimate was off there.
    bool fits(size_t k, float& correction) {
        const float measured = width(k + 1);
        correction = measured - paragraph_.estimate(line_, k + 1);
        return measured <= maxWidth_;
    }

    size_t firstOverEstimate(size_t from, size_t to, float correction) const {
        for (size_t k = from; k < to; ++k) {
            if (!paragraph_.isSpace(k) && paragraph_.estimate(line_, k + 1) + correction > maxWidth_) return k;
        }
        return to;
    }

    size_t lastNonSpaceBefore(size_t end, size_t floor) const {
        for (size_t k = end; k > floor; --k) {
            if (!paragraph_.isSpace(k - 1)) return k - 1;
        }
        return kNone;
    }

    size_t lastSpaceBefore(size_t end) const {
        for (size_t k = end; k > line_; --k) {
            if (paragraph_.isSpace(k - 1)) return k - 1;
        }
        return kNone;
    }

    size_t wordStart(size_t k) const {
        while (k > line_ && !paragraph_.isSpace(k - 1)) --k;
        return k;
    }

    size_t wordEnd(size_t k) const {
        while (k + 1 < paragraph_.size() && !paragraph_.isSpace(k + 1)) ++k;
        return k;
    }

    bool fitsAlone(size_t first, size_t last) const {
        if (paragraph_.estimate(first, last + 1) <= maxWidth_ - slack_) return true;
        return paragraph_.measure(first, last + 1) <= maxWidth_;
    }

    // The first character from `checkFrom` on (spaces are never asked) that does not fit.
    Break findBreak(size_t checkFrom) {
        size_t low = checkFrom;           // every character before low fits
        size_t high = paragraph_.size();  // high does not fit, or is the end
        float correction = 0;
        bool byWords = true;
        while (true) {
            const size_t last = lastNonSpaceBefore(high, low);
            if (last == kNone) return {high < paragraph_.size(), high, true};
            const size_t guess = firstOverEstimate(low, high, correction);
            if (guess == high) {
                if (fits(last, correction)) low = high;
                else high = last;
                continue;
            }
            const size_t first = wordStart(guess);
            if (byWords && first >= low && lastSpaceBefore(first) != kNone) {
                // Only the word matters when the line can break before it: the end of the word
                // before (the line's own width) must fit and some character of this word must not.
                const size_t previous = lastNonSpaceBefore(first, low);
                bool anchored = false;
                if (previous != kNone) {
                    if (!fits(previous, correction)) {
                        high = previous;
                        continue;
                    }
                    anchored = true;
                }
                low = first;
                const size_t end = wordEnd(guess);
                if (end < high) {
                    const bool clearlyOver =
                        anchored && paragraph_.estimate(line_, end + 1) + correction > maxWidth_ + slack_;
                    if (!clearlyOver && fits(end, correction)) {
                        low = end + 1;
                        continue;
                    }
                    high = end;
                }
                if (fitsAlone(first, end)) return {true, first, false};
                byWords = false;
                continue;
            }
            if (fits(guess, correction)) low = guess + 1;
            else high = guess;
        }
    }

    const Paragraph& paragraph_;
    const float maxWidth_;
    const float slack_;
    size_t line_ = 0;
    std::unordered_map<size_t, float> widths_;  // measured widths of [line_, key)
    std::vector<TextWrap::Line> lines_;
};

} // namespace

std::vector<TextWrap::Line> TextWrap::lines(const Font& font, const std::string& paragraph, float maxWidth,
                                            float kerning) {
    const Paragraph cut(font, paragraph, kerning);
    // How far a word's estimate may be off once the line before it is measured: the kerning of a
    // word's few pairs and a glyph's overhang, a fraction of the font's height.
    const float slack = cut.additive() ? 0.0f : 0.25f * float(font.getHeight());
    return Wrapper(cut, maxWidth, slack).run();
}

} // namespace engine
