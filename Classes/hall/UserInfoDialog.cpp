/*
 * Shows the user's profile from the User record and lets the name be edited in place. The nodes
 * are built once in init; every show() refills them from the record and ends a rename left open
 * before the panel slides in. A rename swaps the name label for the edit box, and editBoxReturn
 * swaps them back and passes an accepted name to the observers and the user model. A new avatar
 * arrives as a notification, which is observed while the dialog is in the scene. Most items are
 * placed relative to one another, so a changed text calls for a new layout.
 */
#include "hall/UserInfoDialog.h"

#include <cmath>

#include "common/BaseButton.h"
#include "common/HeadIconNode.h"
#include "common/ProgressBar.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "hall/BestHandNode.h"
#include "hall/BuiltInHeads.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "model/GameModel.h"
#include "model/UserModel.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/LocalDataManager.h"
#include "utils/Screen.h"
#include "utils/StringConverter.h"
#include "utils/TextFill.h"
#include "utils/VespraUtil.h"

namespace user = TextureConstants::image::en::hallscene::user;
namespace playerinfo = TextureConstants::image::en::gamescene::playerinfo;

namespace {

// Compared as a threshold: login types of 2 and above are all treated as Facebook here.
constexpr int LOGIN_TYPE_FACEBOOK = 2;
constexpr float HEAD_SIZE = 112;
constexpr float BOARD_SCALE = 0.58f;
constexpr float BOARD_GAP = 5;
constexpr int WHITE = 0xFFFFFF;
constexpr int BLACK = 0x000000;
constexpr int CAPTION_BLUE = 0x83E1FF;
const engine::Size SHADOW(0, -1);

std::string text(R::string::name id)
{
    return RUtils::getInstance()->getString(id);
}

// Starts with an empty text; the captions are set in initItems and the figures in refreshUserInfo.
engine::Label* boldLabel(float size, int colour = WHITE)
{
    return VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, size, SHADOW, BLACK, colour));
}

} // namespace

UserInfoDialog* UserInfoDialog::create()
{
    return engine::createWith(new UserInfoDialog(), [](UserInfoDialog& dialog) { return dialog.init(); });
}

// The edit box holds this dialog as its delegate, so the link is cut before the dialog goes away.
// The box is null when init failed before creating it.
UserInfoDialog::~UserInfoDialog()
{
    if (nameEditBox_ != nullptr) {
        nameEditBox_->setDelegate(nullptr);
    }
}

void UserInfoDialog::onEnter()
{
    BaseDialog::onEnter();
    // The handler captures this, so the registration must end with onExit, which removes all
    // observers filed under this dialog.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](const engine::NotificationCenter::Payload& payload) { changeHeadIcon(payload); },
        Messages::CHANGE_USER_ICON);
}

void UserInfoDialog::onExit()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    BaseDialog::onExit();
}

bool UserInfoDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setAnimationNode(engine::Size(PANEL_WIDTH, Screen::getCurrentScreen()->getScaledDesignedHeight()),
                     engine::Vec2(0, 0.5f));
    getAnimationNode()->setCascadeOpacityEnabled(true);
    if (!initItems()) {
        return false;
    }
    // Both calls use the items without null checks, so they must come after initItems has
    // succeeded.
    initByLoginType();
    refreshUserInfo();
    return true;
}

