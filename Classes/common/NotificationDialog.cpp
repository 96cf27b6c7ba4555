/*
 * Runs one reusable message box that is refilled for each notice. A preset records its closable
 * flag and type, fills text, icon and button set through setDialogInfo, and last installs the
 * button actions, because setDialogInfo clears them. Sizes and positions follow from the type and
 * from what is visible, so layout runs at the end of each refill. A press comes back through
 * btnCallback, which finds the button by its pointer and runs its action or closes the box.
 * Actions that need a controller are kept in statics shared by every box, and must be set before
 * such a button is pressed.
 */
#include "common/NotificationDialog.h"

#include <array>
#include <utility>

#include "common/BaseButton.h"
#include "engine/Application.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Log.h"
#include "model/GameModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/OSUtil.h"
#include "utils/VespraUtil.h"

#include <iterator>
#include <vector>

namespace btn = TextureConstants::image::en::btn;
namespace notice = TextureConstants::image::en::notification;

namespace {

// A function-local static is built on first use, so setting the action does not depend on the
// initialisation order of globals.
NotificationDialog::Func& quitToLoginAction()
{
    static NotificationDialog::Func action;
    return action;
}

NotificationDialog::Actions& actions()
{
    static NotificationDialog::Actions instance;
    return instance;
}

// The pointer to member picks which field of the shared Actions to run, so one function serves
// every controller action. An empty field is logged and skipped, and the caller then goes on, for
// example to its hide().
void perform(NotificationDialog::Func NotificationDialog::Actions::*action, const char* name)
{
    const NotificationDialog::Func& func = actions().*action;
    if (!func) {
        engine::Log::print("NotificationDialog: no %s action is set", name);
        return;
    }
    func();
}

constexpr float kPanelWidth = 528;
constexpr float kPanelHeight = 279;
constexpr float kWidePanelWidth = 581;
constexpr float kWidePanelHeight = 330;
constexpr int kShadeOpacity = 102;
constexpr float kButtonWidth = 158;
constexpr float kStoreButtonWidth = 168;
constexpr float kButtonHeight = 56;
constexpr float kButtonSide = 121;
constexpr float kButtonBottom = 35;

const engine::Rect kButtonInsets(65, 0, 8, 56);
const engine::Rect kPanelInsets(15, 15, 20, 20);

// The buttons of each set, left to right.
const std::vector<NotificationDialog::Button> kButtonSets[] = {
    {NotificationDialog::OK},
    {NotificationDialog::RECONNECT, NotificationDialog::CANCEL},
    {NotificationDialog::UPDATE},
    {NotificationDialog::UPDATE, NotificationDialog::LATER},
    {NotificationDialog::YES, NotificationDialog::NO},
    {NotificationDialog::OK, NotificationDialog::STORE},
    {NotificationDialog::RATE, NotificationDialog::LATER},
    {NotificationDialog::OK, NotificationDialog::CANCEL},
    {NotificationDialog::STORE, NotificationDialog::CANCEL},
};

// Indexed by the icon argument of setIcon, so the presets' numbers depend on this order: 2 is
// ICON_UPDATE for both update notices, 6 is ICON_ACCOUNT for the ended session.
const char* const kIcons[] = {
    notice::ICON_WARNING,
    notice::ICON_COIN_NOT_ENOUTH,
    notice::ICON_UPDATE,
    notice::ICON_BACK,
    notice::ICON_RATE,
    notice::ICON_COIN_ENOUTH,
    notice::ICON_ACCOUNT,
    TextureConstants::image::en::hallscene::friends::MESSAGE_SYS_HEAD,
    notice::ICON_SEAT_FULL,
};

LabelData buttonStyle(int textId)
{
    return LabelData(RUtils::getInstance()->getString(static_cast<R::string::name>(textId)),
                     TextureConstants::fonts::SWISSB, 24, engine::Size(0, -1), 0xFF000000, 0xFFFFFF);
}

std::string text(R::string::name id)
{
    return RUtils::getInstance()->getString(id);
}

} // namespace

