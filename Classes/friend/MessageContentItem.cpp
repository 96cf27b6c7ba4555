/*
 * Builds one table cell that can show any of three kinds of entry. Both the text label and the
 * result node are created up front, and each setInfo shows one and hides the other, so a cell can
 * be filled again with another kind. Every filling ends in layout, which takes the cell's height
 * from the part then visible; the list reads that height as the row size.
 */
#include "friend/MessageContentItem.h"

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "friend/NoFinishHandResultNode.h"
#include "model/NoFinishHandResult.h"
#include "model/SingleMsg.h"
#include "model/SysMessageData.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/Constants.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/TimeUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr int kTextColour = 0x222222;
constexpr int kSentColour = 0x3F8919;
constexpr int kFromUser = 0;
// Height 0 in the label's size leaves it free to grow, so long text wraps at this width and makes
// the cell taller.
constexpr float kTextWidth = 425;
// Room for the date under the text.
constexpr float kExtraHeight = 30;

} // namespace

MessageContentItem* MessageContentItem::create()
{
    return engine::createWith(new MessageContentItem(), [](MessageContentItem& item) { return item.init(); });
}

MessageContentItem::~MessageContentItem()
{
    ResourceManager::getInstance()->releaseResources(this);
}

bool MessageContentItem::init()
{
    if (!TableViewCell::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    textLabel_ = VespraUtil::createLabel(
        LabelData("", Constants::DEFAULT_FONT, 22, kTextColour, engine::Size(kTextWidth, 0)));
    resultNode_ = NoFinishHandResultNode::create();
    timeLabel_ = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 16, 0x9B9B9B));
    line_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::hallscene::friends::MESSAGE_REPLY_LINE, WIDTH,
                                           2, engine::Rect(1, 1, 2, 1));
    if (textLabel_ == nullptr || resultNode_ == nullptr || timeLabel_ == nullptr) {
        return false;
    }
    addChild(textLabel_);
    addChild(resultNode_);
    addChild(timeLabel_);
    // The line is decoration: without its image the cell still works, so init does not fail for
    // it.
    if (line_ != nullptr) {
        addChild(line_);
    }
    resultNode_->setVisible(false);
    layout();
    return true;
}

void MessageContentItem::setInfo(const SingleMsg& line, const std::string& partnerName)
{
    // Sender 0 marks the user's own line, any other value the partner's. A line "hi" from partner
    // Ann reads "Ann : hi" in the dark colour; the user's own carries the user's name in green.
    const bool sent = line.getMsgFrom() == kFromUser;
    const User* user = UserModel::getInstance()->getUser();
    const std::string name = sent ? (user != nullptr ? user->getUserName() : "") : partnerName;
    showText(name + " : " + line.getContent(), sent ? kSentColour : kTextColour, line.getTime());
}

void MessageContentItem::setInfo(const SysMessageData& message)
{
    showText(message.getContent(), kTextColour, message.getTime());
}

void MessageContentItem::setInfo(const NoFinishHandResult& result)
{
    textLabel_->setVisible(false);
    resultNode_->setVisible(true);
    resultNode_->setInfo(result);
    timeLabel_->setString(TimeUtil::getDateFormatNormal(result.getTime()));
    layout();
}

void MessageContentItem::showText(const std::string& text, int colour, int time)
{
    textLabel_->setVisible(true);
    resultNode_->setVisible(false);
    textLabel_->setString(text);
    textLabel_->setColor(VespraUtil::toColor3B(colour));
    timeLabel_->setString(TimeUtil::getDateFormatNormal(time));
    layout();
}

void MessageContentItem::layout()
{
    // Visibility decides which part gives the height, so callers set it before they call layout.
    const engine::Node* shown = resultNode_->isVisible() ? static_cast<engine::Node*>(resultNode_) : textLabel_;
    // The size comes first because the parts are placed against the cell's edges. A text 52 high
    // gives a cell 82 high.
    setContentSize(engine::Size(WIDTH, shown->getContentSize().height + kExtraHeight));
    LayoutUtil::layoutParentLeftTop(textLabel_, 27, -5);
    LayoutUtil::layoutParentLeftTop(resultNode_, 27, -5);
    LayoutUtil::layoutParentRightBottom(timeLabel_, -24, 5);
    if (line_ != nullptr) {
        LayoutUtil::layoutParentBottom(line_);
    }
}