bool UserInfoDialog::initItems()
{
    const float height = getAnimationNode()->getContentSize().height;
    background_ = VespraUtil::createScale9Sprite(user::USER_BG, 600, height, engine::Rect(1, 1, 500, 18));
    headIcon_ = HeadIconNode::create(HEAD_SIZE);
    editMark_ = ResourceManager::getInstance()->createSprite(this, user::EDIT);
    headBtn_ = BaseButton::create([this](engine::Ref*) { editHeadIconCallback(); }, engine::Size(HEAD_SIZE, HEAD_SIZE));
    nameLabel_ = VespraUtil::createLabel(LabelData("", Constants::DEFAULT_FONT, 28, SHADOW, BLACK, WHITE));
    engine::Scale9Sprite* editBg = VespraUtil::createScale9Sprite(user::EDIT_BOX, 245, 38, engine::Rect(8, 5, 22, 28));
    editNameBtn_ = BaseButton::createAddTouchRectBtn(user::EDIT_BTN_A, user::EDIT_BTN_B,
                                                     [this](engine::Ref*) { editNameCallback(); }, engine::Size(50, 50));
    idLabel_ = boldLabel(22);
    levelIcon_ = ResourceManager::getInstance()->createSprite(this, playerinfo::LV_ICON);
    levelLabel_ = boldLabel(22);
    expBar_ = ProgressBar::create(TextureConstants::image::en::hallscene::LV_DOWN, playerinfo::LV_UP,
                                  LabelData("", TextureConstants::fonts::SWISSB, 18, 0x6A3906, 1, 0, WHITE));
    handsLabel_ = boldLabel(22);
    winLabel_ = boldLabel(22);
    fantasyLabel_ = boldLabel(22);
    biggestWinLabel_ = boldLabel(22);
    bestHandCaption_ = boldLabel(22, CAPTION_BLUE);
    bestHandNode_ = BestHandNode::create({}, 0, BOARD_SCALE, BOARD_GAP);
    noBestHandLabel_ = boldLabel(22);
    // Everything is checked before the first use. The edit box comes after this check because it
    // takes editBg as its background.
    if (background_ == nullptr || headIcon_ == nullptr || editMark_ == nullptr || headBtn_ == nullptr ||
        nameLabel_ == nullptr || editBg == nullptr || editNameBtn_ == nullptr || idLabel_ == nullptr ||
        levelIcon_ == nullptr || levelLabel_ == nullptr || expBar_ == nullptr || handsLabel_ == nullptr ||
        winLabel_ == nullptr || fantasyLabel_ == nullptr || biggestWinLabel_ == nullptr ||
        bestHandCaption_ == nullptr || bestHandNode_ == nullptr || noBestHandLabel_ == nullptr) {
        return false;
    }
    nameEditBox_ = engine::EditBox::create(engine::Size(245, 38), editBg);
    if (nameEditBox_ == nullptr) {
        return false;
    }
    nameEditBox_->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    // acceptName checks the length again in bytes, after trimming.
    nameEditBox_->setMaxLength(int(NAME_MAX_BYTES));
    nameEditBox_->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    nameEditBox_->setFont(Constants::DEFAULT_FONT, 24);
    nameEditBox_->setFontColor(VespraUtil::toColor3B(0x1B1B1B));
    nameEditBox_->setDelegate(this);
    nameEditBox_->setVisible(false);

    // The caption needs its text before its height is measured for the board panel below.
    bestHandCaption_->setString(text(R::string::best_hand));
    noBestHandLabel_->setString(text(R::string::no_best_hand));
    const engine::Size board = bestHandNode_->getContentSize();
    boardPanel_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::gamescene::account::DETAIL_BG_S,
                                                 board.width + 16,
                                                 board.height + bestHandCaption_->getContentSize().height + 20,
                                                 engine::Rect(10, 10, 14, 14));
    if (boardPanel_ == nullptr) {
        return false;
    }
    // All share one z value, so the list order matters: the background and the board panel come
    // first to lie beneath the rest.
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             background_, boardPanel_, headIcon_, editMark_, nameLabel_, nameEditBox_, idLabel_, levelIcon_,
             levelLabel_, expBar_, handsLabel_, winLabel_, fantasyLabel_, biggestWinLabel_, bestHandCaption_,
             bestHandNode_, noBestHandLabel_}) {
        addToAnimationNode(node, 0);
    }
    addBtn(headBtn_);
    addBtn(editNameBtn_);
    return true;
}

