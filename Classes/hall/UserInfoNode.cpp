/*
 * Builds the panel from an avatar, two labels, a level icon, a progress bar and a button inside a
 * menu, and fills it from the user model. Creation makes the widgets first, then refreshUserInfo()
 * writes the texts and places everything, and setHeadIcon() shows the picture. Between onEnter()
 * and onExit() two notification observers pass a new avatar or name straight to the widgets. The
 * methods that read the model do nothing while it has no user.
 */
#include "hall/UserInfoNode.h"

#include "common/HeadIconNode.h"
#include "common/ProgressBar.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/TextFill.h"
#include "utils/VespraUtil.h"

namespace {

// Inclusive upper bound of the ids changeHeadIcon() accepts: 0 and 10 pass, -1 and 11 are ignored.
constexpr int kBuiltInAvatars = 10;
constexpr float kAvatarLeft = 5;
constexpr float kRowGap = 7;
constexpr float kNameDrop = -15;
constexpr float kLevelRise = 5;
constexpr float kLevelLabelGap = 2;
constexpr float kBarGap = 1;
const engine::Size kShadow(0, -1);

// The wording comes from a string resource, so the label's width varies with the text as well as
// the digits; layout() makes room for that.
std::string levelText(int level)
{
    return TextFill::fill(RUtils::getInstance()->getString(R::string::level_label), std::to_string(level));
}

} // namespace

UserInfoNode* UserInfoNode::create(BaseButton::Callback callback)
{
    return engine::createWith(new UserInfoNode(),
                              [&callback](UserInfoNode& node) { return node.init(std::move(callback)); });
}

// The observers capture a bare this, so none may outlive the node. onExit() removes them too; this
// covers destruction without it.
UserInfoNode::~UserInfoNode()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool UserInfoNode::init(BaseButton::Callback callback)
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(engine::Size(WIDTH, HEIGHT));
    initItems(std::move(callback));
    // initItems() returns nothing, so its null test is repeated here to turn a missing widget into
    // a failed init. The two calls below use the widgets unchecked and must stay after it.
    if (headIcon_ == nullptr || button_ == nullptr || menu_ == nullptr || nameLabel_ == nullptr ||
        levelIcon_ == nullptr || levelLabel_ == nullptr || expBar_ == nullptr) {
        return false;
    }
    refreshUserInfo();
    setHeadIcon();
    return true;
}

void UserInfoNode::initItems(BaseButton::Callback callback)
{
    headIcon_ = HeadIconNode::create(AVATAR_SIZE);
    button_ = BaseButton::create(std::move(callback), getContentSize());
    menu_ = VespraUtil::createMenu(getContentSize());
    nameLabel_ = VespraUtil::createLabel(LabelData("", Constants::DEFAULT_FONT, 28, kShadow, 0x000000, 0xFFFFFF));
    levelIcon_ = ResourceManager::getInstance()->createSprite(
        this, TextureConstants::image::en::gamescene::playerinfo::LV_ICON);
    levelLabel_ = VespraUtil::createLabel(
        LabelData("", TextureConstants::fonts::SWISSB, 28, kShadow, 0x000000, 0xFFFFFF));
    expBar_ = ProgressBar::create(TextureConstants::image::en::hallscene::LV_DOWN,
                                  TextureConstants::image::en::gamescene::playerinfo::LV_UP,
                                  LabelData("", TextureConstants::fonts::SWISSB, 18, 0x6A3906, 1, 0, 0xFFFFFF));
    // Tested before the first addChild(), so a missing widget leaves the panel without children
    // instead of half built.
    if (headIcon_ == nullptr || button_ == nullptr || menu_ == nullptr || nameLabel_ == nullptr ||
        levelIcon_ == nullptr || levelLabel_ == nullptr || expBar_ == nullptr) {
        return;
    }
    menu_->addChild(button_);
    for (engine::Node* child : std::initializer_list<engine::Node*>{headIcon_, menu_, nameLabel_, levelIcon_,
                                                                    levelLabel_, expBar_}) {
        addChild(child);
    }
}

