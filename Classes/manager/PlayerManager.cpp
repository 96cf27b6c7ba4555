/*
 * Runs the seat pieces of a three-seat card table: seat nodes, chat bubbles, countdowns, marks,
 * gift icons and buttons, plus a separate Fantasyland seat. initPlayers() builds parallel lists
 * indexed by client seat, layoutPlayerNode() places the pieces, and the show, hide and refresh
 * methods bring them in line with PlayerModel. The lists are empty before initPlayers() and after
 * quit(), so seatAt() and seatedPlayer() guard access by seat. The object also drives the user's
 * turn timer through update(), which posts the auto-submit notification. It keeps plain pointers
 * to nodes that are children of the layer.
 */
#include "manager/PlayerManager.h"

#include <utility>

#include "common/BaseButton.h"
#include "engine/CallFunc.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MoveTo.h"
#include "engine/NotificationCenter.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "manager/GameAccountManager.h"
#include "manager/GameDialogManager.h"
#include "manager/SeatChat.h"
#include "manager/SeatCountdown.h"
#include "manager/SeatPlayer.h"
#include "manager/TableControl.h"
#include "model/ConfigModel.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "model/GiftConfig.h"
#include "model/PlayerModel.h"
#include "net/DynamicImage.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/LayoutUtil.h"
#include "utils/LocalDataManager.h"

PlayerManager* PlayerManager::getInstance()
{
    static PlayerManager instance;
    return &instance;
}

PlayerManager::PlayerManager()
{
    // Seat events reach this object only after the first getInstance() call has run this line.
    SeatEvents::set(this);
}

PlayerManager::~PlayerManager()
{
    quit();
}

namespace {

namespace scene = TextureConstants::image::en::gamescene;

constexpr int kPendantZOrder = 5;
constexpr int kChatZOrder = 13;
constexpr int kChatFantasyZOrder = 10;
constexpr int kGiftZOrder = 2;
constexpr float kGiftFlight = 0.5f;
constexpr float kOpponentMarkScale = 0.8f;
constexpr float kOpponentSitDownScale = 26.0f / 43.0f;

// Asked anew on each call. MainGameManager::quit() clears its flag before it releases the layer,
// so the methods that check this refuse work while the table is torn down.
bool inGame() { return TableControl::get()->getInGame(); }

PlayerManager::SeatBuilders& seatBuilders()
{
    // Made on first use, so the setter can run before a PlayerManager exists.
    static PlayerManager::SeatBuilders builders;
    return builders;
}

PlayerManager::AutoReadyQuery& autoReadyQuery()
{
    static PlayerManager::AutoReadyQuery query;
    return query;
}

bool autoReadyShown()
{
    // Calling an empty std::function throws, so a missing query counts as "not shown".
    if (!autoReadyQuery()) {
        engine::Log::print("PlayerManager: no auto-ready query is set; the user's countdown starts");
        return false;
    }
    return autoReadyQuery()();
}

} // namespace

void PlayerManager::setSeatBuilders(SeatBuilders builders)
{
    seatBuilders() = std::move(builders);
}

void PlayerManager::setAutoReadyQuery(AutoReadyQuery query)
{
    autoReadyQuery() = std::move(query);
}

// Old pointers are dropped first, so a second call does not append to the lists and the index
// stays equal to the client seat. The three builders are checked before the first node is made; a
// missing one leaves the lists empty rather than partly filled.
void PlayerManager::initPlayers(engine::Node* layer)
{
    clearTablePieces();
    const SeatBuilders& builders = seatBuilders();
    if (!builders.player || !builders.chat || !builders.countdown) {
        engine::Log::print("PlayerManager: the seat builders are not set; the table has no seats");
        return;
    }
    for (int seat = 0; seat < 3; ++seat) {
        // The builder gets 0 for seat 2 and 1 for seats 0 and 1; the Fantasyland seat is also
        // built with 0.
        SeatPlayer* node = seatBuilders().player(seat == 2 ? 0 : 1);
        node->setDetailEnable(true);
        node->setVisible(false);
        layer->addChild(node);
        seatNodes_.push_back(node);
    }
    initChatNode(layer);
    initReadyCountdownNodes(layer);
    initGiftIcon(layer);
    initSitDownBtns(layer);
    // Must follow initSitDownBtns(), which creates the menu these buttons are added to.
    initInviteBtns();
    initTakeOver(layer);
    GameAccountManager::getInstance()->initAccountPlayerNodes(seatNodes_);
}

