/*
 * Polls the desk model on each update and shows the remaining time as whole seconds.
 * startCountDown shows the node and turns the updates on; hide reverses both, and update calls it
 * itself once the time has run out.
 */
#include "gamescene/ReadyCountdownNode.h"

#include <string>

#include "engine/Label.h"
#include "model/GameDeskModel.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

ReadyCountdownNode* ReadyCountdownNode::create(int alignment) {
    return engine::createWith(new ReadyCountdownNode(), [&](ReadyCountdownNode& node) { return node.init(alignment); });
}

bool ReadyCountdownNode::init(int alignment) {
    if (!Node::init()) {
        return false;
    }
    // A fixed box, as wide as two 22-wide digits, against which the label is aligned.
    setContentSize(engine::Size(44, 30));
    alignment_ = alignment;
    digits_ = VespraUtil::createLabelWithCharMap("0", TextureConstants::image::en::gamescene::READY_NUM, 22, 30, '0', -1);
    if (digits_ == nullptr) {
        return false;
    }
    addChild(digits_);
    alignDigits();
    return true;
}

void ReadyCountdownNode::alignDigits() {
    switch (alignment_) {
    case 0:
        LayoutUtil::layoutParentLeft(digits_);
        break;
    case 1:
        LayoutUtil::layoutParentRight(digits_);
        break;
    case 2:
        LayoutUtil::layoutParentCenter(digits_);
        break;
    // Other alignment values leave the label where it is.
    default:
        break;
    }
}

void ReadyCountdownNode::startCountDown() {
    setVisible(true);
    scheduleUpdate();
}

void ReadyCountdownNode::hide() {
    setVisible(false);
    unscheduleUpdate();
}

void ReadyCountdownNode::update(float) {
    const float left = GameDeskModel::getInstance()->getStartNextLeftTime();
    if (left <= 0) {
        hide();
        return;
    }
    // Counts a started second as a whole one: 2.3 gives 3 and 0.4 gives 1, so 0 is not shown while
    // time remains.
    digits_->setString(std::to_string(int(left + 1)));
    // The label's width can change with its text, as from 10 to 9, so it is aligned afresh.
    alignDigits();
}
