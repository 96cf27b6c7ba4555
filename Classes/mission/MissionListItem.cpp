/*
 * Builds and updates the part of a mission row that all pages share, and runs the claim of its
 * reward. init creates the children and then lets the subclass add its own; setInfo fills them
 * from a mission, picks the look for its state and lays the row out. A tap on the button sends the
 * claim to the model, and rewardSucess or rewardFailed later ends the wait for the row whose id
 * matches. The state shown after a claim is read from the model at that moment, because the row
 * stores only the mission's id.
 */
#include "mission/MissionListItem.h"

#include "common/BaseButton.h"
#include "common/LoadingNode.h"
#include "common/ProgressBar.h"
#include "common/TabelViewMenu.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "model/MissionData.h"
#include "model/MissionModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

namespace en = TextureConstants::image::en;
using engine::Size;

const char* const kFont = TextureConstants::fonts::SWISSB;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0xFF000000;
constexpr int kRewardColour = 0xFFF600;
// Counts below this are written in full in the progress text.
constexpr int64_t kProgressThreshold = 100000;
// The centre of the right-hand column: the bar, the button, the mark and the spinner.
const engine::Vec2 kStateCentre(881, 44.5f);

engine::Label* label(const std::string& text, float size, int colour)
{
    return VespraUtil::createLabel(LabelData(text, kFont, size, colour));
}

float progressPercent(const MissionData& mission)
{
    // A mission that needs nothing is done.
    if (mission.getNeedNum() <= 0) {
        return 100.0f;
    }
    // The count becomes a double before it is multiplied by 100, so a large one cannot overflow; 3
    // of 12 gives 25.
    return static_cast<float>(static_cast<double>(mission.getCurNum()) * 100 / mission.getNeedNum());
}

} // namespace

MissionListItem::~MissionListItem()
{
    // Sprites and frames are requested with this row as their owner, so the row hands them back
    // under the same key.
    ResourceManager::getInstance()->releaseResources(this);
}

