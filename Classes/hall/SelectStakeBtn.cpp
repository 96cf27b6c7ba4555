/*
 * Builds a round stake button that handles its own touches instead of sitting in a menu. A touch
 * that begins in the circle sets pressed_ and the light, leaving the circle gives the press up,
 * and a release inside goes to stakeTapped, which opens a tutorial or passes the stake to
 * StakeSelectManager. The loading ring is a set of sprites shown one at a time by a tagged
 * repeating action. recoverNormal brings the button back from loading or fading to its resting
 * look. Touches are refused until setEnable(true), since enable_ starts out false.
 */
#include "hall/SelectStakeBtn.h"

#include <iterator>
#include <string>

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeOut.h"
#include "engine/Label.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Touch.h"
#include "hall/HallLayer.h"
#include "manager/HallManager.h"
#include "manager/StakeSelectManager.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "tutorial/TutorialManager.h"
#include "utils/AudioManager.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace stake = TextureConstants::image::en::hallscene::stake;

namespace {

constexpr int kStakeTextColor = 0x373737;
constexpr int kMinTextColor = 0x6F3400;
// The tag lets the ring's cycle be stopped alone, while a move or fade running on the same button
// goes on.
constexpr int kLoadingActionTag = 1;
// The stake offsets are measured from the top edge of the button, negative being downwards: the
// title's centre lies 59 below it and the value's centre 89 below.
constexpr float kStakeTitleY = -59;
constexpr float kStakeValueY = -89;
// The offsets of the minimum texts are measured from the top edge of the decoration instead, so
// they follow that picture.
constexpr float kMinTitleY = -2;
constexpr float kMinValueY = -29;

// The array has room for LOADING_FRAMES names. Raising that constant without adding names here
// would leave null entries at the end.
const char* const kLoadingFrames[SelectStakeBtn::LOADING_FRAMES] = {
    stake::LOADING_01, stake::LOADING_02, stake::LOADING_03, stake::LOADING_04, stake::LOADING_05, stake::LOADING_06,
};

engine::Label* label(const std::string& text, float size, int color)
{
    return VespraUtil::createLabel(LabelData(text, TextureConstants::fonts::SWISSB, size, color));
}

// By grid position, 1 to 6.
const char* const kStakePictures[] = {stake::STAKE_01, stake::STAKE_02, stake::STAKE_03,
                                      stake::STAKE_04, stake::STAKE_05, stake::STAKE_06};
const char* const kDecorations[] = {stake::STAKE_DECORATION_01, stake::STAKE_DECORATION_02,
                                    stake::STAKE_DECORATION_03, stake::STAKE_DECORATION_04,
                                    stake::STAKE_DECORATION_05, stake::STAKE_DECORATION_06};

} // namespace

SelectStakeBtn* SelectStakeBtn::create()
{
    return engine::createWith(new SelectStakeBtn(), [](SelectStakeBtn& button) { return button.init(); });
}

bool SelectStakeBtn::init()
{
    if (!Layer::init()) {
        return false;
    }
    // The position then stands for the anchor point instead of the lower left corner. inCircle
    // measures its distance from that position, so the hit area depends on this setting.
    setIgnoreAnchorPointForPosition(false);
    // startDisapper fades the layer itself; cascading is what carries that opacity on to the
    // pictures and labels.
    setCascadeOpacityEnabled(true);
    registerTouch();
    if (!initItems()) {
        return false;
    }
    layout();
    return true;
}