void PlayerManager::initChatNode(engine::Node* layer)
{
    for (int seat = 0; seat < 3; ++seat) {
        SeatChat* bubble = seatBuilders().chat(seat == 0 ? 0 : 1);
        bubble->setVisible(false);
        layer->addChild(bubble, kChatZOrder);
        chatNodes_.push_back(bubble);
    }
}

void PlayerManager::initReadyCountdownNodes(engine::Node* layer)
{
    for (int seat = 0; seat < 3; ++seat) {
        SeatCountdown* countdown = seatBuilders().countdown(seat);
        countdown->setVisible(false);
        layer->addChild(countdown, kPendantZOrder);
        readyCountdowns_.push_back(countdown);

        engine::Sprite* mark = engine::Sprite::create(scene::READY);
        // Seat 2 keeps the full size, while seats 0 and 1 use the opponent scale of 0.8.
        mark->setScale(seat == 2 ? 1.0f : kOpponentMarkScale);
        mark->setVisible(false);
        layer->addChild(mark, kPendantZOrder);
        readyMarks_.push_back(mark);
    }
}

void PlayerManager::initGiftIcon(engine::Node* layer)
{
    for (int seat = 0; seat < 3; ++seat) {
        // GIFT_00 is just the starting picture; the icon stays hidden until showGiftIcon() has set
        // the image of a known gift.
        DynamicImage* icon = DynamicImage::createDynamicImage(TextureConstants::image::en::gifts::GIFT_00, 1.0f);
        icon->setVisible(false);
        layer->addChild(icon, kGiftZOrder);
        giftIcons_.push_back(icon);
    }
}

void PlayerManager::initSitDownBtns(engine::Node* layer)
{
    btnMenu_ = engine::Menu::create();
    layer->addChild(btnMenu_);
    LayoutUtil::layoutParentCenter(btnMenu_);
    for (int seat = 0; seat < 3; ++seat) {
        BaseButton* sitDown = BaseButton::create(scene::SIT_DOWN_A, scene::SIT_DOWN_B,
                                                 [this](engine::Ref* sender) { sitDownCallback(sender); },
                                                 engine::Size());
        // 26 / 43 is about 0.6, so the buttons of seats 0 and 1 are drawn at roughly three fifths
        // of the size of seat 2's.
        sitDown->setScale(seat == 2 ? 1.0f : kOpponentSitDownScale);
        sitDown->setVisible(false);
        sitDown->setEnabled(false);
        btnMenu_->addChild(sitDown);
        sitDownBtns_.push_back(sitDown);
    }
}

void PlayerManager::initInviteBtns()
{
    // Seat 2 has no invite button, so a loop over three seats must not index this list.
    for (int seat = 0; seat < 2; ++seat) {
        BaseButton* invite = BaseButton::create(scene::INVITE_A, scene::INVITE_B,
                                                [this](engine::Ref* sender) { inviteCallback(sender); }, engine::Size());
        // The tag carries the seat to inviteCallback(), which both buttons share.
        invite->setTag(seat);
        invite->setVisible(false);
        btnMenu_->addChild(invite);
        inviteBtns_.push_back(invite);
    }
}

void PlayerManager::initTakeOver(engine::Node* layer)
{
    for (int seat = 0; seat < 3; ++seat) {
        engine::Sprite* mark = engine::Sprite::create(scene::TAKE_OVER);
        mark->setVisible(false);
        layer->addChild(mark);
        takeOverMarks_.push_back(mark);
    }
}

void PlayerManager::initFantasyPlayer(engine::Node* layer)
{
    // Only the player builder is needed here. On failure the pointer is cleared, so a node from an
    // earlier table is not used by mistake.
    if (!seatBuilders().player) {
        engine::Log::print("PlayerManager: the seat builders are not set; no Fantasyland seat");
        fantasyPlayerNode_ = nullptr;
        return;
    }
    fantasyPlayerNode_ = seatBuilders().player(0);
    layer->addChild(fantasyPlayerNode_);
}

