/*
 * Runs the friend search from the typed name to the list of rows. searchCallback empties the old
 * results, locks the button, starts the loading sign and asks FriendModel; searchFriendSuccess or
 * searchFriendFailed later ends that state. Results travel through FriendModel's list of found
 * users, from which refreshList builds the rows. Whoever receives the answer must call one of
 * those two methods, or the button stays locked.
 */
#include "friend/SearchListTab.h"

#include <initializer_list>

#include "common/BaseButton.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "friend/FriendPageFrame.h"
#include "friend/SearchLoading.h"
#include "model/FriendModel.h"
#include "resources/Constants.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

namespace en = TextureConstants::image::en;
using engine::Size;

const char* const kFont = TextureConstants::fonts::SWISSB;
constexpr float kTopBarHeight = 125;

const std::string& text(R::string::name id)
{
    return RUtils::getInstance()->getString(id);
}

} // namespace

SearchListTab* SearchListTab::create()
{
    return engine::createWith(new SearchListTab(), [](SearchListTab& page) { return page.init(); });
}

SearchListTab::~SearchListTab()
{
    clearItemList();
    // Resources were taken with this page as the owner, so they are given back under the same key.
    ResourceManager::getInstance()->releaseResources(this);
}

bool SearchListTab::init()
{
    if (!Layer::init()) {
        return false;
    }
    FriendPageFrame::fit(this);
    initItems();
    // promptIcon_ and line_ are missing from this test, so their absence does not fail the page.
    // The loop that adds children skips null ones, and layout has a branch for a missing icon.
    if (promptLabel_ == nullptr || editBox_ == nullptr || searchButton_ == nullptr || topBar_ == nullptr ||
        getTableView() == nullptr || notFoundLabel_ == nullptr || loading_ == nullptr) {
        return false;
    }
    layout();
    return true;
}

void SearchListTab::initItems()
{
    promptIcon_ = ResourceManager::getInstance()->createSprite(this, en::hallscene::friends::FRIEND_SEARCH_POINT);
    promptLabel_ = VespraUtil::createLabel(LabelData(text(R::string::search_friend_prompt), kFont, 18, 0xFFFFFF));
    engine::Scale9Sprite* inputBackground =
        VespraUtil::createScale9Sprite(en::gamescene::dialog::CHAT_INPUT, 730, 52, engine::Rect(10, 6, 20, 34));
    // Without its background the box is not created, so either failure shows up as a null
    // editBox_.
    editBox_ = inputBackground != nullptr ? engine::EditBox::create(Size(730, 52), inputBackground) : nullptr;
    const LabelData search(text(R::string::search_2), kFont, 20, Size(0, -1), 0xFF000000, 0xFFFFFF);
    searchButton_ = BaseButton::create(en::btn::BLUE_A, en::btn::BLUE_B,
                                       [this](engine::Ref* sender) { searchCallback(sender); }, &search, 3, Size());
    topBar_ = VespraUtil::createMenu(Size(FriendPageFrame::WIDTH, kTopBarHeight));
    line_ = FriendPageFrame::createLine();
    engine::TableView* table = FriendPageFrame::createTable(this, kTopBarHeight);
    notFoundLabel_ = VespraUtil::createLabel(
        LabelData(text(R::string::friend_not_found), kFont, 22, Size(0, -1), 0xFF000000, 0xFFFFFF));
    loading_ = SearchLoading::create();
    // Leaves before the table is stored or a child is added here. init repeats the test, since
    // this method returns no result.
    if (promptLabel_ == nullptr || editBox_ == nullptr || searchButton_ == nullptr || topBar_ == nullptr ||
        table == nullptr || notFoundLabel_ == nullptr || loading_ == nullptr) {
        return;
    }
    setTableView(table);
    editBox_->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    editBox_->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    editBox_->setFont(Constants::DEFAULT_FONT, 22);
    editBox_->setFontColor(VespraUtil::toColor3B(0x222222));
    notFoundLabel_->setVisible(false);
    topBar_->addChild(searchButton_);
    // The element type is spelled out because the pointers are of different classes and share only
    // the Node base.
    for (engine::Node* child : std::initializer_list<engine::Node*>{promptIcon_, promptLabel_, editBox_, topBar_, line_,
                                                                     table, notFoundLabel_, loading_}) {
        if (child != nullptr) {
            addChild(child);
        }
    }
}