void SelectStakeBtn::registerTouch()
{
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    // A touch accepted by onTouchBegan goes no further, while one it refuses still reaches the
    // listeners behind.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](engine::Touch* touch) { onTouchCancelled(touch); };
    // Scene graph priority binds the listener to this node: nodes drawn in front are asked first,
    // and the listener goes away with the node, which matters because its callbacks hold a plain
    // this.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool SelectStakeBtn::initItems()
{
    ResourceManager* resources = ResourceManager::getInstance();
    const RUtils* texts = RUtils::getInstance();
    highLight_ = resources->createSprite(this, stake::HIGH_LIGHT);
    stakeSprite_ = resources->createSprite(this, stake::STAKE_01);
    for (const char* frame : kLoadingFrames) {
        loadingFrames_.push_back(resources->createSprite(this, frame));
    }
    decoration_ = resources->createSprite(this, stake::STAKE_DECORATION_01);
    stakeTitle_ = label(texts->getString(R::string::stake_2), 21, kStakeTextColor);
    stakeValue_ = label("", 35, kStakeTextColor);
    minTitle_ = label(texts->getString(R::string::need_at_least), 15, kMinTextColor);
    minValue_ = label("", 21, kMinTextColor);
    // The list is also the drawing order: the highlight lies under the stake picture, the loading
    // frames over it, and the decoration and texts on top. Nothing is added until the whole list
    // has passed the null check.
    std::vector<engine::Node*> children = {highLight_, stakeSprite_};
    children.insert(children.end(), loadingFrames_.begin(), loadingFrames_.end());
    children.insert(children.end(), {decoration_, stakeTitle_, stakeValue_, minTitle_, minValue_});
    for (engine::Node* child : children) {
        if (child == nullptr) {
            return false;
        }
    }
    for (engine::Node* child : children) {
        addChild(child);
    }
    highLight_->setVisible(false);
    for (engine::Sprite* frame : loadingFrames_) {
        frame->setVisible(false);
    }
    setContentSize(stakeSprite_->getContentSize());
    // Half the picture's width, so a picture 200 wide gives a circle of radius 100. Size and
    // radius are taken here once from the first picture; setStakeIcon changes neither.
    radius_ = stakeSprite_->getContentSize().width / 2;
    return true;
}

void SelectStakeBtn::layout()
{
    // The stake picture is placed first because the highlight, the frames and the decoration are
    // aligned to it, and the minimum texts in turn to the decoration.
    LayoutUtil::layoutParentTop(stakeSprite_);
    LayoutUtil::layoutCenter(highLight_, stakeSprite_);
    for (engine::Sprite* frame : loadingFrames_) {
        LayoutUtil::layoutCenter(frame, stakeSprite_);
    }
    LayoutUtil::layout(decoration_, 0.5f, 0, stakeSprite_, 0.5f, 0, false);
    LayoutUtil::layout(stakeTitle_, 0.5f, 0.5f, this, 0.5f, 1, true, 0, kStakeTitleY);
    LayoutUtil::layout(stakeValue_, 0.5f, 0.5f, this, 0.5f, 1, true, 0, kStakeValueY);
    LayoutUtil::layout(minTitle_, 0.5f, 1, decoration_, 0.5f, 1, false, 0, kMinTitleY);
    LayoutUtil::layout(minValue_, 0.5f, 0.5f, decoration_, 0.5f, 1, false, 0, kMinValueY);
}

void SelectStakeBtn::setStakeIcon(int n)
{
    // Positions count from 1 and the tables from 0: position 6 reads index 5, and 0 or 7 changes
    // nothing.
    if (n < 1 || n > static_cast<int>(std::size(kStakePictures))) {
        return;
    }
    ResourceManager* resources = ResourceManager::getInstance();
    // When a frame can't be made, the picture already shown stays.
    if (engine::SpriteFrame* frame = resources->createFrame(this, kStakePictures[n - 1])) {
        stakeSprite_->setSpriteFrame(frame);
    }
    if (engine::SpriteFrame* frame = resources->createFrame(this, kDecorations[n - 1])) {
        decoration_->setSpriteFrame(frame);
    }
    layout();
}

void SelectStakeBtn::setStakeBtnData(int stake, int64_t minCoin)
{
    stake_ = stake;
    stakeValue_->setString(VespraUtil::getCoinStrWithKMB(stake));
    minValue_->setString(VespraUtil::getCoinStrWithKMB(minCoin));
    layout();
    // A stake of 0 marks a position with no table, so the button disappears.
    setVisible(stake_ != 0);
}

void SelectStakeBtn::startLoading()
{
    // Without this a second call would leave two cycles running, and the ring would turn twice as
    // fast.
    stopActionByTag(kLoadingActionTag);
    showLoadingFrame(0);
    // The delay comes before the step, so frame 0 also stays for its full 0.2 seconds. After frame
    // 5, (5 + 1) % 6 leads back to 0, which makes a round of 1.2 seconds.
    engine::Action* cycle = engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(LOADING_FRAME_SECONDS),
                                 engine::CallFunc::create([this] { showLoadingFrame((curLoadingFrame_ + 1) % LOADING_FRAMES); })));
    cycle->setTag(kLoadingActionTag);
    runAction(cycle);
}

