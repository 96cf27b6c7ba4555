/*
 * Shows finished hands as three boards, one per seat, on a panel nearly as large as the window.
 * Normal paging runs through setResult: show and both arrows call it, and it updates the page
 * text, the arrows and the boards from ResultRecordModel. Tutorial mode, entered through
 * setTutorialResult, bypasses the model: it fills the boards from the record passed in and can
 * replace what closing does. It has to be set before show, which picks its path by that flag, and
 * nothing here switches it off again.
 */
#include "gamedialog/ResultDetailDialog.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "common/BaseButton.h"
#include "engine/CallFunc.h"
#include "engine/ClippingNode.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "gamedialog/ResultPokerSlotsNode.h"
#include "gamescene/MainGameBgNode.h"
#include "manager/HallManager.h"
#include "model/GameDeskModel.h"
#include "model/ResultRecordModel.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace account = TextureConstants::image::en::gamescene::account;
namespace btn = TextureConstants::image::en::btn;

namespace {

constexpr float kInset = 12;
const engine::Rect kFrameInsets(15, 15, 70, 70);
constexpr float kStencilAlpha = 0.4f;
constexpr float kTutorialCloseDelay = 1.2f;
// Seat numbers double as indexes into resultNodes_, so initItems must fill that array in this
// order: left, right, then the user's larger board.
constexpr int kSeatCount = 3;
constexpr int kLeftSeat = 0;
constexpr int kRightSeat = 1;
constexpr int kUserSeat = 2;

} // namespace

ResultDetailDialog* ResultDetailDialog::create()
{
    return engine::createWith(new ResultDetailDialog(), [](ResultDetailDialog& dialog) { return dialog.init(); });
}

bool ResultDetailDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setContentSize(window);
    // initItems reads the panel size back from the animation node, so this has to come first. The
    // panel is 12 smaller than the window in each direction: 1136 x 640 gives 1124 x 628.
    setAnimationNode(engine::Size(window.width - kInset, window.height - kInset), engine::Vec2(0.5f, 0.5f));
    if (!initItems()) {
        return false;
    }
    layout();
    return true;
}

bool ResultDetailDialog::initItems()
{
    const engine::Size panel = getAnimationNode()->getContentSize();
    background_ = MainGameBgNode::create(GameDeskModel::getInstance()->getDeskStyleId(), GAME_TYPE_PINEAPPLE);
    engine::Scale9Sprite* stencil =
        VespraUtil::createScale9Sprite(account::DETAIL_BG, panel.width, panel.height, kFrameInsets);
    // Without a stencil clip_ stays null, and the check below then makes init fail.
    clip_ = stencil != nullptr ? engine::ClippingNode::create(stencil) : nullptr;
    frame_ = VespraUtil::createScale9Sprite(account::DETAIL_BG_MARK, panel.width, panel.height, kFrameInsets);
    closeBtn_ = BaseButton::createAddTouchRectBtn(btn::CLOSE_WRITE_A, btn::CLOSE_YELLOW_B,
                                                  [this](engine::Ref* sender) { closeCallback(sender); },
                                                  engine::Size(60, 60));
    leftArrow_ = BaseButton::create(btn::DETAIL_ARROW_A, btn::DETAIL_ARROW_B,
                                    [this](engine::Ref* sender) { arrowLeftCallback(sender); }, engine::Size());
    rightArrow_ = BaseButton::create(btn::DETAIL_ARROW_A, btn::DETAIL_ARROW_B,
                                     [this](engine::Ref* sender) { arrowRightCallback(sender); }, engine::Size());
    badge_ = ResourceManager::getInstance()->createSprite(this, account::DETAIL_ROUND);
    pageLabel_ = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 36, 0xB4FFD5));
    emptyLabel_ = VespraUtil::createLabel(LabelData(RUtils::getInstance()->getString(R::string::no_hand_record),
                                                    TextureConstants::fonts::SWISSB, 32, 0xFFFFFF));
    resultNodes_ = {ResultPokerSlotsNode::create(2, ResultPokerSlotsNode::SIZE_SMALL),
                    ResultPokerSlotsNode::create(0, ResultPokerSlotsNode::SIZE_SMALL),
                    ResultPokerSlotsNode::create(0, ResultPokerSlotsNode::SIZE_LARGE)};
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             background_, clip_, frame_, closeBtn_, leftArrow_, rightArrow_, badge_, pageLabel_, emptyLabel_,
             resultNodes_[0], resultNodes_[1], resultNodes_[2]}) {
        if (node == nullptr) {
            return false;
        }
    }
    background_->setMark(false);
    LayoutUtil::fitScreenCut(background_);
    clip_->setContentSize(panel);
    clip_->setInverted(false);
    clip_->setAlphaThreshold(kStencilAlpha);
    // Only the backdrop goes inside the clipping node; the frame is added beside it and so is not
    // cut by the stencil.
    clip_->addChild(background_);
    addToAnimationNode(clip_, 0);
    addToAnimationNode(frame_, 0);
    for (engine::Node* node : std::initializer_list<engine::Node*>{badge_, pageLabel_, emptyLabel_, resultNodes_[0],
                                                                 resultNodes_[1], resultNodes_[2]}) {
        addToAnimationNode(node, 1);
    }
    // Both arrows use the same pictures, so the left one is mirrored.
    leftArrow_->setScaleX(-1);
    leftArrow_->setVisible(false);
    rightArrow_->setVisible(false);
    emptyLabel_->setVisible(false);
    addBtn(closeBtn_);
    addBtn(leftArrow_);
    addBtn(rightArrow_);
    return true;
}

