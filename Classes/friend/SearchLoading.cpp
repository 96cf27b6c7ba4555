/*
 * Builds a node that starts hidden and holds a spinner with a caption under it, and switches both
 * on and off together. create passes a fresh object to init; startLoading and stopLoading use
 * loading_ unchecked, so they need an init that succeeded.
 */
#include "friend/SearchLoading.h"

#include "common/LoadingNode.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

SearchLoading* SearchLoading::create()
{
    return engine::createWith(new SearchLoading(), [](SearchLoading& node) { return node.init(); });
}

bool SearchLoading::init()
{
    if (!Node::init()) {
        return false;
    }
    namespace hallscene = TextureConstants::image::en::hallscene;
    loading_ = LoadingNode::create(hallscene::LOADING, hallscene::LOADING_BG);
    label_ = VespraUtil::createLabel(LabelData(RUtils::getInstance()->getString(R::string::loading),
                                               TextureConstants::fonts::SWISSB, 22, 0xFFFFFF));
    if (loading_ == nullptr || label_ == nullptr) {
        return false;
    }
    // The node takes the size of the spinner, not of the whole loading node. Without a spinner it
    // falls back to a default size, which is no failure.
    const engine::Size spinner =
        loading_->getSpinner() != nullptr ? loading_->getSpinner()->getContentSize() : engine::Size();
    setContentSize(spinner);
    addChild(loading_);
    addChild(label_);
    loading_->setPosition(engine::Vec2(spinner.width / 2, spinner.height / 2));
    // Ties the caption's top centre to this node's bottom centre, 8 units lower, so it lies
    // outside the content size.
    LayoutUtil::layout(label_, 0.5f, 1, this, 0.5f, 0, true, 0, -8);
    setVisible(false);
    return true;
}

void SearchLoading::startLoading()
{
    setVisible(true);
    loading_->startLoading();
}

void SearchLoading::stopLoading()
{
    setVisible(false);
    loading_->stopLoading();
}