void PlayerManager::layoutFantasyPlayer(int x, int y)
{
    if (fantasyPlayerNode_ == nullptr) {
        return;
    }
    LayoutUtil::layout(fantasyPlayerNode_, 0.5f, 1, fantasyPlayerNode_->getParent(), 0.5f, 0, true,
                       static_cast<float>(x), static_cast<float>(y));
}

// The seat node is placed first because the buttons and pendants are laid out against it. dx and
// dy shift the seat node alone, and the other pieces follow through it, so moving a seat means
// running this whole method.
void PlayerManager::layoutPlayerNode(engine::Node* reference, int clientSeat, float dx, float dy)
{
    SeatPlayer* node = seatAt(clientSeat);
    if (node == nullptr) {
        return;
    }
    LayoutUtil::layoutCenter(node, reference, dx, dy);
    LayoutUtil::layout(sitDownBtns_[clientSeat], 0.5f, 0.5f, node, 0.5f, 0.5f, false);
    if (clientSeat < 2) {
        LayoutUtil::layout(inviteBtns_[clientSeat], 0.5f, 0.5f, node, 0.5f, 0.5f, false);
    }
    layoutPlayerPendant(clientSeat);
}

void PlayerManager::layoutPlayerPendant(int clientSeat)
{
    SeatPlayer* node = seatAt(clientSeat);
    if (node == nullptr) {
        return;
    }
    // ax and ay are passed for the piece, tx and ty for the seat node, and dx and dy as the
    // offset. Seats 0 and 1 mirror each other: the gift row {1, 0.5, 0, 0.5, 15, 0} becomes {0,
    // 0.5, 1, 0.5, -15, 0}, each x fraction turning into 1 - x and the x offset changing sign.
    // Change both rows together; seat 2 has its own numbers.
    struct Place {
        float ax, ay, tx, ty, dx, dy;
    };
    static constexpr Place kChat[3] = {
        {0, 0, 1, 1, -5, -5}, {1, 0, 0, 1, 5, -5}, {1, 0, 0, 1, 7, -15}};
    static constexpr Place kCountdown[3] = {
        {0, 1, 1, 1, 180, 0}, {1, 1, 0, 1, -180, 0}, {0.5f, 0, 0, 1, -83, 3}};
    static constexpr Place kReady[3] = {
        {0.5f, 0.5f, 0.5f, 0.5f, 126, -7}, {0.5f, 0.5f, 0.5f, 0.5f, -126, -7}, {0.5f, 0.5f, 0.5f, 0.5f, -200, -10}};
    static constexpr Place kGift[3] = {
        {1, 0.5f, 0, 0.5f, 15, 0}, {0, 0.5f, 1, 0.5f, -15, 0}, {0, 0, 1, 0, -15, 0}};
    static constexpr Place kTakeOver[3] = {
        {1, 0, 0.5f, 0.5f, 198, 28}, {0, 0, 0.5f, 0.5f, -198, 28}, {0, 0, 0.5f, 0.5f, -316, 41}};
    const auto place = [node](engine::Node* piece, const Place& p) {
        LayoutUtil::layout(piece, p.ax, p.ay, node, p.tx, p.ty, false, p.dx, p.dy);
    };
    place(chatNodes_[clientSeat], kChat[clientSeat]);
    place(readyCountdowns_[clientSeat], kCountdown[clientSeat]);
    place(readyMarks_[clientSeat], kReady[clientSeat]);
    place(giftIcons_[clientSeat], kGift[clientSeat]);
    place(takeOverMarks_[clientSeat], kTakeOver[clientSeat]);
}

// A non-null result means the table is built and the seat is 0 to 2. Callers rely on this to index
// the other piece lists without a check of their own.
SeatPlayer* PlayerManager::seatAt(int clientSeat) const
{
    return ready() && clientSeat >= 0 && clientSeat <= 2 ? seatNodes_[clientSeat] : nullptr;
}