void SelectStakeBtn::showLoadingFrame(int frame)
{
    curLoadingFrame_ = frame;
    for (int i = 0; i < LOADING_FRAMES; ++i) {
        loadingFrames_[i]->setVisible(i == frame);
    }
}

void SelectStakeBtn::stopLoading()
{
    stopActionByTag(kLoadingActionTag);
    for (engine::Sprite* frame : loadingFrames_) {
        frame->setVisible(false);
    }
}

void SelectStakeBtn::startDisapper()
{
    // The fade lowers the opacity but leaves the button visible as a node; recoverNormal has to
    // restore the opacity.
    runAction(engine::FadeOut::create(DISAPPEAR_SECONDS));
}

void SelectStakeBtn::recoverNormal()
{
    // Actions are stopped first, because a fade still running would overwrite the opacity set
    // next. This also stops a move halfway, so the caller has to put the button back in its place.
    stopAllActions();
    setOpacity(255);
    stopLoading();
    setVisible(stake_ != 0);
}

// Compared in the parent's space, where the position is: the same as the raw touch while the
// dialog rests at the window's origin.
bool SelectStakeBtn::inCircle(const engine::Touch* touch) const
{
    const engine::Vec2 point =
        getParent() != nullptr ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    // A touch exactly on the edge counts as inside.
    return point.distance(getPosition()) <= radius_;
}

bool SelectStakeBtn::onTouchBegan(engine::Touch* touch)
{
    if (getParent() == nullptr || !VespraUtil::IsShow(getParent()) || !enable_) {
        return false;
    }
    // A release inside the circle leaves pressed_ set, so each accepted touch starts by clearing
    // it.
    pressed_ = false;
    if (!inCircle(touch)) {
        return false;
    }
    pressed_ = true;
    highLight_->setVisible(true);
    return true;
}

void SelectStakeBtn::onTouchMoved(engine::Touch* touch)
{
    // Leaving the circle ends the press for good: sliding back in does not light the button again,
    // and the release then does nothing.
    if (enable_ && pressed_ && !inCircle(touch)) {
        pressed_ = false;
        highLight_->setVisible(false);
    }
}

void SelectStakeBtn::onTouchEnded(engine::Touch* touch)
{
    if (!enable_ || !pressed_) {
        return;
    }
    AudioManager::getInstance()->playSound(TextureConstants::sound::SYSTEM_BTN);
    highLight_->setVisible(false);
    if (inCircle(touch)) {
        stakeTapped();
    } else {
        pressed_ = false;
    }
}

void SelectStakeBtn::onTouchCancelled(engine::Touch*)
{
    if (enable_ && pressed_) {
        pressed_ = false;
        highLight_->setVisible(false);
    }
}

void SelectStakeBtn::stakeTapped()
{
    const int deskType = StakeSelectManager::getInstance()->getDeskType();
    const GameModel* game = GameModel::getInstance();
    // An unfinished lesson takes the place of the join: the tap ends here and the stake is not
    // selected. Each of the two desk types checks its own lesson, and other types go straight on
    // to selectStake.
    if (deskType == DESK_TYPE_PINEAPPLE && !game->getFinishPineappleTutorial()) {
        TutorialManager::getInstance()->initTutorialiDalog(TUTORIAL_TYPE_PINEAPPLE, HallManager::getInstance()->getHallLayer());
        return;
    }
    if (deskType == DESK_TYPE_FOURTEEN && !game->getFinishFantasyTutorial()) {
        TutorialManager::getInstance()->initTutorialiDalog(TUTORIAL_TYPE_FANTASY, HallManager::getInstance()->getHallLayer());
        return;
    }
    StakeSelectManager::getInstance()->selectStake(stake_);
}
