/*
 * Builds the full-screen dialog in which a player picks a game type, a seat count and one of
 * several stakes. Type and seats are written to StakeSelectManager and LocalDataManager as soon as
 * they change, while the stake buttons report their taps themselves. The controls are dead while
 * the dialog slides: showFinished enables them and hide disables them again. selectStake turns the
 * dialog into its joining look, with the chosen button in the centre and the rest faded, and
 * joinDeskFailed or the next show() restores the grid.
 */
#include "hall/StakeSelectDialog.h"

#include "common/BaseButton.h"
#include "common/OnOffBtn.h"
#include "common/SelectedButton.h"
#include "engine/ClippingNode.h"
#include "engine/EaseExponentialOut.h"
#include "engine/FadeIn.h"
#include "engine/Label.h"
#include "engine/MoveTo.h"
#include "engine/Sprite.h"
#include "hall/SelectStakeBtn.h"
#include "hall/StoreBtnNode.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "manager/StakeSelectManager.h"
#include "model/ConfigModel.h"
#include "model/GameDeskModel.h"
#include "model/UserModel.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/LocalDataManager.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace stake = TextureConstants::image::en::hallscene::stake;

namespace {

// The clipped background is added at 0, so the controls at 1 stay above it.
constexpr int kContentZ = 1;
constexpr float kStoreBtnScale = 0.9f;
constexpr float kStoreLabelScale = 0.85f;
constexpr float kStoreLabelMargin = 265;
constexpr int kUnselectedColor = 0xB3D1C0;
constexpr float kTypeFontSize = 26;
constexpr float kLoadingFontSize = 34;
constexpr float kBackTouchSize = 65;
constexpr float kTopRowX = 62;
constexpr float kTopRowY = -66;
constexpr float kStoreRight = -22;
constexpr float kSeatBtnX = 452;
constexpr float kSeatBtnY = -45;
constexpr float kLoadingY = -160;
// While the seat switch is shown, the type button, the stake grid and the loading text move this
// far left to give it room on the right.
constexpr float kSeatShift = 25;
constexpr int kColumns = 3;
constexpr float kColumnGap = 295;
constexpr float kUpperRowY = 64;
constexpr float kLowerRowY = -155;
constexpr float kJoinMoveSeconds = 0.3f;
constexpr float kLoadingFadeSeconds = 0.3f;
constexpr int kStandardSeats = 3;
constexpr int kTwoSeats = 2;

LabelData typeCaption(R::string::name text)
{
    return LabelData(RUtils::getInstance()->getString(text), TextureConstants::fonts::SWISSB, kTypeFontSize,
                     kUnselectedColor);
}

LabelData chosenTypeCaption(R::string::name text)
{
    return LabelData(RUtils::getInstance()->getString(text), TextureConstants::fonts::SWISSB, kTypeFontSize,
                     engine::Size(0, -1), 0x000000, 0xFFFFFF);
}

const Screen& screen()
{
    return *Screen::getCurrentScreen();
}

} // namespace

StakeSelectDialog* StakeSelectDialog::create()
{
    return engine::createWith(new StakeSelectDialog(), [](StakeSelectDialog& dialog) { return dialog.init(); });
}

bool StakeSelectDialog::init()
{
    // screen() dereferences the current screen without a check, so the dialog refuses to start
    // without one.
    if (!BaseDialog::init() || Screen::getCurrentScreen() == nullptr) {
        return false;
    }
    setAnimationNode(getContentSize(), engine::Vec2(0.5f, 1));
    // Read before the items are built and laid out, since both depend on it. The value is kept for
    // the life of the dialog.
    enableSelectSeat_ = StakeSelectManager::getInstance()->getEnableSelectSeat();
    if (!initItems()) {
        return false;
    }
    layout();
    setStakeBtnData();
    setSelectBtnState();
    return true;
}

