/*
 * Holds the common body of dialogs that sell one pack. A derived class gives its product type and
 * title picture to the constructor, calls initPack from its own init, fills the amounts and then
 * lays out. The pack is looked up in the store model on each use instead of being kept, so Buy
 * acts on the catalogue as it is at the tap. Both text lines are chains of labels, so a change of
 * amount needs layoutLines after it.
 */
#include "store/PackOfferDialog.h"

#include <initializer_list>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "model/ProductItemData.h"
#include "model/StoreModel.h"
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

} // namespace

PackOfferDialog::PackOfferDialog(int productType, const char* titlePicture)
    : productType_(productType), titlePicture_(titlePicture)
{
}

std::string PackOfferDialog::fill(R::string::name id, const std::string& value)
{
    return TextFill::replaceFirst(RUtils::getInstance()->getString(id), value);
}

engine::Label* PackOfferDialog::createLine(const std::string& text, int colour)
{
    return VespraUtil::createLabel(LabelData(text, TextureConstants::fonts::SWISSB, kFontSize, colour));
}

bool PackOfferDialog::initPack(const std::string& secondLead, const std::string& secondTail)
{
    if (!BaseDialog::init()) {
        return false;
    }
    setShadowMaxOpacity(kShadeOpacity);
    using namespace TextureConstants::image::en::store;
    using namespace TextureConstants::image::en::btn;
    ResourceManager* resources = ResourceManager::getInstance();
    RUtils* texts = RUtils::getInstance();
    frame_ = resources->createSprite(this, FRAME_BG);
    title_ = resources->createSprite(this, titlePicture_);
    bullet1_ = resources->createSprite(this, POINT);
    bullet2_ = resources->createSprite(this, POINT);
    get_ = createLine(texts->getString(R::string::get), kWhite);
    // Both yellow amounts start empty and get their text from setAmounts.
    chips_ = createLine("", kYellow);
    immediately_ = createLine(texts->getString(R::string::immediately), kWhite);
    secondLead_ = createLine(secondLead, kWhite);
    secondAmount_ = createLine("", kYellow);
    secondTail_ = createLine(secondTail, kWhite);
    const LabelData buy(texts->getString(R::string::buy), TextureConstants::fonts::SWISSB, kFontSize, kWhite);
    const LabelData later(texts->getString(R::string::later_2), TextureConstants::fonts::SWISSB, kFontSize, kWhite);
    buyButton_ = BaseButton::create(GREEN_A, GREEN_B, [this](engine::Ref*) { buyCallback(); }, &buy,
                                    kButtonLabelOffset, engine::Size());
    laterButton_ = BaseButton::create(GREEN_C, GREEN_C, [this](engine::Ref*) { laterCallback(); }, &later,
                                      kButtonLabelOffset, engine::Size());
    // The list drives both the null check and the adding, so a new label or picture has to be
    // entered here to get either. The frame and the buttons stay out because they are added in
    // another way.
    const std::initializer_list<engine::Node*> pictures{title_,       bullet1_,    bullet2_, get_,         immediately_,
                                                        secondLead_, secondTail_, chips_,   secondAmount_};
    // All parts are checked before the first is added, so a failure never leaves half of them in
    // the animation node.
    for (engine::Node* part : pictures) {
        if (part == nullptr) {
            return false;
        }
    }
    if (frame_ == nullptr || buyButton_ == nullptr || laterButton_ == nullptr) {
        return false;
    }
    setAnimationNode(frame_->getContentSize(), engine::Vec2(0.5f, 0.5f));
    // Level 0 keeps the frame under the texts and pictures, which go in at level 1.
    addToAnimationNode(frame_, 0);
    for (engine::Node* part : pictures) {
        addToAnimationNode(part, 1);
    }
    addBtn(buyButton_);
    addBtn(laterButton_);
    return true;
}

void PackOfferDialog::layout()
{
    BaseDialog::layout();
    // Until initPack has made the frame there is nothing to place against, and only the base
    // layout applies.
    if (frame_ == nullptr) {
        return;
    }
    LayoutUtil::layoutParentCenter(frame_);
    LayoutUtil::layoutParentTop(title_, 0, -15);
    // Buy is held by its left edge and Later by its right edge, at equal distances from the
    // frame's sides: on a frame 600 wide the edges are at 96 and 504.
    LayoutUtil::layout(buyButton_, 0, 0, frame_, 0.16f, 0, false, 0, kButtonRaise);
    LayoutUtil::layout(laterButton_, 1, 0, frame_, 0.84f, 0, false, 0, kButtonRaise);
    layoutLines();
}

void PackOfferDialog::layoutLines()
{
    // The bullets are the fixed starts of the two lines, at 48 and 38 percent of the frame's
    // height. Each later piece is placed against the one before it, so the calls must keep this
    // order.
    LayoutUtil::layout(bullet1_, 0, 0.5f, frame_, 0, 0.48f, false, 20);
    LayoutUtil::layout(bullet2_, 0, 0.5f, frame_, 0, 0.38f, false, 20);
    LayoutUtil::layoutRight(get_, bullet1_, 5);
    LayoutUtil::layoutRight(chips_, get_);
    LayoutUtil::layoutRight(immediately_, chips_);
    LayoutUtil::layoutRight(secondLead_, bullet2_, 5);
    LayoutUtil::layoutRight(secondAmount_, secondLead_);
    LayoutUtil::layoutRight(secondTail_, secondAmount_);
}

const ProductItemData* PackOfferDialog::product() const
{
    return StoreModel::getInstance()->getProductItemData(productType_);
}

void PackOfferDialog::setAmounts(const ProductItemData& pack, int64_t secondAmount)
{
    // Only the texts change here; the pieces after each amount stay where they were until
    // layoutLines runs.
    chips_->setString(fill(R::string::chips_amount, VespraUtil::getNumKMB(pack.getCoinNum(), 0)));
    secondAmount_->setString(fill(R::string::extra, VespraUtil::getNumKMB(secondAmount, 0)));
}

void PackOfferDialog::setSaleVisible(bool visible)
{
    // The frame and the title are left out, so they remain on screen in both states. The parts are
    // used without a null check, so this may run only after initPack has succeeded.
    for (engine::Node* part : std::initializer_list<engine::Node*>{bullet1_, bullet2_, get_, chips_, immediately_,
                                                                   secondLead_, secondAmount_, secondTail_,
                                                                   buyButton_, laterButton_}) {
        part->setVisible(visible);
    }
}

void PackOfferDialog::show()
{
    showShadow();
    showZoomIn();
}

void PackOfferDialog::hide()
{
    hideShadow();
    hideZoomOut();
}

void PackOfferDialog::buyCallback()
{
    // The dialog closes even when the catalogue has no pack of this type; in that case nothing is
    // bought.
    hide();
    if (const ProductItemData* pack = product()) {
        StoreModel::getInstance()->buyItem(pack->getProductId());
    }
}

void PackOfferDialog::laterCallback()
{
    hide();
}
