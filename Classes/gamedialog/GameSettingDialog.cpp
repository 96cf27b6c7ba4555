/*
 * Shows three labelled switches and keeps them in step with LocalDataManager. Values flow in
 * through initBeforeShow, which init calls once the switches exist, and flow out through one
 * callback per switch. Opening and closing only run the zoom; show() does not read the stored
 * values again.
 */
#include "gamedialog/GameSettingDialog.h"

#include "common/OnOffBtn.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/LocalDataManager.h"
#include "utils/VespraUtil.h"

namespace {

const engine::Size kSize(280, 221);
const engine::Rect kBgInsets(12, 25, 12, 20);
constexpr float kLineStretch = 26.8f;
constexpr float kRowGap = 66;
constexpr float kSwitchGap = 12;

engine::Label* rowLabel(R::string::name id)
{
    return VespraUtil::createLabel(
        LabelData(RUtils::getInstance()->getString(id), TextureConstants::fonts::SWISSB, 20, 0xFFFFFF));
}

} // namespace

GameSettingDialog* GameSettingDialog::create()
{
    return engine::createWith(new GameSettingDialog(), [](GameSettingDialog& dialog) { return dialog.init(); });
}

bool GameSettingDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setContentSize(kSize);
    // Anchored at the middle of its top edge, the panel zooms down from there.
    setAnimationNode(kSize, engine::Vec2(0.5f, 1));
    if (!initItems()) {
        return false;
    }
    // Both calls dereference the nodes made by initItems, so they must follow its success.
    layout();
    initBeforeShow();
    return true;
}

bool GameSettingDialog::initItems()
{
    using namespace TextureConstants::image::en::gamescene::dialog;
    bgLeft_ = VespraUtil::createScale9Sprite(BG, kSize.width / 2, kSize.height, kBgInsets);
    bgRight_ = VespraUtil::createScale9Sprite(BG, kSize.width / 2, kSize.height, kBgInsets);
    soundLabel_ = rowLabel(R::string::sound);
    vibrateLabel_ = rowLabel(R::string::vibrate);
    chatLabel_ = rowLabel(R::string::chat_bubbles);
    // The three switches share the same four textures and differ only in the callback. The
    // callbacks capture this, which works because the switches live inside the dialog's own
    // animation node.
    const auto makeSwitch = [](OnOffBtn::Callback callback) {
        return OnOffBtn::create(SETTING_ON_A, SETTING_ON_B, SETTING_OFF_A, SETTING_OFF_B, std::move(callback));
    };
    soundBtn_ = makeSwitch([this] { soundCallback(); });
    vibrateBtn_ = makeSwitch([this] { vibrateCallback(); });
    chatBtn_ = makeSwitch([this] { chatCallback(); });
    lowerLine_ = ResourceManager::getInstance()->createSprite(this, DIVIDING_LINE);
    upperLine_ = ResourceManager::getInstance()->createSprite(this, DIVIDING_LINE);
    // Every node is checked before the first one is used, so the scaling, adding and layout below
    // need no null tests. The explicit list type lets labels, switches and sprites be walked as
    // plain nodes.
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             bgLeft_, bgRight_, soundLabel_, vibrateLabel_, chatLabel_, soundBtn_, vibrateBtn_, chatBtn_,
             lowerLine_, upperLine_}) {
        if (node == nullptr) {
            return false;
        }
    }
    // Both halves use the same texture; flipping this one turns its outer edge to the right.
    bgRight_->setScaleX(-1);
    lowerLine_->setScaleX(kLineStretch);
    upperLine_->setScaleX(kLineStretch);
    // The halves go in at level 0 and the rest at level 1, which keeps the text and switches in
    // front of the background.
    addToAnimationNode(bgLeft_, 0);
    addToAnimationNode(bgRight_, 0);
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             soundLabel_, vibrateLabel_, chatLabel_, soundBtn_, vibrateBtn_, chatBtn_, lowerLine_, upperLine_}) {
        addToAnimationNode(node, 1);
    }
    return true;
}

// Builds the rows from the bottom up: only the chat label is placed against the panel, the other
// labels hang on the one below, and each switch hangs on its label. Moving the chat label
// therefore moves all three rows, but not the dividing lines, which have fixed heights.
void GameSettingDialog::layout()
{
    BaseDialog::layout();
    engine::Node* content = getAnimationNode();
    LayoutUtil::layoutParentLeft(bgLeft_);
    LayoutUtil::layoutRight(bgRight_, bgLeft_);
    // The label's right edge lies 8 past the middle, at 148 of 280, so texts of different lengths
    // stay aligned next to the switches.
    LayoutUtil::layout(chatLabel_, 1, 0.5f, content, 0.5f, 0, true, 8, 39);
    LayoutUtil::layout(vibrateLabel_, 1, 0, chatLabel_, 1, 0, false, 0, kRowGap);
    LayoutUtil::layout(soundLabel_, 1, 0, vibrateLabel_, 1, 0, false, 0, kRowGap);
    LayoutUtil::layoutRight(soundBtn_, soundLabel_, kSwitchGap);
    LayoutUtil::layoutRight(vibrateBtn_, vibrateLabel_, kSwitchGap);
    LayoutUtil::layoutRight(chatBtn_, chatLabel_, kSwitchGap);
    // With labels of equal height the rows centre on 39, 105 and 171, so 72 and 138 are the
    // midpoints between them. A change to kRowGap needs these two changed as well.
    LayoutUtil::layoutParentBottom(lowerLine_, 0, 72);
    LayoutUtil::layoutParentBottom(upperLine_, 0, 138);
}

void GameSettingDialog::initBeforeShow()
{
    LocalDataManager* settings = LocalDataManager::getInstance();
    soundBtn_->setState(settings->getSoundEnable());
    vibrateBtn_->setState(settings->getVibrateEnable());
    chatBtn_->setState(settings->getChatBubblesEnable());
}

void GameSettingDialog::show()
{
    showZoomIn();
}

void GameSettingDialog::hide()
{
    hideZoomOut();
}

// Stores the state the switch reports at the time of the call, so no separate copy is kept in the
// dialog.
void GameSettingDialog::soundCallback()
{
    LocalDataManager::getInstance()->saveSoundEnable(soundBtn_->getState());
}

void GameSettingDialog::vibrateCallback()
{
    LocalDataManager::getInstance()->saveVibrateEnable(vibrateBtn_->getState());
}

void GameSettingDialog::chatCallback()
{
    LocalDataManager::getInstance()->saveChatBubblesEnable(chatBtn_->getState());
}
