/*
 * Gives list pages their common size, table, header line and count label. A page calls fit first,
 * because createTable takes its height from the page's size; line and label are positioned only
 * after being added to a parent.
 */
#include "friend/FriendPageFrame.h"

#include "common/BaseListTab.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/TableView.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

using engine::Size;
using engine::Vec2;

// The pages end 99 below the top of the screen's design height: the panel's frame and its tabs.
constexpr float kPageInset = 99;

} // namespace

void FriendPageFrame::fit(engine::Layer* page)
{
    page->setIgnoreAnchorPointForPosition(false);
    // With a scaled design height of 720 a page is 720 - 99 = 621 high.
    page->setContentSize(Size(WIDTH, Screen::getCurrentScreen()->getScaledDesignedHeight() - kPageInset));
    page->setAnchorPoint(Vec2(0, 0));
    page->setPosition(Vec2(0, 0));
}

engine::TableView* FriendPageFrame::createTable(BaseListTab* page, float headerHeight)
{
    // The table gets what the header leaves: a page 621 high with a header of 60 gives 561. The
    // page serves as both data source and delegate, so it must outlive the table.
    engine::TableView* table =
        engine::TableView::create(page, Size(WIDTH, page->getContentSize().height - headerHeight));
    if (table == nullptr) {
        return nullptr;
    }
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setDelegate(page);
    table->setTouchEnabled(true);
    table->setIgnoreAnchorPointForPosition(false);
    return table;
}

engine::Scale9Sprite* FriendPageFrame::createLine()
{
    return VespraUtil::createScale9Sprite(TextureConstants::image::en::hallscene::friends::LINE, WIDTH, 2,
                                          engine::Rect(1, 1, 2, 1));
}

void FriendPageFrame::layoutLine(engine::Scale9Sprite* line, float headerHeight)
{
    if (line != nullptr) {
        // The line's bottom edge lies headerHeight below the parent's top, so the line itself
        // falls inside the header band.
        LayoutUtil::layout(line, 0.5f, 0, line->getParent(), 0.5f, 1, true, 0, -headerHeight);
    }
}

engine::Label* FriendPageFrame::createCountLabel()
{
    return VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 20, 0x83E1FF));
}

void FriendPageFrame::showCount(engine::Label* label, const std::string& text)
{
    label->setString(text);
    // New text changes the label's width, so it is placed again from its left edge. The offsets 25
    // and -27 also stand in DeleteModeListTab::layoutHeader and must agree, or the label would
    // jump when its text changes.
    LayoutUtil::layout(label, 0, 0.5f, label->getParent(), 0, 1, true, 25, -27);
}
