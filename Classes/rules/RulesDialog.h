#pragma once

#include <vector>

#include "common/BaseDialog.h"

namespace engine {
class Ref;
class Scale9Sprite;
} // namespace engine

class BaseButton;
class BaseTab;

// The game's help, lobby dialog 13: three tabs, the Pineapple rules on two pages, the ten hand types
// with example hands and the royalty tables. Fixed content only; the chosen tab and page stay as the
// user left them from one showing to the next.
class RulesDialog : public BaseDialog {
public:
    static constexpr int TAB_COUNT = 3;

    static RulesDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;

    void closeCallback(engine::Ref* sender);
    void selectCallback(engine::Ref* sender);
    void setSelectTab(int index);
    void showNode(int index);

    BaseButton* getCloseButton() const { return closeButton_; }
    const std::vector<BaseTab*>& getTabs() const { return tabs_; }
    const std::vector<engine::Node*>& getPages() const { return pages_; }

protected:
    RulesDialog() = default;

private:
    void initItems();

    engine::Scale9Sprite* background_ = nullptr; // in the animation node
    BaseButton* closeButton_ = nullptr;           // in the dialog's menu
    std::vector<BaseTab*> tabs_;
    std::vector<engine::Node*> pages_;
};