// The avatar button stays in place but is disabled, while the edit mark and the rename button are
// hidden.
void UserInfoDialog::initByLoginType()
{
    const bool facebook = LocalDataManager::getInstance()->readLoginType() >= LOGIN_TYPE_FACEBOOK;
    editMark_->setVisible(!facebook);
    headBtn_->setEnabled(!facebook);
    editNameBtn_->setVisible(!facebook);
}

int UserInfoDialog::winRate(int wins, int hands)
{
    if (hands <= 0 || wins <= 0) {
        return 0;
    }
    // The floating-point product cannot overflow as an int product could. For example, 2 wins in 3
    // hands give 66.67, shown as 66, and more wins than hands still give 100.
    return std::min(100, int(wins * 100.0 / hands));
}

float UserInfoDialog::expPercent(int exp, int expToNext)
{
    if (expToNext <= 0 || exp <= 0) {
        return 0;
    }
    // Unlike the win rate, the fraction is kept: 250 of 400 gives 62.5.
    return float(std::min(100.0, exp * 100.0 / expToNext));
}

// Without a user record the panel keeps what it shows. Otherwise every figure is rewritten, and
// the layout comes last because several labels are placed at the end of a neighbour whose width
// may have changed.
void UserInfoDialog::refreshUserInfo()
{
    User* record = UserModel::getInstance()->getUser();
    if (record == nullptr) {
        return;
    }
    setHeadIcon();
    VespraUtil::limitName(nameLabel_, record->getUserName(), NAME_WIDTH);
    idLabel_->setString(TextFill::fill(text(R::string::id_label), record->getIdCode()));
    levelLabel_->setString(TextFill::fill(text(R::string::level_label), std::to_string(record->getLevel())));
    expPercentShown_ = expPercent(record->getExp(), record->getExpToNext());
    expBar_->setBarPercent(expPercentShown_);
    expBar_->setBarInfo(std::to_string(record->getExp()) + "/" + std::to_string(record->getExpToNext()));
    handsLabel_->setString(text(R::string::hands) + std::to_string(record->getHand()));
    // With 12 wins in 48 hands the label's text is followed by 12(25%).
    winLabel_->setString(text(R::string::win) + std::to_string(record->getWin()) + "(" +
                         std::to_string(winRate(record->getWin(), record->getHand())) + "%)");
    fantasyLabel_->setString(text(R::string::fantasy) + std::to_string(record->getFantasy()));
    biggestWinLabel_->setString(text(R::string::biggest_win) + VespraUtil::getCoinStrWithKMB(record->getBiggestWin()));
    const std::vector<Poker> best = record->getBestHand();
    bestHandNode_->changePoker(best);
    // Exactly one of the two is visible: the cards, or the text that takes their place.
    bestHandNode_->setVisible(!best.empty());
    noBestHandLabel_->setVisible(best.empty());
    layoutItems();
}

// Puts the name row back to its resting state: label shown, edit box hidden, and the rename button
// shown according to the login type. An unfinished edit is dropped without being read.
void UserInfoDialog::setName()
{
    if (User* record = UserModel::getInstance()->getUser()) {
        VespraUtil::limitName(nameLabel_, record->getUserName(), NAME_WIDTH);
    }
    layoutName();
    nameEditBox_->setVisible(false);
    nameLabel_->setVisible(true);
    editNameBtn_->setVisible(LocalDataManager::getInstance()->readLoginType() < LOGIN_TYPE_FACEBOOK);
}

void UserInfoDialog::setHeadIcon()
{
    if (User* record = UserModel::getInstance()->getUser()) {
        VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), record->getIcon(), record->getFacebookID(), 1);
    }
}

// Shows the picked built-in avatar at once, without reading or changing the user record. A payload
// that is not an int, or an id outside 0 to LAST, is ignored.
void UserInfoDialog::changeHeadIcon(const engine::NotificationCenter::Payload& payload)
{
    const int* id = std::get_if<int>(&payload);
    if (id == nullptr || *id < 0 || *id > BuiltInHeads::LAST) {
        return;
    }
    VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), std::to_string(*id), "", 1);
}

