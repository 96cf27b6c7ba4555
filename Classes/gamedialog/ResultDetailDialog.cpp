#include "gamedialog/ResultDetailDialog.h"

#include <utility>

#include "common/BaseButton.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "manager/HallManager.h"
#include "model/ResultRecord.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kInset = 12;

} // namespace

ResultDetailDialog* ResultDetailDialog::create()
{
    return engine::createWith(new ResultDetailDialog(), [](ResultDetailDialog& dialog) { return dialog.init(); });
}

bool ResultDetailDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setContentSize(window);
    setAnimationNode(engine::Size(window.width - kInset, window.height - kInset), engine::Vec2(0.5f, 0.5f));
    namespace btn = TextureConstants::image::en::btn;
    closeBtn_ = BaseButton::createAddTouchRectBtn(btn::CLOSE_WRITE_A, btn::CLOSE_YELLOW_B,
                                                  [this](engine::Ref* sender) { closeCallback(sender); },
                                                  engine::Size(60, 60));
    pageLabel_ = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 36, 0xB4FFD5));
    if (closeBtn_ == nullptr || pageLabel_ == nullptr) {
        return false;
    }
    addBtn(closeBtn_);
    addToAnimationNode(pageLabel_, 1);
    layout();
    return true;
}

void ResultDetailDialog::layout()
{
    BaseDialog::layout();
    LayoutUtil::layoutParentRightTop(closeBtn_, -3, -2);
    LayoutUtil::layoutParentTop(pageLabel_, 0, -10);
}

void ResultDetailDialog::show()
{
    if (isTutorial_) {
        setCloseBtnEnable(false);
        runAction(engine::Sequence::create(engine::DelayTime::create(TUTORIAL_CLOSE_DELAY),
                                           engine::CallFunc::create([this] { setCloseBtnEnable(true); })));
    }
    showZoomIn();
}

void ResultDetailDialog::hide()
{
    hideZoomOut();
}

// The tutorial's lesson waits for this dialog's close to take its next step: hiding it any other way
// would stall the lesson.
void ResultDetailDialog::onKeyReleased(engine::KeyCode key)
{
    if (!isTutorial_) {
        BaseDialog::onKeyReleased(key);
        return;
    }
    if (key == engine::KeyCode::BACK && isVisible() && getIsShow() && closeBtn_->isEnabled() &&
        !HallManager::getInstance()->notificationIsVisible()) {
        closeCallback(closeBtn_);
    }
}

void ResultDetailDialog::closeCallback(engine::Ref* sender)
{
    if (tutorialCallback_) {
        tutorialCallback_(sender);
        return;
    }
    hide();
}

void ResultDetailDialog::setTutorialResult(const ResultRecord* record, std::function<void(engine::Ref*)> callback)
{
    isTutorial_ = true;
    tutorialCallback_ = std::move(callback);
    pageLabel_->setString("1/1");
    shown_.clear();
    dealer_ = -1;
    if (record != nullptr) {
        dealer_ = record->getDealer();
        for (const PlayerResultData* entry : record->getPlayerResults()) {
            shown_.push_back(*entry);
        }
    }
}

void ResultDetailDialog::setBg(int style)
{
    bgStyle_ = style;
}

void ResultDetailDialog::setCloseBtnEnable(bool enabled)
{
    closeBtn_->setEnabled(enabled);
}
