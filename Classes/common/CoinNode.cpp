/*
 * Lays out an icon and a text label in a row and keeps the node's size equal to the row's. init
 * creates both children and stores the spacing values; layout reads them again after each
 * setString, so neighbours placed by this node's size can follow the text.
 */
#include "common/CoinNode.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

CoinNode* CoinNode::create(const std::string& iconImage, const LabelData& style, float gap, float labelOffsetY,
                           float iconScale) {
    return engine::createWith(new CoinNode(), [&](CoinNode& node) {
        return node.init(iconImage, style, gap, labelOffsetY, iconScale);
    });
}

bool CoinNode::init(const std::string& iconImage, const LabelData& style, float gap, float labelOffsetY,
                    float iconScale) {
    if (!Node::init()) {
        return false;
    }
    gap_ = gap;
    labelOffsetY_ = labelOffsetY;
    iconScale_ = iconScale;
    setAnchorPoint(engine::Vec2(0, 0));
    icon_ = ResourceManager::getInstance()->createSprite(this, iconImage);
    if (icon_ == nullptr) {
        // A missing picture is a packaging fault; the amount still shows.
        icon_ = engine::Sprite::create();
    }
    label_ = VespraUtil::createLabel(style);
    // Unlike the icon, a missing label makes init fail, because setString and layout use it
    // unchecked.
    if (label_ == nullptr) {
        return false;
    }
    icon_->setScale(iconScale_);
    addChild(icon_);
    addChild(label_);
    layout();
    return true;
}

void CoinNode::setString(const std::string& text) {
    label_->setString(text);
    layout();
}

void CoinNode::layout() {
    const engine::Size& icon = icon_->getContentSize();
    // The content size ignores the scale, so it is multiplied in here. An icon 40 wide at scale
    // 0.5 with gap 5 and a label 60 wide gives 20 + 5 + 60 = 85.
    setContentSize(engine::Size(iconScale_ * icon.width + gap_ + label_->getContentSize().width,
                                iconScale_ * icon.height));
    LayoutUtil::layoutParentLeft(icon_, 0, 0);
    LayoutUtil::layoutRight(label_, icon_, gap_, labelOffsetY_);
}
