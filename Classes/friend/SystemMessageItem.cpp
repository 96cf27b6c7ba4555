/*
 * Builds a row of pictures, labels and a Check button, then refills it for each message. init
 * creates and attaches the parts and calls layout; setInfo changes the texts and the new mark and
 * calls layout again. Check hides the mark and asks FriendManager for the system message dialog.
 * Pictures may be missing, so the code tests them before each use, while the labels, the button
 * and the menu are required.
 */
#include "friend/SystemMessageItem.h"

#include <initializer_list>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "friend/MessageDialog.h"
#include "manager/FriendManager.h"
#include "model/SysMessageData.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/TimeUtil.h"
#include "utils/VespraUtil.h"

namespace {

namespace en = TextureConstants::image::en;
using engine::Size;

const char* const kFont = TextureConstants::fonts::SWISSB;
constexpr int kYellow = 0xFFF600;
constexpr float kTextWidth = 680;

} // namespace

SystemMessageItem* SystemMessageItem::create()
{
    return engine::createWith(new SystemMessageItem(), [](SystemMessageItem& item) { return item.init(); });
}

SystemMessageItem::~SystemMessageItem()
{
    ResourceManager::getInstance()->releaseResources(this);
}

bool SystemMessageItem::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(Size(WIDTH, HEIGHT));
    ResourceManager* resources = ResourceManager::getInstance();
    // A picture that fails to load does not fail init; the row just goes without it.
    background_ = resources->createSprite(this, en::hallscene::friends::MESSAGE_SYSTEM);
    systemHead_ = resources->createSprite(this, en::hallscene::friends::MESSAGE_SYS_HEAD);
    titleLabel_ = VespraUtil::createLabel(
        LabelData(RUtils::getInstance()->getString(R::string::admin), kFont, 25, kYellow));
    textLabel_ = VespraUtil::createLabel(LabelData("", kFont, 20, kYellow));
    newMark_ = resources->createSprite(this, en::hallscene::friends::NEW);
    timeLabel_ = VespraUtil::createLabel(LabelData("", kFont, 16, 0xFFFFFF));
    const LabelData check(RUtils::getInstance()->getString(R::string::check), kFont, 20, Size(0, -1), 0xFF000000,
                          0xFFFFFF);
    checkButton_ = BaseButton::create(en::btn::BLUE_A, en::btn::BLUE_B,
                                      [this](engine::Ref* sender) { checkCallback(sender); }, &check, 3, Size());
    menu_ = VespraUtil::createMenu(getContentSize());
    line_ = VespraUtil::createScale9Sprite(en::hallscene::friends::LINE, WIDTH, 2, engine::Rect(1, 1, 2, 1));
    // Only the parts that the later code uses without a test are required here.
    if (titleLabel_ == nullptr || textLabel_ == nullptr || timeLabel_ == nullptr || checkButton_ == nullptr ||
        menu_ == nullptr) {
        return false;
    }
    if (systemHead_ != nullptr) {
        systemHead_->setScale(13.0f / 18.0f);
    }
    timeLabel_->setOpacity(127);
    menu_->addChild(checkButton_);
    // Skips pictures that were not created. checkButton_ is not in the list because it already
    // belongs to menu_.
    for (engine::Node* child : std::initializer_list<engine::Node*>{background_, systemHead_, titleLabel_, textLabel_,
                                                                     newMark_, timeLabel_, menu_, line_}) {
        if (child != nullptr) {
            addChild(child);
        }
    }
    if (newMark_ != nullptr) {
        // Stays hidden until setInfo brings a message flagged as new.
        newMark_->setVisible(false);
    }
    layout();
    return true;
}

void SystemMessageItem::layout()
{
    if (background_ != nullptr) {
        LayoutUtil::layoutParentTop(background_);
    }
    if (systemHead_ != nullptr) {
        LayoutUtil::layout(systemHead_, 0, 0.5f, this, 0, 0.5f, true, 29, 2);
        // The title hangs on the icon's right edge, 11 units further right, so the icon must be
        // placed first.
        LayoutUtil::layout(titleLabel_, 0, 0, systemHead_, 1, 0.5f, false, 11, -5);
    } else {
        // With no icon to hang on, the title gets a fixed inset of 84 from the row's left edge.
        LayoutUtil::layoutParentLeft(titleLabel_, 84, 0);
    }
    // The text's top-left corner joins the title's bottom-left corner, so it follows the title in
    // both cases above and must be laid out after it.
    LayoutUtil::layout(textLabel_, 0, 1, titleLabel_, 0, 0, false);
    if (newMark_ != nullptr) {
        LayoutUtil::layoutParentLeftTop(newMark_);
    }
    LayoutUtil::layoutParentLeftTop(timeLabel_, 670, -13);
    LayoutUtil::layoutParentCenter(menu_);
    // The button's centre lies 90 units left of the menu's right edge: at x = 988 - 90 = 898 when
    // the menu is as wide as the row.
    LayoutUtil::layout(checkButton_, 0.5f, 0.5f, menu_, 1, 0.5f, true, -90, 0);
    if (line_ != nullptr) {
        LayoutUtil::layoutParentBottom(line_);
    }
}

// Can be called again for each newer message. The mark follows the flag of the message given, so a
// mark hidden by checkCallback comes back if that flag is set.
void SystemMessageItem::setInfo(const SysMessageData& message)
{
    VespraUtil::limitName(textLabel_, message.getContent(), kTextWidth);
    timeLabel_->setString(TimeUtil::getDateFormatNormal(message.getTime()));
    if (newMark_ != nullptr) {
        newMark_->setVisible(message.getIsNewMsg());
    }
    // The new strings can change the label sizes, so the parts are placed again.
    layout();
}

void SystemMessageItem::checkCallback(engine::Ref*)
{
    if (newMark_ != nullptr) {
        // Changes only this row's picture; the message itself is not marked as read here.
        newMark_->setVisible(false);
    }
    FriendManager::getInstance()->showWriteMessageDialog(MESSAGE_DIALOG_SYSTEM, 0);
}
