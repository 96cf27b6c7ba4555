/*
 * Fits one speech bubble to the lesson step from a table of rows. setTipString looks up the row,
 * sets the text, mascot and buttons, measures the wrapped label, sizes the bubble to it and calls
 * layout to put the children back in place. Button visibility carries over from step to step, so
 * the outcome of a row can depend on the steps before it. Timing uses two action owners: a delayed
 * show runs on this node, while the wait for the pulse and the pulse itself run on the Next
 * button. showBtn clears both before it starts anew.
 */
#include "tutorial/TutorialTipNode.h"

#include <string>

#include "common/BaseButton.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseInOut.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/RepeatForever.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "model/GameModel.h"
#include "resources/Constants.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

namespace tutorial = TextureConstants::image::en::hallscene::tutorial;
using engine::Size;
using engine::Vec2;

// Together with kMascotOffset, what setTipString falls back to for a step that has no row.
constexpr float kMascotScale = 0.67f;
const Vec2 kMascotOffset(18, -7);
constexpr float kButtonWidth = 122;
constexpr float kButtonHeight = 48;

// What a step does to the Next button.
enum class Next { Shown, Hidden, Unchanged, Pulse33, After23, After41, ShownOkHidden, HiddenOkShown };

// One step's look. Rows are found by the step field, not by position, so gaps in the numbering do
// no harm.
struct TipRow {
    int step;
    R::string::name text;
    // Wrap width of the label; the bubble's width is worked out from the label as measured after
    // wrapping.
    float width;
    float scale;
    Vec2 offset;
    // Keeps the height of a button free even while Next is hidden. Step 15 needs it because Next
    // appears only 2.3 s later, when the bubble is not sized again; step 23 needs it for OK, which
    // stands in Next's place.
    bool room;
    Next next;
};

// 3.3 s: the row mark's show after the 3 s pause of the comparison.
constexpr float kRowDelay = Constants::ROW_WIN_SHOW_TIME + 3;
// 2.3 s: the chips' flight after the scoop badge.
constexpr float kScoopDelay = Constants::GIVE_COIN_NODE_MOVE_TIME + Constants::GIVE_COIN_NODE_MOVE_UP_DELAY_TIME +
                              Constants::GIVE_COIN_NODE_MOVE_UP_TIME + Constants::SCOOP_SHOW_TIME;
// 4.1 s: the whole settlement of a fouled opponent.
constexpr float kSettleDelay = Constants::SCOOP_SHOW_TIME + 1.1f + 3 * Constants::ROW_WIN_SPACE_TIME +
                               Constants::ROW_WIN_SHOW_TIME + Constants::BLACK_MASK_SHOW_TIME +
                               Constants::GIVE_COIN_NODE_MOVE_TIME + Constants::GIVE_COIN_NODE_MOVE_UP_DELAY_TIME +
                               Constants::GIVE_COIN_NODE_MOVE_UP_TIME;

// Steps 20 and 34 have no row, so they leave the text and buttons as they are. Steps 8 to 11 are
// Unchanged and so keep Next hidden after step 7. OK is hidden by the opening rows 0 and 30 and
// shown by the closing rows 23 and 36; no other row touches it.
const TipRow kRows[] = {
    {0, R::string::tutorial_welcome, 370, 0.67f, {18, -7}, false, Next::ShownOkHidden},
    {1, R::string::tutorial_empty_positions, 370, 0.67f, {18, -7}, false, Next::Shown},
    {2, R::string::tutorial_points, 420, 0.67f, {18, -7}, false, Next::Shown},
    {3, R::string::tutorial_foul, 650, 0.67f, {18, -7}, false, Next::Shown},
    {4, R::string::tutorial_row_scoring, 570, 0.57f, {15, -5}, false, Next::Shown},
    {5, R::string::tutorial_royalties, 450, 0.45f, {10, -2}, false, Next::Shown},
    {6, R::string::tutorial_start, 320, 0.35f, {6, 0}, false, Next::Shown},
    {7, R::string::tutorial_first_turn, 180, 0.35f, {8, 0}, false, Next::Hidden},
    {8, R::string::tutorial_second_turn, 280, 0.4f, {8, 0}, false, Next::Unchanged},
    {9, R::string::tutorial_third_turn, 280, 0.4f, {8, 0}, false, Next::Unchanged},
    {10, R::string::tutorial_fourth_turn, 280, 0.4f, {8, 0}, false, Next::Unchanged},
    {11, R::string::tutorial_last_turn, 280, 0.4f, {8, 0}, false, Next::Unchanged},
    {12, R::string::tutorial_bottom_wins, 350, 0.67f, {18, -7}, false, Next::Pulse33},
    {13, R::string::tutorial_middle_wins, 350, 0.57f, {15, -5}, false, Next::Pulse33},
    {14, R::string::tutorial_top_wins, 350, 0.57f, {15, -5}, false, Next::Pulse33},
    {15, R::string::tutorial_total_points, 450, 0.67f, {18, -7}, true, Next::After23},
    {16, R::string::tutorial_enter_fantasyland, 640, 0.67f, {18, -7}, true, Next::Shown},
    {17, R::string::tutorial_detail_button, 280, 0.4f, {8, 0}, false, Next::Hidden},
    {18, R::string::tutorial_dealer_stays, 400, 0.45f, {10, -2}, false, Next::Shown},
    {19, R::string::tutorial_format_buttons, 525, 0.67f, {18, -7}, true, Next::Shown},
    {21, R::string::tutorial_scoop_again, 400, 0.45f, {10, -2}, true, Next::After41},
    {22, R::string::tutorial_leave_fantasyland, 400, 0.67f, {18, -7}, false, Next::Shown},
    {23, R::string::tutorial_learned_pineapple, 400, 0.67f, {18, -7}, true, Next::HiddenOkShown},
    {30, R::string::tutorial_fantasy_hello, 400, 0.67f, {18, -7}, true, Next::ShownOkHidden},
    {31, R::string::tutorial_fantasy_deal, 400, 0.45f, {18, -7}, true, Next::Shown},
    {32, R::string::tutorial_fantasy_form, 500, 0.5f, {18, -7}, false, Next::Shown},
    {33, R::string::tutorial_fantasy_buttons, 400, 0.45f, {18, -7}, false, Next::Shown},
    {35, R::string::tutorial_fantasy_scoop, 400, 0.67f, {18, -7}, true, Next::After41},
    {36, R::string::tutorial_fantasy_learned, 400, 0.5f, {18, -7}, true, Next::HiddenOkShown},
};