// Init can fail after construction, in which case the half-built box is deleted here and the
// caller gets null. A finished box is autoreleased, so the caller does not delete it.
NotificationDialog* NotificationDialog::create()
{
    auto* dialog = new NotificationDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

NotificationDialog::~NotificationDialog() = default;

void NotificationDialog::setQuitToLogin(Func quit)
{
    quitToLoginAction() = std::move(quit);
}

bool NotificationDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setAnimationNode(engine::Size(kPanelWidth, kPanelHeight), engine::Vec2(0.5f, 0.5f));
    setShadowMaxOpacity(kShadeOpacity);
    // The items must exist before layout(), which falls back to the base layout when the
    // background or the text is missing.
    initItems();
    layout();
    return true;
}

void NotificationDialog::initItems()
{
    background_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::gamescene::playerinfo::BG, kPanelWidth,
                                                 kPanelHeight, kPanelInsets);
    icon_ = ResourceManager::getInstance()->createSprite(this, notice::ICON_WARNING, false);
    // Starts empty and 420 wide, the same width dealSpecial gives a text without an icon.
    text_ = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 24, 0xFFFFFF, engine::Size(420, 0)));

    buttons_[OK] = createButton(R::string::ok_5, btn::GREEN_A, btn::GREEN_B);
    buttons_[RECONNECT] = createButton(R::string::reconnect, btn::GREEN_A, btn::GREEN_B);
    buttons_[CANCEL] = createButton(R::string::cancel_2, btn::GREEN_A, btn::GREEN_B);
    buttons_[UPDATE] = createButton(R::string::update, btn::GREEN_A, btn::GREEN_B);
    // The same image serves both states, so this button's picture does not change when pressed.
    buttons_[LATER] = createButton(R::string::later, btn::GREEN_C, btn::GREEN_C);
    buttons_[YES] = createButton(R::string::yes, btn::GREEN_A, btn::GREEN_B);
    buttons_[NO] = createButton(R::string::no, btn::GREEN_A, btn::GREEN_B);
    buttons_[STORE] = createStoreButton();
    buttons_[RATE] = createButton(R::string::rate_now, btn::GREEN_A, btn::GREEN_B);

    // The background goes in at z 0 and the icon and text at z 1, so the panel stays behind them.
    // A piece that could not be created is left out.
    if (background_ != nullptr) {
        addToAnimationNode(background_, 0);
    }
    if (icon_ != nullptr) {
        addToAnimationNode(icon_, 1);
    }
    if (text_ != nullptr) {
        addToAnimationNode(text_, 1);
    }
    for (Button button : {OK, RECONNECT, CANCEL, UPDATE, LATER, YES, NO, RATE, STORE}) {
        if (buttons_[button] != nullptr) {
            addBtn(buttons_[button]);
        }
    }
}

// Each button reports to the same btnCallback, which tells them apart by the sender. What a button
// does can therefore change with each notice while the button itself stays.
BaseButton* NotificationDialog::createButton(int textId, const char* normal, const char* selected)
{
    const LabelData style = buttonStyle(textId);
    return BaseButton::create9SpriteBtn(normal, selected, [this](engine::Ref* sender) { btnCallback(sender); }, &style,
                                        kButtonWidth, kButtonHeight, kButtonInsets, 3);
}

BaseButton* NotificationDialog::createStoreButton()
{
    const LabelData style = buttonStyle(R::string::get_more);
    // The label sits 10 points in from the right edge.
    return BaseButton::create9SpriteBtn(btn::GREEN_A, btn::GREEN_B,
                                        [this](engine::Ref* sender) { btnCallback(sender); }, notice::STORE, &style,
                                        kStoreButtonWidth, kButtonHeight, kButtonInsets, 8, 10, 2, 3);
}

void NotificationDialog::show()
{
    showShadow();
    showZoomIn();
}

