/*
 * Holds four small card nodes in a row for one player's discards. init builds them hidden,
 * showAbondonPoker fills them from the player list and restart hides them again. The strip itself
 * is set invisible in all three, so a card made visible here does not appear until something
 * outside shows the strip.
 */
#include "gamescene/AbondonPokerNodeTest.h"

#include "gamescene/PokerNode.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "utils/LayoutUtil.h"

namespace {

const engine::Size kStripSize(188, 69);
// Four steps fill the strip's width exactly: 4 x 47 = 188, with the last card starting at 141.
constexpr float kCardStep = 47;

} // namespace

AbondonPokerNodeTest* AbondonPokerNodeTest::create() {
    return engine::createWith(new AbondonPokerNodeTest(), [](AbondonPokerNodeTest& node) { return node.init(); });
}

bool AbondonPokerNodeTest::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(kStripSize);
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        PokerNode* poker = PokerNode::create();
        if (poker == nullptr) {
            return false;
        }
        poker->showPokerHand();
        poker->setPokerScale(PokerNode::POKER_SCALE_S);
        poker->setVisible(false);
        addChild(poker);
        LayoutUtil::layoutParentLeft(poker, kCardStep * slot, 0);
        pokers_.push_back(poker);
    }
    setVisible(false);
    return true;
}

void AbondonPokerNodeTest::showAbondonPoker(int playerId) {
    setVisible(false);
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    if (player == nullptr || player->getState() == PLAYER_STATE_STANDING) {
        return;
    }
    const std::vector<Poker> discards = player->getPokerAbandoned();
    // Slots past the last discard keep their state; clearing them is left to restart.
    for (size_t i = 0; i < discards.size() && i < pokers_.size(); ++i) {
        pokers_[i]->setPokerInfo(discards[i]);
        pokers_[i]->showPokerHand();
        pokers_[i]->setVisible(true);
    }
}

void AbondonPokerNodeTest::restart() {
    setVisible(false);
    for (PokerNode* poker : pokers_) {
        poker->setVisible(false);
    }
}

PokerNode* AbondonPokerNodeTest::getPokerNode(int slot) const {
    return slot >= 0 && slot < SLOT_COUNT ? pokers_[size_t(slot)] : nullptr;
}