bool StakeSelectDialog::initItems()
{
    background_ = ResourceManager::getInstance()->createSprite(this, stake::BG);
    clipping_ = VespraUtil::createClipingNode(getContentSize());
    backBtn_ = BaseButton::createAddTouchRectBtn(TextureConstants::image::en::btn::BACK_A,
                                                 TextureConstants::image::en::btn::BACK_B,
                                                 [this](engine::Ref*) { hide(); },
                                                 engine::Size(kBackTouchSize, kBackTouchSize));
    storeBtn_ = StoreBtnNode::create(
        kStoreBtnScale, kStoreLabelScale,
        [](engine::Ref*) { HallDialogManager::getInstance()->showDialog(HALL_DIALOG_STORE); },
        getContentSize().width / 2 - kStoreLabelMargin);
    // Pineapple is the left half and fantasyland the right; setSelectBtnState relies on this
    // order.
    typeBtn_ = SelectedButton::create(
        stake::SELECT_MODEL_BG, typeCaption(R::string::pineapple), chosenTypeCaption(R::string::pineapple),
        typeCaption(R::string::fantasyland), chosenTypeCaption(R::string::fantasyland),
        [this] { chooseDeskType(DESK_TYPE_PINEAPPLE); }, [this] { chooseDeskType(DESK_TYPE_FOURTEEN); }, 1);
    for (int i = 0; i < STAKE_COUNT; ++i) {
        SelectStakeBtn* button = SelectStakeBtn::create();
        // Checked inside the loop because the button is used right away. Icon positions count from
        // 1, so index 0 gets picture 1.
        if (button == nullptr) {
            return false;
        }
        button->setStakeIcon(i + 1);
        stakeBtns_.push_back(button);
    }
    // The first pair of pictures is the on state and stands for two seats, the same mapping as in
    // seatSwitched and setSelectBtnState.
    seatBtn_ = OnOffBtn::create(stake::DESK_SEAT_2_A, stake::DESK_SEAT_2_B, stake::DESK_SEAT_3_A, stake::DESK_SEAT_3_B,
                                [this] { seatSwitched(); });
    loadingLabel_ = VespraUtil::createLabel(LabelData(RUtils::getInstance()->getString(R::string::loading),
                                                      TextureConstants::fonts::SWISSB, kLoadingFontSize, 0xFFFFFF));
    if (background_ == nullptr || clipping_ == nullptr || backBtn_ == nullptr || storeBtn_ == nullptr ||
        typeBtn_ == nullptr || seatBtn_ == nullptr || loadingLabel_ == nullptr) {
        return false;
    }
    LayoutUtil::fitScreenCut(background_);
    clipping_->addChild(background_);
    LayoutUtil::layoutParentCenter(background_);
    loadingLabel_->setVisible(false);
    // This reaches the stake buttons, the type button and the seat switch, so it must follow the
    // null checks.
    setControlsEnabled(false);
    // Without seat selection the switch is hidden, not left out, so the other methods can use
    // seatBtn_ without a test.
    seatBtn_->setVisible(enableSelectSeat_);
    addToAnimationNode(clipping_, 0);
    for (engine::Node* node : std::initializer_list<engine::Node*>{typeBtn_, storeBtn_, seatBtn_}) {
        addToAnimationNode(node, kContentZ);
    }
    for (SelectStakeBtn* button : stakeBtns_) {
        addToAnimationNode(button, kContentZ);
    }
    addToAnimationNode(loadingLabel_, kContentZ);
    // The back button belongs to the dialog's menu and is not covered by setControlsEnabled;
    // selectStake and joinDeskFailed switch it themselves.
    addBtn(backBtn_);
    return true;
}

float StakeSelectDialog::seatShift() const
{
    return enableSelectSeat_ ? kSeatShift : 0;
}