void NotificationDialog::hide()
{
    hideShadow();
    hideZoomOut();
}

// A button that could not be created counts as hidden, so layout can ask about it without its own
// null test.
bool NotificationDialog::visible(Button button) const
{
    return buttons_[button] != nullptr && buttons_[button]->isVisible();
}

void NotificationDialog::layout()
{
    if (background_ == nullptr || text_ == nullptr) {
        BaseDialog::layout();
        return;
    }
    // The node takes the background's current size, since dealSpecial may have just changed it.
    // This has to come before the base layout and the centring, which would otherwise work with
    // the size of the previous notice.
    setAnimationNode(background_->getContentSize(), engine::Vec2(0.5f, 0.5f));
    BaseDialog::layout();
    setAnimationNodePosOffset(0, 21);
    LayoutUtil::layoutParentCenter(background_);

    engine::Node* panel = getAnimationNode();
    const double height = background_->getContentSize().height;
    // The text's centre moves up with the panel: at height 279 it is 92 + 89 = 181, at the wide
    // panel's 330 it is 117.5 + 89 = 206.5.
    const float y = static_cast<float>((height - 95) / 2 + 89);
    const bool iconShown = icon_ != nullptr && icon_->isVisible();
    // The left offset goes with the width dealSpecial picked: 71 + 420 = 491 without an icon and
    // 163 + 340 = 503 with one, both inside 528. The wide panel gives 163 + 395 = 558 inside 581.
    LayoutUtil::layout(text_, 0, 0.5f, panel, 0, 0, true, iconShown ? 163 : 71, y);
    if (icon_ != nullptr) {
        // Hung on the text, so the text must be placed first: the icon's right edge ends 28 to the
        // left of the text's left edge.
        LayoutUtil::layout(icon_, 1, 0.5f, text_, 0, 0.5f, false, -28, 0);
    }

    const bool okShown = visible(OK);
    // Offsets from the panel's middle, worked out from which buttons are showing, so setBtn must
    // run before layout. A lone OK or Update sits at 0 and a pair at -121 and 121. Store goes
    // right beside OK (set 5) but left beside Cancel (set 8), and OK moves left only when Store or
    // Cancel shares the row.
    const float x[BUTTON_COUNT] = {
        okShown && (visible(STORE) || visible(CANCEL)) ? -kButtonSide : 0,  // OK
        -kButtonSide,                                                       // Reconnect
        kButtonSide,                                                        // Cancel
        visible(LATER) ? -kButtonSide : 0,                                  // Update
        kButtonSide,                                                        // Later
        -kButtonSide,                                                       // Yes
        kButtonSide,                                                        // No
        okShown ? kButtonSide : -kButtonSide,                               // Store
        -kButtonSide,                                                       // Rate
    };
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        if (buttons_[i] != nullptr) {
            // The menu covers the panel exactly.
            LayoutUtil::layout(buttons_[i], 0.5f, 0, getMenu(), 0.5f, 0, true, x[i], kButtonBottom);
        }
    }
}

void NotificationDialog::onKeyReleased(engine::KeyCode key)
{
    // Notices begun with closable false ignore the back key, so the user has to answer them with a
    // button.
    if (key == engine::KeyCode::BACK && isVisible() && closable_) {
        hide();
    }
}

void NotificationDialog::setDialogInfo(const std::string& message, int buttonSet)
{
    // Drops the previous notice's actions, so a caller must install its own after this call; set
    // earlier, they would be lost here.
    clearAllFucs();
    if (icon_ != nullptr) {
        // Hidden before dealSpecial, which reads the icon's visibility to choose the text width.
        icon_->setVisible(false);
    }
    dealSpecial();
    if (text_ != nullptr) {
        text_->setString(message);
    }
    setBtn(buttonSet);
    layout();
}

