#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

class DrawNode;
class EditBox;
class Label;
class Scale9Sprite;
class Touch;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) { (void)box; }
    virtual void editBoxEditingDidEnd(EditBox* box) { (void)box; }
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) { (void)box, (void)text; }
    // The return key ended the input.
    virtual void editBoxReturn(EditBox* box) = 0;
};

// A single-line text field over a nine-slice background. The keyboard opens on a tap or from code;
// while open, typed text arrives through insertText at the caret (the desktop host forwards its text
// input, tests type directly) and the return key closes it.
class EditBox : public Node {
public:
    enum class InputMode { ANY, SINGLE_LINE };
    enum class KeyboardReturnType { DEFAULT, DONE };
    enum class InputFlag { NONE, PASSWORD };

    // background may be null; the box then draws only its text.
    static EditBox* create(const Size& size, Scale9Sprite* background);
    ~EditBox() override;

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    // A ".ttf" name is a font file; anything else a system font.
    void setFont(const std::string& fontName, float fontSize);
    void setFontColor(const Color3B& color);
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceholderFont(const std::string& fontName, float fontSize);
    void setPlaceholderFontColor(const Color3B& color);
    // Characters; 0 or less means no limit.
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    // A password box shows one mask character for each character of its text.
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    void openKeyboard();
    // Ends the input without a return.
    void closeKeyboard();
    bool isEditing() const { return focused() == this; }
    // The box whose keyboard is open, if any.
    static EditBox* getFocused() { return focused(); }

    // Input while the keyboard is open; ignored otherwise. Text beyond the maximum length is cut,
    // line breaks end the input as the return key does.
    void insertText(const std::string& text);
    void deleteBackward();
    void deleteForward();
    void pressReturn();
    // The caret, in characters from the start; opening the keyboard or setting the text puts it at
    // the end.
    size_t getCursorPosition() const { return cursor_; }
    void setCursorPosition(size_t position);
    // What an input method is still composing: shown at the caret, not part of the text.
    void setComposition(const std::string& text);
    const std::string& getComposition() const { return composition_; }
    // The box's area in world coordinates.
    Rect getWorldRect() const;

    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) override;

private:
    EditBox() = default;
    bool initWithSize(const Size& size, Scale9Sprite* background);
    static EditBox*& focused();
    Label* makeLabel(const std::string& fontName, float fontSize) const;
    void replaceLabel(Label*& slot, Label* made);
    void refresh();
    std::string shown(const std::string& text) const;
    void placeCaret(const std::string& before);
    void changed();
    bool touchInside(Touch* touch) const;

    std::string text_;
    std::string placeholder_;
    std::string fontName_ = "arial";
    float fontSize_ = 20;
    std::string placeholderFontName_ = "arial";
    float placeholderFontSize_ = 20;
    int maxLength_ = 0;
    InputMode inputMode_ = InputMode::ANY;
    InputFlag inputFlag_ = InputFlag::NONE;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* delegate_ = nullptr;
    Scale9Sprite* background_ = nullptr;
    Label* textLabel_ = nullptr;
    Label* placeholderLabel_ = nullptr;
    DrawNode* caret_ = nullptr;
    size_t cursor_ = 0;
    std::string composition_;
};

} // namespace engine
