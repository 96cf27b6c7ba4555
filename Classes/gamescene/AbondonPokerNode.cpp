/*
 * Shows the user's discarded cards in four fixed slots over the fold zone picture. init makes one
 * hidden card node for each slot, and from then on the nodes are only filled, shown and hidden.
 * Visibility is the only record of which slot is taken: restart frees all four, and the
 * single-card showAbondonPoker and getNextPoint both look for the first hidden one. The whole-hand
 * methods instead write the discards from slot 0 on, whatever was there.
 */
#include "gamescene/AbondonPokerNode.h"

#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "gamescene/PokerNode.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kSlotScale = 0.64f;
// 63 of 255, so about a quarter of the black shows over the card.
constexpr uint8_t kDimOpacity = 63;

} // namespace

AbondonPokerNode* AbondonPokerNode::create() {
    return engine::createWith(new AbondonPokerNode(), [](AbondonPokerNode& node) { return node.init(); });
}

bool AbondonPokerNode::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0, 0));
    zone_ = ResourceManager::getInstance()->createSprite(this, TextureConstants::image::en::gamescene::FOLD_ZONE);
    if (zone_ == nullptr) {
        return false;
    }
    addChild(zone_);
    setContentSize(zone_->getContentSize());
    LayoutUtil::layoutParentCenter(zone_);
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        PokerNode* poker = PokerNode::create();
        if (poker == nullptr) {
            return false;
        }
        poker->showPokerHand();
        poker->setPokerScale(kSlotScale);
        const engine::Size& size = poker->getContentSize();
        engine::Scale9Sprite* dim = VespraUtil::createScale9Sprite(TextureConstants::image::en::loginscene::BLACK,
                                                                   size.width, size.height, engine::Rect(1, 1, 1, 1));
        if (dim == nullptr) {
            return false;
        }
        dim->setOpacity(kDimOpacity);
        // As a child of the card, the dimming is shown, hidden and moved with it.
        poker->addChild(dim);
        LayoutUtil::layoutParentCenter(dim);
        poker->setVisible(false);
        addChild(poker);
        pokers_.push_back(poker);
        // layoutSlot reads pokers_[slot], so the card has to be in the list by now.
        layoutSlot(slot);
    }
    return true;
}

void AbondonPokerNode::layoutSlot(int slot) {
    // Pins one corner of the card to the zone's centre: anchor (1, 0) for slot 0, (0, 0) for slot
    // 1, (1, 1) for slot 2 and (0, 1) for slot 3, so the four cards meet there.
    LayoutUtil::layout(pokers_[size_t(slot)], float((slot + 1) % 2), slot > 1 ? 1.0f : 0.0f, zone_, 0.5f, 0.5f, false);
}

void AbondonPokerNode::setPokerBack(int style) {
    for (PokerNode* poker : pokers_) {
        poker->setBack(style);
    }
}

void AbondonPokerNode::restart() {
    for (PokerNode* poker : pokers_) {
        poker->setVisible(false);
    }
}

void AbondonPokerNode::showAbondonPoker() {
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user == nullptr || user->getState() == PLAYER_STATE_STANDING) {
        return;
    }
    const std::vector<Poker> discards = user->getPokerAbandoned();
    // Discards beyond the fourth are left out, and slots beyond the last discard keep what they
    // showed.
    for (size_t i = 0; i < discards.size() && i < pokers_.size(); ++i) {
        pokers_[i]->setPokerInfo(discards[i]);
        pokers_[i]->showPokerHand();
        pokers_[i]->setVisible(true);
    }
}

void AbondonPokerNode::showFantasyAbondonPoker() {
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user == nullptr) {
        return;
    }
    const std::vector<Poker> discards = user->getPokerAbandoned();
    for (size_t i = 0; i < discards.size() && i < pokers_.size(); ++i) {
        PokerNode* poker = pokers_[i];
        poker->setPokerInfo(discards[i]);
        layoutSlot(int(i));
        poker->showPokerBack();
        poker->setVisible(true);
        poker->showFlipAnimation();
    }
}

void AbondonPokerNode::showAbondonPoker(Poker poker) {
    // With no free slot nothing changes.
    for (PokerNode* slot : pokers_) {
        if (!slot->isVisible()) {
            slot->setPokerInfo(poker);
            slot->showPokerHand();
            slot->setVisible(true);
            return;
        }
    }
}

engine::Vec2 AbondonPokerNode::getNextPoint() const {
    for (const PokerNode* slot : pokers_) {
        if (!slot->isVisible()) {
            // The slot's position is inside this node, so the node's own is added to reach its
            // parent's space. Ask before filling the slot, or the answer is the one after it.
            return slot->getPosition() + getPosition();
        }
    }
    return engine::Vec2();
}

PokerNode* AbondonPokerNode::getPokerNode(int slot) const {
    return slot >= 0 && slot < SLOT_COUNT ? pokers_[size_t(slot)] : nullptr;
}
