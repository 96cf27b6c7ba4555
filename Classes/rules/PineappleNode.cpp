/*
 * Shows one of two rules pages at a time and turns them with a pair of arrow buttons. init()
 * creates everything, checks it, adds it to the tree and lays it out, then showNode() picks the
 * first page. Both button callbacks go through showNode(), which keeps index_, the arrows and the
 * pages in agreement.
 */
#include "rules/PineappleNode.h"

#include <algorithm>

#include "common/BaseButton.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "rules/PineappleFirstNode.h"
#include "rules/PineappleSecondNode.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

namespace btn = TextureConstants::image::en::btn;

constexpr float kPageWidth = 1002;
constexpr float kPageInset = 99;
constexpr float kArrowScale = 0.65f;

} // namespace

PineappleNode* PineappleNode::create()
{
    return engine::createWith(new PineappleNode(), [](PineappleNode& node) { return node.init(); });
}

bool PineappleNode::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(engine::Size(kPageWidth, Screen::getCurrentScreen()->getScaledDesignedHeight() - kPageInset));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    heading_ = ResourceManager::getInstance()->createSprite(
        this, TextureConstants::image::en::hallscene::rules::PINEAPPLE_ICON);
    engine::Node* first = PineappleFirstNode::create();
    engine::Node* second = PineappleSecondNode::create();
    leftBtn_ = BaseButton::createAddTouchRectBtn(btn::DETAIL_ARROW_A, btn::DETAIL_ARROW_B,
                                                 [this](engine::Ref* sender) { leftCallback(sender); },
                                                 engine::Size(100, 100));
    rightBtn_ = BaseButton::createAddTouchRectBtn(btn::DETAIL_ARROW_A, btn::DETAIL_ARROW_B,
                                                  [this](engine::Ref* sender) { rightCallback(sender); },
                                                  engine::Size(100, 100));
    menu_ = VespraUtil::createMenu(getContentSize());
    // One check covers all the parts, and it has to come before the scaling and addChild calls
    // that use them.
    if (heading_ == nullptr || first == nullptr || second == nullptr || leftBtn_ == nullptr || rightBtn_ == nullptr ||
        menu_ == nullptr) {
        return false;
    }
    // The position in this list is the page index, so its length has to equal PAGE_COUNT.
    pages_ = {first, second};
    // Both buttons use the same arrow pictures, and the negative x scale mirrors this one to point
    // the other way.
    leftBtn_->setScale(-kArrowScale, kArrowScale);
    rightBtn_->setScale(kArrowScale);
    menu_->addChild(leftBtn_);
    menu_->addChild(rightBtn_);
    addChild(heading_);
    addChild(first);
    addChild(second);
    addChild(menu_);
    layout();
    showNode(0);
    return true;
}

void PineappleNode::layout()
{
    LayoutUtil::layoutParentRightTop(heading_, -30, -17);
    for (engine::Node* page : pages_) {
        LayoutUtil::layoutParentCenter(page);
    }
    // The arrows are placed in the corners of the menu, which has the page's size, so centring it
    // lines those corners up with the page's.
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layout(leftBtn_, 0, 0, menu_, 0, 0, true, 16, -5);
    LayoutUtil::layout(rightBtn_, 1, 0, menu_, 1, 0, true, -16, -5);
}

// Expects an index from 0 to PAGE_COUNT - 1 and doesn't clamp it; any other value would hide both
// pages. Index 0 shows only the right arrow, index 1 only the left.
void PineappleNode::showNode(int index)
{
    index_ = index;
    leftBtn_->setVisible(index > 0);
    rightBtn_->setVisible(index < PAGE_COUNT - 1);
    for (size_t k = 0; k < pages_.size(); ++k) {
        pages_[k]->setVisible(int(k) == index);
    }
}

void PineappleNode::leftCallback(engine::Ref*)
{
    // Stops at the first page: from index 0, max(-1, 0) gives 0 again.
    showNode(std::max(index_ - 1, 0));
}

void PineappleNode::rightCallback(engine::Ref*)
{
    showNode(std::min(index_ + 1, PAGE_COUNT - 1));
}
