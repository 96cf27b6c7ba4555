/*
 * Edits one line of UTF-8 text and keeps its labels and caret in step with it. A tap or a direct
 * call gives the box the focus, which one shared slot holds, so at most one box is edited at a
 * time. Input methods change the text, the cursor or the composition and then call refresh, which
 * rebuilds everything visible from those fields. The cursor counts characters, not bytes, so edits
 * split the text into characters and join it again around the cursor. The delegate is told after
 * the state has been updated.
 */
#include "engine/EditBox.h"

#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Touch.h"
#include "engine/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kTextPadding = 5;
constexpr float kCaretWidth = 2;
const Color3B kPlaceholderGrey(128, 128, 128);
const char* const kMask = "*";

// The test is case-sensitive and wants at least one character before the suffix, so a bare ".ttf"
// counts as a system font.
bool isFontFile(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".ttf") == 0;
}

// Joins the half-open range from..to; an end past the last character is cut, and an empty range
// gives an empty string.
std::string joined(const std::vector<std::string>& characters, size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to && i < characters.size(); ++i) {
        text += characters[i];
    }
    return text;
}

} // namespace

// Returns a reference to the slot itself, so callers both read and assign the focus through it.
EditBox*& EditBox::focused() {
    static EditBox* box = nullptr;
    return box;
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    return createWith(new EditBox(), [&](EditBox& e) { return e.initWithSize(size, background); });
}

EditBox::~EditBox() {
    // Without this the shared slot would keep pointing at a destroyed box.
    if (focused() == this) {
        focused() = nullptr;
    }
}

bool EditBox::initWithSize(const Size& size, Scale9Sprite* background) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    if (background) {
        background_ = background;
        background_->setPreferredSize(size);
        background_->setAnchorPoint(Vec2(0, 0));
        background_->setPosition(0, 0);
        addChild(background_, -1);
    }
    // Both labels and the caret must exist before the refresh at the end, which uses them
    // unconditionally.
    replaceLabel(textLabel_, makeLabel(fontName_, fontSize_));
    replaceLabel(placeholderLabel_, makeLabel(placeholderFontName_, placeholderFontSize_));
    placeholderLabel_->setColor(kPlaceholderGrey);
    caret_ = DrawNode::create();
    caret_->setVisible(false);
    addChild(caret_);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t) { return touchInside(t); };
    // The position is tested again on release, so a finger that slides out of the box before
    // lifting does not open the keyboard.
    listener->onTouchEnded = [this](Touch* t) {
        if (touchInside(t)) openKeyboard();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    refresh();
    return true;
}

Label* EditBox::makeLabel(const std::string& fontName, float fontSize) const {
    Label* label = isFontFile(fontName) ? Label::createWithTTF("", fontName, fontSize)
                                        : Label::createWithSystemFont("", fontName, fontSize);
    if (label) {
        label->setAnchorPoint(Vec2(0, 0.5f));
    }
    return label;
}

// If no new label could be made, the old one stays in place. Otherwise colour and string are
// copied before the old label is removed, because its removal may free it.
void EditBox::replaceLabel(Label*& slot, Label* made) {
    if (!made) {
        return;
    }
    if (slot) {
        made->setColor(slot->getColor());
        made->setString(slot->getString());
        slot->removeFromParent();
    }
    slot = made;
    addChild(slot);
}

bool EditBox::touchInside(Touch* touch) const {
    // The dispatcher also asks listeners of invisible nodes, so a box hidden by itself or by an
    // ancestor has to refuse the touch here.
    for (const Node* n = this; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(touch->getLocation()));
}

std::string EditBox::shown(const std::string& text) const {
    if (inputFlag_ != InputFlag::PASSWORD) {
        return text;
    }
    std::string mask;
    for (size_t i = Utf8::length(text); i > 0; --i) {
        mask += kMask;
    }
    return mask;
}

void EditBox::refresh() {
    const float middle = getContentSize().height / 2;
    const std::vector<std::string> characters = Utf8::characters(text_);
    // The composition is spliced in at the cursor without touching text_: "abcd" with the cursor
    // at 2 and the composition "x" displays "abxcd", and the caret is placed after "abx".
    const std::string before = shown(joined(characters, 0, cursor_)) + composition_;
    const std::string display = before + shown(joined(characters, cursor_, characters.size()));
    textLabel_->setString(display);
    textLabel_->setPosition(kTextPadding, middle);
    placeholderLabel_->setString(placeholder_);
    placeholderLabel_->setPosition(kTextPadding, middle);
    textLabel_->setVisible(!display.empty());
    placeholderLabel_->setVisible(display.empty());
    caret_->setVisible(isEditing());
    if (isEditing()) {
        placeCaret(before);
    }
}

// The caret stands after what precedes it, measured in the box's own font; a text wider than the box
// slides left so that the caret stays in sight.
void EditBox::placeCaret(const std::string& before) {
    float x = kTextPadding;
    // A temporary label with the same font measures the text before the caret; with nothing before
    // it, x stays at the padding.
    if (Label* probe = before.empty() ? nullptr : makeLabel(fontName_, fontSize_)) {
        probe->setString(before);
        x += probe->getContentSize().width;
    }
    // In a box 100 wide, x = 120 overflows by 120 + 2 + 5 - 100 = 27: the caret moves to 93 and
    // the label to 5 - 27 = -22.
    const float overflow = x + kCaretWidth + kTextPadding - getContentSize().width;
    if (overflow > 0) {
        x -= overflow;
        textLabel_->setPositionX(kTextPadding - overflow);
    }
    // The caret is drawn around y = 0 and its node then set at mid-height, in line with the
    // labels, which are anchored at their vertical middle.
    const float half = fontSize_ / 2;
    const Color3B& colour = textLabel_->getColor();
    caret_->clear();
    caret_->drawPolygon({Vec2(x, -half), Vec2(x + kCaretWidth, -half), Vec2(x + kCaretWidth, half), Vec2(x, half)},
                        Color4B(colour.r, colour.g, colour.b, 255), 0, Color4B(0, 0, 0, 0));
    caret_->setPosition(0, getContentSize().height / 2);
}

