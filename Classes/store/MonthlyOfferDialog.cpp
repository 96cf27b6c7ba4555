#include "store/MonthlyOfferDialog.h"

#include <initializer_list>
#include <string>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "model/ProductItemData.h"
#include "model/StoreModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/TextFill.h"
#include "utils/VespraUtil.h"

namespace {

constexpr int kShadeOpacity = 153;
constexpr int kYellow = 0xFFFF00;
constexpr int kWhite = 0xFFFFFF;
constexpr float kFontSize = 24;
constexpr float kButtonLabelOffset = 3;
constexpr float kButtonRaise = 34;
constexpr float kCountdownLeft = -230;
constexpr int kOfferDays = 30;

std::string fill(R::string::name id, const std::string& value)
{
    return TextFill::replaceFirst(RUtils::getInstance()->getString(id), value);
}

engine::Label* line(const std::string& text, int colour)
{
    return VespraUtil::createLabel(LabelData(text, TextureConstants::fonts::SWISSB, kFontSize, colour));
}

} // namespace

MonthlyOfferDialog* MonthlyOfferDialog::create()
{
    return engine::createWith(new MonthlyOfferDialog(), [](MonthlyOfferDialog& dialog) { return dialog.init(); });
}

bool MonthlyOfferDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setShadowMaxOpacity(kShadeOpacity);
    if (!initItems()) {
        return false;
    }
    layout();
    return true;
}

bool MonthlyOfferDialog::initItems()
{
    using namespace TextureConstants::image::en::store;
    using namespace TextureConstants::image::en::btn;
    ResourceManager* resources = ResourceManager::getInstance();
    RUtils* texts = RUtils::getInstance();
    frame_ = resources->createSprite(this, FRAME_BG);
    title_ = resources->createSprite(this, FRAME_MONTHLY);
    bullet1_ = resources->createSprite(this, POINT);
    bullet2_ = resources->createSprite(this, POINT);
    get_ = line(texts->getString(R::string::get), kWhite);
    chips_ = line("", kYellow);
    immediately_ = line(texts->getString(R::string::immediately), kWhite);
    loginToGet_ = line(texts->getString(R::string::login_to_get), kWhite);
    daily_ = line("", kYellow);
    days_ = line(fill(R::string::daily_chips_in_days, std::to_string(kOfferDays)), kWhite);
    countdown_ = line("", kWhite);
    const LabelData buy(texts->getString(R::string::buy), TextureConstants::fonts::SWISSB, kFontSize, kWhite);
    const LabelData later(texts->getString(R::string::later_2), TextureConstants::fonts::SWISSB, kFontSize, kWhite);
    const LabelData ok(texts->getString(R::string::ok_4), TextureConstants::fonts::SWISSB, kFontSize, kWhite);
    buyButton_ = BaseButton::create(GREEN_A, GREEN_B, [this](engine::Ref*) { buyCallback(); }, &buy,
                                    kButtonLabelOffset, engine::Size());
    laterButton_ = BaseButton::create(GREEN_C, GREEN_C, [this](engine::Ref*) { laterCallback(); }, &later,
                                      kButtonLabelOffset, engine::Size());
    okButton_ = BaseButton::create(GREEN_A, GREEN_B, [this](engine::Ref*) { okCallback(); }, &ok,
                                   kButtonLabelOffset, engine::Size());
    const std::initializer_list<engine::Node*> pictures{title_, bullet1_, bullet2_, get_, immediately_,
                                                        loginToGet_, days_, chips_, daily_, countdown_};
    for (engine::Node* part : pictures) {
        if (part == nullptr) {
            return false;
        }
    }
    if (frame_ == nullptr || buyButton_ == nullptr || laterButton_ == nullptr || okButton_ == nullptr) {
        return false;
    }
    setAnimationNode(frame_->getContentSize(), engine::Vec2(0.5f, 0.5f));
    addToAnimationNode(frame_, 0);
    for (engine::Node* part : pictures) {
        addToAnimationNode(part, 1);
    }
    for (BaseButton* button : {buyButton_, laterButton_, okButton_}) {
        addBtn(button);
    }
    return true;
}

