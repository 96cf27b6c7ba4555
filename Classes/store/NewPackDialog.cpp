#include "store/NewPackDialog.h"

#include <initializer_list>
#include <string>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "model/ProductItemData.h"
#include "model/StoreModel.h"
#include "model/User.h"
#include "model/UserModel.h"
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

std::string fill(R::string::name id, const std::string& value)
{
    return TextFill::replaceFirst(RUtils::getInstance()->getString(id), value);
}

engine::Label* line(const std::string& text, int colour)
{
    return VespraUtil::createLabel(LabelData(text, TextureConstants::fonts::SWISSB, kFontSize, colour));
}

} // namespace

NewPackDialog* NewPackDialog::create()
{
    return engine::createWith(new NewPackDialog(), [](NewPackDialog& dialog) { return dialog.init(); });
}

bool NewPackDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setShadowMaxOpacity(kShadeOpacity);
    if (!initItems()) {
        return false;
    }
    setInfo();
    layout();
    return true;
}

bool NewPackDialog::initItems()
{
    using namespace TextureConstants::image::en::store;
    using namespace TextureConstants::image::en::btn;
    ResourceManager* resources = ResourceManager::getInstance();
    RUtils* texts = RUtils::getInstance();
    frame_ = resources->createSprite(this, FRAME_BG);
    title_ = resources->createSprite(this, FRAME_GIFT);
    bullet1_ = resources->createSprite(this, POINT);
    bullet2_ = resources->createSprite(this, POINT);
    get_ = line(texts->getString(R::string::get), kWhite);
    chips_ = line("", kYellow);
    immediately_ = line(texts->getString(R::string::immediately), kWhite);
    protectionText_ = line(texts->getString(R::string::bankruptcy_protection), kWhite);
    protection_ = line("", kYellow);
    oncePerDay_ = line(texts->getString(R::string::once_per_day), kWhite);
    const LabelData buy(texts->getString(R::string::buy), TextureConstants::fonts::SWISSB, kFontSize, kWhite);
    const LabelData later(texts->getString(R::string::later_2), TextureConstants::fonts::SWISSB, kFontSize, kWhite);
    buyButton_ = BaseButton::create(GREEN_A, GREEN_B, [this](engine::Ref*) { buyCallback(); }, &buy,
                                    kButtonLabelOffset, engine::Size());
    laterButton_ = BaseButton::create(GREEN_C, GREEN_C, [this](engine::Ref*) { laterCallback(); }, &later,
                                      kButtonLabelOffset, engine::Size());
    const std::initializer_list<engine::Node*> pictures{title_, bullet1_, bullet2_, get_, immediately_,
                                                        protectionText_, oncePerDay_, chips_, protection_};
    for (engine::Node* part : pictures) {
        if (part == nullptr) {
            return false;
        }
    }
    if (frame_ == nullptr || buyButton_ == nullptr || laterButton_ == nullptr) {
        return false;
    }
    setAnimationNode(frame_->getContentSize(), engine::Vec2(0.5f, 0.5f));
    addToAnimationNode(frame_, 0);
    for (engine::Node* part : pictures) {
        addToAnimationNode(part, 1);
    }
    addBtn(buyButton_);
    addBtn(laterButton_);
    return true;
}

void NewPackDialog::setInfo()
{
    const ProductItemData* product = StoreModel::getInstance()->getProductItemData(PRODUCT_TYPE_NEW_GIFT_PACKAGE);
    if (product == nullptr) {
        return;
    }
    const User* user = UserModel::getInstance()->getUser();
    chips_->setString(fill(R::string::chips_amount, VespraUtil::getNumKMB(product->getCoinNum(), 0)));
    protection_->setString(
        fill(R::string::extra, VespraUtil::getNumKMB(user != nullptr ? user->getBankruptcyReward() : 0, 0)));
}

void NewPackDialog::layout()
{
    BaseDialog::layout();
    if (frame_ == nullptr) {
        return;
    }
    LayoutUtil::layoutParentCenter(frame_);
    LayoutUtil::layoutParentTop(title_, 0, -15);
    LayoutUtil::layout(buyButton_, 0, 0, frame_, 0.16f, 0, false, 0, kButtonRaise);
    LayoutUtil::layout(laterButton_, 1, 0, frame_, 0.84f, 0, false, 0, kButtonRaise);
    layoutItems();
}

void NewPackDialog::layoutItems()
{
    LayoutUtil::layout(bullet1_, 0, 0.5f, frame_, 0, 0.48f, false, 20);
    LayoutUtil::layout(bullet2_, 0, 0.5f, frame_, 0, 0.38f, false, 20);
    LayoutUtil::layoutRight(get_, bullet1_, 5);
    LayoutUtil::layoutRight(chips_, get_);
    LayoutUtil::layoutRight(immediately_, chips_);
    LayoutUtil::layoutRight(protectionText_, bullet2_, 5);
    LayoutUtil::layoutRight(protection_, protectionText_);
    LayoutUtil::layoutRight(oncePerDay_, protection_);
}

void NewPackDialog::show()
{
    showShadow();
    showZoomIn();
}

void NewPackDialog::hide()
{
    hideShadow();
    hideZoomOut();
}

void NewPackDialog::buyCallback()
{
    hide();
    StoreModel* store = StoreModel::getInstance();
    if (const ProductItemData* product = store->getProductItemData(PRODUCT_TYPE_NEW_GIFT_PACKAGE)) {
        store->buyItem(product->getProductId());
    }
}

void NewPackDialog::laterCallback()
{
    hide();
}
