// Opens the friends dialog over a few friends, gifts, requests and messages, and the message dialog
// in its three modes, and saves each view as a PNG, to be looked at by eye.
// Usage: friend_dialog_look <asset folder> <output folder>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "LookWindow.h"
#include "app/LobbyDialogBuilders.h"
#include "common/BaseTab.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Layer.h"
#include "friend/FriendDialog.h"
#include "friend/FriendsListItem.h"
#include "friend/FriendsListTab.h"
#include "friend/GiftsListItem.h"
#include "friend/GiftsListTab.h"
#include "friend/MessageListTab.h"
#include "friend/SearchListTab.h"
#include "friend/MessageDialog.h"
#include "manager/FriendManager.h"
#include "model/FriendModel.h"
#include "model/MessageModel.h"
#include "model/ModelLinks.h"
#include "model/UserModel.h"
#include "net/Command.h"
#include "net/RequestController.h"
#include "resources/ServerInterfaces.h"
#include "utils/LayoutUtil.h"

namespace {

using Json = nlohmann::ordered_json;
namespace Functions = ServerInterfaces::Functions;

// Fills the models with made-up data as if a server had answered, then drives the real dialogs
// through their own callbacks and saves a picture after each change. The order in main matters:
// window and resources first, then the models, then the dialogs, which are handed to the manager
// before being shown. Each view is left, by closing, cancelling or changing tab, before the next
// is set up, since all pictures come from the same two dialogs. The process reports failure if any
// picture could not be saved.
constexpr int kUser = 4242;
// A fixed moment, also given to the request controller as the server's time, so that ages and
// dates worked out from it do not depend on the day of the run.
constexpr int kNow = 1700000000;

// Plays the server's part: wraps the result in a command with empty parameters and passes it to
// the model's own result handler, so the data is parsed by the same code as a real answer. The
// command lives only for this call.
void reply(BaseModel* model, const char* className, const char* method, const Json& result)
{
    Command command(model, className, method, Json::object());
    model->processResult(method, result, &command);
}

Json friendRow(int uid, const std::string& name, bool online, bool giftFlag, bool bestHand)
{
    Json cards = Json::array();
    if (bestHand) {
        const int hand[13][2] = {{3, 14}, {2, 14}, {1, 9},  {0, 13}, {0, 12}, {0, 11}, {0, 10},
                                 {0, 9},  {3, 5},  {2, 5},  {1, 5},  {0, 5},  {3, 2}};
        // The pairs are flattened into one list of 26 numbers, two per card. Without a best hand
        // the list stays empty, which gives the dialog that case to draw as well.
        for (const auto& card : hand) {
            cards.push_back(card[0]);
            cards.push_back(card[1]);
        }
    }
    // Each inner pair starts with a string, so the JSON library builds an object from this list
    // rather than an array.
    return {{"userid", uid},      {"idcode", "QX" + std::to_string(uid)}, {"name", name}, {"icon", uid % 8},
            {"facebookid", ""},   {"coin", 1234567LL * uid},                {"level", uid % 30},
            {"exp", 350},         {"exp2next", 1000},                       {"win", 12},
            {"hand", 30},         {"fantasy", 2},                           {"biggestwin", 250000},
            {"giftflag", giftFlag ? 1 : 0}, {"online", online ? 1 : 0},      {"besthand", cards}};
}

void loadModels()
{
    UserModel::getInstance()->initUser(kUser, "look");
    UserModel::getInstance()->responseLoadUserInfo({{"name", "Marguerite"}, {"friendcapacity", 50}});
    const char* social = ServerInterfaces::Classes::PHP_SOCIAL;
    Json friends = Json::array();
    const char* names[] = {"Alice Wong", "Bartholomew Featherstonehaugh", "Cleo", "Dmitri", "Eve", "Farid",
                           "Gwen", "Hiro"};
    // Different remainders mix the cases over user ids 11 to 18: rows 1, 4 and 7 are offline, rows
    // 2 and 6 have no gift flag, and every other row has a best hand.
    for (int i = 0; i < 8; ++i) {
        friends.push_back(friendRow(11 + i, names[i], i % 3 != 1, i % 4 != 2, i % 2 == 0));
    }
    reply(FriendModel::getInstance(), social, Functions::FUNCTION_LOAD_FRIEND, friends);
    // All gifts are dated one day before the fixed time.
    auto gift = [](int type, int uid, const std::string& name, long long coins) {
        return Json{{"type", type}, {"fromuid", uid}, {"giftcoin", coins}, {"name", name},
                    {"sendtime", kNow - 86400}, {"icon", uid % 8}, {"facebookid", ""}};
    };
    // Three senders are in the friend list above and the fourth, 99, is not, so both kinds of row
    // get drawn. One name is long on purpose of layout, and the amounts run from 100 to 250000.
    reply(FriendModel::getInstance(), social, Functions::FUNCTION_LOAD_GIFT,
          Json::array({gift(2, 11, "Alice Wong", 5000), gift(1, 12, "Bartholomew Featherstonehaugh", 250000),
                       gift(2, 13, "Cleo", 1000), gift(2, 99, "Stranger", 100)}));
    auto request = [](int uid, const std::string& name) {
        return Json{{"userid", uid}, {"name", name}, {"icon", uid % 8}, {"facebookid", ""}, {"requesttime", kNow}};
    };
    reply(FriendModel::getInstance(), social, Functions::FUNCTION_LOAD_FRIEND_REQUEST,
          Json::array({request(31, "Quentin"), request(32, "Rosalind")}));
    MessageModel* messages = MessageModel::getInstance();
    // Both directions of one conversation with friend 11, whose message view is opened later; the
    // last line is long enough to test wrapping.
    messages->addFriendMsg("Hi! Fancy a game tonight at the 5K table?", 11, kNow - 600);
    messages->addUserMsg("Sure, after dinner. Bring chips!", 11);
    messages->addFriendMsg("Deal. I'll save you a seat, and this line is long enough to wrap onto a second line.",
                           11, kNow - 60);
    Json system = Json::array();
    // Three notices an hour apart, the newest first.
    for (int i = 0; i < 3; ++i) {
        system.push_back({{"fromuid", 900 + i}, {"sendtime", kNow - 3600 * i}, {"type", 1},
                          {"message", "Weekend bonus: every hand won pays 10% extra chips. Notice " +
                                          std::to_string(i + 1)}});
    }
    reply(messages, social, Functions::FUNCTION_LOAD_MESSAFE, system);
    // The chip total travels as text while the score stays a number.
    auto user = [](int uid, const std::string& name, long long chips, int score) {
        return Json{{"userid", uid}, {"name", name}, {"inFantasy", 0}, {"score", score},
                    {"winChip", std::to_string(chips)}};
    };
    // Each hand balances: -25000 + 9999 + 15001 = 0 chips and -6 + 3 + 3 = 0 points. The two
    // results differ in mode and in the number of players.
    messages->responseLoadHandResult(Json::array(
        {{{"time", kNow - 7200}, {"mode", 1},
          {"users", Json::array({user(kUser, "Marguerite", -25000, -6), user(12, "Bartholomew", 9999, 3),
                                 user(13, "Cleo", 15001, 3)})}},
         {{"time", kNow - 3600}, {"mode", 2},
          {"users", Json::array({user(kUser, "Marguerite", 1200000, 9), user(14, "Dmitri", -1200000, -9)})}}}));
}

// The dialog's animations and the row spinners settle in this many frames.
constexpr int kSettleFrames = 30;

} // namespace

