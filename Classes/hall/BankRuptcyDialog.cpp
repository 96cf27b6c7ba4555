/*
 * Builds the relief offer once and fills in its figures before each showing. init creates the
 * items and places them; show then reads the user's record through setInfo before the shadow and
 * the zoom begin. Both buttons close the dialog, and Yes also asks GameModel for the relief.
 */
#include "hall/BankRuptcyDialog.h"

#include <initializer_list>
#include <string>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "hall/BankRuptcyCoinNode.h"
#include "model/GameModel.h"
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

constexpr int kShadeOpacity = 127;
constexpr float kInfoWidth = 510;
constexpr float kButtonX = 141;
constexpr float kButtonY = 32;

const User* user()
{
    return UserModel::getInstance()->getUser();
}

BaseButton* choiceButton(R::string::name text, BaseButton::Callback callback)
{
    using TextureConstants::image::en::btn::GREEN_A;
    using TextureConstants::image::en::btn::GREEN_B;
    const LabelData style(RUtils::getInstance()->getString(text), TextureConstants::fonts::SWISSB, 24,
                          engine::Size(0, -1), 0x000000, 0xFFFFFF);
    return BaseButton::create(GREEN_A, GREEN_B, std::move(callback), &style, 3, engine::Size());
}

} // namespace

BankRuptcyDialog* BankRuptcyDialog::create()
{
    return engine::createWith(new BankRuptcyDialog(), [](BankRuptcyDialog& dialog) { return dialog.init(); });
}

bool BankRuptcyDialog::init()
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

bool BankRuptcyDialog::initItems()
{
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TextureConstants::image::en::store::FRAME_BG);
    title_ = resources->createSprite(this, TextureConstants::image::en::hallscene::bankruptcy::TITLE);
    info_ = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 24, 0xFFFFFF,
                                              engine::Size(kInfoWidth, 0), engine::TextHAlignment::CENTER));
    coinNode_ = BankRuptcyCoinNode::create();
    yesButton_ = choiceButton(R::string::yes_2, [this](engine::Ref*) { yesCallback(); });
    noButton_ = choiceButton(R::string::no_2, [this](engine::Ref*) { noCallback(); });
    // All items are checked before the first is added, so a failure leaves none of them half
    // placed. The list names its element type because the pointers are of different classes, from
    // which none could be deduced.
    for (engine::Node* node : std::initializer_list<engine::Node*>{background_, title_, info_, coinNode_, yesButton_,
                                                                   noButton_}) {
        if (node == nullptr) {
            return false;
        }
    }
    // The animation node takes the background's size, so the edge offsets in layout are measured
    // from the picture's edges. The background goes in at 0 and the other items at 1, above it.
    setAnimationNode(background_->getContentSize(), engine::Vec2(0.5f, 0.5f));
    addToAnimationNode(background_, 0);
    for (engine::Node* node : std::initializer_list<engine::Node*>{title_, info_, coinNode_}) {
        addToAnimationNode(node, 1);
    }
    addBtn(yesButton_);
    addBtn(noButton_);
    return true;
}

void BankRuptcyDialog::layout()
{
    BaseDialog::layout();
    // The items exist only after initItems has run, so a layout call made before that stops here.
    if (background_ == nullptr) {
        return;
    }
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentTop(title_, 0, -42);
    LayoutUtil::layoutParentBottom(yesButton_, -kButtonX, kButtonY);
    LayoutUtil::layoutParentBottom(noButton_, kButtonX, kButtonY);
    layoutItems();
}

// Apart from layout because setInfo changes the text and the amount, and with them the sizes of
// these two items. The others keep their places.
void BankRuptcyDialog::layoutItems()
{
    LayoutUtil::layout(info_, 0.5f, 0.5f, getAnimationNode(), 0.5f, 0, true, 0, 221);
    LayoutUtil::layoutParentBottom(coinNode_, 0, 107);
}

void BankRuptcyDialog::setInfo()
{
    const User* current = user();
    // Without a user both figures fall back to 0, so the method can be called at any time.
    const int left = current != nullptr ? current->getBankruptcyLeftCount() : 0;
    info_->setString(TextFill::replaceFirst(RUtils::getInstance()->getString(R::string::bankruptcy_chances_left),
                                            std::to_string(left)));
    coinNode_->setCoin(current != nullptr ? current->getBankruptcyReward() : 0);
    // Comes after both figures are set, since the placing depends on the final sizes of the label
    // and the coin node.
    layoutItems();
}

void BankRuptcyDialog::setBeforeShow()
{
    setInfo();
}

void BankRuptcyDialog::show()
{
    const User* current = user();
    // Tested before the shadow appears, so a refused showing leaves nothing on screen. One chance
    // left is enough to show the offer.
    if (current == nullptr || current->getBankruptcyLeftCount() < 1) {
        return;
    }
    setBeforeShow();
    showShadow();
    showZoomIn();
}

void BankRuptcyDialog::hide()
{
    hideShadow();
    hideZoomOut();
}

// The dialog closes without waiting for an answer to the request. The count is not changed here;
// the next showing reads it from the record again.
void BankRuptcyDialog::yesCallback()
{
    hide();
    GameModel::getInstance()->bankruptcyProtect();
}

void BankRuptcyDialog::noCallback()
{
    hide();
}
