/*
 * Builds a menu of icon buttons from a table and pins them to the top corners of the screen, three
 * from the left and four from the right. init() makes the menu and then one button per table row,
 * in enum order, so an enum value indexes both kButtons and buttons_. Each button carries its
 * dialog id as its tag, and all share one callback that passes the tag to GameDialogManager. Chat
 * and gift can be hidden later, but layout() is not run again, so their places stay empty.
 */
#include "gamescene/MainGameBtnNode.h"

#include "common/BaseButton.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "manager/GameDialogManager.h"
#include "model/GameDeskModel.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace gamescene = TextureConstants::image::en::gamescene;

namespace {

// The order must match the rows of kButtons, because init() fills buttons_ row by row and layout()
// indexes it by these names.
enum Button { BACK, DETAIL, CARD_TYPES, GIFT, CHAT, SETTINGS, STORE, BUTTON_COUNT };

struct ButtonEntry {
    const char* icon;
    int dialog;
};

// The tags are the table dialog ids.
const ButtonEntry kButtons[BUTTON_COUNT] = {
    {gamescene::TOPUI_BACK, 2},   {gamescene::TOPUI_DETAIL, 3},  {gamescene::TOPUI_CARD, 4},
    {gamescene::TOPUI_GIFT, 5},   {gamescene::TOPUI_CHAT, 6},    {gamescene::TOPUI_SETTING, 7},
    {gamescene::TOPUI_MORE, 8},
};

constexpr float kEdgeY = -6;
constexpr float kBackX = 18;
constexpr float kStoreX = -19;
constexpr float kSpacing = 12;

} // namespace

MainGameBtnNode* MainGameBtnNode::create() {
    return engine::createWith(new MainGameBtnNode(), [](MainGameBtnNode& node) { return node.init(); });
}

std::string MainGameBtnNode::getBtnUpStr(int) {
    return gamescene::topui_a::TOPUI_A_A;
}

bool MainGameBtnNode::init() {
    if (!Node::init()) {
        return false;
    }
    Screen* screen = Screen::getCurrentScreen();
    if (screen == nullptr) {
        engine::Log::print("MainGameBtnNode: no screen to lay the buttons out on");
        return false;
    }
    menu_ = VespraUtil::createMenu(engine::Size(screen->getScaledDesignedWidth(), screen->getScaledDesignedHeight()));
    if (menu_ == nullptr) {
        return false;
    }
    addChild(menu_);
    const std::string normal = getBtnUpStr(GameDeskModel::getInstance()->getDeskStyleId());
    for (const ButtonEntry& entry : kButtons) {
        BaseButton* button = BaseButton::create(normal, gamescene::TOPUI_B,
                                                [this](engine::Ref* sender) { openDialog(sender); }, entry.icon, 0,
                                                engine::Size());
        // Going on without the button would shift every later index in buttons_.
        if (button == nullptr) {
            return false;
        }
        button->setTag(entry.dialog);
        menu_->addChild(button);
        buttons_.push_back(button);
    }
    layout();
    return true;
}

// Each button hangs on one placed before it, so the order counts: outwards from BACK on the left
// and from STORE on the right.
void MainGameBtnNode::layout() {
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layoutParentLeftTop(buttons_[BACK], kBackX, kEdgeY);
    LayoutUtil::layoutRight(buttons_[DETAIL], buttons_[BACK], kSpacing, 0);
    LayoutUtil::layoutRight(buttons_[CARD_TYPES], buttons_[DETAIL], kSpacing, 0);
    LayoutUtil::layoutParentRightTop(buttons_[STORE], kStoreX, kEdgeY);
    LayoutUtil::layoutLeft(buttons_[SETTINGS], buttons_[STORE], -kSpacing, 0);
    LayoutUtil::layoutLeft(buttons_[CHAT], buttons_[SETTINGS], -kSpacing, 0);
    LayoutUtil::layoutLeft(buttons_[GIFT], buttons_[CHAT], -kSpacing, 0);
}

void MainGameBtnNode::openDialog(engine::Ref* sender) {
    if (auto* button = dynamic_cast<engine::Node*>(sender)) {
        GameDialogManager::getInstance()->showOrHide(button->getTag());
    }
}

void MainGameBtnNode::setChatEnable(bool enabled) {
    buttons_[CHAT]->setVisible(enabled);
}

void MainGameBtnNode::setSendGiftEnable(bool enabled) {
    buttons_[GIFT]->setVisible(enabled);
}