void StakeSelectDialog::layout()
{
    BaseDialog::layout();
    // The loading label is the last item made, so once it exists the others do too.
    if (loadingLabel_ == nullptr) {
        return; // the base builds before the items
    }
    engine::Node* panel = getAnimationNode();
    const float sx = screen().getFitScreenScaleX();
    const float sy = screen().getFitScreenScaleY();
    // Negative is leftwards: with seat selection and a horizontal scale of 1.2 this is -30,
    // without it 0.
    const float d = -seatShift() * sx;
    LayoutUtil::layoutParentCenter(clipping_);
    LayoutUtil::layout(backBtn_, 0.5f, 0.5f, panel, 0, 1, true, kTopRowX * sx, kTopRowY * sy);
    LayoutUtil::layout(typeBtn_, 0.5f, 0.5f, panel, 0.5f, 1, true, d, kTopRowY * sy);
    // The store button hangs by its right edge, and its margin of 22 is not scaled, unlike its
    // height.
    LayoutUtil::layout(storeBtn_, 1, 0.5f, panel, 1, 1, true, kStoreRight, kTopRowY * sy);
    LayoutUtil::layoutParentCenter(seatBtn_, kSeatBtnX * sx, kSeatBtnY * sy);
    LayoutUtil::layoutParentCenter(loadingLabel_, d, kLoadingY * sy);
    layoutStakeBtns();
}

void StakeSelectDialog::layoutStakeBtns()
{
    const float sx = screen().getFitScreenScaleX();
    const float sy = screen().getFitScreenScaleY();
    for (int i = 0; i < static_cast<int>(stakeBtns_.size()); ++i) {
        // The column index 0, 1 or 2 less 1 gives -1, 0 or 1 column widths from the centre. With
        // the seat shift at scale 1, button 0 lies at x -320 in the upper row and button 4 at x
        // -25 in the lower one.
        const float x = (kColumnGap * (i % kColumns - 1) - seatShift()) * sx;
        const float y = (i < kColumns ? kUpperRowY : kLowerRowY) * sy;
        LayoutUtil::layoutParentCenter(stakeBtns_[i], x, y);
    }
}

// The standard table kinds in stake order, whatever type and seat count are chosen.
void StakeSelectDialog::setStakeBtnData()
{
    const std::vector<DeskConfig*> desks =
        ConfigModel::getInstance()->getDeskConfigs(DESK_TYPE_PINEAPPLE, kStandardSeats);
    for (size_t i = 0; i < stakeBtns_.size(); ++i) {
        // Buttons beyond the configured desks get stake 0, which hides them; desks beyond the
        // number of buttons are not shown.
        if (i < desks.size()) {
            stakeBtns_[i]->setStakeBtnData(desks[i]->getStake(), desks[i]->getMinCoin());
        } else {
            stakeBtns_[i]->setStakeBtnData(0, 0);
        }
    }
    layoutStakeBtns();
}

void StakeSelectDialog::setSelectBtnState()
{
    const StakeSelectManager* choice = StakeSelectManager::getInstance();
    // The type switch has two sides, so a desk type other than pineapple selects the right one.
    typeBtn_->setSelectLeft(choice->getDeskType() == DESK_TYPE_PINEAPPLE);
    seatBtn_->setState(choice->getDeskSeat() == kTwoSeats);
}

// Covers what chooses a table. The store and back buttons are left out and have to be switched
// separately.
void StakeSelectDialog::setControlsEnabled(bool enabled)
{
    for (SelectStakeBtn* button : stakeBtns_) {
        button->setEnable(enabled);
    }
    typeBtn_->setEnable(enabled);
    seatBtn_->setEnable(enabled);
}

// The switches store the choice at once, so it survives a restart.
void StakeSelectDialog::chooseDeskType(int deskType)
{
    // The manager holds the choice for the running game, the local data keeps it for later.
    StakeSelectManager::getInstance()->setDeskType(deskType);
    LocalDataManager::getInstance()->saveDefaultDeskType(deskType);
}

void StakeSelectDialog::seatSwitched()
{
    const int seats = seatBtn_->getState() ? kTwoSeats : kStandardSeats;
    StakeSelectManager::getInstance()->setDeskSeat(seats);
    LocalDataManager::getInstance()->saveDefaultDeskSeat(seats);
}

void StakeSelectDialog::setBeforeShow()
{
    setCoinNum();
    // Clears what an earlier join left behind. recoverNormal stops a button's move wherever it
    // was, so the grid is laid out afterwards; in the other order a running move would pull the
    // button away again.
    for (SelectStakeBtn* button : stakeBtns_) {
        button->recoverNormal();
    }
    layoutStakeBtns();
    setSelectBtnState();
    loadingLabel_->setVisible(false);
}