void ResultDetailDialog::layout()
{
    BaseDialog::layout();
    engine::Node* content = getAnimationNode();
    LayoutUtil::layoutParentCenter(clip_);
    // The stencil is not added as a child here, so it is placed through the clipping node that
    // holds it.
    LayoutUtil::layout(clip_->getStencil(), 0.5f, 0.5f, clip_, 0.5f, 0.5f, true);
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentCenter(frame_);
    LayoutUtil::layoutParentRightTop(closeBtn_, -3, -2);
    // The badge's foot sits at 78% of the panel's height. The page text is placed from the badge
    // and so has to follow it.
    LayoutUtil::layout(badge_, 0.5f, 0, content, 0.5f, 0.78f, true);
    LayoutUtil::layoutBottom(pageLabel_, badge_, 0, -20);
    LayoutUtil::layout(emptyLabel_, 0.5f, 0, content, 0.5f, 0.75f, true);
    LayoutUtil::layoutParentLeftBottom(leftArrow_, 50, 25);
    LayoutUtil::layoutParentRightBottom(rightArrow_, -50, 25);
    layoutResultNodes();
}

void ResultDetailDialog::layoutResultNodes()
{
    // The side boards hang 55 below the frame's top and 40 in from its sides; the user's board
    // stands 15 above its bottom. All three are measured from frame_, so layout places the frame
    // first.
    LayoutUtil::layout(resultNodes_[kLeftSeat], 0, 1, frame_, 0, 1, false, 40, -55);
    LayoutUtil::layout(resultNodes_[kRightSeat], 1, 1, frame_, 1, 1, false, -40, -55);
    LayoutUtil::layout(resultNodes_[kUserSeat], 0.5f, 0, frame_, 0.5f, 0, false, 0, 15);
}

void ResultDetailDialog::show()
{
    if (isTutorial_) {
        // This locks the back key for the same 1.2 seconds, because onKeyReleased checks whether
        // the button is enabled.
        setCloseBtnEnable(false);
        runAction(engine::Sequence::create(engine::DelayTime::create(kTutorialCloseDelay),
                                           engine::CallFunc::create([this] { setCloseBtnEnable(true); })));
    } else {
        // The record count is also the newest page: with 7 hands stored it opens on page 7, and
        // with none on page 0 with the empty text.
        setResult(static_cast<int>(ResultRecordModel::getInstance()->getResultRecords().size()));
    }
    showZoomIn();
}

void ResultDetailDialog::hide()
{
    hideZoomOut();
}

