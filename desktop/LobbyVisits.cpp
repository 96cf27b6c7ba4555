/*
 * Builds the ordered list of visits that leads the scripted player through the lobby's dialogs.
 * Each visit joins a name with small functions: one finds the control to tap, one tells that the
 * target is up, and an optional one tells that it is closed again. These functions look the
 * screens up anew on each call, so the list can be built before the dialogs are open. The order
 * matters, because many visits start from a control inside a dialog that an earlier visit opened.
 * The tab visits for friends, missions and private rooms depend on the tabs that exist while the
 * list is built.
 */
#include "LobbyVisits.h"

#include "PlayScreens.h"
#include "PlayTouch.h"
#include "common/BaseTab.h"
#include "engine/Sprite.h"
#include "friend/FriendDialog.h"
#include "friend/MessageListTab.h"
#include "friend/SystemMessageItem.h"
#include "hall/DeskSelectItem.h"
#include "hall/DeskSelectListTab.h"
#include "hall/HallLayer.h"
#include "hall/HeadSelectDialog.h"
#include "hall/PromotionNode.h"
#include "hall/SettingDialog.h"
#include "hall/StoreBtnNode.h"
#include "hall/UserInfoDialog.h"
#include "hall/UserInfoNode.h"
#include "mission/MissionDialog.h"
#include "mission/MissionListTab.h"
#include "privateroom/PrivateRoomDialog.h"
#include "privateroom/RoomListTab.h"
#include "rules/PineappleNode.h"
#include "rules/RulesDialog.h"
#include "store/StoreDialog.h"
#include "store/StoreItem.h"

#include <string>

namespace {

using Visit = DialogTour::Visit;

// The lobby's control, found through the lobby screen.
template <class Get>
std::function<const engine::Node*()> inLobby(Get get) {
    // The lobby is searched for at each call and only the getter is captured, so a visit keeps no
    // pointer to a screen that may be replaced before its turn comes.
    return [get]() -> const engine::Node* {
        HallLayer* lobby = PlayScreens::find<HallLayer>();
        return lobby == nullptr ? nullptr : get(*lobby);
    };
}

// A control of a lobby dialog, once the dialog is there.
template <class Dialog, class Get>
std::function<const engine::Node*()> inDialog(int id, Get get) {
    // A dialog object may exist while it is hidden, so both are tested: the object must be there
    // with the expected type, and the manager must report it visible. Otherwise there is no
    // control to tap and the getter is not run.
    return [id, get]() -> const engine::Node* {
        Dialog* dialog = PlayScreens::hallDialog<Dialog>(id);
        return dialog == nullptr || !PlayScreens::hallShown(id) ? nullptr : get(*dialog);
    };
}

// An index past the last tab gives null, the same answer as a control that is not there yet.
const engine::Node* tabButton(const std::vector<BaseTab*>& tabs, size_t index) {
    return index < tabs.size() ? tabs[index]->getMenuItem() : nullptr;
}

// The first item of the kind wins; null when the store lists none, for example while its items are
// still empty.
const engine::Node* storeItemOfKind(const StoreDialog& store, int kind) {
    for (const StoreItem* item : store.getItems()) {
        if (item->getKind() == kind) {
            return item->getButton();
        }
    }
    return nullptr;
}

// The pineapple rules are the first page of the rules dialog. Null covers three cases: no dialog,
// no pages yet, or a first page of another type.
PineappleNode* pineapplePages() {
    RulesDialog* rules = PlayScreens::hallDialog<RulesDialog>(HALL_DIALOG_RULES);
    return rules == nullptr || rules->getPages().empty() ? nullptr : dynamic_cast<PineappleNode*>(rules->getPages()[0]);
}

// The bounds test comes first, so a page that has not been created counts as not shown.
template <class Page>
bool pageShown(const std::vector<Page*>& pages, size_t index) {
    return index < pages.size() && pages[index]->isVisible();
}

} // namespace