bool MissionListItem::init()
{
    if (!TableViewCell::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    setContentSize(Size(WIDTH, HEIGHT));
    initItems();
    // These seven are used without null checks later on, so the row is unusable without them. The
    // coin, the line and the completed mark may be missing, and the code tests for them where it
    // uses them.
    return descLabel_ != nullptr && rewardTitleLabel_ != nullptr && rewardNumLabel_ != nullptr &&
           rewardButton_ != nullptr && menu_ != nullptr && progressBar_ != nullptr && loadingNode_ != nullptr;
}

void MissionListItem::initItems()
{
    ResourceManager* resources = ResourceManager::getInstance();
    const std::string rewardText = RUtils::getInstance()->getString(R::string::reward);
    descLabel_ = label("", 22, kWhite);
    rewardTitleLabel_ = label(rewardText + ":", 22, kWhite);
    coinIcon_ = resources->createSprite(this, en::hallscene::friends::COIN);
    rewardNumLabel_ = label("", 25, kRewardColour);
    const LabelData buttonStyle(rewardText, kFont, 20, Size(0, -1), kBlack, kWhite);
    rewardButton_ = BaseButton::create(en::btn::GREEN_A, en::btn::GREEN_B,
                                       [this](engine::Ref* sender) { rewardCallback(sender); }, &buttonStyle, 3,
                                       Size());
    menu_ = TabelViewMenu::create(getContentSize(), true);
    line_ = VespraUtil::createScale9Sprite(en::hallscene::friends::LINE, WIDTH, 2, engine::Rect(1, 1, 2, 1));
    completedMark_ = resources->createSprite(this, en::hallscene::task::COMPETED);
    progressBar_ = ProgressBar::create(en::gamescene::playerinfo::LV_DOWN, en::hallscene::task::PROGRESS,
                                       LabelData("", kFont, 18, kWhite));
    loadingNode_ = LoadingNode::create(en::hallscene::LOADING, en::hallscene::LOADING_BG);
    if (descLabel_ == nullptr || rewardTitleLabel_ == nullptr || rewardNumLabel_ == nullptr ||
        rewardButton_ == nullptr || menu_ == nullptr || progressBar_ == nullptr || loadingNode_ == nullptr) {
        return;
    }
    if (coinIcon_ != nullptr) {
        coinIcon_->setScale(0.8f);
    }
    // The button hangs under the menu and not directly under the row, because the touch rectangle
    // is set on the menu.
    menu_->addChild(rewardButton_);
    for (engine::Node* child : std::initializer_list<engine::Node*>{
             descLabel_, rewardTitleLabel_, coinIcon_, rewardNumLabel_, menu_, line_, completedMark_, progressBar_,
             loadingNode_}) {
        if (child != nullptr) {
            addChild(child);
        }
    }
    // Reached only when the required children exist. It is called from init and not from the
    // constructor, where the subclass's override could not be reached.
    initOwnItems();
}

void MissionListItem::layout()
{
    const float column = textColumn();
    LayoutUtil::layoutParentLeftBottom(descLabel_, column, 57);
    LayoutUtil::layoutParentLeftBottom(rewardTitleLabel_, column, 13);
    // The amount follows the coin, or the title when there is no coin, so the line of text closes
    // up without a gap.
    engine::Node* beforeAmount = rewardTitleLabel_;
    if (coinIcon_ != nullptr) {
        LayoutUtil::layout(coinIcon_, 0, 0, rewardTitleLabel_, 1, 0, false, 3, -4);
        beforeAmount = coinIcon_;
    }
    LayoutUtil::layout(rewardNumLabel_, 0, 0, beforeAmount, 1, 0, false, 3, 3);
    LayoutUtil::layoutParentCenter(menu_);
    for (engine::Node* right : std::initializer_list<engine::Node*>{rewardButton_, completedMark_, progressBar_,
                                                                      loadingNode_}) {
        if (right != nullptr) {
            // The position is given as a fraction of the parent, which is the menu for the button
            // and the row for the others. The menu has the row's size and is centred in it, so the
            // same fractions meet at one point: 881 / 988 is about 0.89 of the width and 44.5 / 89
            // is half the height.
            LayoutUtil::layout(right, 0.5f, 0.5f, right->getParent(), kStateCentre.x / WIDTH,
                               kStateCentre.y / HEIGHT, true);
        }
    }
    if (line_ != nullptr) {
        LayoutUtil::layoutParentBottom(line_);
    }
    layoutOwnItems();
}

void MissionListItem::setInfo(const MissionData& mission)
{
    missionId_ = mission.getMissionID();
    descLabel_->setString(mission.getDesc());
    rewardNumLabel_->setString(VespraUtil::getCoinStr(mission.getRewardNum()));
    progressBar_->setBarInfo(VespraUtil::getNumKMB(mission.getCurNum(), kProgressThreshold) + "/" +
                             VespraUtil::getNumKMB(mission.getNeedNum(), kProgressThreshold));
    progressBar_->setBarPercent(progressPercent(mission));
    setState(mission.getState());
    // The coin and the amount are placed one after the other, so this follows once the texts are
    // set. init does not lay the row out; a new row gets its first layout here.
    layout();
}

// The three looks exclude each other. Any state other than in progress or claimable counts as
// completed, so an unknown value shows the mark and never offers a reward.
void MissionListItem::setState(int state)
{
    progressBar_->setVisible(state == MISSION_STATE_IN_PROGRESS);
    rewardButton_->setVisible(state == MISSION_STATE_CLAIMABLE);
    if (completedMark_ != nullptr) {
        completedMark_->setVisible(state != MISSION_STATE_IN_PROGRESS && state != MISSION_STATE_CLAIMABLE);
    }
}

void MissionListItem::rewardCallback(engine::Ref*)
{
    // Hidden before the request goes out, so the same claim cannot be tapped again while the
    // answer is pending. The spinner takes its place until an outcome with this row's id arrives.
    rewardButton_->setVisible(false);
    loadingNode_->startLoading();
    MissionModel::getInstance()->getReward(missionId_);
}

// The fallback is the caller's view of the outcome and counts only when the mission is gone. After
// a failed claim, a mission the model holds as rewarded yields rewarded, while a missing one
// yields claimable and brings the button back.
int MissionListItem::modelState(int fallback) const
{
    const MissionData* mission = MissionModel::getInstance()->getMission(listType(), missionId_);
    return mission != nullptr ? mission->getState() : fallback;
}

// Both outcomes end here, so an override changes the look after a success and after a failure
// alike.
void MissionListItem::showClaimState(int state)
{
    setState(state);
}

void MissionListItem::rewardSucess(int missionId)
{
    if (missionId != missionId_) {
        return;
    }
    loadingNode_->stopLoading();
    // The claim went through, whether or not a reload has taken the mission out of the model since.
    showClaimState(modelState(MISSION_STATE_REWARDED));
    // The return above keeps the sound to the row that made the claim, although every row hears of
    // it.
    AudioManager::getInstance()->playSound(TextureConstants::sound::COIN_MOVE);
}

void MissionListItem::rewardFailed(int missionId)
{
    if (missionId != missionId_) {
        return;
    }
    loadingNode_->stopLoading();
    // A refused duplicate of a claim that went through must not offer the reward again.
    showClaimState(modelState(MISSION_STATE_CLAIMABLE));
}

namespace {

std::string stateIconPath(const char* prefix, int state)
{
    // Later states share picture 3, so the path always names one of three pictures: prefix "icon_"
    // with state 7 gives "icon_3.png".
    const int picture = state == MISSION_STATE_IN_PROGRESS || state == MISSION_STATE_CLAIMABLE ? state : 3;
    return std::string(prefix) + std::to_string(picture) + ".png";
}

} // namespace

// Starts with picture 1 and falls back to an empty sprite, so showStateIcon has something to put a
// frame on later.
engine::Sprite* MissionListItem::createStateIcon(const char* prefix)
{
    engine::Sprite* icon = ResourceManager::getInstance()->createSprite(this, stateIconPath(prefix, 1));
    return icon != nullptr ? icon : engine::Sprite::create();
}

void MissionListItem::showStateIcon(engine::Sprite* icon, const char* prefix, int state)
{
    // When the frame cannot be had, the icon keeps its previous picture.
    if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, stateIconPath(prefix, state))) {
        icon->setSpriteFrame(frame);
    }
}

void MissionListItem::setTouchRect(const engine::Rect& rect)
{
    menu_->setTouchRect(rect);
}