// Returns the first row with this step, or null when the table has none; the pointer stays valid
// because the table is static.
const TipRow* rowOf(int step)
{
    for (const TipRow& row : kRows) {
        if (row.step == step) {
            return &row;
        }
    }
    return nullptr;
}

// Next and OK differ only in their text. The callback is taken by reference and not moved from, so
// initItems can pass the same one twice.
BaseButton* createButton(R::string::name text, const TutorialTipNode::Callback& callback)
{
    const LabelData style(RUtils::getInstance()->getString(text), TextureConstants::fonts::SWISSB, 24, Size(0, -1),
                          0xFFFFFF, 0x6F3400);
    return BaseButton::create9SpriteBtn(tutorial::BTN_YELLOW_A, tutorial::BTN_YELLOW_B, callback, &style, kButtonWidth,
                                        kButtonHeight, engine::Rect(0, 0, 0, 0), 3);
}

} // namespace

TutorialTipNode* TutorialTipNode::createTutorialTipNode(Callback callback)
{
    return engine::createWith(new TutorialTipNode(),
                              [&callback](TutorialTipNode& node) { return node.init(std::move(callback)); });
}

// initItems reports failure only through the members: it creates the menu last, so an early return
// leaves menu_ null and is caught here. layout uses these pointers unchecked and therefore has to
// come after the test.
bool TutorialTipNode::init(Callback callback)
{
    if (!Node::init()) {
        return false;
    }
    initItems(std::move(callback));
    if (bubble_ == nullptr || mascot_ == nullptr || label_ == nullptr || menu_ == nullptr || nextBtn_ == nullptr ||
        okBtn_ == nullptr) {
        return false;
    }
    layout();
    return true;
}

// Creates every piece before attaching the first, so a failure leaves no half-filled tree. The
// text given to the label is just a start value until setTipString replaces it.
void TutorialTipNode::initItems(Callback callback)
{
    bubble_ = VespraUtil::createScale9Sprite(tutorial::GUIDANCE_BG, 502, 200, engine::Rect(100, 30, 302, 140));
    mascot_ = ResourceManager::getInstance()->createSprite(this, tutorial::DECORATION_VESPRA);
    label_ = VespraUtil::createLabel(LabelData(RUtils::getInstance()->getString(R::string::tutorial_empty_positions),
                                               Constants::DEFAULT_FONT, 24, 0xFFFFFF, Size(320, 0)));
    nextBtn_ = createButton(R::string::next, callback);
    okBtn_ = createButton(R::string::ok_7, callback);
    if (bubble_ == nullptr || mascot_ == nullptr || label_ == nullptr || nextBtn_ == nullptr || okBtn_ == nullptr) {
        return;
    }
    menu_ = VespraUtil::createMenu(bubble_->getPreferredSize());
    if (menu_ == nullptr) {
        return;
    }
    // The negative x scale mirrors the mascot; setTipString has to repeat the sign whenever it
    // changes the scale.
    mascot_->setScale(-kMascotScale, kMascotScale);
    menu_->addChild(nextBtn_);
    menu_->addChild(okBtn_);
    // The bubble goes in first so that the mascot, the text and the buttons are drawn over it.
    addChild(bubble_);
    addChild(mascot_);
    addChild(label_);
    addChild(menu_);
}