void UserInfoDialog::editHeadIconCallback()
{
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_HEAD_SELECT);
}

// Editing starts from the name in the record rather than the label's text, which limitName has
// fitted to NAME_WIDTH. Without a record the box starts empty.
void UserInfoDialog::editNameCallback()
{
    nameLabel_->setVisible(false);
    editNameBtn_->setVisible(false);
    nameEditBox_->setVisible(true);
    User* record = UserModel::getInstance()->getUser();
    nameEditBox_->setText(record != nullptr ? record->getUserName() : "");
    nameEditBox_->openKeyboard();
}

// Starts a rename from code with the same steps as a tap on the rename button.
void UserInfoDialog::setEditName()
{
    editNameCallback();
}

// The output is written only once the text has passed the first check, so it counts only when the
// result is true. The limit is in bytes: six characters of three UTF-8 bytes each make 18 and are
// refused, though they are only six letters.
bool UserInfoDialog::acceptName(const std::string& entered, std::string& trimmed) const
{
    if (entered == nameLabel_->getString() || entered.empty()) {
        return false;
    }
    trimmed = entered;
    StringConverter::trim(trimmed);
    return !trimmed.empty() && trimmed.size() <= NAME_MAX_BYTES;
}

void UserInfoDialog::editBoxReturn(engine::EditBox* box)
{
    // The label returns before the text is judged, so a refused entry simply leaves the old name
    // showing.
    nameEditBox_->setVisible(false);
    nameLabel_->setVisible(true);
    editNameBtn_->setVisible(true);
    std::string name;
    if (!acceptName(box->getText(), name)) {
        return;
    }
    // The panel shows the new name first, then the observers are told, and the user model is
    // called last.
    VespraUtil::limitName(nameLabel_, name, NAME_WIDTH);
    layoutName();
    engine::NotificationCenter::getInstance()->postNotification(Messages::CHANGE_USER_NAME, name);
    UserModel::getInstance()->changeName(name);
}

void UserInfoDialog::setBeforeShow()
{
    // The record changes without telling the lobby too (the table's own player-info reply): a
    // panel filled only on the lobby's refresh would open on older figures.
    refreshUserInfo();
    setName();
    // The login type is read again on each show, as it may differ from the one found when the
    // dialog was built.
    initByLoginType();
}

void UserInfoDialog::show()
{
    setBeforeShow();
    showShadow();
    showMoveRight();
}

void UserInfoDialog::hide()
{
    hideShadow();
    hideMoveLeft();
}

// When the lobby wants the user to edit the profile, the avatar choice opens on top as soon as the
// panel has arrived.
void UserInfoDialog::showFinished()
{
    if (HallManager::getInstance()->getNeedTipEditUserInfo()) {
        HallDialogManager::getInstance()->showDialog(HALL_DIALOG_HEAD_SELECT);
    }
    BaseDialog::showFinished();
}

// Closing the profile leads on to the Fantasyland guide for as long as that tutorial is
// unfinished.
void UserInfoDialog::hideFinished()
{
    BaseDialog::hideFinished();
    if (!GameModel::getInstance()->getFinishFantasyTutorial()) {
        HallManager::getInstance()->guideFantasyland();
    }
}

bool UserInfoDialog::inPanel(const engine::Vec2& point) const
{
    return inAnimationNode(point);
}

// While visible, the dialog claims touches inside the panel as well as outside, and remembers
// where each began for onTouchEnded.
bool UserInfoDialog::onTouchBegan(engine::Touch* touch)
{
    if (!isVisible()) {
        return false;
    }
    touchBeganOutside_ = !inPanel(touch->getLocation());
    return true;
}