void NotificationDialog::setDialogInfo(const std::string& message, int icon, int buttonSet)
{
    clearAllFucs();
    // The icon is shown before the panel metrics are chosen: the text width depends on it.
    if (icon_ != nullptr) {
        icon_->setVisible(true);
    }
    // An icon number outside the table leaves the picture of an earlier notice in place.
    setIcon(icon);
    dealSpecial();
    if (text_ != nullptr) {
        text_->setString(message);
    }
    setBtn(buttonSet);
    layout();
}

void NotificationDialog::setBtn(int buttonSet)
{
    // An unknown set number leaves the buttons of the previous notice showing.
    if (buttonSet < 0 || buttonSet >= static_cast<int>(std::size(kButtonSets))) {
        return;
    }
    // Everything is hidden first, because the sets overlap: going from set 3 (Update, Later) to
    // set 2 (Update) must take Later away.
    for (BaseButton* button : buttons_) {
        if (button != nullptr) {
            button->setVisible(false);
        }
    }
    for (Button button : kButtonSets[buttonSet]) {
        if (buttons_[button] != nullptr) {
            buttons_[button]->setVisible(true);
        }
    }
}

void NotificationDialog::setIcon(int icon)
{
    if (icon_ == nullptr || icon < 0 || icon >= static_cast<int>(std::size(kIcons))) {
        return;
    }
    engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, kIcons[icon], false);
    if (frame != nullptr) {
        icon_->setSpriteFrame(frame);
    }
}

void NotificationDialog::dealSpecial()
{
    // Only this type gets the wide panel. The size is written for other types too, so the next
    // notice shrinks the panel back to 528 by 279.
    const bool wide = type_ == NOTICE_COIN_EXCEED_MAX;
    if (background_ != nullptr) {
        background_->setPreferredSize(wide ? engine::Size(kWidePanelWidth, kWidePanelHeight)
                                           : engine::Size(kPanelWidth, kPanelHeight));
    }
    if (text_ == nullptr) {
        return;
    }
    // Chinese keeps the label's own line height. Elsewhere the line height is set on each refill,
    // so the tighter 30 of the force-quit notice does not carry over to the next one.
    if (engine::Application::getCurrentLanguageCode() != "zh") {
        text_->setLineHeight(type_ == NOTICE_FORCE_QUIT_DESK ? 30 : 38);
    }
    const bool iconShown = icon_ != nullptr && icon_->isVisible();
    // An icon takes room from the text: 420 without one, 340 beside one on the normal panel and
    // 395 on the wide panel.
    const float width = !iconShown ? 420 : (wide ? 395 : 340);
    text_->setDimensions(width, 0);
}

void NotificationDialog::clearAllFucs()
{
    for (Func& func : funcs_) {
        func = nullptr;
    }
}

// A sender that matches no button, or one whose action is empty, falls through to hide().
void NotificationDialog::btnCallback(engine::Ref* sender)
{
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        if (buttons_[i] == sender && funcs_[i]) {
            // The action may set the next notice, which replaces this one's actions.
            Func action = funcs_[i];
            // Closing is left to the action. One that does not call hide(), such as the forced
            // update's, keeps the box open.
            action();
            return;
        }
    }
    hide();
}

// Comes first in each preset; the closable flag is read later by onKeyReleased.
void NotificationDialog::begin(bool closable, int type)
{
    closable_ = closable;
    type_ = type;
}