// Searches by the id the seat node reports, not by the model's client seat, and does not ask
// whether the node is visible. Before the table is built there is nothing to visit and the result
// is null.
SeatPlayer* PlayerManager::findSeat(int playerId) const
{
    for (SeatPlayer* node : seatNodes_) {
        if (node->getPlayerId() == playerId) {
            return node;
        }
    }
    return nullptr;
}

PlayerNode* PlayerManager::getSeatNode(int clientSeat) const
{
    SeatPlayer* node = seatAt(clientSeat);
    return node != nullptr ? node->asPlayerNode() : nullptr;
}

PlayerNode* PlayerManager::getPlayerNode(int playerId) const
{
    SeatPlayer* node = findSeat(playerId);
    return node != nullptr ? node->asPlayerNode() : nullptr;
}

PlayerNode* PlayerManager::getFantasyPlayerNode() const
{
    return fantasyPlayerNode_ != nullptr ? fantasyPlayerNode_->asPlayerNode() : nullptr;
}

// A non-null result promises a running table, built lists and a client seat of 0 to 2, so callers
// index the piece lists with it directly. A player the model knows but who has no such seat gives
// null.
const Player* PlayerManager::seatedPlayer(int playerId) const
{
    if (!inGame() || !ready()) {
        return nullptr;
    }
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    if (player == nullptr || player->getClientSeat() < 0 || player->getClientSeat() > 2) {
        return nullptr;
    }
    return player;
}

void PlayerManager::showPlayers()
{
    if (!inGame()) {
        return;
    }
    // The rebuilt table restarts the turn timers it still needs; one left from before must not fire.
    stopAutoSubmitCountDown();
    for (const Player* player : PlayerModel::getInstance()->getPlayers()) {
        showPlayer(player->getPlayerID());
    }
    // The Fantasyland seat shows the user and is filled even if the user has no seat at the table.
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user != nullptr && fantasyPlayerNode_ != nullptr) {
        fantasyPlayerNode_->setPlayerInfo(user->getPlayerID());
    }
    // The loop above only fills seats; this pass hides those that the model has empty.
    refreshPlayers();
}

void PlayerManager::refreshPlayers()
{
    if (!inGame() || !ready()) {
        return;
    }
    // A visible seat that already shows the right player is left alone, so its countdown and chat
    // bubble survive. For a changed occupant the hide must come first, because showPlayer() does
    // not clear the previous player's bubble, countdown or gift icon.
    for (int seat = 0; seat < 3; ++seat) {
        const Player* player = PlayerModel::getInstance()->getPlayerByClientSeat(seat);
        if (player == nullptr) {
            hidePlayer(seat);
        } else if (!seatNodes_[seat]->isVisible() || seatNodes_[seat]->getPlayerId() != player->getPlayerID()) {
            hidePlayer(seat);
            showPlayer(player->getPlayerID());
        }
    }
}

void PlayerManager::showPlayer(int playerId)
{
    const Player* player = seatedPlayer(playerId);
    if (player == nullptr) {
        return;
    }
    const int seat = player->getClientSeat();
    seatNodes_[seat]->setPlayerInfo(playerId);
    seatNodes_[seat]->show();
    sitDownBtns_[seat]->setVisible(false);
    // Both marks are written as true or false from the model, so a stale mark is cleared as well
    // as a new one shown.
    readyMarks_[seat]->setVisible(player->getState() == PLAYER_STATE_READY);
    takeOverMarks_[seat]->setVisible(player->getInTakeOver());
    showGift(seat);
}

// Clears the seat's pieces and its player dialog but does not touch the sit-down and invite
// buttons. Those follow from refreshSitDownBtns() and refreshInviteBtns(), which need their own
// call when a seat empties.
void PlayerManager::hidePlayer(int clientSeat)
{
    if (!inGame() || seatAt(clientSeat) == nullptr) {
        return;
    }
    seatNodes_[clientSeat]->hide();
    chatNodes_[clientSeat]->setVisible(false);
    giftIcons_[clientSeat]->setVisible(false);
    readyCountdowns_[clientSeat]->setVisible(false);
    readyMarks_[clientSeat]->setVisible(false);
    takeOverMarks_[clientSeat]->setVisible(false);
    GameDialogManager::getInstance()->hidePlayerDialog(clientSeat);
}

