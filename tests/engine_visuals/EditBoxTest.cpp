/*
 * Drives an edit box as a keyboard and a finger would, then compares its text, caret, visible
 * labels and delegate calls. The fixture puts one box into a running scene and attaches a recorder
 * that turns each delegate call into a string. Typing counts only between opening the keyboard and
 * the end of editing, so most tests open it first. Lengths and caret positions are in characters,
 * while the strings are UTF-8 bytes, and several cases exist to keep the two apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "VisualTestSupport.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// All callbacks write into one list, so a test can check their order as well as their content. The
// return entry reads the text from the box itself, which shows that the box already holds its
// final text at that moment.
class Recorder : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("text " + text); }
    void editBoxReturn(EditBox* box) override { events.push_back("return " + box->getText()); }
    std::vector<std::string> events;
};

// Gives the first visible label in child order, or nullptr if none shows. The callers use the
// result unchecked, so the box must be showing text. The label still belongs to the box.
const Label* textLabel(const EditBox& box) {
    for (const Node* child : box.getChildren()) {
        const auto* label = dynamic_cast<const Label*>(child);
        if (label != nullptr && label->isVisible()) {
            return label;
        }
    }
    return nullptr;
}

// What the box shows: the strings of its visible labels.
std::string shownText(const EditBox& box) {
    std::string shown;
    for (const Node* child : box.getChildren()) {
        const auto* label = dynamic_cast<const Label*>(child);
        if (label != nullptr && label->isVisible()) {
            shown += label->getString();
        }
    }
    return shown;
}

class EditBoxTest : public visuals::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        picture("input.png", 40, 46, Color4B(255, 255, 255, 255));
        Director::getInstance()->setView(GLView::create("test"));
        Scene* scene = Scene::create();
        box_ = EditBox::create(Size(204, 47), Scale9Sprite::create("input.png", Rect(0, 0, 40, 46), Rect(10, 6, 20, 34)));
        // A failed ASSERT in SetUp makes the test body be skipped, so the tests can use box_
        // unchecked.
        ASSERT_NE(box_, nullptr);
        // The tap test relies on this place: (300, 300) touches the box, while (500, 500) is well
        // outside its 204 by 47 area.
        box_->setPosition(300, 300);
        // The box is given a pointer to a fixture member, so TearDown purges the scene before the
        // recorder is destroyed.
        box_->setDelegate(&recorder_);
        scene->addChild(box_);
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(0);
    }
    void TearDown() override {
        Director::getInstance()->purge();
        AssetTest::TearDown();
    }
    EditBox* box_ = nullptr;
    Recorder recorder_;
};

TEST_F(EditBoxTest, TypingNeedsAnOpenKeyboardAndStopsAtTheMaximumLength) {
    box_->setMaxLength(6);
    // With the keyboard closed this must leave no event either: the expected list starts with
    // "begin".
    box_->insertText("ignored");
    EXPECT_EQ(box_->getText(), "");

    box_->openKeyboard();
    EXPECT_EQ(EditBox::getFocused(), box_);
    box_->insertText("pass");
    // Five characters and one more make six. The part that fits is kept instead of the whole
    // insertion being refused, and the delegate hears of it once.
    box_->insertText("w\xE5\xAF\x86\xE7\xA2\xBC");  // "w" and two three-byte characters: one does not fit
    EXPECT_EQ(box_->getText(), "passw\xE5\xAF\x86");
    box_->deleteBackward();
    EXPECT_EQ(box_->getText(), "passw");
    // The "d" before the break is typed and "more" is dropped. The delegate then gets the new
    // text, the end of editing and the return, in that order.
    box_->insertText("d\nmore");  // a line break returns
    EXPECT_FALSE(box_->isEditing());
    EXPECT_EQ(box_->getText(), "passwd");
    const std::vector<std::string> expected = {"begin", "text pass", "text passw\xE5\xAF\x86", "text passw",
                                               "text passwd", "end", "return passwd"};
    EXPECT_EQ(recorder_.events, expected);

    box_->setMaxLength(0);
    box_->openKeyboard();
    // The six letters from before remain, so 6 + 100 = 106; all are one byte long, so bytes and
    // characters agree.
    box_->insertText(std::string(100, 'x'));
    EXPECT_EQ(box_->getText().size(), 106u) << "no limit";
}

TEST_F(EditBoxTest, TapOpensTheKeyboardAndTextReplacesThePlaceholder) {
    box_->setPlaceHolder("Password");
    box_->setPlaceholderFont("fonts/swissb.ttf", 16);
    box_->setFont("fonts/swissb.ttf", 24);
    box_->setFontColor(Color3B(27, 27, 27));
    box_->setReturnType(EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(box_->getPlaceHolder(), "Password");
    // A tap elsewhere comes first, to show that it is the place of the touch that opens the
    // keyboard.
    Director::getInstance()->getEventDispatcher()->dispatchTouchBegan(1, Vec2(500, 500));
    Director::getInstance()->getEventDispatcher()->dispatchTouchEnded(1, Vec2(500, 500));
    EXPECT_FALSE(box_->isEditing());
    Director::getInstance()->getEventDispatcher()->dispatchTouchBegan(1, Vec2(300, 300));
    Director::getInstance()->getEventDispatcher()->dispatchTouchEnded(1, Vec2(300, 300));
    EXPECT_TRUE(box_->isEditing());
    box_->setText("abc");
    EXPECT_EQ(box_->getText(), "abc");
    box_->pressReturn();
    EXPECT_EQ(recorder_.events.back(), "return abc");
    const Image frame = Director::getInstance()->renderToImage();
    EXPECT_TRUE(frame.isValid());
}

TEST_F(EditBoxTest, EditingKeysWorkAtTheCaretInWholeCharacters) {
    const std::string e = "\xC3\xA9";  // a two-byte character
    struct Step {
        const char* what;
        std::function<void(EditBox&)> act;
        std::string text;
        size_t cursor;
    };
    // Each step starts from what the one before it left, so the order matters. The text and cursor
    // in a row are those expected after its action. The first text is five bytes but four
    // characters, hence the caret at 4.
    const std::vector<Step> steps = {
        {"typed", [&](EditBox& b) { b.insertText("ab" + e + "d"); }, "ab" + e + "d", 4},
        {"left twice", [](EditBox& b) { b.setCursorPosition(b.getCursorPosition() - 2); }, "ab" + e + "d", 2},
        {"delete forward takes the whole character", [](EditBox& b) { b.deleteForward(); }, "abd", 2},
        {"typed at the caret", [](EditBox& b) { b.insertText("c"); }, "abcd", 3},
        {"backspace at the caret", [](EditBox& b) { b.deleteBackward(); }, "abd", 2},
        {"home", [](EditBox& b) { b.setCursorPosition(0); }, "abd", 0},
        {"backspace at the start does nothing", [](EditBox& b) { b.deleteBackward(); }, "abd", 0},
        {"past the end stays at the end", [](EditBox& b) { b.setCursorPosition(99); }, "abd", 3},
        {"delete at the end does nothing", [](EditBox& b) { b.deleteForward(); }, "abd", 3},
    };
    // The four characters of the first step just fit; a limit counted in bytes would cut them.
    box_->setMaxLength(4);
    box_->openKeyboard();
    for (const Step& step : steps) {
        step.act(*box_);
        EXPECT_EQ(box_->getText(), step.text) << step.what;
        EXPECT_EQ(box_->getCursorPosition(), step.cursor) << step.what;
    }
    box_->setCursorPosition(1);
    // Three characters are there and four are allowed, so only "x" goes in, after the "a".
    box_->insertText("xyz");
    EXPECT_EQ(box_->getText(), "axbd") << "the maximum length holds at the caret too";
    // The first entry is the "begin" from opening the keyboard.
    const std::vector<std::string> changes(recorder_.events.begin() + 1, recorder_.events.end());
    // Five changes come from nine steps and the last insertion; caret moves and deletions at
    // either end add none.
    const std::vector<std::string> expected = {"text ab" + e + "d", "text abd", "text abcd", "text abd", "text axbd"};
    EXPECT_EQ(changes, expected) << "a key that changes nothing tells the delegate nothing";
}

TEST_F(EditBoxTest, CompositionShowsAtTheCaretAndPasswordsShowAsMasks) {
    box_->openKeyboard();
    box_->insertText("ac");
    box_->setCursorPosition(1);
    box_->setComposition("b?");
    EXPECT_EQ(shownText(*box_), "ab?c");
    EXPECT_EQ(box_->getText(), "ac") << "composed text is not yet typed";
    // Typed text takes the place of the composition: "b?" goes and "b" lands at the caret.
    box_->insertText("b");
    EXPECT_EQ(shownText(*box_), "abc");
    EXPECT_EQ(box_->getComposition(), "");

    box_->setInputFlag(EditBox::InputFlag::PASSWORD);
    // The caret is after "ab", so the character lands before "c". Four characters in six bytes
    // must give four masks, not six.
    box_->insertText("\xE5\xAF\x86");
    // The literal is split because "c" is a hex digit and would otherwise be read as part of the
    // escape before it.
    EXPECT_EQ(box_->getText(), "ab\xE5\xAF\x86" "c");
    EXPECT_EQ(shownText(*box_), "****");
    box_->closeKeyboard();
    box_->setComposition("late");
    EXPECT_EQ(shownText(*box_), "****") << "no composing once editing ended";
}

TEST_F(EditBoxTest, ATextWiderThanTheBoxSlidesToKeepTheCaretInSight) {
    box_->openKeyboard();
    box_->insertText("short");
    // Text that fits starts 5 units from the left edge of the box.
    EXPECT_FLOAT_EQ(textLabel(*box_)->getPositionX(), 5);
    box_->insertText(std::string(60, 'w'));
    const Label* text = textLabel(*box_);
    EXPECT_LT(text->getPositionX(), 0);
    // With the caret at the end, the right edge of the text rests at 204 - 7 = 197, which pushes
    // the start of a wider text below zero.
    EXPECT_NEAR(text->getPositionX() + text->getContentSize().width, 204 - 7, 1) << "the end just inside the box";
    box_->setCursorPosition(0);
    EXPECT_FLOAT_EQ(textLabel(*box_)->getPositionX(), 5) << "back at the start";
}

} // namespace