void MonthlyOfferDialog::layout()
{
    BaseDialog::layout();
    if (frame_ == nullptr) {
        return;
    }
    LayoutUtil::layoutParentCenter(frame_);
    LayoutUtil::layoutParentTop(title_, 0, -15);
    LayoutUtil::layout(countdown_, 0.5f, 0.5f, frame_, 0.5f, 0.43f, false);
    LayoutUtil::layout(buyButton_, 0, 0, frame_, 0.16f, 0, false, 0, kButtonRaise);
    LayoutUtil::layout(laterButton_, 1, 0, frame_, 0.84f, 0, false, 0, kButtonRaise);
    LayoutUtil::layout(okButton_, 0.5f, 0, frame_, 0.5f, 0, false, 0, kButtonRaise);
    layoutItems();
}

void MonthlyOfferDialog::layoutItems()
{
    LayoutUtil::layout(bullet1_, 0, 0.5f, frame_, 0, 0.48f, false, 20);
    LayoutUtil::layout(bullet2_, 0, 0.5f, frame_, 0, 0.38f, false, 20);
    LayoutUtil::layoutRight(get_, bullet1_, 5);
    LayoutUtil::layoutRight(chips_, get_);
    LayoutUtil::layoutRight(immediately_, chips_);
    LayoutUtil::layoutRight(loginToGet_, bullet2_, 5);
    LayoutUtil::layoutRight(daily_, loginToGet_);
    LayoutUtil::layoutRight(days_, daily_);
}

void MonthlyOfferDialog::setInfo()
{
    StoreModel* store = StoreModel::getInstance();
    if (const ProductItemData* product = store->getProductItemData(PRODUCT_TYPE_MONTH_OFFER)) {
        chips_->setString(fill(R::string::chips_amount, VespraUtil::getNumKMB(product->getCoinNum(), 0)));
        daily_->setString(fill(R::string::extra, VespraUtil::getNumKMB(product->getReward(), 0)));
    }
    const bool bought = store->getHaveBuyMonthOffer();
    for (engine::Node* part : std::initializer_list<engine::Node*>{bullet1_, bullet2_, get_, chips_, immediately_,
                                                                   loginToGet_, daily_, days_, buyButton_,
                                                                   laterButton_}) {
        part->setVisible(!bought);
    }
    countdown_->setVisible(bought);
    okButton_->setVisible(bought);
    layoutItems();
}

void MonthlyOfferDialog::refreshInfo()
{
    setInfo();
}

bool MonthlyOfferDialog::isOwnedState() const
{
    return okButton_ != nullptr && okButton_->isVisible();
}

void MonthlyOfferDialog::setBeforeShow()
{
    setInfo();
    scheduleUpdate();
}

void MonthlyOfferDialog::update(float)
{
    const int seconds = StoreModel::getInstance()->getNextMonthRewardLeftTime();
    if (seconds < 0) {
        return;
    }
    countdown_->setString(fill(R::string::next_daily_reward, VespraUtil::getTimeDHMS(seconds)));
    LayoutUtil::layout(countdown_, 0, 0.5f, frame_, 0.5f, 0.43f, false, kCountdownLeft);
}

void MonthlyOfferDialog::show()
{
    setBeforeShow();
    showShadow();
    showZoomIn();
}

void MonthlyOfferDialog::hide()
{
    hideShadow();
    hideZoomOut();
    unscheduleUpdate();
}

void MonthlyOfferDialog::buyCallback()
{
    hide();
    StoreModel* store = StoreModel::getInstance();
    if (const ProductItemData* product = store->getProductItemData(PRODUCT_TYPE_MONTH_OFFER)) {
        store->buyItem(product->getProductId());
    }
}

void MonthlyOfferDialog::laterCallback()
{
    hide();
}

void MonthlyOfferDialog::okCallback()
{
    hide();
}