void UserInfoNode::onEnter()
{
    Node::onEnter();
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // Added on each entry and removed in onExit(), so re-entering the scene does not double the
    // observers.
    center->addObserver(
        this, [this](const engine::NotificationCenter::Payload& payload) { changeHeadIcon(payload); },
        Messages::CHANGE_USER_ICON);
    center->addObserver(
        this, [this](const engine::NotificationCenter::Payload& payload) { changeName(payload); },
        Messages::CHANGE_USER_NAME);
}

void UserInfoNode::onExit()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    Node::onExit();
}

void UserInfoNode::refreshUserInfo()
{
    const User* user = UserModel::getInstance()->getUser();
    if (user == nullptr) {
        return;
    }
    VespraUtil::limitName(nameLabel_, user->getUserName(), NAME_WIDTH);
    levelLabel_->setString(levelText(user->getLevel()));
    const int toNext = user->getExpToNext();
    // A toNext of 0 or less gives an empty bar and avoids dividing by zero. Otherwise 30 of 120
    // gives 25; the 100.0 keeps the division in floating point.
    expBar_->setBarPercent(toNext > 0 ? float(user->getExp() * 100.0 / toNext) : 0.0f);
    expBar_->setBarInfo(std::to_string(user->getExp()) + "/" + std::to_string(toNext));
    // Comes last, because the level text just set decides how long the bar may be.
    layout();
}

// Moves the name alone, since no other widget is placed against it. The offsets must match those
// in layout(), or a rename would shift the label.
void UserInfoNode::showName(const std::string& name)
{
    VespraUtil::limitName(nameLabel_, name, NAME_WIDTH);
    LayoutUtil::layout(nameLabel_, 0, 1, headIcon_, 1, 1, false, kRowGap, kNameDrop);
}

void UserInfoNode::setName()
{
    if (const User* user = UserModel::getInstance()->getUser()) {
        showName(user->getUserName());
    }
}

void UserInfoNode::setHeadIcon()
{
    const User* user = UserModel::getInstance()->getUser();
    if (user == nullptr) {
        return;
    }
    VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), user->getIcon(), user->getFacebookID(), 0);
}

void UserInfoNode::changeHeadIcon(const engine::NotificationCenter::Payload& payload)
{
    // get_if yields null when the payload holds another type, so such a message is dropped.
    const int* id = std::get_if<int>(&payload);
    if (id == nullptr || *id < 0 || *id > kBuiltInAvatars) {
        return;
    }
    VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), std::to_string(*id), "", 0);
}

void UserInfoNode::changeName(const engine::NotificationCenter::Payload& payload)
{
    if (const std::string* name = std::get_if<std::string>(&payload)) {
        showName(*name);
    }
}

void UserInfoNode::setTouchEnable(bool enable)
{
    menu_->setEnabled(enable);
}

// The level row is a chain: the icon is placed against the avatar, the label against the icon, the
// bar against the label. Each must be in place before the next.
void UserInfoNode::layout()
{
    LayoutUtil::layoutParentLeft(headIcon_, kAvatarLeft, 0);
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layoutParentCenter(button_);
    LayoutUtil::layout(nameLabel_, 0, 1, headIcon_, 1, 1, false, kRowGap, kNameDrop);
    LayoutUtil::layout(levelIcon_, 0, 0, headIcon_, 1, 0, false, kRowGap, kLevelRise);
    LayoutUtil::layoutRight(levelLabel_, levelIcon_, kLevelLabelGap, 0);
    const float labelWidth = levelLabel_->getContentSize().width;
    const float barWidth = expBar_->getContentSize().width;
    float barScale = 1;
    // The bar gives up what the label takes beyond its allowance: a label of 77 is 24 over 53, so
    // a bar of 240 is scaled to 216 / 240 = 0.9. barScale starts at 1 on each call, so a shorter
    // label brings the full bar back.
    if (labelWidth > LEVEL_LABEL_WIDTH && barWidth > 0) {
        barScale = (barWidth - (labelWidth - LEVEL_LABEL_WIDTH)) / barWidth;
    }
    expBar_->setScale(barScale);
    LayoutUtil::layoutRight(expBar_, levelLabel_, kBarGap, 0);
}
