#pragma once

#include <array>
#include <functional>

#include "common/BaseDialog.h"

namespace engine {
class ClippingNode;
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine
class BaseButton;
class MainGameBgNode;
class ResultPokerSlotsNode;
class ResultRecord;

// The hands finished at this table, one page each, newest first: the three seats' boards as the
// hand's record stores them, paged by the arrows (left to older hands). Drawn over its own copy of
// the table backdrop, cut to the panel's shape; no shade. The tutorial shows one scripted hand in
// its own instance, whose close button runs the tutorial's step instead.
class ResultDetailDialog : public BaseDialog {
public:
    static ResultDetailDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;

    // Page n of the stored hands, counted from 1 (the oldest); 0 or out of range shows no hand.
    void setResult(int n);
    void arrowLeftCallback(engine::Ref* sender);
    void arrowRightCallback(engine::Ref* sender);
    // In tutorial mode the back key closes as the close button does, and only once that is unlocked.
    void onKeyReleased(engine::KeyCode key) override;
    void closeCallback(engine::Ref* sender);
    void setArrwowBtnEnable();
    void layoutResultNodes();
    void setTutorialResult(const ResultRecord* record, std::function<void(engine::Ref*)> callback);
    void setBg(int style);
    void setCloseBtnEnable(bool enabled);

    int getPage() const { return page_; }
    bool getIsTutorial() const { return isTutorial_; }
    ResultPokerSlotsNode* getResultNode(int clientSeat) const { return resultNodes_.at(size_t(clientSeat)); }
    BaseButton* getCloseBtn() const { return closeBtn_; }
    BaseButton* getLeftArrow() const { return leftArrow_; }
    BaseButton* getRightArrow() const { return rightArrow_; }
    engine::Sprite* getBadge() const { return badge_; }
    engine::Label* getPageLabel() const { return pageLabel_; }
    engine::Label* getEmptyLabel() const { return emptyLabel_; }
    engine::Scale9Sprite* getFrame() const { return frame_; }
    MainGameBgNode* getBackground() const { return background_; }

protected:
    ResultDetailDialog() = default;

private:
    bool initItems();
    void showRecord(const ResultRecord& record);

    MainGameBgNode* background_ = nullptr; // child of the clipping node
    engine::ClippingNode* clip_ = nullptr;  // in the animation node, z 0
    engine::Scale9Sprite* frame_ = nullptr;
    BaseButton* closeBtn_ = nullptr; // in the dialog's menu
    BaseButton* leftArrow_ = nullptr;
    BaseButton* rightArrow_ = nullptr;
    engine::Sprite* badge_ = nullptr; // in the animation node, z 1
    engine::Label* pageLabel_ = nullptr;
    engine::Label* emptyLabel_ = nullptr;
    std::array<ResultPokerSlotsNode*, 3> resultNodes_{}; // by client seat
    int page_ = 0;
    bool isTutorial_ = false;
    std::function<void(engine::Ref*)> tutorialCallback_;
};
