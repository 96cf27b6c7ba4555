#include <gtest/gtest.h>

#include <vector>

#include "VisualTestSupport.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

class Recorder : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("text " + text); }
    void editBoxReturn(EditBox* box) override { events.push_back("return " + box->getText()); }
    std::vector<std::string> events;
};

class EditBoxTest : public visuals::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        picture("input.png", 40, 46, Color4B(255, 255, 255, 255));
        Director::getInstance()->setView(GLView::create("test"));
        Scene* scene = Scene::create();
        box_ = EditBox::create(Size(204, 47), Scale9Sprite::create("input.png", Rect(0, 0, 40, 46), Rect(10, 6, 20, 34)));
        ASSERT_NE(box_, nullptr);
        box_->setPosition(300, 300);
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
    box_->insertText("ignored");
    EXPECT_EQ(box_->getText(), "");

    box_->openKeyboard();
    EXPECT_EQ(EditBox::getFocused(), box_);
    box_->insertText("pass");
    box_->insertText("w\xE5\xAF\x86\xE7\xA2\xBC");  // "w" and two three-byte characters: one does not fit
    EXPECT_EQ(box_->getText(), "passw\xE5\xAF\x86");
    box_->deleteBackward();
    EXPECT_EQ(box_->getText(), "passw");
    box_->insertText("d\nmore");  // a line break returns
    EXPECT_FALSE(box_->isEditing());
    EXPECT_EQ(box_->getText(), "passwd");
    const std::vector<std::string> expected = {"begin", "text pass", "text passw\xE5\xAF\x86", "text passw",
                                               "text passwd", "end", "return passwd"};
    EXPECT_EQ(recorder_.events, expected);

    box_->setMaxLength(0);
    box_->openKeyboard();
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

} // namespace
