#pragma once

#include "common/BaseButton.h"
#include "common/RowListTab.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "friend/DeleteModeButtons.h"
#include "friend/FriendPageFrame.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

// A friends-dialog page whose header carries the count at its left and Edit, or Cancel and Delete in
// delete mode, at its right, over the header's line. Rows take a tick box in delete mode.
template <class Row>
class DeleteModeListTab : public RowListTab<Row> {
public:
    virtual void editCallback(engine::Ref* sender) = 0;
    virtual void cancelCallback(engine::Ref* sender) = 0;
    virtual void deleteCallback(engine::Ref* sender) = 0;

    bool isDeleteMode() const { return deleteButton_->isVisible(); }
    engine::Label* getCountLabel() const { return countLabel_; }
    BaseButton* getEditButton() const { return editButton_; }
    BaseButton* getCancelButton() const { return cancelButton_; }
    BaseButton* getDeleteButton() const { return deleteButton_; }

protected:
    DeleteModeListTab() = default;

    // Makes the header's parts, not yet added; false when one that must be there cannot be made.
    bool createHeader(float headerHeight)
    {
        countLabel_ = FriendPageFrame::createCountLabel();
        editButton_ = DeleteModeButtons::createEdit([this](engine::Ref* sender) { editCallback(sender); });
        cancelButton_ = DeleteModeButtons::createCancel([this](engine::Ref* sender) { cancelCallback(sender); });
        deleteButton_ = DeleteModeButtons::createDelete([this](engine::Ref* sender) { deleteCallback(sender); });
        topBar_ = VespraUtil::createMenu(engine::Size(FriendPageFrame::WIDTH, headerHeight));
        line_ = FriendPageFrame::createLine();
        return hasHeader();
    }

    bool hasHeader() const
    {
        return countLabel_ != nullptr && topBar_ != nullptr && editButton_ != nullptr && cancelButton_ != nullptr &&
               deleteButton_ != nullptr;
    }

    void addHeader()
    {
        topBar_->addChild(editButton_);
        topBar_->addChild(cancelButton_);
        topBar_->addChild(deleteButton_);
        this->addChild(countLabel_);
        this->addChild(topBar_);
        if (line_ != nullptr) {
            this->addChild(line_);
        }
    }

    void layoutHeader(float headerHeight)
    {
        LayoutUtil::layoutParentTop(topBar_);
        DeleteModeButtons::layout(editButton_, cancelButton_, deleteButton_);
        FriendPageFrame::layoutLine(line_, headerHeight);
        LayoutUtil::layout(countLabel_, 0, 0.5f, this, 0, 1, true, 25, -27);
    }

    void showDeleteButtons(bool deleteMode)
    {
        DeleteModeButtons::show(editButton_, cancelButton_, deleteButton_, deleteMode);
    }

    void setRowsDeleteState(bool deleteState)
    {
        for (Row* item : this->getItems()) {
            item->setDeleteState(deleteState);
        }
    }

    engine::Label* countLabel_ = nullptr;  // child
    BaseButton* deleteButton_ = nullptr;   // in topBar_

private:
    engine::Menu* topBar_ = nullptr;       // child
    BaseButton* editButton_ = nullptr;     // in topBar_
    BaseButton* cancelButton_ = nullptr;   // in topBar_
    engine::Scale9Sprite* line_ = nullptr; // child
};