// The order matters: the node takes the bubble's size first, then the bubble and menu are aligned
// to the node, and only then the pieces that hang on them. Has to run again after each change of
// the bubble's size.
void TutorialTipNode::layout()
{
    const Size bubble = bubble_->getPreferredSize();
    setContentSize(bubble);
    menu_->setContentSize(Size(bubble.width + 18, bubble.height));
    LayoutUtil::layout(bubble_, 0, 0.5f, this, 0, 0.5f, true);
    LayoutUtil::layout(menu_, 0, 0.5f, this, 0, 0.5f, true);
    LayoutUtil::layout(mascot_, 1, 0, bubble_, 1, 0, false, mascotOffset_.x, mascotOffset_.y);
    LayoutUtil::layout(label_, 0, 1, this, 0, 1, true, 20, -12);
    LayoutUtil::layout(nextBtn_, 0, 0, menu_, 0, 0, true, 16, 10);
    // OK is centred on Next and covers the same spot, so Next must be placed first and a step
    // should show just one of them.
    LayoutUtil::layoutCenter(okBtn_, nextBtn_);
}

void TutorialTipNode::setTipString(int step)
{
    mascotOffset_ = kMascotOffset;
    float scale = kMascotScale;
    bool room = false;
    if (const TipRow* row = rowOf(step)) {
        R::string::name text = row->text;
        // A player who has already finished the first lesson gets another greeting, laid out with
        // the same width, scale and buttons as the welcome.
        if (step == 0 && GameModel::getInstance()->getFinishPineappleTutorial()) {
            text = R::string::tutorial_hello;
        }
        label_->setString(RUtils::getInstance()->getString(text));
        label_->setDimensions(row->width, 0);
        scale = row->scale;
        mascotOffset_ = row->offset;
        room = row->room;
        // Has to run before the bubble is measured, since the room for the button depends on
        // whether Next is visible now.
        switch (row->next) {
        case Next::Shown: showBtn(); break;
        case Next::Hidden: hideBtn(); break;
        case Next::Unchanged: break;
        case Next::Pulse33: showBtn(kRowDelay); break;
        case Next::After23: showBtnDelay(kScoopDelay); break;
        case Next::After41: showBtnDelay(kSettleDelay); break;
        case Next::ShownOkHidden:
            showBtn();
            okBtn_->setVisible(false);
            break;
        case Next::HiddenOkShown:
            hideBtn();
            okBtn_->setVisible(true);
            break;
        }
    }
    mascot_->setScale(-scale, scale);
    // Read as (visible or room) ? height : 0. With a text 60 high and a button 48 high the bubble
    // becomes 60 + 22 + 48 = 130 high, and 82 when neither holds.
    const float buttonRoom = nextBtn_->isVisible() || room ? nextBtn_->getContentSize().height : 0;
    const Size text = label_->getContentSize();
    // The mascot's content size is unscaled, hence the factor. A text 370 wide beside a mascot 100
    // wide at 0.67 gives 370 + 9 + 67 = 446.
    bubble_->setPreferredSize(
        Size(text.width + 9 + mascot_->getContentSize().width * scale, text.height + 22 + buttonRoom));
    layout();
}

void TutorialTipNode::showBtn(float delay)
{
    // Drops a delayed show still waiting on this node, which would otherwise fire later and
    // restart the wait for the pulse.
    stopAllActions();
    nextBtn_->stopAllActions();
    nextBtn_->setVisible(true);
    // A pulse stopped halfway leaves the button enlarged, up to 1.2, so the scale is put back
    // here.
    nextBtn_->setScale(1);
    nextBtn_->runAction(engine::Sequence::create(engine::DelayTime::create(delay + PULSE_DELAY),
                                                 engine::CallFunc::create([this] { playBtnAnimation(); })));
}

void TutorialTipNode::hideBtn()
{
    nextBtn_->stopAllActions();
    nextBtn_->setVisible(false);
}

// The delay is also handed on to showBtn, so it counts twice for the pulse: with 2.3 s, Next
// appears after 2.3 s and starts to pulse after 2.3 + 2.3 + 10 = 14.6 s.
void TutorialTipNode::showBtnDelay(float delay)
{
    nextBtn_->setVisible(false);
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this, delay] { showBtn(delay); })));
}

// Repeats a round of 2.6 s: a rest, growth to 1.2 and back to 1. The easing covers the whole
// round, so it shifts the moments inside it but not its length. It runs until the button's actions
// are stopped; a second call without that adds a second loop.
void TutorialTipNode::playBtnAnimation()
{
    nextBtn_->runAction(engine::RepeatForever::create(engine::EaseInOut::create(
        engine::Sequence::create(engine::DelayTime::create(2), engine::ScaleTo::create(0.3f, 1.2f),
                                 engine::ScaleTo::create(0.3f, 1.0f)),
        2)));
}
