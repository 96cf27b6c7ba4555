/*
 * Builds the Edit, Cancel and Delete buttons from one caption style and switches a header between
 * Edit alone and Cancel with Delete. The buttons must be created and added to their common bar
 * before layout is called, because positions are worked out from that parent.
 */
#include "friend/DeleteModeButtons.h"

#include <utility>

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

namespace friends = TextureConstants::image::en::hallscene::friends;

// Only text, outline and kerning vary between captions; the rest is fixed here so that the buttons
// keep matching.
LabelData style(R::string::name caption, int outline, float kerning)
{
    return LabelData(RUtils::getInstance()->getString(caption), TextureConstants::fonts::SWISSB, 20, outline, 2,
                     kerning, 0xFFFFFF);
}

engine::Node* disabledDeleteImage(const engine::Size& size)
{
    engine::Scale9Sprite* image =
        VespraUtil::createScale9Sprite(friends::BTN_RED_C, size.width, size.height, engine::Rect());
    engine::Label* caption = VespraUtil::createLabel(style(R::string::delete_, 0x656565, -3));
    if (image != nullptr && caption != nullptr) {
        // The caption is added first because centring needs its parent. If the caption cannot be
        // made, the bare picture is still returned.
        image->addChild(caption);
        LayoutUtil::layoutParentCenter(caption);
    }
    return image;
}

} // namespace

BaseButton* DeleteModeButtons::createEdit(BaseButton::Callback callback)
{
    const LabelData caption = style(R::string::edit, 0x6F3400, -2);
    return BaseButton::create(friends::BTN_YELLOW_A, friends::BTN_YELLOW_B, std::move(callback), &caption, 0,
                              engine::Size());
}

BaseButton* DeleteModeButtons::createCancel(BaseButton::Callback callback)
{
    const LabelData caption = style(R::string::cancel, 0x003A7B, -3);
    return BaseButton::create(friends::BTN_BLUE_A, friends::BTN_BLUE_B, std::move(callback), &caption, 0,
                              engine::Size());
}

BaseButton* DeleteModeButtons::createDelete(BaseButton::Callback callback)
{
    const LabelData caption = style(R::string::delete_, 0x990000, -3);
    BaseButton* button = BaseButton::create(friends::BTN_RED_A, friends::BTN_RED_B, std::move(callback), &caption, 0,
                                            engine::Size());
    // The disabled picture takes the finished button's size, so it can only be made afterwards.
    if (button != nullptr) {
        button->setDisabledImage(disabledDeleteImage(button->getContentSize()));
    }
    return button;
}

void DeleteModeButtons::layout(BaseButton* edit, BaseButton* cancel, BaseButton* remove)
{
    engine::Node* bar = edit->getParent();
    // Delete and Edit share one spot, as only one of them shows at a time: in a bar 988 wide both
    // centres fall at x = 898. Cancel comes last because it is placed from Delete, with a gap of
    // 18.
    LayoutUtil::layout(remove, 0.5f, 0.5f, bar, 1, 0.5f, true, -90, 0);
    LayoutUtil::layout(edit, 0.5f, 0.5f, bar, 1, 0.5f, true, -90, 0);
    LayoutUtil::layoutLeft(cancel, remove, -18, 0);
}

// The visibility set here is the mode itself: DeleteModeListTab::isDeleteMode() reads it back from
// the Delete button.
void DeleteModeButtons::show(BaseButton* edit, BaseButton* cancel, BaseButton* remove, bool deleteMode)
{
    edit->setVisible(!deleteMode);
    cancel->setVisible(deleteMode);
    remove->setVisible(deleteMode);
}
