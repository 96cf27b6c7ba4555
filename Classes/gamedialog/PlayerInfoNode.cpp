/*
 * Displays a player's profile and carries out the report, add, block and unblock actions on that
 * player. init builds all labels and buttons once; setInfo then stores the player's id, fills each
 * field, sets the buttons and lays everything out again. The button callbacks use the stored id
 * and look the player up when they need more, so no Player pointer is held between calls. Sending
 * a gift is left to the action passed in at creation.
 */
#include "gamedialog/PlayerInfoNode.h"

#include <algorithm>

#include "common/BaseButton.h"
#include "common/CoinNode.h"
#include "common/HeadIconNode.h"
#include "common/ProgressBar.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "hall/BestHandNode.h"
#include "manager/PlayerManager.h"
#include "model/BlacklistModel.h"
#include "model/FriendModel.h"
#include "model/GameDeskModel.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "resources/Constants.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/TextFill.h"
#include "utils/VespraUtil.h"

namespace {

const engine::Size kSize(435, 397);
constexpr float kAvatarSize = 112;
constexpr float kNameWidth = 240;
// Compared with the number of bytes in the formatted chip text, not with the amount.
constexpr size_t kLongChipsText = 26;
constexpr float kLongChipsScale = 0.94f;
constexpr float kToastSeconds = 2;
constexpr float kLineStretch = 41.2f;
constexpr float kButtonGap = 12;
constexpr int kNoteColor = 0x83E1FF;

const std::string& text(R::string::name id)
{
    return RUtils::getInstance()->getString(id);
}

// The texts hold one "%s"; the value goes in as it is, never read as a format.
std::string fill(R::string::name id, const std::string& value)
{
    return TextFill::fill(text(id), value);
}

// Style for texts that start empty and are filled by the setters.
LabelData plain(float size)
{
    return LabelData("", TextureConstants::fonts::SWISSB, size, 0xFFFFFF);
}

LabelData shadowed(const std::string& caption, float size)
{
    return LabelData(caption, TextureConstants::fonts::SWISSB, size, engine::Size(0, -1), 0x000000, 0xFFFFFF);
}

} // namespace

PlayerInfoNode* PlayerInfoNode::create(SendAction sendAction)
{
    return engine::createWith(new PlayerInfoNode(),
                              [&sendAction](PlayerInfoNode& node) { return node.init(std::move(sendAction)); });
}

bool PlayerInfoNode::init(SendAction sendAction)
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(kSize);
    // Makes the node's position refer to its anchor point, so the dialog can centre it like any
    // other node.
    setIgnoreAnchorPointForPosition(false);
    // The order matters: layout() touches labels, buttons and the best hand without null tests, so
    // it runs only after all of them exist.
    if (!initLabels() || !initButtons(std::move(sendAction))) {
        return false;
    }
    // Until the first player is shown the board holds the user's own best hand.
    const User* user = UserModel::getInstance()->getUser();
    // With no user yet, the board starts with an empty hand.
    bestHand_ = BestHandNode::create(user != nullptr ? user->getBestHand() : std::vector<Poker>(), 0, 0.31f, 3);
    if (bestHand_ == nullptr) {
        return false;
    }
    addChild(bestHand_);
    layout();
    return true;
}

bool PlayerInfoNode::initLabels()
{
    using namespace TextureConstants::image::en::gamescene;
    headIcon_ = HeadIconNode::create(kAvatarSize);
    name_ = VespraUtil::createLabel(LabelData("", Constants::DEFAULT_FONT, 22, 0xFFFFFF));
    idCode_ = VespraUtil::createLabel(shadowed("", 22));
    coin_ = CoinNode::create(playerinfo::COIN_ICON, plain(22), 4, 2, 1);
    lvIcon_ = ResourceManager::getInstance()->createSprite(this, playerinfo::LV_ICON);
    level_ = VespraUtil::createLabel(plain(22));
    lvBar_ = ProgressBar::create(playerinfo::LV_DOWN, playerinfo::LV_UP,
                                 LabelData("", TextureConstants::fonts::SWISSB, 18, 0x6A3906, 1, -2, 0xFFFFFF));
    hands_ = VespraUtil::createLabel(plain(22));
    win_ = VespraUtil::createLabel(plain(22));
    fantasy_ = VespraUtil::createLabel(plain(22));
    bestWin_ = VespraUtil::createLabel(plain(22));
    bestHandCaption_ = VespraUtil::createLabel(
        LabelData(text(R::string::best_hand), TextureConstants::fonts::SWISSB, 22, 0xFFFFFF));
    noBestHand_ = VespraUtil::createLabel(
        LabelData(text(R::string::no_best_hand), TextureConstants::fonts::SWISSB, 16, kNoteColor));
    line_ = ResourceManager::getInstance()->createSprite(this, dialog::DIVIDING_LINE);
    // Stops at the first node that could not be created. Those already added are children by then
    // and are freed with this node.
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             headIcon_, name_, idCode_, coin_, lvIcon_, level_, lvBar_, hands_, win_, fantasy_, bestWin_,
             bestHandCaption_, noBestHand_, line_}) {
        if (node == nullptr) {
            return false;
        }
        addChild(node);
    }
    // Starts hidden because the board is showing; setBestHand later makes exactly one of the two
    // visible.
    noBestHand_->setVisible(false);
    line_->setScaleX(kLineStretch);
    return true;
}