void PlayerManager::refreshPlayerCoinNum()
{
    if (!inGame()) {
        return;
    }
    for (const Player* player : PlayerModel::getInstance()->getPlayers()) {
        if (SeatPlayer* node = findSeat(player->getPlayerID())) {
            node->setPlayerCoin(player->getCoinNum(), false);
        }
    }
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user != nullptr && fantasyPlayerNode_ != nullptr) {
        fantasyPlayerNode_->setPlayerCoin(user->getCoinNum(), false);
    }
}

void PlayerManager::refreshUserCoinNum()
{
    if (!inGame()) {
        return;
    }
    const Player* user = PlayerModel::getInstance()->getUser();
    SeatPlayer* node = user != nullptr ? findSeat(user->getPlayerID()) : nullptr;
    if (node == nullptr) {
        return;
    }
    node->setPlayerCoin(user->getCoinNum(), false);
    if (fantasyPlayerNode_ != nullptr) {
        fantasyPlayerNode_->setPlayerCoin(user->getCoinNum(), false);
    }
}

void PlayerManager::reportPlayerIcon(int playerId)
{
    if (!inGame()) {
        return;
    }
    if (SeatPlayer* node = findSeat(playerId)) {
        node->setPlayerHeadIcon(Constants::DEFAULT_ICON, "");
    }
}

void PlayerManager::startNextCountdown(int playerId)
{
    const Player* player = seatedPlayer(playerId);
    if (player == nullptr) {
        return;
    }
    // Only the user's own countdown depends on the auto-ready query; other players' countdowns
    // start regardless.
    if (PlayerModel::getInstance()->isUser(player) && autoReadyShown()) {
        return;
    }
    readyCountdowns_[player->getClientSeat()]->startCountDown();
}

// Shows the mark without reading the player's state, whereas refreshPlayerState() recomputes it
// from the model. The model must therefore hold PLAYER_STATE_READY, or the next refresh hides the
// mark again.
void PlayerManager::setReady(int playerId)
{
    const Player* player = seatedPlayer(playerId);
    if (player == nullptr) {
        return;
    }
    readyCountdowns_[player->getClientSeat()]->hide();
    readyMarks_[player->getClientSeat()]->setVisible(true);
    AudioManager::getInstance()->playSound(TextureConstants::sound::READY);
}

void PlayerManager::refreshPlayerState()
{
    if (!inGame() || !ready()) {
        return;
    }
    for (int seat = 0; seat < 3; ++seat) {
        const Player* player = PlayerModel::getInstance()->getPlayerByClientSeat(seat);
        readyMarks_[seat]->setVisible(player != nullptr && player->getState() == PLAYER_STATE_READY);
    }
}

// Changes the display only. A later refreshPlayerState() brings the mark back for a player whose
// state is still ready.
void PlayerManager::closeNextCountdown()
{
    if (!inGame() || !ready()) {
        return;
    }
    for (int seat = 0; seat < 3; ++seat) {
        readyCountdowns_[seat]->setVisible(false);
        readyMarks_[seat]->setVisible(false);
    }
}

bool PlayerManager::readyMarkIsVisible(int clientSeat) const
{
    return seatAt(clientSeat) != nullptr && readyMarks_[clientSeat]->isVisible();
}

bool PlayerManager::nextCountdownIsVisible(int clientSeat) const
{
    return seatAt(clientSeat) != nullptr && readyCountdowns_[clientSeat]->isVisible();
}

