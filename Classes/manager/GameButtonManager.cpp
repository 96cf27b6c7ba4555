/*
 * Builds the table's action buttons and decides which of them show, turning taps into calls on the
 * desk model or table controller, or into a notification. OK, Ready and auto-ready share one
 * corner, so visibility is the state that matters: setOkAndReadyBtn derives it from the desk and
 * the user, and cancelAutoReady swaps auto-ready for Ready. The desk model holds the auto-ready
 * count, while the countdown node displays it. initButton creates the nodes and quit drops the
 * pointers; outside that span the setters do nothing.
 */
#include "manager/GameButtonManager.h"

#include <utility>

#include "common/BaseButton.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "manager/AutoReadyCountdown.h"
#include "manager/PlayerManager.h"
#include "manager/TableControl.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "resources/Messages.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"

namespace btn = TextureConstants::image::en::btn;
namespace scene = TextureConstants::image::en::gamescene;

namespace {

// White text with a black shadow one pixel below.
LabelData buttonLabel(R::string::name text, float size)
{
    return LabelData(RUtils::getInstance()->getString(text), TextureConstants::fonts::SWISSB, size, engine::Size(0, -1),
                     0x000000, 0xFFFFFF);
}

GameButtonManager::CountdownBuilder& countdownBuilder()
{
    static GameButtonManager::CountdownBuilder builder;
    return builder;
}

// A null result is allowed: initButton then leaves the countdown out, and the auto-ready button
// works without showing seconds.
AutoReadyCountdown* makeCountdown()
{
    if (!countdownBuilder()) {
        engine::Log::print("GameButtonManager: no auto-ready countdown builder is set; the button shows no seconds");
        return nullptr;
    }
    return countdownBuilder()();
}

} // namespace

GameButtonManager* GameButtonManager::getInstance()
{
    static GameButtonManager instance;
    return &instance;
}

void GameButtonManager::setCountdownBuilder(CountdownBuilder builder)
{
    countdownBuilder() = std::move(builder);
}

// Registration happens when getInstance first runs, so that call has to come before table button
// events can reach this object.
GameButtonManager::GameButtonManager()
{
    TableButtonEvents::set(this);
}

void GameButtonManager::initButton(engine::Node* layer)
{
    const LabelData okStyle = buttonLabel(R::string::ok, 40);
    const LabelData readyStyle = buttonLabel(R::string::ready, 38);
    okBtn_ = BaseButton::create(btn::BLUE_1_A, btn::BLUE_1_B, btn::BLUE_1_C,
                                [this](engine::Ref* sender) { okCallback(sender); }, &okStyle, 3, engine::Size());
    readyBtn_ = BaseButton::create(btn::BLUE_1_A, btn::BLUE_1_B, [this](engine::Ref* sender) { readyCallback(sender); },
                                   &readyStyle, 5, engine::Size());
    autoReadyBtn_ = BaseButton::create(btn::BLUE_1_A, btn::BLUE_1_B,
                                       [this](engine::Ref* sender) { autoReadyCallback(sender); }, scene::OK_A,
                                       &readyStyle, 14, 43, 2, 5, engine::Size());
    switchBtn_ = BaseButton::create(scene::fantasy::SWITC_A, scene::fantasy::SWITC_B,
                                    [this](engine::Ref* sender) { switchCallback(sender); }, engine::Size());
    autoReadyTick_ = engine::Sprite::create(scene::OK_B);
    autoReadyCountdown_ = makeCountdown();
    autoReadyBtn_->addChild(autoReadyTick_);
    if (autoReadyCountdown_ != nullptr) {
        autoReadyBtn_->addChild(autoReadyCountdown_);
    }
    LayoutUtil::layout(autoReadyTick_, 0, 0.5f, autoReadyBtn_, 0, 0.5f, true, 14, 2);
    if (autoReadyCountdown_ != nullptr) {
        LayoutUtil::layout(autoReadyCountdown_, 1, 0.5f, autoReadyBtn_, 1, 0.5f, true, -7, 2);
    }

    // Added in this order so that a later button draws above an earlier one and takes a tap first.
    menu_ = engine::Menu::create(okBtn_, readyBtn_, autoReadyBtn_, switchBtn_);
    layer->addChild(menu_);
    LayoutUtil::layoutParentCenter(menu_);
    // Three buttons get the same corner and the same offset of -52 and 40, so they lie on top of
    // each other and should be shown in turn.
    for (BaseButton* button : {okBtn_, readyBtn_, autoReadyBtn_}) {
        LayoutUtil::layout(button, 1, 0, menu_, 1, 0, true, -52, 40);
    }
    LayoutUtil::layout(switchBtn_, 0.5f, 0, menu_, 0.5f, 0, true, -323, 40);
    // Stays hidden until setSwitchBtn(true) is called.
    switchBtn_->setVisible(false);
}