bool PlayerInfoNode::initButtons(SendAction sendAction)
{
    using namespace TextureConstants::image::en;
    const LabelData reportCaption = shadowed(text(R::string::report_profile), 12);
    reportBtn_ = BaseButton::create(gamescene::playerinfo::REPORT_A, gamescene::playerinfo::REPORT_B,
                                    gamescene::playerinfo::REPORT_C,
                                    [this](engine::Ref* sender) { reportCallback(sender); }, &reportCaption, 3,
                                    engine::Size());
    // Builds the four buttons that share the green background and differ in action, icon and
    // caption. The caption style is a local passed by address, so it lasts only until the button
    // has been created.
    const auto green = [](BaseButton::Callback action, const char* icon, R::string::name caption) {
        const LabelData style = shadowed(text(caption), 20);
        return BaseButton::create(btn::GREEN_1_A, btn::GREEN_1_B, btn::GREEN_1_C, std::move(action), icon, &style,
                                  0, 0, 0, 0, engine::Size());
    };
    addBtn_ = green([this](engine::Ref* sender) { addCallback(sender); }, gamescene::playerinfo::ADD,
                    R::string::add);
    // The action is moved into the button's own callback. The test is needed because calling an
    // empty std::function throws.
    sendBtn_ = green([action = std::move(sendAction)](engine::Ref*) { if (action) action(); },
                     gamescene::playerinfo::SEND, R::string::send);
    blockBtn_ = green([this](engine::Ref* sender) { blockCallback(sender); }, gamescene::playerinfo::BLOCK,
                      R::string::block);
    unblockBtn_ = green([this](engine::Ref* sender) { unblockCallback(sender); }, gamescene::playerinfo::UNBLOCK,
                        R::string::unblock);
    menu_ = VespraUtil::createMenu(kSize);
    if (reportBtn_ == nullptr || addBtn_ == nullptr || sendBtn_ == nullptr || blockBtn_ == nullptr ||
        unblockBtn_ == nullptr || menu_ == nullptr) {
        return false;
    }
    for (BaseButton* button : {reportBtn_, addBtn_, sendBtn_, blockBtn_, unblockBtn_}) {
        menu_->addChild(button);
    }
    // Block and Unblock share one place, so one of them starts hidden.
    unblockBtn_->setVisible(false);
    addChild(menu_);
    return true;
}

// Places each node relative to the avatar, the panel or a neighbour, so a node must come after the
// one it leans on: the level bar follows the level text, which follows the level icon. It is run
// again after each setInfo because new texts change the widths these positions depend on.
void PlayerInfoNode::layout()
{
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layoutParentLeftTop(headIcon_, 18, -16);
    LayoutUtil::layout(name_, 0, 1, headIcon_, 1, 1, false, 15, 0);
    LayoutUtil::layout(coin_, 0, 0.5f, headIcon_, 1, 0.75f, false, 15, -15);
    LayoutUtil::layout(lvIcon_, 0, 0.5f, headIcon_, 1, 0.25f, false, 15, 11);
    LayoutUtil::layoutRight(level_, lvIcon_, 4);
    LayoutUtil::layoutRight(lvBar_, level_, 4);
    LayoutUtil::layout(idCode_, 0, 0, headIcon_, 1, 0, false, 15, 0);
    LayoutUtil::layout(reportBtn_, 0.5f, 1, headIcon_, 0.5f, 0, false, 3, 0);
    LayoutUtil::layout(hands_, 0, 0, this, 0, 0, true, 20, 198);
    LayoutUtil::layout(win_, 0, 0, this, 0, 0, true, 20, 162);
    LayoutUtil::layout(fantasy_, 0, 0, this, 0, 0, true, 20, 126);
    LayoutUtil::layout(bestWin_, 0, 0, this, 0, 0, true, 20, 90);
    LayoutUtil::layout(bestHandCaption_, 0, 0, this, 0, 0, true, 252, 226);
    LayoutUtil::layout(bestHand_, 0, 1, bestHandCaption_, 0, 0, false);
    LayoutUtil::layout(noBestHand_, 0, 1, bestHandCaption_, 0, 0, false, 0, -10);
    LayoutUtil::layout(line_, 0.5f, 0.5f, this, 0.5f, 0, true, 0, 78);
    // Send is the fixed middle of the bottom row; Add and the Block pair are measured from it.
    LayoutUtil::layoutParentBottom(sendBtn_, 0, 17);
    LayoutUtil::layoutLeft(addBtn_, sendBtn_, -kButtonGap);
    LayoutUtil::layoutRight(blockBtn_, sendBtn_, kButtonGap);
    LayoutUtil::layoutRight(unblockBtn_, sendBtn_, kButtonGap);
}