void PlayerManager::refreshSitDownBtns()
{
    if (!inGame() || !ready()) {
        return;
    }
    const Player* user = PlayerModel::getInstance()->getUser();
    // The user must be standing, a place must be free and the stake must be allowed. The free
    // place is judged by the desk's own size: with getSeat() at 2 and two players seated, 2 < 2
    // fails and no button appears, although one of the three client seats is empty.
    const bool maySit = user != nullptr && user->getState() == PLAYER_STATE_STANDING &&
                        PlayerModel::getInstance()->getPlayerNumInDesk() < GameDeskModel::getInstance()->getSeat() &&
                        GameModel::getInstance()->enableSelectStake(GameDeskModel::getInstance()->getDeskType(),
                                                                    GameDeskModel::getInstance()->getStake());
    if (!maySit) {
        hideSitDownBtns();
        return;
    }
    // Only empty seats are switched on; the button of a taken seat was hidden by showPlayer().
    for (int seat = 0; seat < 3; ++seat) {
        if (PlayerModel::getInstance()->getPlayerByClientSeat(seat) == nullptr) {
            sitDownBtns_[seat]->setVisible(true);
            sitDownBtns_[seat]->setEnabled(true);
        }
    }
}

void PlayerManager::hideSitDownBtns()
{
    if (!inGame()) {
        return;
    }
    for (BaseButton* button : sitDownBtns_) {
        button->setVisible(false);
        button->setEnabled(false);
    }
}

// Hiding and disabling the buttons before the request keeps a second tap from sending another. The
// tapped seat is not passed on, so the three buttons have the same effect.
void PlayerManager::sitDownCallback(engine::Ref*)
{
    hideSitDownBtns();
    GameDeskModel::getInstance()->addSitDownRequest();
}

BaseButton* PlayerManager::getSitDownBtn(int clientSeat) const
{
    return clientSeat >= 0 && clientSeat < static_cast<int>(sitDownBtns_.size()) ? sitDownBtns_[clientSeat] : nullptr;
}

void PlayerManager::refreshInviteBtns()
{
    if (!inGame() || inviteBtns_.size() != 2) {
        return;
    }
    const int deskType = GameDeskModel::getInstance()->getDeskType();
    const Player* user = PlayerModel::getInstance()->getUser();
    // Needs desk type 3 or 4 and a user who is not standing. When this is false, the loop below
    // hides both buttons.
    const bool canInvite = (deskType == 3 || deskType == 4) && user != nullptr &&
                           user->getState() != PLAYER_STATE_STANDING;
    for (int seat = 0; seat < 2; ++seat) {
        inviteBtns_[seat]->setVisible(canInvite && PlayerModel::getInstance()->getPlayerByClientSeat(seat) == nullptr);
    }
}

void PlayerManager::inviteCallback(engine::Ref* sender)
{
    const auto* button = dynamic_cast<const engine::Node*>(sender);
    if (button != nullptr) {
        // The argument is true for the button of seat 0 and false for that of seat 1.
        GameDialogManager::getInstance()->showInviteDialog(button->getTag() == 0);
    }
}

BaseButton* PlayerManager::getInviteBtn(int clientSeat) const
{
    return clientSeat >= 0 && clientSeat < static_cast<int>(inviteBtns_.size()) ? inviteBtns_[clientSeat] : nullptr;
}

void PlayerManager::setTakeOver(int playerId)
{
    if (const Player* player = seatedPlayer(playerId)) {
        takeOverMarks_[player->getClientSeat()]->setVisible(true);
    }
}

void PlayerManager::cancelTakeOver(int playerId)
{
    if (const Player* player = seatedPlayer(playerId)) {
        takeOverMarks_[player->getClientSeat()]->setVisible(false);
    }
}

bool PlayerManager::takeOverIsVisible(int clientSeat) const
{
    return seatAt(clientSeat) != nullptr && takeOverMarks_[clientSeat]->isVisible();
}

void PlayerManager::refreshPlayerInfo(int playerId)
{
    if (!inGame()) {
        return;
    }
    if (SeatPlayer* node = findSeat(playerId)) {
        node->setPlayerInfo(playerId);
    }
    // Done apart from the seat lookup above, so the user's Fantasyland seat is refreshed even when
    // no table seat shows the user.
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    if (player != nullptr && PlayerModel::getInstance()->isUser(player) && fantasyPlayerNode_ != nullptr) {
        fantasyPlayerNode_->setPlayerInfo(playerId);
    }
}

