/*
 * Puts a hand-type picture and a digit label side by side and sizes the node to hold both. init
 * fails if either part could not be made, so setPokerType and layout use them without checking.
 * Each setPokerType swaps the picture and the text, then lays the node out again.
 */
#include "gamescene/PokerTypeNode.h"

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

const char* const kTypePictureBase = "image/en/gamescene/result/card_type_";

} // namespace

PokerTypeNode* PokerTypeNode::create() {
    return engine::createWith(new PokerTypeNode(), [](PokerTypeNode& node) { return node.init(); });
}

bool PokerTypeNode::init() {
    if (!Node::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    setAnchorPoint(engine::Vec2(0, 0));
    initItems();
    if (typeSprite_ == nullptr || scoreLabel_ == nullptr) {
        return false;
    }
    layout();
    return true;
}

void PokerTypeNode::initItems() {
    typeSprite_ = ResourceManager::getInstance()->createSprite(this, TextureConstants::image::en::gamescene::result::CARD_TYPE_1);
    scoreLabel_ = VespraUtil::createLabelWithCharMap("0", TextureConstants::image::en::gamescene::account::DETAIL_NUM, 24,
                                                     30, '0', -3);
    if (typeSprite_ != nullptr) {
        addChild(typeSprite_, 0);
    }
    if (scoreLabel_ != nullptr) {
        addChild(scoreLabel_, 0);
    }
}

void PokerTypeNode::layout() {
    const engine::Size picture = typeSprite_->getContentSize();
    // The width is the picture, a gap of 8 and the digits: 100 and 48 make 156. The gap must match
    // the one passed to layoutRight below.
    setContentSize(engine::Size(picture.width + 8 + scoreLabel_->getContentSize().width, picture.height));
    LayoutUtil::layoutParentLeft(typeSprite_);
    LayoutUtil::layoutRight(scoreLabel_, typeSprite_, 8, 3);
}

void PokerTypeNode::setPokerType(int type, int score) {
    // A category without a picture keeps the one shown.
    const std::string path = kTypePictureBase + std::to_string(type) + ".png";
    if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path)) {
        typeSprite_->setSpriteFrame(frame);
    }
    // ':' is the character right after '9', so in a map starting at '0' it is the eleventh cell. A
    // score of 12 is written as ":12".
    scoreLabel_->setString(":" + std::to_string(score));
    // The new picture and digits may differ in width from the old ones, so the size and positions
    // are worked out again.
    layout();
}