// Whole percent, rounded down: 2 of 3 gives 200 / 3 = 66. A zero or negative whole gives 0 instead
// of dividing, and the result stays within 0 to 100.
int PlayerInfoNode::percentOf(int64_t part, int64_t whole)
{
    if (whole <= 0) {
        return 0;
    }
    return static_cast<int>(std::clamp<int64_t>(part * 100 / whole, 0, 100));
}

// The same share for the bar, but with its fraction: 1 of 8 gives 12.5 where percentOf gives 12.
// The bar can so move by less than a whole percent. Converting to double before multiplying also
// avoids integer overflow.
float PlayerInfoNode::barPercent(int64_t part, int64_t whole)
{
    if (whole <= 0) {
        return 0;
    }
    return static_cast<float>(std::clamp(static_cast<double>(part) * 100 / static_cast<double>(whole), 0.0, 100.0));
}

// Refreshes the whole page from one player. Null leaves the previous profile in place;
// PlayerDialog closes the card in that case before getting here.
void PlayerInfoNode::setInfo(const Player* player)
{
    if (player == nullptr) {
        return;
    }
    // Must be set before setIcon, which looks up the reported state by this id.
    playerId_ = player->getPlayerID();
    setIcon(player->getIcon(), player->getFacebookID());
    setName(player->getPlayerName());
    setIdCode(player->getIdCode());
    setCoinNum(player->getCoinNum());
    setLvNum(player->getLevel());
    setLvBar(player->getExp(), player->getExpToNext());
    setHands(player->getHand());
    setWin(player->getWin(), player->getHand());
    setFantasy(player->getFantasy());
    setBestWin(player->getBiggestWin());
    setBestHand(player->getBestHand());
    setButtons(player);
    layout();
}

// Decides from the models what may be done with this player, so choices made earlier survive a
// reopened card. On the user's own card all the buttons are disabled.
void PlayerInfoNode::setButtons(const Player* player)
{
    PlayerModel* players = PlayerModel::getInstance();
    const bool other = !players->isUser(player);
    const int id = player->getPlayerID();
    const bool reported = BlacklistModel::getInstance()->isPlayerReported(id);
    const Player* user = players->getUser();
    // Add needs someone who is not yet a friend and has no request marked as sent.
    addBtn_->setEnabled(other && !player->getAddRequestSend() && !FriendModel::getInstance()->isFriend(id));
    // Send also needs the user to be known and not standing.
    sendBtn_->setEnabled(other && user != nullptr && user->getState() != PLAYER_STATE_STANDING);
    const bool blocked = BlacklistModel::getInstance()->isPlayerChatBlocked(static_cast<int64_t>(id));
    blockBtn_->setEnabled(other);
    unblockBtn_->setEnabled(other);
    // Exactly one of the pair is visible, chosen by the chat block alone; whether it can be
    // pressed depends on the player being someone else.
    blockBtn_->setVisible(!blocked);
    unblockBtn_->setVisible(blocked);
    // Reporting concerns the picture, so it is also disabled when the head icon type is 0.
    reportBtn_->setEnabled(other && !reported &&
                           VespraUtil::getHeadIconType(player->getIcon(), player->getFacebookID()) != 0);
}

// A reported player gets the default icon here too, so the picture does not return when the card
// is filled again.
void PlayerInfoNode::setIcon(const std::string& icon, const std::string& facebookId)
{
    if (BlacklistModel::getInstance()->isPlayerReported(playerId_)) {
        VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), Constants::DEFAULT_ICON, "", 1);
    } else {
        VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), icon, facebookId, 1);
    }
}

void PlayerInfoNode::setName(const std::string& name)
{
    // The name is limited to 240 units, which keeps a long one within the space right of the
    // avatar.
    VespraUtil::limitName(name_, name, kNameWidth);
}