void PlayerManager::showChatNode(int clientSeat, const std::string& text)
{
    // The seat must also be occupied in the model, so a late message for a player who has left
    // shows no bubble.
    if (!inGame() || !LocalDataManager::getInstance()->getChatBubblesEnable() || seatAt(clientSeat) == nullptr ||
        PlayerModel::getInstance()->getPlayerByClientSeat(clientSeat) == nullptr) {
        return;
    }
    SeatChat* bubble = chatNodes_[clientSeat];
    bubble->setString(text);
    // Chosen anew for each message: 10 while the Fantasyland screen is shown, 13 otherwise. A
    // bubble already on display keeps its order until its next message.
    bubble->setLocalZOrder(TableControl::get()->isFantasyShown() ? kChatFantasyZOrder : kChatZOrder);
    bubble->show();
}

void PlayerManager::hideAllChatNode()
{
    for (SeatChat* bubble : chatNodes_) {
        bubble->setVisible(false);
    }
}

ChatNode* PlayerManager::getChatNode(int clientSeat) const
{
    return seatAt(clientSeat) != nullptr ? chatNodes_[clientSeat]->asChatNode() : nullptr;
}

// The layer should be the parent of the gift icons, because the flight ends at an icon position
// given in its parent's coordinates. Without a valid sender seat there is no starting point, so
// the icon appears at once. An unknown gift flies with the default picture and leaves the
// receiver's icon unchanged.
void PlayerManager::sendGift(engine::Node* layer, int fromClientSeat, int toClientSeat, int giftId)
{
    if (!inGame() || seatAt(toClientSeat) == nullptr) {
        return;
    }
    const GiftConfig* gift = ConfigModel::getInstance()->getGiftConfig(giftId);
    SeatPlayer* sender = seatAt(fromClientSeat);
    if (sender == nullptr) {
        showGiftIcon(toClientSeat, giftId);
        return;
    }
    DynamicImage* flying = DynamicImage::createDynamicImage(TextureConstants::image::en::gifts::GIFT_00, 1.0f);
    if (gift != nullptr) {
        flying->setGiftImgData(gift->getImgID());
    }
    layer->addChild(flying, kGiftZOrder);
    LayoutUtil::layoutCenter(flying, sender);
    flying->runAction(engine::Sequence::create(
        engine::MoveTo::create(kGiftFlight, giftIcons_[toClientSeat]->getPosition()),
        engine::CallFunc::create([this, flying, toClientSeat, giftId] {
            sendGiftFinish(flying, toClientSeat, giftId);
        })));
}

void PlayerManager::sendGiftFinish(engine::Node* flying, int toClientSeat, int giftId)
{
    SeatPlayer* receiver = seatAt(toClientSeat);
    // The table can change during the half-second flight, so the receiver is checked again. If
    // that seat is no longer shown, no icon appears, but the flying node is removed either way.
    if (inGame() && receiver != nullptr && receiver->isVisible()) {
        showGiftIcon(toClientSeat, giftId);
    }
    flying->removeFromParent();
}

// Brings back a gift recorded in the model when showPlayer() fills a seat. It serves seats 0 and 1
// only, and an id of -1 means no gift was received.
void PlayerManager::showGift(int clientSeat)
{
    if (!inGame() || clientSeat < 0 || clientSeat > 1 || seatAt(clientSeat) == nullptr) {
        return;
    }
    const Player* player = PlayerModel::getInstance()->getPlayerByClientSeat(clientSeat);
    if (player != nullptr && player->getReceiveGiftId() != -1) {
        showGiftIcon(clientSeat, player->getReceiveGiftId());
    }
}

// Callers must have checked the seat, as it is used as an index here. An unknown gift leaves the
// icon as it was.
void PlayerManager::showGiftIcon(int clientSeat, int giftId)
{
    const GiftConfig* gift = ConfigModel::getInstance()->getGiftConfig(giftId);
    if (gift != nullptr) {
        giftIcons_[clientSeat]->setGiftImgData(gift->getImgID());
        giftIcons_[clientSeat]->setVisible(true);
    }
}

DynamicImage* PlayerManager::getGiftIcon(int clientSeat) const
{
    return seatAt(clientSeat) != nullptr ? giftIcons_[clientSeat] : nullptr;
}