void NotificationDialog::setStypeByType(int type)
{
    using Setter = void (NotificationDialog::*)();
    // The position is the NOTICE_ constant, so both orders must stay the same: type 8 calls
    // setCoinNotEnoughEnterDesk. NOTICE_CUSTOM (19) lies past the end, since it needs a text and
    // goes through setCustom.
    static const std::array<Setter, 19> setters = {
        &NotificationDialog::setNetworkError,      &NotificationDialog::setReconnectError,
        &NotificationDialog::setForceUpdate,       &NotificationDialog::setSuggestUpdate,
        &NotificationDialog::setServerInvalid,     &NotificationDialog::setSessionInvalid,
        &NotificationDialog::setBindFbConfirm,     &NotificationDialog::setCoinExceedMax,
        &NotificationDialog::setCoinNotEnoughEnterDesk, &NotificationDialog::setRateNow,
        &NotificationDialog::setLogoutConfirm,     &NotificationDialog::setBackToDesk,
        &NotificationDialog::setCipherWrong,       &NotificationDialog::setDeskNotExit,
        &NotificationDialog::setWelcomeBack,       &NotificationDialog::setForceQuitDesk,
        &NotificationDialog::setDeskFull,          &NotificationDialog::setQuitDeskLooser,
        &NotificationDialog::setQuitDeskOffLine,
    };
    if (type >= 0 && type < static_cast<int>(setters.size())) {
        (this->*setters[static_cast<size_t>(type)])();
    }
}

// Replaces the whole set at once: a field left empty in the new one also removes the action set
// there before.
void NotificationDialog::setActions(Actions given)
{
    actions() = std::move(given);
}

void NotificationDialog::setNetworkError()
{
    begin(true, NOTICE_NETWORK_ERROR);
    // Icon 0 is the warning sign and button set 0 a single OK.
    setDialogInfo(text(R::string::network_error_2), 0, 0);
    setOkFunc([this] { hide(); });
}

// The back key is off here, so the user must choose between reconnecting and leaving.
void NotificationDialog::setReconnectError()
{
    begin(false, NOTICE_RECONNECT_ERROR);
    setDialogInfo(text(R::string::network_error), 0, 1);
    setReconnectFunc([this] {
        perform(&Actions::reconnectFromUser, "reconnectFromUser");
        hide();
    });
    setCancelFunc([this] {
        // The box starts closing before the controller leaves the game, the reverse of the
        // reconnect button's order.
        hide();
        perform(&Actions::exitMainGame, "exitMainGame");
    });
}

void NotificationDialog::setForceUpdate()
{
    begin(false, NOTICE_FORCE_UPDATE);
    setDialogInfo(text(R::string::update_available), 2, 2);
    // No hide() here, and the back key is off: the box stays up after the press, and Update can be
    // pressed again.
    setUpdateFunc([] { OSUtil::rate(); });
}

void NotificationDialog::setSuggestUpdate()
{
    begin(true, NOTICE_SUGGEST_UPDATE);
    setDialogInfo(text(R::string::update_available_2), 2, 3);
    // This leaves the box open as well, but Later or the back key closes it.
    setUpdateFunc([] { OSUtil::rate(); });
    setLaterFunc([this] { hide(); });
}

void NotificationDialog::setServerInvalid()
{
    begin(false, NOTICE_SERVER_INVALID);
    setDialogInfo(text(R::string::server_maintenance), 0, 0);
    setOkFunc([] { OSUtil::exitGame(); });
}

void NotificationDialog::setSessionInvalid()
{
    begin(false, NOTICE_SESSION_INVALID);
    setDialogInfo(text(R::string::logged_in_elsewhere), 6, 0);
    setOkFunc([] {
        // With no quit action set, the press does nothing and the box stays open.
        if (const Func& quit = quitToLoginAction()) {
            quit();
        }
    });
}

void NotificationDialog::setBindFbConfirm()
{
    begin(false, NOTICE_BIND_FB_CONFIRM);
    // The two-argument form: 4 is the button set (Yes, No), not an icon, and the icon is hidden.
    setDialogInfo(text(R::string::replace_guest_account), 4);
    setYesFunc([this] {
        perform(&Actions::loginContinue, "loginContinue");
        hide();
    });
    setNoFunc([this] {
        perform(&Actions::loginStop, "loginStop");
        hide();
    });
}

void NotificationDialog::setCoinExceedMax()
{
    // The type must be set before setDialogInfo, because it is what makes dealSpecial choose the
    // 581 by 330 panel.
    begin(true, NOTICE_COIN_EXCEED_MAX);
    setDialogInfo(text(R::string::chips_exceed_table_limit), 5, 0);
    setOkFunc([this] { hide(); });
}

