/*
 * Runs the daily login reward from building the cards to the server's answer. The login day and
 * the amounts are read from GameModel once, in initItems, and decide the state of each card. OK
 * registers a listener on the model and sends the claim; claimAnswered then either marks today's
 * card and closes after a delay, or makes OK usable again. claimPending_ records that the model
 * holds a callback into this dialog, and the destructor relies on it.
 */
#include "hall/LoginRewardDialog.h"

#include <algorithm>

#include "common/BaseButton.h"
#include "common/NotificationDialog.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "hall/LoginRewardItem.h"
#include "manager/HallManager.h"
#include "model/GameModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"

namespace {

constexpr int kShadeOpacity = 127;
constexpr float kHideDelay = 1.0f;
constexpr float kCardGap = 148;
constexpr float kCardsY = 12;
const engine::Rect kOkInsets(20, 20, 178, 30);

} // namespace

LoginRewardDialog* LoginRewardDialog::create()
{
    return engine::createWith(new LoginRewardDialog(), [](LoginRewardDialog& dialog) {
        // The order matters: initItems needs the base dialog set up, and layout needs the cards.
        // The comma expression turns the void layout call into a true result.
        return dialog.init() && dialog.initItems() && (dialog.layout(), true);
    });
}

LoginRewardDialog::~LoginRewardDialog()
{
    // The listener captures this, so a dialog destroyed while waiting must take it back, or the
    // answer would call into freed memory. Without a pending claim the model's listener is left
    // alone.
    if (claimPending_) {
        GameModel::getInstance()->setLoginRewardListener({});
    }
}

bool LoginRewardDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setShadowMaxOpacity(kShadeOpacity);
    return true;
}

bool LoginRewardDialog::initItems()
{
    using namespace TextureConstants::image::en::hallscene::loginReward;
    GameModel* model = GameModel::getInstance();
    const int days = model->getLoginDays();
    const std::vector<int> rewards = model->getLoginRewards();
    if (days < 1 || days > LoginRewardItem::DAY_COUNT) {
        engine::Log::print("LoginRewardDialog: login day %d outside 1..%d; nearest day taken", days,
                           LoginRewardItem::DAY_COUNT);
    }
    // Out-of-range counts would leave no card for today; the nearest day stands in.
    const int today = std::clamp(days, 1, LoginRewardItem::DAY_COUNT);
    // The index counts from 0. Login day 3 gives index 2, with cards 1 and 2 claimed, 3 today, 4
    // and 5 coming. Login day 7 is clamped to 5 and gives index 4.
    todayIndex_ = today - 1;

    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, BG);
    title_ = resources->createSprite(this, TITLE);
    const LabelData okStyle(RUtils::getInstance()->getString(R::string::ok_3), TextureConstants::fonts::SWISSB, 32,
                            engine::Size(0, -1), 0x000000, 0xFFFFFF);
    okButton_ = BaseButton::create9SpriteBtn(BTN_OK_A, BTN_OK_B, [this](engine::Ref*) { okCallback(); }, &okStyle,
                                             174.4f, 63, kOkInsets, 0);
    if (background_ == nullptr || title_ == nullptr || okButton_ == nullptr) {
        return false;
    }
    okButton_->setSoundPath(TextureConstants::sound::LOGIN_REWARD_BTN);
    setAnimationNode(background_->getContentSize(), engine::Vec2(0.5f, 0.5f));
    addToAnimationNode(background_, 0);
    addToAnimationNode(title_, 1);
    for (int day = 1; day <= LoginRewardItem::DAY_COUNT; ++day) {
        LoginRewardItem* item = LoginRewardItem::create(day);
        if (item == nullptr) {
            return false;
        }
        const int state = day < today ? LoginRewardItem::STATE_CLAIMED
                          : day == today ? LoginRewardItem::STATE_TODAY
                                         : LoginRewardItem::STATE_COMING;
        const size_t index = static_cast<size_t>(day - 1);
        // A reward list shorter than five days leaves the remaining cards with an amount of 0.
        item->setData(state, index < rewards.size() ? rewards[index] : 0);
        items_.push_back(item);
        addToAnimationNode(item, 1);
    }
    addBtn(okButton_);
    return true;
}

void LoginRewardDialog::layout()
{
    BaseDialog::layout();
    if (background_ == nullptr) {
        return;
    }
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentTop(title_, 0, -20);
    LayoutUtil::layoutParentBottom(okButton_, 0, 30);
    // Spreads the cards evenly around the centre: for k from 0 to 4 the x offsets are -296, -148,
    // 0, 148 and 296. The term 2 * kCardGap fits five cards, so it must change together with
    // DAY_COUNT.
    for (size_t k = 0; k < items_.size(); ++k) {
        LayoutUtil::layoutParentCenter(items_[k], kCardGap * static_cast<float>(k) - 2 * kCardGap, kCardsY);
    }
}

LoginRewardItem* LoginRewardDialog::getTodayItem() const
{
    // The index is -1 until initItems has set it, and the list may be shorter if a card could not
    // be made; both cases give nullptr.
    return todayIndex_ >= 0 && static_cast<size_t>(todayIndex_) < items_.size() ? items_[static_cast<size_t>(todayIndex_)]
                                                                               : nullptr;
}

void LoginRewardDialog::show()
{
    // Once the reward has been received the dialog does not open, even if it is asked to.
    if (GameModel::getInstance()->getHasReveiveLoginReward()) {
        return;
    }
    if (LoginRewardItem* today = getTodayItem()) {
        today->startLight();
    }
    showShadow();
    showZoomIn();
}

void LoginRewardDialog::hide()
{
    // Also drops the delayed close queued by claimAnswered, so a dialog closed earlier in another
    // way is not hidden a second time.
    stopAllActions();
    for (LoginRewardItem* item : items_) {
        item->stopLight();
    }
    hideShadow();
    hideZoomOut();
}

// The mark and the close wait for the server: a refused claim stays open to be tried again.
void LoginRewardDialog::okCallback()
{
    if (!okButton_->isEnabled()) {
        return;
    }
    // Stays disabled while the claim is under way, so one tap sends one request. Only a refusal
    // enables it again.
    okButton_->setEnabled(false);
    GameModel* model = GameModel::getInstance();
    claimPending_ = true;
    // The flag and the listener are set before the request, so even an answer given during the
    // call is handled.
    model->setLoginRewardListener([this](bool granted) { claimAnswered(granted); });
    model->receiveLoginReward();
}

void LoginRewardDialog::claimAnswered(bool granted)
{
    claimPending_ = false;
    // Reset together with the flag, which leaves the destructor nothing to take back.
    GameModel::getInstance()->setLoginRewardListener({});
    if (!granted) {
        okButton_->setEnabled(true);
        HallManager::getInstance()->addNotification(NOTICE_NETWORK_ERROR);
        return;
    }
    if (LoginRewardItem* today = getTodayItem()) {
        today->showFinish();
    }
    // The delay keeps the dialog open for a second so that the finish mark can be seen.
    runAction(engine::Sequence::create(engine::DelayTime::create(kHideDelay),
                                       engine::CallFunc::create([this] { hide(); })));
}
