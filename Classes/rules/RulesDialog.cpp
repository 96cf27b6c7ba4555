#include "rules/RulesDialog.h"

#include <string>

#include "common/BaseButton.h"
#include "common/BaseTab.h"
#include "engine/Scale9Sprite.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "rules/CardTypeNode.h"
#include "rules/PineappleNode.h"
#include "rules/RoyaltiesNode.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

namespace friends = TextureConstants::image::en::hallscene::friends;
namespace btn = TextureConstants::image::en::btn;
using engine::Size;
using engine::Vec2;

constexpr float kPanelWidth = 1002;
// The panel is this much lower than the screen's design height.
constexpr float kPanelInset = 18;
constexpr int kShadowOpacity = 153;
const R::string::name kTabTexts[RulesDialog::TAB_COUNT] = {R::string::pineapple_2, R::string::card_type,
                                                           R::string::royalties_2};

} // namespace

RulesDialog* RulesDialog::create()
{
    return engine::createWith(new RulesDialog(), [](RulesDialog& dialog) { return dialog.init(); });
}

bool RulesDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setShadowMaxOpacity(kShadowOpacity);
    initItems();
    if (background_ == nullptr || closeButton_ == nullptr || tabs_.size() != TAB_COUNT ||
        pages_.size() != TAB_COUNT) {
        return false;
    }
    layout();
    setSelectTab(0);
    showNode(0);
    return true;
}

void RulesDialog::initItems()
{
    const float height = Screen::getCurrentScreen()->getScaledDesignedHeight() - kPanelInset;
    background_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::hallscene::rules::BG, kPanelWidth,
                                                 height, engine::Rect(30, 73, 942, 500));
    setAnimationNode(Size(kPanelWidth, height), Vec2(0.5f, 0.5f));
    closeButton_ = BaseButton::createAddTouchRectBtn(
        btn::BACK_A, btn::BACK_B, [this](engine::Ref* sender) { closeCallback(sender); }, Size(65, 65));
    const char* const font = TextureConstants::fonts::SWISSB;
    for (R::string::name text : kTabTexts) {
        const std::string& title = RUtils::getInstance()->getString(text);
        BaseTab* tab = BaseTab::create(friends::TAB_A, friends::TAB_B, friends::TAB_C,
                                       [this](engine::Ref* sender) { selectCallback(sender); },
                                       LabelData(title, font, 26, Size(0, -1), 0xFF000000, 0xCEDAFF),
                                       LabelData(title, font, 26, Size(0, -1), 0xFFFFFF, 0xA14903));
        if (tab != nullptr) {
            tabs_.push_back(tab);
        }
    }
    for (engine::Node* page :
         std::initializer_list<engine::Node*>{PineappleNode::create(), CardTypeNode::create(), RoyaltiesNode::create()}) {
        if (page != nullptr) {
            pages_.push_back(page);
        }
    }
    if (background_ == nullptr || closeButton_ == nullptr) {
        return;
    }
    addToAnimationNode(background_, 0);
    addBtn(closeButton_);
    for (BaseTab* tab : tabs_) {
        addToAnimationNode(tab, 1);
    }
    for (engine::Node* page : pages_) {
        addToAnimationNode(page, 1);
    }
}

void RulesDialog::layout()
{
    BaseDialog::layout();
    if (background_ == nullptr || closeButton_ == nullptr) {
        return;
    }
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layout(closeButton_, 0.5f, 0.5f, closeButton_->getParent(), 0.5f, 1, true, -455, -40);
    for (size_t i = 0; i < tabs_.size(); ++i) {
        LayoutUtil::layout(tabs_[i], 0, 0, background_, 0, 1, false, 96 + 189 * float(i), -71);
    }
    for (engine::Node* page : pages_) {
        LayoutUtil::layout(page, 0.5f, 1, background_, 0.5f, 1, false, 0, -73);
    }
}

void RulesDialog::show()
{
    showShadow();
    showZoomIn();
}

void RulesDialog::hide()
{
    hideShadow();
    hideZoomOut();
}

void RulesDialog::closeCallback(engine::Ref*)
{
    hide();
}

void RulesDialog::selectCallback(engine::Ref* sender)
{
    int index = 0;
    for (size_t k = 0; k < tabs_.size(); ++k) {
        if (tabs_[k]->getMenuItem() == sender) {
            index = int(k);
        }
    }
    setSelectTab(index);
    showNode(index);
}

void RulesDialog::setSelectTab(int index)
{
    for (size_t k = 0; k < tabs_.size(); ++k) {
        tabs_[k]->setTabState(int(k) != index);
    }
}

void RulesDialog::showNode(int index)
{
    for (size_t k = 0; k < pages_.size(); ++k) {
        pages_[k]->setVisible(int(k) == index);
    }
}