// Must be called with the lobby up: the tab counts below come from dialogs looked up during this
// call, and a dialog not found then adds no tab visits. Visits that share a dialog stand next to
// each other, and the last of such a run waits for hallClear, so that the next run starts from the
// bare lobby.
std::vector<Visit> LobbyVisits::all() {
    using Rules = RulesDialog;
    const auto shown = [](int id) { return [id] { return PlayScreens::hallShown(id); }; };
    // A page counts as shown only while its dialog is shown too, since a page may keep its own
    // visible flag inside a hidden dialog.
    const auto rulesPage = [](size_t index) {
        return [index] {
            Rules* rules = PlayScreens::hallDialog<Rules>(HALL_DIALOG_RULES);
            return rules != nullptr && PlayScreens::hallShown(HALL_DIALOG_RULES) && pageShown(rules->getPages(), index);
        };
    };
    // The index is that of the tab and of its page alike: rulesTab(1) is tapped and rulesPage(1)
    // is then expected.
    const auto rulesTab = [](size_t index) {
        return inDialog<Rules>(HALL_DIALOG_RULES, [index](Rules& rules) { return tabButton(rules.getTabs(), index); });
    };
    const auto friendsTab = [](size_t index) {
        return inDialog<FriendDialog>(HALL_DIALOG_FRIEND,
                                      [index](FriendDialog& friends) { return tabButton(friends.getTabs(), index); });
    };
    const auto friendsPage = [](size_t index) {
        return [index] {
            FriendDialog* friends = PlayScreens::hallDialog<FriendDialog>(HALL_DIALOG_FRIEND);
            return friends != nullptr && PlayScreens::hallShown(HALL_DIALOG_FRIEND) &&
                   pageShown(friends->getPages(), index);
        };
    };
    const auto missionsTab = [](size_t index) {
        return inDialog<MissionDialog>(
            HALL_DIALOG_MISSION, [index](MissionDialog& missions) { return tabButton(missions.getTabs(), index); });
    };
    const auto missionsPage = [](size_t index) {
        return [index] {
            MissionDialog* missions = PlayScreens::hallDialog<MissionDialog>(HALL_DIALOG_MISSION);
            return missions != nullptr && PlayScreens::hallShown(HALL_DIALOG_MISSION) &&
                   pageShown(missions->getPages(), index);
        };
    };
    // The closed condition for an offer opened from the store: only the offer itself has to be
    // gone. hallClear would not do here, because the store stays open underneath for the visits
    // that follow.
    const auto offer = [](int id) { return [id] { return !PlayScreens::hallShown(id); }; };
    const auto privateTab = [](size_t index) {
        return inDialog<PrivateRoomDialog>(HALL_DIALOG_PRIVATE_ROOM, [index](PrivateRoomDialog& rooms) {
            return tabButton(rooms.getRoomList()->getTabs(), index);
        });
    };
    // The room list is asked for its selected tab instead of a page's visibility. The index is an
    // int to match getSelectedTab(), hence the cast where the loop below passes a size_t.
    const auto privateShown = [](int index) {
        return [index] {
            PrivateRoomDialog* rooms = PlayScreens::hallDialog<PrivateRoomDialog>(HALL_DIALOG_PRIVATE_ROOM);
            return rooms != nullptr && PlayScreens::hallShown(HALL_DIALOG_PRIVATE_ROOM) &&
                   rooms->getRoomList()->getSelectedTab() == index;
        };
    };
    // The entries stand in the order name, control, shown, closed. A null closed condition is used
    // where the next visit goes on inside the open dialog, as from "settings" to the rules button,
    // or where nothing is left to close: "store-closed" taps the close button and has hallClear as
    // its shown condition.
    std::vector<Visit> visits = {
        // A guest without an avatar of his own gets the avatar choice over the profile at once.
        {"avatar",
         []() -> const engine::Node* {
             // With the profile already open, the way to the avatar choice is its head button; the
             // lobby's user node lies under the dialog then.
             if (PlayScreens::hallShown(HALL_DIALOG_USER_INFO)) {
                 return PlayScreens::hallDialog<UserInfoDialog>(HALL_DIALOG_USER_INFO)->getHeadBtn();
             }
             // With no profile open, the lobby's user node is the control; it opens the profile,
             // over which the avatar choice may come by itself.
             HallLayer* lobby = PlayScreens::find<HallLayer>();
             return lobby == nullptr ? nullptr : lobby->getUserInfoNode();
         },
         shown(HALL_DIALOG_HEAD_SELECT), [] { return !PlayScreens::hallShown(HALL_DIALOG_HEAD_SELECT); },
         [] {
             // OK is tapped only while it is on screen, so a call during the dialog's way in or
             // out does nothing. The profile below stays, which is why the closed condition above
             // asks for the avatar choice alone.
             auto* avatars = PlayScreens::hallDialog<HeadSelectDialog>(HALL_DIALOG_HEAD_SELECT);
             if (avatars != nullptr && PlayScreens::onScreen(avatars->getOkButton())) {
                 PlayTouch::tap(avatars->getOkButton());
             }
         }},
        {"user-panel", inLobby([](HallLayer& lobby) { return lobby.getUserInfoNode(); }),
         [] {
             // The profile counts only without the avatar choice on top, otherwise the panel would
             // be taken as shown while it is covered.
             return PlayScreens::hallShown(HALL_DIALOG_USER_INFO) && !PlayScreens::hallShown(HALL_DIALOG_HEAD_SELECT);
         },
         PlayScreens::hallClear},
        {"settings", inLobby([](HallLayer& lobby) { return lobby.getSettingBtn(); }), shown(HALL_DIALOG_SETTING),
         nullptr},
        {"rules-pineapple-1",
         inDialog<SettingDialog>(HALL_DIALOG_SETTING, [](SettingDialog& settings) { return settings.getRulesBtn(); }),
         [] {
             // Index 0 is the first of the pineapple node's own inner pages, not a tab of the
             // rules dialog. Both rules-pineapple visits stay on the dialog's first tab.
             PineappleNode* pages = pineapplePages();
             return PlayScreens::hallShown(HALL_DIALOG_RULES) && pages != nullptr && pages->getShownIndex() == 0;
         },
         nullptr},
        {"rules-pineapple-2",
         [] {
             // The second inner page is reached with the node's right button, so this visit
             // depends on the one before it having left the rules open.
             PineappleNode* pages = pineapplePages();
             return pages == nullptr ? nullptr : pages->getRightButton();
         },
         [] {
             // The tap has taken effect once the node reports index 1, one further than the 0 that
             // the previous visit waited for.
             PineappleNode* pages = pineapplePages();
             return pages != nullptr && pages->getShownIndex() == 1;
         },
         nullptr},
        {"rules-card-types", rulesTab(1), rulesPage(1), nullptr},
        {"rules-royalties", rulesTab(2), rulesPage(2), PlayScreens::hallClear},
        {"store", inLobby([](HallLayer& lobby) { return lobby.getStoreBtnNode()->getStoreBtn(); }),
         shown(HALL_DIALOG_STORE), nullptr},
        {"store-monthly-offer",
         inDialog<StoreDialog>(HALL_DIALOG_STORE,
                               [](StoreDialog& store) { return storeItemOfKind(store, StoreItem::KIND_MONTHLY); }),
         shown(HALL_DIALOG_MONTHLY_OFFER), offer(HALL_DIALOG_MONTHLY_OFFER), nullptr, true},
        {"store-gift-pack",
         inDialog<StoreDialog>(HALL_DIALOG_STORE,
                               [](StoreDialog& store) { return storeItemOfKind(store, StoreItem::KIND_GIFT); }),
         shown(HALL_DIALOG_NEW_PACK), offer(HALL_DIALOG_NEW_PACK), nullptr, true},
        {"store-closed",
         inDialog<StoreDialog>(HALL_DIALOG_STORE, [](StoreDialog& store) { return store.getCloseButton(); }),
         PlayScreens::hallClear, nullptr},
        {"lobby-daily-offer", inLobby([](HallLayer& lobby) { return lobby.getPromotionNode()->getDailyOfferBtn(); }),
         shown(HALL_DIALOG_DAILY_SPECIAL_OFFER), PlayScreens::hallClear, nullptr, true},
        {"lobby-new-pack", inLobby([](HallLayer& lobby) { return lobby.getPromotionNode()->getNewPackBtn(); }),
         shown(HALL_DIALOG_NEW_PACK), PlayScreens::hallClear, nullptr, true},
        {"lobby-monthly-offer", inLobby([](HallLayer& lobby) { return lobby.getPromotionNode()->getMonthBtn(); }),
         shown(HALL_DIALOG_MONTHLY_OFFER), PlayScreens::hallClear, nullptr, true},
        {"friends", inLobby([](HallLayer& lobby) { return lobby.getFriendBtn(); }), shown(HALL_DIALOG_FRIEND), nullptr},
    };
    // The dialog is looked up now, not when the visits run. If it does not exist yet the count is
    // 0 and the loop adds nothing.
    FriendDialog* friends = PlayScreens::hallDialog<FriendDialog>(HALL_DIALOG_FRIEND);
    const size_t friendTabs = friends == nullptr ? 0 : friends->getTabs().size();
    // Names count from 1 and indexes from 0: with three tabs the visits are friends-page-1 to
    // friends-page-3, for the indexes 0 to 2.
    for (size_t tab = 0; tab < friendTabs; ++tab) {
        visits.push_back({"friends-page-" + std::to_string(tab + 1), friendsTab(tab), friendsPage(tab), nullptr});
    }
    visits.push_back({"messages",
                      inDialog<FriendDialog>(HALL_DIALOG_FRIEND,
                                             [](FriendDialog& dialog) -> const engine::Node* {
                                                 // The check button belongs to the system message
                                                 // item, so both the message page and that item must
                                                 // exist; without either there is nothing to tap.
                                                 MessageListTab* page = dialog.getMessagePage();
                                                 return page == nullptr || page->getSystemItem() == nullptr
                                                            ? nullptr
                                                            : page->getSystemItem()->getCheckButton();
                                             }),
                      shown(HALL_DIALOG_MESSAGE), PlayScreens::hallClear, nullptr, true});
    // The back button is offered only while the friends dialog is shown; once it is hidden,
    // inDialog gives null and hallClear can already hold.
    visits.push_back(
        {"friends-closed",
         inDialog<FriendDialog>(HALL_DIALOG_FRIEND, [](FriendDialog& dialog) { return dialog.getBackButton(); }),
         PlayScreens::hallClear, nullptr, nullptr, true});
    visits.push_back({"missions", inLobby([](HallLayer& lobby) { return lobby.getMissionBtn(); }),
                      shown(HALL_DIALOG_MISSION), nullptr});
    // As with the friends, the number of tabs is taken while the list is built, and a missing
    // dialog gives no tab visits.
    MissionDialog* missions = PlayScreens::hallDialog<MissionDialog>(HALL_DIALOG_MISSION);
    const size_t missionTabs = missions == nullptr ? 0 : missions->getTabs().size();
    for (size_t tab = 0; tab < missionTabs; ++tab) {
        // Only the last tab waits for a clear lobby. With two tabs, missions-tab-1 leaves the
        // dialog open for missions-tab-2, whose closed condition is hallClear.
        visits.push_back({"missions-tab-" + std::to_string(tab + 1), missionsTab(tab), missionsPage(tab),
                          tab + 1 == missionTabs ? std::function<bool()>(PlayScreens::hallClear) : nullptr});
    }
    visits.push_back({"private-rooms", inLobby([](HallLayer& lobby) -> const engine::Node* {
                          // The card is found by its id and not by its place in the strip, so the
                          // order of the cards does not matter.
                          for (const DeskSelectItem* item : lobby.getDeskSelectListTab()->getItems()) {
                              if (item->getDeskSelectId() != DESK_SELECT_PRIVATE_ROOM) {
                                  continue;
                              }
                              // A card past the window's edge comes into view by a swipe along the strip.
                              const engine::Size window = engine::Director::getInstance()->getVisibleSize();
                              // In a window 1000 wide, a card centred at 950 is past the limit of
                              // 940, so the strip is dragged from x 700 to x 300 at the card's own
                              // height.
                              if (PlayTouch::centre(item->getCardSprite()).x > window.width - 60) {
                                  const float y = PlayTouch::centre(item->getCardSprite()).y;
                                  PlayTouch::drag(engine::Vec2(window.width * 0.7f, y),
                                                  engine::Vec2(window.width * 0.3f, y));
                                  // The card's place is out of date after the swipe, so no control
                                  // is given this time; a later call measures it again and swipes
                                  // once more if needed.
                                  return nullptr;
                              }
                              return item->getCardSprite();
                          }
                          return nullptr;
                      }),
                      privateShown(0), nullptr});
    // The private room tabs are counted through the dialog's room list, again as it stands while
    // this list is built.
    PrivateRoomDialog* rooms = PlayScreens::hallDialog<PrivateRoomDialog>(HALL_DIALOG_PRIVATE_ROOM);
    const size_t roomTabs = rooms == nullptr ? 0 : rooms->getRoomList()->getTabs().size();
    // Starts at 1 because "private-rooms" itself already expects tab 0. With three tabs this adds
    // private-rooms-tab-2 and private-rooms-tab-3, and the latter waits for the clear lobby.
    for (size_t tab = 1; tab < roomTabs; ++tab) {
        visits.push_back({"private-rooms-tab-" + std::to_string(tab + 1), privateTab(tab), privateShown(int(tab)),
                          tab + 1 == roomTabs ? std::function<bool()>(PlayScreens::hallClear) : nullptr});
    }
    // With no tab or a single one the loop added nothing, so the last entry is still
    // "private-rooms", and it has to take over the wait for a clear lobby.
    if (roomTabs <= 1) {
        visits.back().closed = PlayScreens::hallClear;
    }
    return visits;
}