void StakeSelectDialog::show()
{
    // The dialog is put in order before the slide begins, so no leftover of a join is seen on the
    // way in.
    setBeforeShow();
    showMoveDown();
}

void StakeSelectDialog::showFinished()
{
    BaseDialog::showFinished();
    // Taps count only once the slide is over. The store button is switched on separately because
    // selectStake may have turned it off.
    setControlsEnabled(true);
    storeBtn_->setEnable(true);
}

void StakeSelectDialog::hide()
{
    // Disabled before the slide starts, so a stake can't be tapped while the dialog leaves.
    setControlsEnabled(false);
    hideMoveUp();
}

// Ignored during a join (the loading label shows), over the message box and over the store.
void StakeSelectDialog::onKeyReleased(engine::KeyCode key)
{
    if (key == engine::KeyCode::BACK && isVisible() && !loadingLabel_->isVisible() &&
        !HallManager::getInstance()->notificationIsVisible() &&
        !HallDialogManager::getInstance()->isVisible(HALL_DIALOG_STORE)) {
        hide();
    }
}

void StakeSelectDialog::selectStake(int stake)
{
    // The ways out and the choices are locked together, so that nothing can change while the table
    // is being joined.
    backBtn_->setEnabled(false);
    setControlsEnabled(false);
    storeBtn_->setEnable(false);
    const engine::Size& size = getAnimationNode()->getContentSize();
    // The centre carries the same shift as the grid and the loading text: on a panel 1000 wide
    // with seat selection at scale 1, x is 475, in line with the middle column.
    const engine::Vec2 centre(size.width / 2 - seatShift() * screen().getFitScreenScaleX(), size.height / 2);
    for (SelectStakeBtn* button : stakeBtns_) {
        if (button->getStake() == stake) {
            // Move and ring run side by side on the button; startLoading stops just its own tagged
            // action and leaves the move alone.
            button->runAction(engine::EaseExponentialOut::create(engine::MoveTo::create(kJoinMoveSeconds, centre)));
            button->startLoading();
        } else {
            button->startDisapper();
        }
    }
    // Visibility also serves as the mark of a join in progress, which onKeyReleased tests. It is
    // therefore set at once, and the fade works on the opacity from 0.
    loadingLabel_->setVisible(true);
    loadingLabel_->setOpacity(0);
    loadingLabel_->runAction(engine::FadeIn::create(kLoadingFadeSeconds));
}

void StakeSelectDialog::joinDeskFailed()
{
    // Takes back the locks set by selectStake, starting with the back button, which
    // setControlsEnabled below does not reach.
    backBtn_->setEnabled(true);
    typeBtn_->setEnable(true);
    seatBtn_->setEnable(true);
    loadingLabel_->setVisible(false);
    for (SelectStakeBtn* button : stakeBtns_) {
        button->recoverNormal();
    }
    // The chosen button was moved to the centre, and recoverNormal doesn't return it, so the grid
    // is laid out again.
    layoutStakeBtns();
    setControlsEnabled(true);
    storeBtn_->setEnable(true);
}

void StakeSelectDialog::changeUserCoinNum()
{
    // A hidden dialog can skip the update, because setBeforeShow reads the coins again at the next
    // show.
    if (isVisible()) {
        setCoinNum();
    }
}

void StakeSelectDialog::setCoinNum()
{
    const User* user = UserModel::getInstance()->getUser();
    // Without a user the button keeps the amount it showed before.
    if (user != nullptr) {
        storeBtn_->setCoin(user->getCoin());
    }
    engine::Node* panel = getAnimationNode();
    // A new amount can change the width of the button, so it is placed again by its right edge to
    // keep the margin.
    LayoutUtil::layout(storeBtn_, 1, 0.5f, panel, 1, 1, true, kStoreRight, kTopRowY * screen().getFitScreenScaleY());
}