// The total depends on whether the player is in Fantasyland, while the time left comes from the
// player, so a countdown can start partway through a turn. For the user the same two numbers also
// feed the auto-submit timer and, in Fantasyland, the separate seat, which keeps them in step.
void PlayerManager::startCountDown(int playerId)
{
    if (!inGame()) {
        return;
    }
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    if (player == nullptr || player->getClientSeat() < 0 || player->getClientSeat() > 2) {
        return;
    }
    GameDeskModel* desk = GameDeskModel::getInstance();
    const float total = player->getInFantasy() ? desk->getFantasyActionTimeTotal() : desk->getNorActionTimeTotal();
    if (SeatPlayer* node = findSeat(playerId)) {
        node->startCountDown(total, player->getSubmitLeftTime());
    }
    if (PlayerModel::getInstance()->isUser(player)) {
        if (player->getInFantasy() && fantasyPlayerNode_ != nullptr) {
            fantasyPlayerNode_->startCountDown(total, player->getSubmitLeftTime());
        }
        autoSubmitCountDown(total, player->getSubmitLeftTime());
    }
}

void PlayerManager::autoSubmitCountDown(float total, float left)
{
    // A turn with no time left starts no timer here, so it posts no auto-submit either.
    if (!inGame() || total <= 0 || left <= 0) {
        return;
    }
    turnTimeTotal_ = total;
    turnTimeLeft_ = left;
    scheduleUpdate();
    // Follows scheduleUpdate() so that the timer also runs if this object was paused.
    resume();
}

void PlayerManager::stopAutoSubmitCountDown()
{
    unscheduleUpdate();
}

// The Fantasyland seat is stopped only while the model still has the user in Fantasyland, so call
// this before that flag is cleared.
void PlayerManager::stopCountDown(int playerId)
{
    if (!inGame()) {
        return;
    }
    if (SeatPlayer* node = findSeat(playerId)) {
        node->stopCountDown();
    }
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    if (player != nullptr && PlayerModel::getInstance()->isUser(player)) {
        stopAutoSubmitCountDown();
        if (player->getInFantasy() && fantasyPlayerNode_ != nullptr) {
            fantasyPlayerNode_->stopCountDown();
        }
    }
}

void PlayerManager::update(float dt)
{
    turnTimeLeft_ -= dt;
    const float third = turnTimeTotal_ / 3;
    // True only in the frame that crosses the last third, so the warning plays once. With a total
    // of 30 the mark is 10: going from 10.01 to 9.99 triggers it, while a timer started with 8
    // left never does.
    if (turnTimeLeft_ <= third && turnTimeLeft_ + dt > third) {
        countDownSoundId_ = AudioManager::getInstance()->playSound(TextureConstants::sound::COUNTDOWN);
        AudioManager::getInstance()->vibrate();
    }
    if (turnTimeLeft_ > 0) {
        return;
    }
    // Only a notification is posted; its listeners do the submitting. A user who has already
    // submitted gets none, and the unschedule below ends the timer in both cases.
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user != nullptr && !user->getHasSubmitted()) {
        engine::NotificationCenter::getInstance()->postNotification(
            user->getInFantasy() ? Messages::AUTO_SUBMIT_FANTASY : Messages::AUTO_SUBMIT_POKER);
    }
    unscheduleUpdate();
}

// MainGameManager::quit() releases the layer before calling this, so the nodes may already be
// destroyed. Only forget the pointers here; do not call into the nodes.
void PlayerManager::quit()
{
    clearTablePieces();
    fantasyPlayerNode_ = nullptr;
}

// Shared by initPlayers() and quit(). It leaves fantasyPlayerNode_ alone, so a Fantasyland seat
// built before initPlayers() survives the rebuild and only quit() forgets it.
void PlayerManager::clearTablePieces()
{
    unscheduleUpdate();
    seatNodes_.clear();
    readyCountdowns_.clear();
    readyMarks_.clear();
    chatNodes_.clear();
    giftIcons_.clear();
    takeOverMarks_.clear();
    sitDownBtns_.clear();
    inviteBtns_.clear();
    btnMenu_ = nullptr;
    turnTimeTotal_ = 0;
    turnTimeLeft_ = 0;
}
