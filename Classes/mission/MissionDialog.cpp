#include "mission/MissionDialog.h"

#include "common/BaseButton.h"
#include "common/BaseTab.h"
#include "engine/ClippingNode.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "mission/CommonListTab.h"
#include "mission/DailyListTab.h"
#include "mission/EventListTab.h"
#include "model/MissionData.h"
#include "model/MissionModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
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
// The order in which lists are tried when choosing the tab to open on.
constexpr int kChoiceOrder[] = {MISSION_TYPE_EVENT, MISSION_TYPE_DAILY, MISSION_TYPE_COMMON};
const R::string::name kTabTexts[MissionDialog::TAB_COUNT] = {R::string::daily, R::string::event, R::string::common};

float panelHeight()
{
    return Screen::getCurrentScreen()->getScaledDesignedHeight() - kPanelInset;
}

} // namespace

MissionDialog* MissionDialog::create()
{
    return engine::createWith(new MissionDialog(), [](MissionDialog& dialog) { return dialog.init(); });
}

bool MissionDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setShadowMaxOpacity(kShadowOpacity);
    initItems();
    if (background_ == nullptr || clippingNode_ == nullptr || closeButton_ == nullptr ||
        tabs_.size() != TAB_COUNT || pages_.size() != TAB_COUNT) {
        return false;
    }
    layout();
    return true;
}

void MissionDialog::initItems()
{
    const float height = panelHeight();
    background_ = VespraUtil::createScale9Sprite(friends::BG, kPanelWidth, height, engine::Rect(30, 73, 942, 500));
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
    for (MissionListTab* page : std::initializer_list<MissionListTab*>{
             DailyListTab::create(), EventListTab::create(), CommonListTab::create()}) {
        if (page != nullptr) {
            pages_.push_back(page);
        }
    }
    // Inverted at threshold 0: the pages show only where the stencil is transparent, so rows scrolled
    // under the panel's frame are hidden.
    engine::Sprite* stencil = ResourceManager::getInstance()->createSprite(this, friends::BG_CLIP);
    clippingNode_ = stencil != nullptr ? engine::ClippingNode::create(stencil) : nullptr;
    if (background_ == nullptr || clippingNode_ == nullptr || closeButton_ == nullptr) {
        return;
    }
    stencil->setAnchorPoint(Vec2(0.5f, 0));
    stencil->setPosition(Vec2(0, 0));
    clippingNode_->setInverted(true);
    clippingNode_->setAlphaThreshold(0);
    addToAnimationNode(background_, 0);
    addToAnimationNode(clippingNode_, 1);
    addBtn(closeButton_);
    for (BaseTab* tab : tabs_) {
        addToAnimationNode(tab, 1);
    }
    for (MissionListTab* page : pages_) {
        clippingNode_->addChild(page);
    }
}

void MissionDialog::layout()
{
    BaseDialog::layout();
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layout(closeButton_, 0.5f, 0.5f, closeButton_->getParent(), 0.5f, 1, true, -455, -40);
    for (size_t i = 0; i < tabs_.size(); ++i) {
        LayoutUtil::layout(tabs_[i], 0, 0, background_, 0, 1, false, 96 + 189 * float(i), -71);
    }
    LayoutUtil::layoutParentBottom(clippingNode_);
    for (MissionListTab* page : pages_) {
        LayoutUtil::layout(page, 0.5f, 0, clippingNode_, 0, 0, true, 0, 8);
    }
}

int MissionDialog::chooseTab()
{
    MissionModel* model = MissionModel::getInstance();
    for (int type : kChoiceOrder) {
        if (model->firstEnableRewardIndex(type) >= 0) {
            return type;
        }
    }
    for (int type : kChoiceOrder) {
        if (model->haveNotFinishMission(type)) {
            return type;
        }
    }
    return MISSION_TYPE_EVENT;
}

void MissionDialog::setBeforeShow()
{
    const int index = chooseTab();
    setSelectTab(index);
    showNode(index);
    for (MissionListTab* page : pages_) {
        page->setBeforeShow();
    }
}

void MissionDialog::setSelectTab(int index)
{
    for (size_t j = 0; j < tabs_.size(); ++j) {
        tabs_[j]->setTabState(int(j) != index);
    }
}

void MissionDialog::showNode(int index)
{
    for (size_t j = 0; j < pages_.size(); ++j) {
        pages_[j]->setVisible(int(j) == index);
    }
    if (index == MISSION_TYPE_EVENT) {
        eventPage()->startCountdown();
    } else {
        eventPage()->stopCountdown();
    }
}

EventListTab* MissionDialog::eventPage() const
{
    return static_cast<EventListTab*>(pages_[MISSION_TYPE_EVENT]);
}

int MissionDialog::getSelectedIndex() const
{
    for (size_t j = 0; j < pages_.size(); ++j) {
        if (pages_[j]->isVisible()) {
            return int(j);
        }
    }
    return -1;
}

void MissionDialog::selectCallback(engine::Ref* sender)
{
    int index = 0;
    for (size_t j = 0; j < tabs_.size(); ++j) {
        if (tabs_[j]->getMenuItem() == sender) {
            index = int(j);
        }
    }
    setSelectTab(index);
    showNode(index);
}

void MissionDialog::closeCallback(engine::Ref*)
{
    hide();
}

void MissionDialog::show()
{
    setBeforeShow();
    showShadow();
    showZoomIn();
}

void MissionDialog::showFinished()
{
    BaseDialog::showFinished();
    for (MissionListTab* page : pages_) {
        page->setTouchRect();
    }
}

void MissionDialog::hide()
{
    eventPage()->stopCountdown();
    hideShadow();
    hideZoomOut();
}

void MissionDialog::refreshAllMission()
{
    for (MissionListTab* page : pages_) {
        page->refreshList();
    }
}

void MissionDialog::refreshMission(int type)
{
    if (type >= 0 && type < int(pages_.size())) {
        pages_[type]->refreshList();
    }
}

void MissionDialog::rewardSuccess(int missionId)
{
    for (MissionListTab* page : pages_) {
        page->rewardSuccess(missionId);
    }
}

void MissionDialog::rewardFailed(int missionId)
{
    for (MissionListTab* page : pages_) {
        page->rewardFailed(missionId);
    }
}

void MissionDialog::rewardShareSuccess(int missionId)
{
    for (MissionListTab* page : pages_) {
        page->rewardShareSuccess(missionId);
    }
}

void MissionDialog::rewardShareFailed(int missionId)
{
    for (MissionListTab* page : pages_) {
        page->rewardShareFailed(missionId);
    }
}
