/*
 * Draws a card by choosing two pictures from its suit and rank. setCard stores the values,
 * showFace gives the number and suit sprites their pictures or hides them, and layout pins them to
 * the card's corners; creation and changePoker both go through these steps in that order. The
 * picture paths are built once into a table shared by all cards. That table is indexed directly by
 * suit and rank, so it may be read only after isDrawable has agreed.
 */
#include "gamedialog/SimplePokerNode.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "model/Poker.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace poker = TextureConstants::image::en::poker;

const std::string SimplePokerNode::RED_BASE_STR = "image/en/poker/red_";
const std::string SimplePokerNode::BLACK_BASE_STR = "image/en/poker/black_";
const std::string SimplePokerNode::CHARACTER_BASE_STR = "image/en/poker/character_";
const std::string SimplePokerNode::TYPE_BASE_STR = "image/en/poker/type_";
const std::string SimplePokerNode::PNG_END = ".png";

namespace {

constexpr int ACE_HIGH = 14;
constexpr int FIRST_FIGURE = 11;
constexpr int SUITS = 4;
constexpr int RANKS = 13;

// The number picture depends only on colour and rank, so the seven of hearts and the seven of
// diamonds share one path.
std::string numberName(int suit, int rank)
{
    const bool black = suit == SUIT_CLUB || suit == SUIT_SPADE;
    return (black ? SimplePokerNode::BLACK_BASE_STR : SimplePokerNode::RED_BASE_STR) +
           VespraUtil::getNumStrInConstants(rank) + SimplePokerNode::PNG_END;
}

std::string suitName(int suit, int rank)
{
    // Ranks 11 to 13 have a picture for each rank and suit, while lower ranks share one per suit:
    // any diamond from 1 to 10 gives image/en/poker/type_diamond.png.
    if (rank >= FIRST_FIGURE) {
        return SimplePokerNode::CHARACTER_BASE_STR + VespraUtil::getNumStrInConstants(rank) + "_" +
               SimplePokerNode::getPokerTypeStr(suit) + SimplePokerNode::PNG_END;
    }
    return SimplePokerNode::TYPE_BASE_STR + SimplePokerNode::getPokerTypeStr(suit) + SimplePokerNode::PNG_END;
}

// The two pictures of every drawable card, named once: boards of many cards ask for them again
// and again.
struct CardPictures {
    // Indexed by suit and by rank - 1, so the ace is at 0 and the king at 12. The suit constants
    // have to lie within 0 to 3.
    std::string number[SUITS][RANKS];
    std::string suit[SUITS][RANKS];
};

const CardPictures& cardPictures()
{
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid.
    static const CardPictures pictures = [] {
        CardPictures all;
        for (int suit = 0; suit < SUITS; ++suit) {
            for (int rank = 1; rank <= RANKS; ++rank) {
                all.number[suit][rank - 1] = numberName(suit, rank);
                all.suit[suit][rank - 1] = suitName(suit, rank);
            }
        }
        return all;
    }();
    return pictures;
}

// The card's own two pictures as strings once: every card of every board asks for them.
const std::string& shadowPicture()
{
    static const std::string path = poker::SHADOW;
    return path;
}

const std::string& backgroundPicture()
{
    static const std::string path = poker::POKER_BG;
    return path;
}

} // namespace

SimplePokerNode::SimplePokerNode(int suit, int rank, bool shadow) : suit_(0), rank_(0), shadow_(shadow)
{
    // Possible before init because setCard touches only the stored values and the log; the sprites
    // do not exist yet.
    setCard(suit, rank);
}

SimplePokerNode* SimplePokerNode::create(int suit, int rank, bool shadow)
{
    return engine::createWith(new SimplePokerNode(suit, rank, shadow),
                              [](SimplePokerNode& node) { return node.init(); });
}

// The words become part of picture file names, so they have to match those files. An unknown suit
// gives an empty string.
std::string SimplePokerNode::getPokerTypeStr(int suit)
{
    switch (suit) {
    case SUIT_DIAMOND:
        return "diamond";
    case SUIT_CLUB:
        return "club";
    case SUIT_HEART:
        return "heart";
    case SUIT_SPADE:
        return "spade";
    default:
        return "";
    }
}

bool SimplePokerNode::init()
{
    if (!Node::init()) {
        return false;
    }
    ResourceManager* resources = ResourceManager::getInstance();
    shadowSprite_ = resources->createSprite(this, shadowPicture());
    bgSprite_ = resources->createSprite(this, backgroundPicture());
    // These two start without a picture and get one from showFace.
    numSprite_ = engine::Sprite::create();
    typeSprite_ = engine::Sprite::create();
    if (shadowSprite_ == nullptr || bgSprite_ == nullptr || numSprite_ == nullptr || typeSprite_ == nullptr) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The blank card alone sets the node's size, without the shadow. It has to be set before
    // layout, which centres both inside the node.
    setContentSize(bgSprite_->getContentSize());
    addChild(shadowSprite_);
    addChild(bgSprite_);
    addChild(numSprite_);
    addChild(typeSprite_);
    shadowSprite_->setVisible(shadow_);
    showFace();
    layout();
    return true;
}

// Needs a node that has been through init, since showFace uses the sprites. The shadow stays as
// chosen at creation.
void SimplePokerNode::changePoker(int suit, int rank)
{
    setCard(suit, rank);
    showFace();
    layout();
}

void SimplePokerNode::setCard(int suit, int rank)
{
    suit_ = suit;
    // The ace is converted before the check, so 14 passes and 15 does not. Values that cannot be
    // drawn are stored too, and the getters return them.
    rank_ = rank == ACE_HIGH ? 1 : rank;
    if (!isDrawable()) {
        engine::Log::print("SimplePokerNode: no card of suit %d and rank %d, drawn blank", suit, rank);
    }
}

bool SimplePokerNode::isDrawable() const
{
    // Keeps the table lookups in bounds: rank 0, for instance, would read index -1.
    return suit_ >= SUIT_DIAMOND && suit_ <= SUIT_SPADE && rank_ >= 1 && rank_ <= 13;
}

const std::string& SimplePokerNode::numPicture() const
{
    return cardPictures().number[suit_][rank_ - 1];
}

const std::string& SimplePokerNode::typePicture() const
{
    return cardPictures().suit[suit_][rank_ - 1];
}

// Each sprite is judged by its own frame, so if only the number's frame is missing the suit still
// shows. For a card that cannot be drawn both pointers stay null, which hides both sprites without
// touching the table.
void SimplePokerNode::showFace()
{
    engine::SpriteFrame* num = nullptr;
    engine::SpriteFrame* type = nullptr;
    if (isDrawable()) {
        ResourceManager* resources = ResourceManager::getInstance();
        num = resources->createFrame(this, numPicture());
        type = resources->createFrame(this, typePicture());
    }
    numSprite_->setVisible(num != nullptr);
    typeSprite_->setVisible(type != nullptr);
    if (num != nullptr) {
        numSprite_->setSpriteFrame(num);
    }
    if (type != nullptr) {
        typeSprite_->setSpriteFrame(type);
    }
}

// Repeated after each change of card because the new pictures may differ in size, as a figure and
// a plain suit sign can.
void SimplePokerNode::layout()
{
    LayoutUtil::layoutParentCenter(bgSprite_);
    LayoutUtil::layoutParentCenter(shadowSprite_);
    LayoutUtil::layout(numSprite_, 0, 1, bgSprite_, 0, 1, false);
    LayoutUtil::layout(typeSprite_, 1, 0, bgSprite_, 1, 0, false);
}