// Exits with 0 when every picture was saved, 1 when at least one was not, and 2 when the arguments
// are wrong.
int main(int argc, char** argv)
{
    // The program's own name counts as an argument, so two folders make three.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <asset folder> <output folder>\n", argv[0]);
        return 2;
    }
    // This has to come before any dialog is created, because it sets the asset folder, loads the
    // resources and starts the scene that the layer belongs to.
    engine::Layer* layer = LookWindow::open(argv[1], argv[2], "friends");
    engine::Director* director = engine::Director::getInstance();
    RequestController::getInstance()->setServerTime(kNow);

    ModelLinks::install();
    loadModels();
    FriendDialog* friends = FriendDialog::create();
    MessageDialog* messages = MessageDialog::create();
    layer->addChild(friends, 1);
    layer->addChild(messages, 1);
    LayoutUtil::layoutParentCenter(friends);
    LayoutUtil::layoutParentCenter(messages);
    LobbyDialogBuilders::install();
    // The manager gets both dialogs here; the conversation view further down is opened through it
    // rather than on the dialog directly.
    FriendManager::getInstance()->initFriendDialog(friends, messages);
    // Everything read, so that the dialog opens on FRIENDS.
    MessageModel::getInstance()->setAllMsgNotNew();
    FriendModel::getInstance()->setAllAddFriendNotNew();
    friends->show();
    // Passing the tab's own menu item as sender follows the same path as a tap on the tab.
    friends->selectCallback(friends->getTabs()[FRIEND_TAB_FRIENDS]->getMenuItem());
    const std::string out = argv[2];
    // Thirty frames of 1/60 s give every view half a second to settle before it is saved.
    bool ok = LookWindow::save(kSettleFrames, out + "/friends_list.png");
    FriendsListTab* page = friends->getFriendsPage();
    // Rows are fetched with at, so a list shorter than expected throws instead of reading past its
    // end.
    page->tableCellTouched(page->getTableView(), page->getItems().at(1));
    page->startSendGift(11);
    // The save stands to the left of the && so that it still runs after an earlier failure; the
    // other way round, one failed picture would skip all those after it.
    ok = LookWindow::save(kSettleFrames, out + "/friends_expanded.png") && ok;
    // The opened row is closed before edit mode starts, so the delete picture shows the plain list
    // with one row selected.
    page->closeFriendDetail();
    page->editCallback(nullptr);
    page->getItems().at(0)->selectCallback();
    ok = LookWindow::save(kSettleFrames, out + "/friends_delete.png") && ok;
    // Leaves edit mode before the tab changes, so it does not carry over into later pictures.
    page->cancelCallback(nullptr);

    friends->selectCallback(friends->getTabs()[FRIEND_TAB_GIFTS]->getMenuItem());
    friends->getGiftsPage()->getItems().at(1)->openCallback(nullptr);
    // No server answers here, so the outcome for sender 12 is reported by hand, while the gift to
    // 13 is only started and gets no outcome before the picture.
    friends->openGiftSuccess(12);
    friends->startSendGift(13);
    ok = LookWindow::save(kSettleFrames, out + "/friends_gifts.png") && ok;
    friends->selectCallback(friends->getTabs()[FRIEND_TAB_MESSAGES]->getMenuItem());
    ok = LookWindow::save(kSettleFrames, out + "/friends_messages.png") && ok;
    friends->getMessagePage()->editCallback(nullptr);
    ok = LookWindow::save(kSettleFrames, out + "/friends_messages_delete.png") && ok;
    friends->getMessagePage()->cancelCallback(nullptr);
    // Opening the page clears the results; the answer then fills it again.
    friends->selectCallback(friends->getTabs()[FRIEND_TAB_SEARCH]->getMenuItem());
    // One result, 11, is already a friend and the other, 41, is not.
    reply(FriendModel::getInstance(), ServerInterfaces::Classes::PHP_USER, Functions::FUNCTION_SEARCH_USER,
          Json::array({{{"userid", 11}, {"name", "Alice Wong"}, {"icon", 3}, {"facebookid", ""}},
                       {{"userid", 41}, {"name", "Alicia"}, {"icon", 4}, {"facebookid", ""}}}));
    friends->getSearchPage()->getEditBox()->setText("ali");
    ok = LookWindow::save(kSettleFrames, out + "/friends_search.png") && ok;
    // The search is started through the page's own callback, and the failure is then reported
    // directly in place of an answer.
    friends->getSearchPage()->searchCallback(nullptr);
    friends->searchFriendFailed();
    ok = LookWindow::save(kSettleFrames, out + "/friends_search_not_found.png") && ok;

    // Friend 11 is the one whose messages were loaded above, so the conversation is not empty.
    FriendManager::getInstance()->showWriteMessageDialog(MESSAGE_DIALOG_CONVERSATION, 11);
    messages->getEditBox()->setText("See you at nine");
    ok = LookWindow::save(kSettleFrames, out + "/message_conversation.png") && ok;
    // The open dialog is switched to its other modes in place; these views are not tied to one
    // friend, so 0 is passed for the user id.
    messages->setData(MESSAGE_DIALOG_SYSTEM, 0);
    ok = LookWindow::save(kSettleFrames, out + "/message_system.png") && ok;
    messages->setData(MESSAGE_DIALOG_HAND_RESULT, 0);
    ok = LookWindow::save(kSettleFrames, out + "/message_hand_result.png") && ok;
    // The manager lets go first, while the dialogs it was given still exist; purging the director
    // comes last.
    FriendManager::getInstance()->quit();
    director->purge();
    return ok ? 0 : 1;
}
