/*
 * Holds a pointer to one tutorial dialog, which the first opening call creates, centres on its
 * parent and registers for auto-show, and which later calls reuse, ignoring the parent they pass.
 */
#include "tutorial/TutorialManager.h"

#include "engine/Log.h"
#include "manager/HallAutoShowManager.h"
#include "tutorial/TutorialDialog.h"
#include "utils/LayoutUtil.h"

TutorialManager* TutorialManager::getInstance()
{
    static TutorialManager instance;
    return &instance;
}

void TutorialManager::initTutorialiDalog(int type, engine::Node* parent)
{
    if (dialog_ == nullptr) {
        if (parent == nullptr) {
            engine::Log::print("TutorialManager: no lobby to open lesson %d over", type);
            return;
        }
        dialog_ = TutorialDialog::create();
        if (dialog_ == nullptr) {
            return;
        }
        parent->addChild(dialog_, 1);
        LayoutUtil::layoutParentCenter(dialog_);
        HallAutoShowManager::getInstance()->registToAutoShow(AUTO_SHOW_TUTORIAL, dialog_);
    }
    dialog_->setTutorialType(type);
    dialog_->show();
}

void TutorialManager::hideDialog()
{
    if (dialog_ != nullptr) {
        dialog_->hide();
    }
}

bool TutorialManager::isVisible() const
{
    return dialog_ != nullptr && dialog_->isVisible();
}

void TutorialManager::hideGameBackDialog()
{
    if (isVisible()) {
        dialog_->hideGameBackDialog();
    }
}

// Drops the pointer without hiding or removing the dialog. The next opening call then builds a new
// one and needs a non-null parent again.
void TutorialManager::quit()
{
    dialog_ = nullptr;
}
