#pragma once

#include <functional>
#include <vector>

#include "common/BaseDialog.h"
#include "model/PlayerResultData.h"

namespace engine {
class Label;
}
class BaseButton;
class ResultRecord;

// The stored hands of this table. Its pages come with the in-game dialogs; until then it opens and
// closes, and holds the tutorial's one scripted hand: the page "1/1", a copy of the record's entries
// and a close button that runs the tutorial's step, locked for the first moment it shows.
class ResultDetailDialog : public BaseDialog {
public:
    static constexpr float TUTORIAL_CLOSE_DELAY = 1.2f;

    static ResultDetailDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;
    // In tutorial mode the back key closes as the close button does, and only once that is unlocked.
    void onKeyReleased(engine::KeyCode key) override;

    void closeCallback(engine::Ref* sender);
    void setTutorialResult(const ResultRecord* record, std::function<void(engine::Ref*)> callback);
    void setBg(int style);
    void setCloseBtnEnable(bool enabled);

    bool getIsTutorial() const { return isTutorial_; }
    int getBgStyle() const { return bgStyle_; }
    int getDealer() const { return dealer_; }
    const std::vector<PlayerResultData>& getShownResults() const { return shown_; }
    BaseButton* getCloseBtn() const { return closeBtn_; }
    engine::Label* getPageLabel() const { return pageLabel_; }

protected:
    ResultDetailDialog() = default;

private:
    BaseButton* closeBtn_ = nullptr; // in the dialog's menu
    engine::Label* pageLabel_ = nullptr; // in the animation node
    std::vector<PlayerResultData> shown_;
    int dealer_ = -1;
    int bgStyle_ = 1;
    bool isTutorial_ = false;
    std::function<void(engine::Ref*)> tutorialCallback_;
};
