/*
 * Pays out one level-up record at a time. setInfo fills in the level and the chips, show zooms the
 * dialog in, and claimCallback takes the record off the model's queue and adds the chips to the
 * local user. Two timed actions then play the coin sound and close the dialog. When the closing
 * has finished, hideFinished asks HallManager to look for another level-up, which is how a queue
 * of records is worked through. setInfo has to run before show, because reward_ is what the claim
 * adds.
 */
#include "hall/LevelUpRewardDialog.h"

#include <initializer_list>
#include <string>

#include "common/BaseButton.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "hall/LevelUpRewardNode.h"
#include "manager/HallManager.h"
#include "model/GameModel.h"
#include "model/LevelUpData.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr int kShadeOpacity = 153;
// Both delays are in seconds and count from the claim, so the close comes half a second after the
// sound.
constexpr float kSoundDelay = 1.0f;
constexpr float kHideDelay = 1.5f;
const engine::Rect kClaimInsets(65, 0, 8, 56);

} // namespace

LevelUpRewardDialog* LevelUpRewardDialog::create()
{
    return engine::createWith(new LevelUpRewardDialog(), [](LevelUpRewardDialog& dialog) { return dialog.init(); });
}

bool LevelUpRewardDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setShadowMaxOpacity(kShadeOpacity);
    if (!initItems()) {
        return false;
    }
    layout();
    return true;
}

// Makes all nodes first and adds them only when none is null, so a failed creation stops init
// before anything is attached. The animation node takes the size of the background, and the other
// items are placed against that area. The button goes into the menu through addBtn, the rest into
// the animation node.
bool LevelUpRewardDialog::initItems()
{
    using namespace TextureConstants::image::en::hallscene::level_up;
    using TextureConstants::image::en::btn::GREEN_A;
    using TextureConstants::image::en::btn::GREEN_B;
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, BG);
    title_ = resources->createSprite(this, TITLE);
    star_ = resources->createSprite(this, STAR);
    levelLabel_ = VespraUtil::createLabelWithCharMap("", LEVEL_NUM, 36, 46, '0', -8);
    rewardNode_ = LevelUpRewardNode::create();
    const LabelData claimStyle(RUtils::getInstance()->getString(R::string::claim), TextureConstants::fonts::SWISSB, 24,
                               engine::Size(0, -1), 0x000000, 0xFFFFFF);
    claimButton_ = BaseButton::create9SpriteBtn(GREEN_A, GREEN_B, [this](engine::Ref*) { claimCallback(); },
                                                &claimStyle, 158, 56, kClaimInsets, 3);
    for (engine::Node* node : std::initializer_list<engine::Node*>{background_, title_, star_, levelLabel_,
                                                                   rewardNode_, claimButton_}) {
        if (node == nullptr) {
            return false;
        }
    }
    setAnimationNode(background_->getContentSize(), engine::Vec2(0.5f, 0.5f));
    addToAnimationNode(background_, 0);
    for (engine::Node* node : std::initializer_list<engine::Node*>{title_, star_, levelLabel_, rewardNode_}) {
        addToAnimationNode(node, 1);
    }
    addBtn(claimButton_);
    return true;
}

void LevelUpRewardDialog::layout()
{
    BaseDialog::layout();
    // background_ stays null until initItems has run, so a layout call before that only reaches
    // the base class.
    if (background_ != nullptr) {
        layoutItems();
    }
}

void LevelUpRewardDialog::layoutItems()
{
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentTop(title_, 0, -27);
    LayoutUtil::layoutParentBottom(star_, 0, 140);
    // The level number is centred on the star, so the star must have its place first.
    LayoutUtil::layoutCenter(levelLabel_, star_, 0, -7);
    LayoutUtil::layoutParentBottom(rewardNode_, 0, 91);
    LayoutUtil::layoutParentBottom(claimButton_, 0, 25);
}

// Can be called again for the next record. With nullptr only the reward and the visibility change;
// the labels keep their last text.
void LevelUpRewardDialog::setInfo(const LevelUpData* record)
{
    if (record == nullptr) {
        reward_ = 0;
        setVisible(false);
        return;
    }
    reward_ = record->getReward();
    levelLabel_->setString(std::to_string(record->gettoLevel()));
    rewardNode_->setCoin(reward_);
    // The new texts change the widths of the level label and the reward row, so both have to be
    // centred again.
    layoutItems();
}

void LevelUpRewardDialog::setBeforeShow()
{
    // claimCallback leaves the button disabled, so without this a second record shown in the same
    // dialog could not be claimed.
    claimButton_->setEnabled(true);
}

void LevelUpRewardDialog::show()
{
    setBeforeShow();
    showShadow();
    showZoomIn();
}

void LevelUpRewardDialog::hide()
{
    hideShadow();
    hideZoomOut();
}

void LevelUpRewardDialog::hideFinished()
{
    // By now the claimed record is off the queue, so this check looks at the one after it.
    BaseDialog::hideFinished();
    HallManager::getInstance()->checkLevelUpReward();
}

// The claim is the only way out.
void LevelUpRewardDialog::onKeyReleased(engine::KeyCode) {}

void LevelUpRewardDialog::claimCallback()
{
    // A second call during the closing delay would delete another record and add reward_ twice.
    if (!claimButton_->isEnabled()) {
        return;
    }
    claimButton_->setEnabled(false);
    GameModel::getInstance()->deleteFrontLevelUp();
    if (User* user = UserModel::getInstance()->getUser()) {
        user->setCoin(user->getCoin() + reward_);
    }
    // Comes after setCoin so that the lobby is told once the new balance is in place.
    HallManager::getInstance()->changeUserCoinNum();
    runAction(engine::Sequence::create(engine::DelayTime::create(kSoundDelay),
                                       engine::CallFunc::create([this] { playCoinSound(); })));
    runAction(engine::Sequence::create(engine::DelayTime::create(kHideDelay),
                                       engine::CallFunc::create([this] { hide(); })));
}

void LevelUpRewardDialog::playCoinSound()
{
    AudioManager::getInstance()->playSound(TextureConstants::sound::COIN_MOVE, false);
}