// Stops the countdown sound and then just announces the submission; acting on it is up to the
// listeners of SUBMIT_POKER.
void GameButtonManager::okCallback(engine::Ref*)
{
    AudioManager::getInstance()->stopEffect(PlayerManager::getInstance()->getCountDownSoundId());
    engine::NotificationCenter::getInstance()->postNotification(Messages::SUBMIT_POKER);
}

void GameButtonManager::readyCallback(engine::Ref*)
{
    GameDeskModel::getInstance()->addReadyRequest(false);
    // With the button gone, a second tap cannot add another request.
    if (readyBtn_ != nullptr) {
        readyBtn_->setVisible(false);
    }
}

void GameButtonManager::autoReadyCallback(engine::Ref*)
{
    cancelAutoReady();
}

void GameButtonManager::switchCallback(engine::Ref*)
{
    TableControl::get()->setFantasyVisible(true);
}

// The visibility test also covers a table without buttons. As initButton makes them together and
// quit drops them together, readyBtn_ needs no test of its own below. A seated user gets Ready in
// exchange for auto-ready; in another state, or with no user, both end up hidden.
void GameButtonManager::cancelAutoReady()
{
    if (!autoReadyBtnIsVisible()) {
        return;
    }
    GameDeskModel::getInstance()->stopAutoReadyCountdown();
    autoReadyBtn_->setVisible(false);
    if (autoReadyCountdown_ != nullptr) {
        autoReadyCountdown_->stopCountdown();
    }
    const Player* user = PlayerModel::getInstance()->getUser();
    const bool seated = user != nullptr && user->getState() == PLAYER_STATE_SEATED;
    if (seated) {
        // The user's own next-hand countdown takes over beside the seat.
        PlayerManager::getInstance()->startNextCountdown(user->getPlayerID());
    }
    readyBtn_->setVisible(seated);
}

void GameButtonManager::setAutoReadyBtnVisible(bool visible)
{
    // Without the table's buttons no count may start: it would declare the user ready at no table.
    if (autoReadyBtn_ == nullptr) {
        return;
    }
    GameDeskModel* desk = GameDeskModel::getInstance();
    if (visible) {
        // The desk's count has to start before the display, which takes its seconds from
        // getAutoReadyLeftTime below.
        desk->startAutoReadyCountdown();
    } else {
        desk->stopAutoReadyCountdown();
    }
    if (autoReadyCountdown_ != nullptr) {
        if (visible) {
            autoReadyCountdown_->startCountDown(desk->getAutoReadyLeftTime());
        } else {
            autoReadyCountdown_->stopCountdown();
        }
    }
    autoReadyBtn_->setVisible(visible);
    // Ready is hidden for both values, so a caller that wants it in place of auto-ready has to
    // show it afterwards.
    readyBtn_->setVisible(false);
}

bool GameButtonManager::autoReadyBtnIsVisible() const
{
    return autoReadyBtn_ != nullptr && autoReadyBtn_->isVisible();
}

// Before initButton or after quit the call is dropped, not remembered for the next set of buttons.
// The two setters below behave the same way.
void GameButtonManager::setOkBtnEnable(bool enabled)
{
    if (okBtn_ != nullptr) {
        okBtn_->setEnabled(enabled);
    }
}

void GameButtonManager::setOkBtnVisibel(bool visible)
{
    if (okBtn_ != nullptr) {
        okBtn_->setVisible(visible);
    }
}

void GameButtonManager::setSwitchBtn(bool visible)
{
    if (switchBtn_ != nullptr) {
        switchBtn_->setVisible(visible);
    }
}

void GameButtonManager::setOkAndReadyBtn()
{
    if (okBtn_ == nullptr) {
        return;
    }
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user == nullptr) {
        autoReadyBtn_->setVisible(false);
        okBtn_->setVisible(false);
        return;
    }
    const GameDeskModel* desk = GameDeskModel::getInstance();
    // An idle desk with a seated user starts the count and shows the button; a seated user at a
    // busy desk, or a user in another state, stops the count through the same call.
    setAutoReadyBtnVisible(desk->getDeskState() == DESK_STATE_IDLE && user->getState() == PLAYER_STATE_SEATED);
    okBtn_->setVisible(desk->getGameType() == GAME_TYPE_PINEAPPLE);
    // Each refresh disables OK again, so setOkBtnEnable(true) has to come after this method, not
    // before it.
    okBtn_->setEnabled(false);
}

// Lets go of the nodes without removing them from their layer. The null pointers are what the
// other methods test, so after this no auto-ready count can be started from here until initButton
// runs again.
void GameButtonManager::quit()
{
    okBtn_ = nullptr;
    readyBtn_ = nullptr;
    autoReadyBtn_ = nullptr;
    autoReadyTick_ = nullptr;
    autoReadyCountdown_ = nullptr;
    switchBtn_ = nullptr;
    menu_ = nullptr;
}