void UserInfoDialog::onTouchEnded(engine::Touch* touch)
{
    // Closing needs both ends of the touch outside the panel, so a drag that starts on it and
    // slips off does not close it.
    if (touchBeganOutside_ && !inPanel(touch->getLocation())) {
        hide();
    }
    touchBeganOutside_ = false;
}

// The back key is left alone while the avatar choice or a notification is showing, so one press
// does not close the profile along with them.
void UserInfoDialog::onKeyReleased(engine::KeyCode key)
{
    if (key == engine::KeyCode::BACK && isVisible() &&
        !HallDialogManager::getInstance()->isVisible(HALL_DIALOG_HEAD_SELECT) &&
        !HallManager::getInstance()->notificationIsVisible()) {
        hide();
    }
}

void UserInfoDialog::layout()
{
    BaseDialog::layout();
    layoutItems();
}

// The order matters: an item must be placed before those that hang on it, as the avatar is before
// the name, level and id, and the hands label before the wins.
void UserInfoDialog::layoutItems()
{
    engine::Node* panel = getAnimationNode();
    // Offsets count from the middle of the panel's left edge, so the rows keep their places around
    // the centre whatever the panel's height.
    const auto midLeft = [panel](engine::Node* node, float ax, float ay, float dx, float dy) {
        LayoutUtil::layout(node, ax, ay, panel, 0, 0.5f, true, dx, dy);
    };
    LayoutUtil::layoutParentLeft(background_);
    midLeft(headIcon_, 0, 0, 31, 144);
    LayoutUtil::layout(editMark_, 0, 1, headIcon_, 0, 1, false, -4, 4);
    LayoutUtil::layout(headBtn_, 0.5f, 0.5f, headIcon_, 0.5f, 0.5f, false);
    layoutName();
    LayoutUtil::layout(levelIcon_, 0, 1, headIcon_, 1, 0.5f, false, 14, 4);
    LayoutUtil::layout(levelLabel_, 0, 0.5f, levelIcon_, 1, 0.5f, false, 4);
    LayoutUtil::layout(expBar_, 0, 0.5f, levelLabel_, 1, 0.5f, false, 4);
    LayoutUtil::layout(idLabel_, 0, 0, headIcon_, 1, 0, false, 14);
    midLeft(handsLabel_, 0, 0.5f, 29, 105);
    LayoutUtil::layout(winLabel_, 0, 0.5f, handsLabel_, 1, 0.5f, false, 30);
    midLeft(fantasyLabel_, 0, 0.5f, 29, 69);
    LayoutUtil::layout(biggestWinLabel_, 0, 0.5f, fantasyLabel_, 1, 0.5f, false, 30);
    midLeft(bestHandCaption_, 0, 0.5f, 29, 17);
    LayoutUtil::layout(bestHandNode_, 0, 1, bestHandCaption_, 0, 0, false, 0, -8);
    // The panel is 20 taller than cards and caption together: 10 below the cards, 8 for the gap
    // between them and 2 above the caption.
    LayoutUtil::layout(boardPanel_, 0.5f, 0, bestHandNode_, 0.5f, 0, false, 0, -10);
    LayoutUtil::layoutCenter(noBestHandLabel_, bestHandNode_);
}

// Run after every change of the name, since the rename button follows the label's width. It needs
// the avatar in place first.
void UserInfoDialog::layoutName()
{
    LayoutUtil::layout(nameLabel_, 0, 0.5f, headIcon_, 1, 0.75f, false, 14);
    LayoutUtil::layout(nameEditBox_, 0, 0.5f, nameLabel_, 0, 0.5f, false);
    // The label starts at 157, which is the avatar's 31 plus its 112 plus a gap of 14, so 165 puts
    // the button 8 past the name's end. A name 100 wide ends at 257 and the button starts at 265.
    LayoutUtil::layout(editNameBtn_, 0, 1, getAnimationNode(), 0, 0.5f, true,
                       nameLabel_->getContentSize().width + 165, 260);
}
