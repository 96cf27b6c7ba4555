/*
 * Builds a small dialog with one message and two buttons in the same place, of which setInfo()
 * leaves one visible. create() makes the children once, with an empty message. The owner then
 * calls setInfo(), which fills in the row names, picks the button and places the message again,
 * and show() zooms the dialog in. Both buttons hide the dialog; the switch button then also runs
 * the callback stored by its owner.
 */
#include "gamescene/FantasyFoulTipDialog.h"

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/PokerUtil.h"
#include "utils/VespraUtil.h"

namespace {

const engine::Size kPanelSize(450, 280);
const engine::Rect kPanelInsets(15, 15, 20, 20);
const engine::Rect kButtonInsets(65, 0, 8, 56);
constexpr float kButtonWidth = 158;
constexpr float kButtonHeight = 56;
constexpr float kMessageX = 44;
constexpr float kMessageY = 181;

const std::string& text(R::string::name id) {
    return RUtils::getInstance()->getString(id);
}

} // namespace

// The text itself is never used as a format: a stray '%' in a translation prints as it is.
std::string FantasyFoulTipDialog::formatRowMessage(const std::string& message, const std::string& first,
                                                   const std::string& second) {
    // The result is only appended to, so a "%s" inside an inserted row name is not replaced in
    // turn. With "%s beats %s", "Middle" and "Bottom" this gives "Middle beats Bottom".
    std::string result;
    int filled = 0;
    for (size_t i = 0; i < message.size(); ++i) {
        // The length check lets a '%' at the very end be copied like any other character. Once two
        // names are in, a third "%s" is copied too.
        if (filled < 2 && message[i] == '%' && i + 1 < message.size() && message[i + 1] == 's') {
            result += filled++ == 0 ? first : second;
            ++i;
        } else {
            result += message[i];
        }
    }
    return result;
}

FantasyFoulTipDialog* FantasyFoulTipDialog::create() {
    return engine::createWith(new FantasyFoulTipDialog(), [](FantasyFoulTipDialog& dialog) { return dialog.init(); });
}

bool FantasyFoulTipDialog::init() {
    if (!BaseDialog::init()) {
        return false;
    }
    setContentSize(kPanelSize);
    setAnimationNode(kPanelSize, engine::Vec2(0.5f, 0.5f));
    // The children go into the animation node set just above, and layout() then places them, so
    // these steps keep this order.
    initItems();
    layout();
    return true;
}

void FantasyFoulTipDialog::initItems() {
    using TextureConstants::image::en::btn::GREEN_A;
    using TextureConstants::image::en::btn::GREEN_B;
    background_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::gamescene::playerinfo::BG,
                                                 kPanelSize.width, kPanelSize.height, kPanelInsets);
    message_ = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 22, 0xFFFFFF,
                                                 engine::Size(400, 0), engine::TextHAlignment::LEFT,
                                                 engine::TextVAlignment::TOP),
                                       36);
    const LabelData switchStyle(text(R::string::switch_), TextureConstants::fonts::SWISSB, 24, engine::Size(0, -1),
                                0x000000, 0xFFFFFF);
    switchBtn_ = BaseButton::create9SpriteBtn(GREEN_A, GREEN_B, [this](engine::Ref* sender) { switchCallback(sender); },
                                              &switchStyle, kButtonWidth, kButtonHeight, kButtonInsets, 3);
    const LabelData backStyle(text(R::string::back), TextureConstants::fonts::SWISSB, 24, engine::Size(0, -1),
                              0x000000, 0xFFFFFF);
    backBtn_ = BaseButton::create9SpriteBtn(GREEN_A, GREEN_B, [this](engine::Ref* sender) { backCallback(sender); },
                                            &backStyle, kButtonWidth, kButtonHeight, kButtonInsets, 3);
    // A child that could not be made is left out and init() still succeeds, which is why the
    // methods below test each pointer before use.
    if (background_ != nullptr) addToAnimationNode(background_, 0);
    if (message_ != nullptr) addToAnimationNode(message_, 1);
    if (switchBtn_ != nullptr) addBtn(switchBtn_);
    if (backBtn_ != nullptr) addBtn(backBtn_);
}

void FantasyFoulTipDialog::show() {
    showZoomIn();
}

void FantasyFoulTipDialog::hide() {
    hideZoomOut();
}

void FantasyFoulTipDialog::layout() {
    BaseDialog::layout();
    if (background_ != nullptr) LayoutUtil::layoutParentCenter(background_);
    layoutMessage();
    // Both buttons get the same spot, which works because setInfo() shows exactly one of them.
    for (BaseButton* button : {switchBtn_, backBtn_}) {
        if (button != nullptr) LayoutUtil::layoutParentBottom(button, 0, 35);
    }
}

void FantasyFoulTipDialog::setInfo(int first, int second) {
    // Middle over bottom offers the switch button. Another pair, such as top and middle, gets the
    // rearrange text and the back button.
    const bool canSwitch = first == ROW_MIDDLE && second == ROW_BOTTOM;
    const std::string& message = text(canSwitch ? R::string::foul_hand_switch_now : R::string::foul_hand_rearrange);
    if (message_ != nullptr) message_->setString(formatRowMessage(message, getRowStr(first), getRowStr(second)));
    if (switchBtn_ != nullptr) switchBtn_->setVisible(canSwitch);
    if (backBtn_ != nullptr) backBtn_->setVisible(!canSwitch);
    // New text can change the size of the label, so it is placed again.
    layoutMessage();
}

void FantasyFoulTipDialog::switchCallback(engine::Ref*) {
    hide();
    // An empty std::function throws when called, so a dialog without a callback just closes.
    if (switchCallback_) switchCallback_();
}

void FantasyFoulTipDialog::backCallback(engine::Ref*) {
    hide();
}

std::string FantasyFoulTipDialog::getRowStr(int row) {
    switch (row) {
    case ROW_TOP: return text(R::string::top);
    case ROW_MIDDLE: return text(R::string::middle);
    case ROW_BOTTOM: return text(R::string::bottom);
    // An unknown row gives an empty name, which leaves a gap in the message.
    default: return "";
    }
}

void FantasyFoulTipDialog::layoutMessage() {
    if (message_ != nullptr && getAnimationNode() != nullptr) {
        LayoutUtil::layout(message_, 0, 0.5f, getAnimationNode(), 0, 0, true, kMessageX, kMessageY);
    }
}
