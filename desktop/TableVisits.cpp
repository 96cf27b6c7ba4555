#include "TableVisits.h"

#include "PlayScreens.h"
#include "PlayTouch.h"
#include "common/BaseButton.h"
#include "common/HeadIconNode.h"
#include "gamedialog/ResultDetailDialog.h"
#include "gamescene/MainGameBtnNode.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PlayerNode.h"
#include "manager/GameDialogManager.h"
#include "manager/PlayerManager.h"
#include "model/PlayerModel.h"

using Visit = DialogTour::Visit;

// A top button opens and closes its panel.
std::vector<Visit> TableVisits::all() {
    const auto topButton = [](size_t index) {
        return [index]() -> const engine::Node* {
            MainGameLayer* screen = PlayScreens::table();
            return screen == nullptr || index >= screen->getBtnNode()->getButtons().size()
                       ? nullptr
                       : screen->getBtnNode()->getButtons()[index];
        };
    };
    const auto panel = [](int id) {
        return [id] {
            const BaseDialog* dialog = GameDialogManager::getInstance()->getDialog(id);
            return dialog != nullptr && dialog->getIsShow();
        };
    };
    const auto clear = [] { return !GameDialogManager::getInstance()->haveDialogVisible(); };
    const auto tapAgain = [topButton](size_t index) {
        return [topButton, index] {
            if (const engine::Node* button = topButton(index)()) {
                PlayTouch::tap(button);
            }
        };
    };
    // In the order the top bar makes them: back, detail, card types, gift, chat, settings, store.
    struct Top {
        const char* name;
        size_t button;
        int dialog;
    } tops[] = {{"table-result-detail", 1, GAME_DIALOG_RESULT_DETAIL},
                {"table-hand-types", 2, GAME_DIALOG_CARD_TYPE},
                {"table-gift", 3, GAME_DIALOG_GIFT},
                {"table-chat", 4, GAME_DIALOG_CHAT},
                {"table-settings", 5, GAME_DIALOG_SETTING},
                {"table-back-menu", 0, GAME_DIALOG_BACK}};
    // Each may be passed by: where another real player sits at the table the next hand goes on at
    // once, and a panel's button can be busy with it.
    std::vector<Visit> visits;
    for (const Top& top : tops) {
        visits.push_back({top.name, topButton(top.button), panel(top.dialog), clear, tapAgain(top.button), true});
    }
    // The result details cover the top bar: they close by their own button.
    visits.front().close = [] {
        auto* detail =
            dynamic_cast<ResultDetailDialog*>(GameDialogManager::getInstance()->getDialog(GAME_DIALOG_RESULT_DETAIL));
        if (detail != nullptr && PlayScreens::onScreen(detail->getCloseBtn())) {
            PlayTouch::tap(detail->getCloseBtn());
        }
    };
    visits.push_back({"table-player-card",
                      []() -> const engine::Node* {
                          const Player* left = PlayerModel::getInstance()->getPlayerByClientSeat(0);
                          PlayerNode* seat = left == nullptr
                                                 ? nullptr
                                                 : PlayerManager::getInstance()->getPlayerNode(left->getPlayerID());
                          return seat == nullptr ? nullptr : seat->getHeadIcon();
                      },
                      panel(GAME_DIALOG_PLAYER), clear, nullptr, true});
    return visits;
}
