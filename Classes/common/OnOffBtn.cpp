/*
 * Builds a switch from two image buttons centred in one menu. A tap handler passes the opposite
 * state to setState, which records it and swaps which button is visible, and then runs the
 * callback if one was given. The menu is the shared gate: setEnable acts on it rather than on the
 * buttons, so neither state nor picture changes.
 */
#include "common/OnOffBtn.h"

#include "common/BaseButton.h"
#include "engine/Menu.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

OnOffBtn* OnOffBtn::create(const std::string& onNormal, const std::string& onPressed, const std::string& offNormal,
                           const std::string& offPressed, Callback callback) {
    return engine::createWith(new OnOffBtn(), [&](OnOffBtn& button) {
        return button.init(onNormal, onPressed, offNormal, offPressed, std::move(callback));
    });
}

bool OnOffBtn::init(const std::string& onNormal, const std::string& onPressed, const std::string& offNormal,
                    const std::string& offPressed, Callback callback) {
    if (!Node::init()) {
        return false;
    }
    callback_ = std::move(callback);
    onButton_ = BaseButton::create(onNormal, onPressed, [this](engine::Ref*) {
        // The state changes before the callback runs, so a callback that calls getState here reads
        // false.
        setState(false);
        if (callback_) {
            callback_();
        }
    }, engine::Size(0, 0));
    offButton_ = BaseButton::create(offNormal, offPressed, [this](engine::Ref*) {
        setState(true);
        if (callback_) {
            callback_();
        }
    }, engine::Size(0, 0));
    // The on picture alone sets the node's size; an off picture of another size is only centred in
    // it.
    setContentSize(onButton_->getContentSize());
    menu_ = VespraUtil::createMenu(getContentSize());
    menu_->addChild(onButton_);
    menu_->addChild(offButton_);
    addChild(menu_);
    LayoutUtil::layoutParentCenter(onButton_);
    LayoutUtil::layoutParentCenter(offButton_);
    LayoutUtil::layoutParentCenter(menu_);
    // Starts off; both buttons must exist by now, since setState touches each.
    setState(false);
    return true;
}

void OnOffBtn::setState(bool on) {
    state_ = on;
    onButton_->setVisible(on);
    offButton_->setVisible(!on);
}

void OnOffBtn::setEnable(bool enabled) {
    menu_->setEnabled(enabled);
}
