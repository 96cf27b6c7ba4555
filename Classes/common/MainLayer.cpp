/*
 * Gives a screen its message box and input blocker and turns broadcast server messages into
 * notices. Entering the scene registers one observer per message; each handler ends in the box,
 * which gets its content first and is then opened if it is not yet showing. Either child may be
 * null after a failed creation, so the methods that use them test for that.
 */
#include "common/MainLayer.h"

#include "common/CloseOperatorLayer.h"
#include "common/NotificationDialog.h"
#include "resources/Messages.h"
#include "utils/LayoutUtil.h"

#include <string>

using engine::NotificationCenter;

MainLayer::~MainLayer()
{
    // The observers' lambdas hold a raw this, so none may outlive the layer, even if it dies
    // without an onExit.
    NotificationCenter::getInstance()->removeAllObservers(this);
}

bool MainLayer::init()
{
    if (!Layer::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    initItems();
    layout();
    setKeyboardEnabled(true);
    // Enabling hides the blocker, so a new screen starts out taking touches.
    setEnableOperator(true);
    return true;
}

void MainLayer::initItems()
{
    notification_ = NotificationDialog::create();
    inputBlocker_ = CloseOperatorLayer::create();
    if (notification_ != nullptr) {
        addChild(notification_, NOTIFICATION_Z);
    }
    if (inputBlocker_ != nullptr) {
        addChild(inputBlocker_, BLOCKER_Z);
    }
}

void MainLayer::layout()
{
    if (notification_ != nullptr) {
        LayoutUtil::layoutParentCenter(notification_);
    }
    if (inputBlocker_ != nullptr) {
        LayoutUtil::layoutParentCenter(inputBlocker_);
    }
}

void MainLayer::onEnter()
{
    Layer::onEnter();
    addObservers();
}

void MainLayer::onExit()
{
    // Undoes addObservers, so entering the scene again does not register each handler twice.
    NotificationCenter::getInstance()->removeAllObservers(this);
    Layer::onExit();
}

void MainLayer::addObservers()
{
    NotificationCenter* center = NotificationCenter::getInstance();
    center->addObserver(this, [this](const NotificationCenter::Payload& p) { networkError(p); }, Messages::NETWORK_ERROR);
    center->addObserver(this, [this](const NotificationCenter::Payload& p) { forceUpdate(p); }, Messages::FORCE_UPGRADE);
    center->addObserver(this, [this](const NotificationCenter::Payload& p) { serverInvalid(p); }, Messages::SERVER_INVALID);
    center->addObserver(this, [this](const NotificationCenter::Payload& p) { sessionInvalid(p); },
                        Messages::SESSION_INVALID);
    center->addObserver(this, [this](const NotificationCenter::Payload& p) { customNotification(p); },
                        Messages::SERVER_CUSTOM_STR);
}

void MainLayer::showFinished() {}

void MainLayer::setEnableOperator(bool enable)
{
    if (inputBlocker_ != nullptr) {
        // Inverted on purpose: the blocker is visible exactly while operation is disabled.
        inputBlocker_->setVisible(!enable);
    }
}

void MainLayer::showNotification(int type)
{
    if (notification_ == nullptr) {
        return;
    }
    notification_->setStypeByType(type);
    // A box already showing only swaps its content; a second show() would start the shadow and
    // zoom again.
    if (!notification_->getIsShow()) {
        notification_->show();
    }
}

void MainLayer::networkError(const NotificationCenter::Payload&)
{
    showNotification(NOTICE_NETWORK_ERROR);
}

void MainLayer::forceUpdate(const NotificationCenter::Payload&)
{
    showNotification(NOTICE_FORCE_UPDATE);
}

void MainLayer::serverInvalid(const NotificationCenter::Payload&)
{
    showNotification(NOTICE_SERVER_INVALID);
}

void MainLayer::sessionInvalid(const NotificationCenter::Payload&)
{
    showNotification(NOTICE_SESSION_INVALID);
}

void MainLayer::customNotification(const NotificationCenter::Payload& payload)
{
    // A payload that holds no string gives null here, and the message is ignored.
    const std::string* text = std::get_if<std::string>(&payload);
    if (notification_ == nullptr || text == nullptr) {
        return;
    }
    notification_->setCustom(*text);
    if (!notification_->getIsShow()) {
        notification_->show();
    }
}