void SearchListTab::layout()
{
    if (promptIcon_ != nullptr) {
        LayoutUtil::layoutParentLeftTop(promptIcon_, 50, -29);
        LayoutUtil::layout(promptLabel_, 0, 0.5f, promptIcon_, 1, 0.5f, false);
    } else {
        // Without the icon the prompt takes its place at the same offsets.
        LayoutUtil::layoutParentLeftTop(promptLabel_, 50, -29);
    }
    LayoutUtil::layoutParentLeftTop(editBox_, 50, -54);
    LayoutUtil::layoutParentTop(topBar_);
    LayoutUtil::layout(searchButton_, 0.5f, 1, topBar_, 1, 1, true, -90, -54);
    FriendPageFrame::layoutLine(line_, kTopBarHeight);
    LayoutUtil::layoutParentBottom(getTableView());
    // Centred in the area below the top bar, measured from the page's bottom: a page 525 high
    // gives (525 - 125) / 2 = 200.
    LayoutUtil::layout(notFoundLabel_, 0.5f, 0.5f, this, 0.5f, 0, true, 0, (getContentSize().height - kTopBarHeight) / 2);
    LayoutUtil::layoutParentCenter(loading_);
}

engine::Size SearchListTab::cellSizeForTable(engine::TableView*)
{
    return Size(SearchListItem::WIDTH, SearchListItem::HEIGHT);
}

// Builds the rows in the model's order. It leaves the not-found label alone, so each caller
// decides whether that shows.
void SearchListTab::refreshList()
{
    clearItemList();
    for (const AddFriendData* user : FriendModel::getInstance()->getSearchUser()) {
        SearchListItem* item = SearchListItem::create();
        if (item == nullptr) {
            continue;
        }
        item->setInfo(*user);
        keep(item);
    }
    getTableView()->reloadData();
    setTouchRect();
}

void SearchListTab::setTouchRect()
{
    setRowsTouchRect();
}

// Each showing starts without results from an earlier search. An empty list would not hide the
// not-found label by itself, so that is done here; text in the box is kept.
void SearchListTab::setBeforeShow()
{
    FriendModel::getInstance()->clearSearchUser();
    refreshList();
    notFoundLabel_->setVisible(false);
}

void SearchListTab::searchCallback(engine::Ref*)
{
    const std::string name = editBox_->getText();
    // An empty name returns before anything changes, so the current results stay on the page.
    if (name.empty()) {
        return;
    }
    // This lock keeps searches to one at a time; endSearch lifts it.
    searchButton_->setEnabled(false);
    notFoundLabel_->setVisible(false);
    FriendModel::getInstance()->clearSearchUser();
    // Takes the old rows off the page while the answer is awaited, as the model's list has just
    // been emptied.
    refreshList();
    loading_->startLoading();
    // Sent last, so that even an answer arriving during the call would find the lock and loading
    // sign already set, and could undo them.
    FriendModel::getInstance()->searchUser(name);
}

// Undoes what searchCallback set up and empties the box for the next name. Both outcomes call it
// first.
void SearchListTab::endSearch()
{
    searchButton_->setEnabled(true);
    editBox_->setText("");
    loading_->stopLoading();
}

void SearchListTab::searchFriendSuccess()
{
    endSearch();
    refreshList();
    // A successful search may still find nobody. The rows must be rebuilt first, because the test
    // reads them and not the model.
    notFoundLabel_->setVisible(getItems().empty());
}

void SearchListTab::searchFriendFailed()
{
    endSearch();
    // Leaves no found users in the model, so the rebuilt list is empty under the label. A failed
    // search thus looks the same as one that found nobody.
    FriendModel::getInstance()->clearSearchUser();
    refreshList();
    notFoundLabel_->setVisible(true);
}