void NotificationDialog::setCoinNotEnoughEnterDesk()
{
    begin(true, NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
    // Set 5 shows OK on the left, which only closes, and Store on the right.
    setDialogInfo(text(R::string::not_enough_chips_to_enter), 1, 5);
    setOkFunc([this] { hide(); });
    setStoreFunc([this] {
        perform(&Actions::showHallStore, "showHallStore");
        hide();
    });
}

void NotificationDialog::setRateNow()
{
    begin(true, NOTICE_RATE_NOW);
    setDialogInfo(text(R::string::rate_prompt), 4, 6);
    setRateFunc([this] {
        perform(&Actions::rate, "rate");
        hide();
    });
    setLaterFunc([this] { hide(); });
}

void NotificationDialog::setLogoutConfirm()
{
    begin(true, NOTICE_LOGOUT_CONFIRM);
    setDialogInfo(text(R::string::confirm_logout), 7, 4);
    setYesFunc([this] {
        perform(&Actions::logout, "logout");
        hide();
    });
    setNoFunc([this] { hide(); });
}

void NotificationDialog::setBackToDesk()
{
    begin(true, NOTICE_BACK_TO_DESK);
    setDialogInfo(text(R::string::last_game_not_finished), 3, 7);
    setOkFunc([this] {
        GameModel::getInstance()->connectToServer(true);
        hide();
    });
    setCancelFunc([this] { hide(); });
}

void NotificationDialog::setCipherWrong()
{
    begin(true, NOTICE_CIPHER_WRONG);
    // The 0 is the button set, a single OK; this notice shows no icon.
    setDialogInfo(text(R::string::password_incorrect), 0);
    setOkFunc([this] { hide(); });
}

void NotificationDialog::setDeskNotExit()
{
    begin(true, NOTICE_DESK_NOT_EXIT);
    setDialogInfo(text(R::string::table_not_exist), 0);
    setOkFunc([this] { hide(); });
}

void NotificationDialog::setWelcomeBack()
{
    begin(true, NOTICE_WELCOME_BACK);
    setDialogInfo(text(R::string::game_in_progress), 3, 0);
    setOkFunc([this] { hide(); });
}

void NotificationDialog::setForceQuitDesk()
{
    begin(true, NOTICE_FORCE_QUIT_DESK);
    // Set 7 pairs OK with Cancel, so OK moves to the left instead of the middle.
    setDialogInfo(text(R::string::still_in_game_exit), 0, 7);
    setOkFunc([this] {
        perform(&Actions::clientExitMainGame, "clientExitMainGame");
        hide();
    });
    setCancelFunc([this] { hide(); });
}

void NotificationDialog::setDeskFull()
{
    begin(true, NOTICE_DESK_FULL);
    setDialogInfo(text(R::string::table_seats_occupied), 8, 0);
    setOkFunc([this] { hide(); });
}

void NotificationDialog::setQuitDeskLooser()
{
    begin(true, NOTICE_QUIT_DESK_LOOSER);
    // Set 8 has no OK, which puts Store on the left and Cancel on the right.
    setDialogInfo(text(R::string::not_enough_chips_get_more), 1, 8);
    setStoreFunc([this] {
        perform(&Actions::showGameStore, "showGameStore");
        hide();
    });
    setCancelFunc([this] { hide(); });
}

void NotificationDialog::setQuitDeskOffLine()
{
    begin(true, NOTICE_QUIT_DESK_OFFLINE);
    setDialogInfo(text(R::string::kicked_for_inactivity), 0);
    setOkFunc([this] { hide(); });
}

// Text from outside, shown without an icon. The back key is off and the single OK exits the game,
// as in the server-maintenance notice.
void NotificationDialog::setCustom(std::string message)
{
    begin(false, NOTICE_CUSTOM);
    setDialogInfo(message, 0);
    setOkFunc([] { OSUtil::exitGame(); });
}