void ResultDetailDialog::setResult(int n)
{
    const int count = static_cast<int>(ResultRecordModel::getInstance()->getResultRecords().size());
    // A number out of range falls to page 0, not to the nearest page: with 5 records, 6 gives 0
    // and the text reads 0/5. page_ must be set before setArrwowBtnEnable reads it.
    page_ = count >= 1 && n >= 1 && n <= count ? n : 0;
    pageLabel_->setString(std::to_string(page_) + "/" + std::to_string(count));
    setArrwowBtnEnable();
    emptyLabel_->setVisible(count == 0);
    badge_->setVisible(count > 0);
    pageLabel_->setVisible(count > 0);
    // Every board is reset first, since a record may have no entry for a seat and that board would
    // otherwise keep the previous page's hand.
    for (ResultPokerSlotsNode* node : resultNodes_) {
        node->showWithData(false);
    }
    if (const ResultRecord* record = ResultRecordModel::getInstance()->getResultRecord(page_)) {
        showRecord(*record);
    }
}

void ResultDetailDialog::showRecord(const ResultRecord& record)
{
    for (const PlayerResultData* entry : record.getPlayerResults()) {
        const int seat = entry->getSeat();
        // The seat is about to index resultNodes_, so anything outside 0 to 2 is logged and
        // skipped while the other entries are still shown.
        if (seat < 0 || seat >= kSeatCount) {
            engine::Log::print("ResultDetailDialog: skipped a stored entry at seat %d", seat);
            continue;
        }
        resultNodes_[size_t(seat)]->setData(entry, record.getDealer() == seat);
    }
    // The boards are placed by their corners and edges, so they are placed again in case the new
    // data changed their size.
    layoutResultNodes();
}

void ResultDetailDialog::arrowLeftCallback(engine::Ref* /*sender*/)
{
    // The arrow is visible only above page 1, so a tap cannot go below the first page; the right
    // arrow is limited by the count in the same way.
    setResult(page_ - 1);
}

void ResultDetailDialog::arrowRightCallback(engine::Ref* /*sender*/)
{
    setResult(page_ + 1);
}

void ResultDetailDialog::setArrwowBtnEnable()
{
    const int count = static_cast<int>(ResultRecordModel::getInstance()->getResultRecords().size());
    // On page 1 of 3 only the right arrow shows, on page 3 only the left. On page 0 the right
    // arrow leads to page 1 if any hand is stored, and otherwise both are hidden.
    leftArrow_->setVisible(page_ > 1);
    rightArrow_->setVisible(page_ < count);
}

// The tutorial's lesson waits for this dialog's close to take its next step: hiding it any other way
// would stall the lesson.
void ResultDetailDialog::onKeyReleased(engine::KeyCode key)
{
    if (!isTutorial_) {
        BaseDialog::onKeyReleased(key);
        return;
    }
    // Other keys are dropped in tutorial mode, and back does nothing while the close button is
    // locked or a notification is showing.
    if (key == engine::KeyCode::BACK && isVisible() && getIsShow() && closeBtn_->isEnabled() &&
        !HallManager::getInstance()->notificationIsVisible()) {
        closeCallback(closeBtn_);
    }
}

void ResultDetailDialog::closeCallback(engine::Ref* sender)
{
    // With a callback set the dialog does not hide itself, so the callback has to see to that. An
    // empty callback leaves the normal hide in force, even in tutorial mode.
    if (tutorialCallback_) {
        tutorialCallback_(sender);
        return;
    }
    hide();
}

void ResultDetailDialog::setTutorialResult(const ResultRecord* record, std::function<void(engine::Ref*)> callback)
{
    isTutorial_ = true;
    tutorialCallback_ = std::move(callback);
    // The text is fixed because the scripted hand does not come from the model; page_ is left as
    // it was.
    pageLabel_->setString("1/1");
    leftArrow_->setVisible(false);
    rightArrow_->setVisible(false);
    badge_->setVisible(true);
    pageLabel_->setVisible(true);
    // A null record still switches the mode on but leaves the boards as they are.
    if (record != nullptr) {
        showRecord(*record);
    }
}

void ResultDetailDialog::setBg(int style)
{
    background_->setBg(style);
    // The new style's picture may differ in size, so the fit from initItems and the centring from
    // layout are repeated.
    LayoutUtil::fitScreenCut(background_);
    LayoutUtil::layoutParentCenter(background_);
}

void ResultDetailDialog::setCloseBtnEnable(bool enabled)
{
    closeBtn_->setEnabled(enabled);
}