void PlayerInfoNode::setIdCode(const std::string& idCode)
{
    idCode_->setString(fill(R::string::id_label, idCode));
}

void PlayerInfoNode::setCoinNum(int64_t chips)
{
    const std::string shown = VespraUtil::getCoinStr(chips);
    coin_->setString(shown);
    // Sets the scale both ways: a text of 26 bytes or more shrinks to 0.94, and a shorter one for
    // the next player returns to full size.
    coin_->setScale(shown.size() >= kLongChipsText ? kLongChipsScale : 1);
}

void PlayerInfoNode::setLvNum(int level)
{
    level_->setString(fill(R::string::level_label, std::to_string(level)));
}

// The bar is limited to 0 to 100 percent while the text shows the raw numbers: 150 of 600 fills 25
// percent and reads "150/600". An expToNext of 0 leaves the bar empty.
void PlayerInfoNode::setLvBar(int exp, int expToNext)
{
    lvBar_->setBarPercent(barPercent(exp, expToNext));
    lvBar_->setBarInfo(std::to_string(exp) + "/" + std::to_string(expToNext));
}

void PlayerInfoNode::setHands(int hands)
{
    hands_->setString(text(R::string::hands) + std::to_string(hands));
}

// Shows the count and its share of the hands played: 3 wins in 8 hands end in "3(37%)". With no
// hands played the share is 0%.
void PlayerInfoNode::setWin(int wins, int hands)
{
    win_->setString(text(R::string::win) + std::to_string(wins) + "(" + std::to_string(percentOf(wins, hands)) +
                    "%)");
}

void PlayerInfoNode::setFantasy(int count)
{
    fantasy_->setString(text(R::string::fantasy) + std::to_string(count));
}

void PlayerInfoNode::setBestWin(int64_t chips)
{
    bestWin_->setString(text(R::string::biggest_win) + VespraUtil::getCoinStrWithKMB(chips));
}

// An empty hand hides the board and shows the note in its place.
void PlayerInfoNode::setBestHand(const std::vector<Poker>& cards)
{
    bestHand_->changePoker(cards);
    bestHand_->setVisible(!cards.empty());
    noBestHand_->setVisible(cards.empty());
}

void PlayerInfoNode::setSendGiftNotEnable()
{
    // Lasts until the next setInfo, when setButtons works out the state again.
    sendBtn_->setEnabled(false);
}

// Records the report and replaces the picture at once. The button is disabled first, so a second
// tap cannot report twice, and later cards stay that way because setButtons and setIcon ask the
// blacklist.
void PlayerInfoNode::reportCallback(engine::Ref*)
{
    reportBtn_->setEnabled(false);
    BlacklistModel::getInstance()->reportPlayer(playerId_);
    VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), Constants::DEFAULT_ICON, "", 1);
    // Both the player manager and the player model are told, since the card's own icon is only one
    // of the places involved.
    PlayerManager::getInstance()->reportPlayerIcon(playerId_);
    PlayerModel::getInstance()->reportPlayerIcon(playerId_);
}

void PlayerInfoNode::addCallback(engine::Ref*)
{
    // Disabled at once so that one card sends one request.
    addBtn_->setEnabled(false);
    GameDeskModel::getInstance()->addAddFriendRequest(playerId_);
    if (Player* player = PlayerModel::getInstance()->getPlayer(playerId_)) {
        // The mark lives on the player, so setButtons keeps Add disabled when this card is filled
        // again.
        player->setAddRequestSend(true);
    }
}

void PlayerInfoNode::blockCallback(engine::Ref*)
{
    blockBtn_->setVisible(false);
    unblockBtn_->setVisible(true);
    // The player is looked up for the name in the toast; the blacklist itself needs only the id.
    if (const Player* player = PlayerModel::getInstance()->getPlayer(playerId_)) {
        BlacklistModel::getInstance()->blockPlayerChat(playerId_);
        VespraUtil::showToast(fill(R::string::you_have_blocked, player->getPlayerName()), kToastSeconds);
    }
}

// Mirrors blockCallback: the buttons swap back, the chat block is lifted and a toast names the
// player.
void PlayerInfoNode::unblockCallback(engine::Ref*)
{
    unblockBtn_->setVisible(false);
    blockBtn_->setVisible(true);
    if (const Player* player = PlayerModel::getInstance()->getPlayer(playerId_)) {
        BlacklistModel::getInstance()->releasePlayerChat(playerId_);
        VespraUtil::showToast(fill(R::string::you_have_unblocked, player->getPlayerName()), kToastSeconds);
    }
}