// Typed edits end here; setText calls refresh alone, so a change made from code does not reach the
// delegate.
void EditBox::changed() {
    refresh();
    if (delegate_) {
        delegate_->editBoxTextChanged(this, text_);
    }
}

void EditBox::setText(const std::string& text) {
    text_ = text;
    cursor_ = Utf8::length(text_);
    composition_.clear();
    refresh();
}

void EditBox::setInputFlag(InputFlag flag) {
    inputFlag_ = flag;
    refresh();
}

void EditBox::setCursorPosition(size_t position) {
    cursor_ = std::min(position, Utf8::length(text_));
    refresh();
}

void EditBox::setComposition(const std::string& text) {
    if (!isEditing()) {
        return;
    }
    composition_ = text;
    refresh();
}

Rect EditBox::getWorldRect() const {
    const Size& size = getContentSize();
    return getNodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    fontName_ = fontName;
    fontSize_ = fontSize;
    replaceLabel(textLabel_, makeLabel(fontName, fontSize));
    refresh();
}

void EditBox::setFontColor(const Color3B& color) {
    textLabel_->setColor(color);
    // The caret takes its colour from the text label, so it has to be redrawn.
    refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void EditBox::setPlaceholderFont(const std::string& fontName, float fontSize) {
    placeholderFontName_ = fontName;
    placeholderFontSize_ = fontSize;
    replaceLabel(placeholderLabel_, makeLabel(fontName, fontSize));
    refresh();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) { placeholderLabel_->setColor(color); }

void EditBox::openKeyboard() {
    if (focused() == this) {
        return;
    }
    if (focused()) {
        // The other box gives up the slot first, so its delegate hears the end of editing before
        // this one hears the beginning.
        focused()->closeKeyboard();
    }
    focused() = this;
    cursor_ = Utf8::length(text_);
    refresh();
    if (delegate_) {
        delegate_->editBoxEditingDidBegin(this);
    }
}

void EditBox::closeKeyboard() {
    if (focused() != this) {
        return;
    }
    // The focus is cleared before the delegate is called: inside the callback isEditing() is
    // already false, and another closeKeyboard does nothing.
    focused() = nullptr;
    composition_.clear();
    refresh();
    if (delegate_) {
        delegate_->editBoxEditingDidEnd(this);
    }
}

void EditBox::insertText(const std::string& text) {
    if (!isEditing()) {
        return;
    }
    composition_.clear();
    const size_t lineBreak = text.find_first_of("\r\n");
    // Without a line break, substr takes the whole text. "ab\ncd" inserts "ab", drops "cd" and
    // then acts as the return key.
    std::string added = text.substr(0, lineBreak);
    const std::vector<std::string> characters = Utf8::characters(text_);
    if (maxLength_ > 0) {
        // A limit of 5 with 3 characters leaves room for 2. setText does not apply the limit, so
        // the text may already be longer; room is then 0 instead of wrapping around.
        const size_t room = size_t(maxLength_) > characters.size() ? size_t(maxLength_) - characters.size() : 0;
        added = Utf8::prefix(added, room);
    }
    if (!added.empty()) {
        text_ = joined(characters, 0, cursor_) + added + joined(characters, cursor_, characters.size());
        cursor_ += Utf8::length(added);
        changed();
    } else {
        // Even when nothing is inserted, the cleared composition must disappear from the display.
        refresh();
    }
    if (lineBreak != std::string::npos) {
        pressReturn();
    }
}

void EditBox::deleteBackward() {
    if (!isEditing() || cursor_ == 0) {
        return;
    }
    const std::vector<std::string> characters = Utf8::characters(text_);
    // "abc" with the cursor at 2 becomes "ac" with the cursor at 1.
    text_ = joined(characters, 0, cursor_ - 1) + joined(characters, cursor_, characters.size());
    --cursor_;
    changed();
}

void EditBox::deleteForward() {
    const std::vector<std::string> characters = Utf8::characters(text_);
    if (!isEditing() || cursor_ >= characters.size()) {
        return;
    }
    // The character after the caret goes, so the cursor keeps its value.
    text_ = joined(characters, 0, cursor_) + joined(characters, cursor_ + 1, characters.size());
    changed();
}

void EditBox::pressReturn() {
    if (!isEditing()) {
        return;
    }
    // Closing first means the delegate gets editBoxEditingDidEnd before editBoxReturn.
    closeKeyboard();
    if (delegate_) {
        delegate_->editBoxReturn(this);
    }
}

void EditBox::onExit() {
    // A box leaving the scene must not keep the focus.
    closeKeyboard();
    Node::onExit();
}

void EditBox::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    if (!isVisible()) {
        return;
    }
    // The text never spills out of the box.
    const AffineTransform world = parentToWorld.concat(getNodeToParentTransform());
    const Size& size = getContentSize();
    renderer.pushClipRect(world.applyToRect(Rect(0, 0, size.width, size.height)));
    Node::visit(renderer, parentToWorld, parentOpacity);
    renderer.popClipRect();
}

} // namespace engine
