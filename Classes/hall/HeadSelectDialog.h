#pragma once

#include <array>
#include <string>

#include "common/BaseDialog.h"
#include "hall/BuiltInHeads.h"

namespace engine {
class Sprite;
}
class BaseButton;
class HeadIconNode;


// The avatar choice: eleven built-in avatars and one cell for the user's own photo. A built-in one
// is sent as the new icon; a photo picked through the Java picker is uploaded and its reply gives
// the new icon. In the first-login tip chain it hands over to name editing when it closes.
class HeadSelectDialog : public BaseDialog {
public:
    static constexpr int BUILT_IN_COUNT = BuiltInHeads::COUNT;
    static constexpr int LAST_BUILT_IN_ICON = BuiltInHeads::LAST;
    static constexpr int PHOTO_CELL = 11;
    static constexpr int CELL_COUNT = 12;

    static HeadSelectDialog* create();

    ~HeadSelectDialog() override;
    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;
    void hideFinished() override;
    void setBeforeShow() override;

    void refreshCustomIcon(const std::string& icon);
    void headSelectCallback(int tag);
    void setHeadBox(int index);
    void saveCustomIconDelay();
    void saveCustomIcon();
    void okCallback();

    // Where the picker leaves the photo.
    static std::string customIconPath();

    int getSelectedIndex() const { return selectedIndex_; }
    bool getPhotoPicked() const { return photoPicked_; }
    engine::Sprite* getSelectBox() const { return selectBox_; }
    HeadIconNode* getHeadIcon(int index) const { return heads_.at(index); }
    BaseButton* getCellButton(int index) const { return buttons_.at(index); }
    BaseButton* getOkButton() const { return okBtn_; }

protected:
    HeadSelectDialog() = default;

private:
    bool initItems();
    // In the background's own space.
    engine::Vec2 cellCentre(int index) const;
    void centreOnCell(engine::Node* node, int index);

    engine::Sprite* background_ = nullptr;   // children of the animation node
    engine::Sprite* selectBox_ = nullptr;
    engine::Sprite* photoMark_ = nullptr;
    std::array<HeadIconNode*, CELL_COUNT> heads_{};
    std::array<BaseButton*, CELL_COUNT> buttons_{}; // in the menu
    BaseButton* okBtn_ = nullptr;                    // in the menu
    int selectedIndex_ = -1;
    bool photoPicked_ = false;
};
