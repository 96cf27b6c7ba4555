/*
 * Shows a player's cards in three rows of cells, with the results of the hand on and around them.
 * init() makes the frames, cards, effects, labels and marks up front and leaves only the plain
 * frames visible, so later calls change pictures, places and visibility, picked by cell or row
 * number. getRelativePos() turns a cell number into a place, and the rest of the layout builds on
 * it. In showPoker() the card's own position picks its cell. Labels, row marks and the scoop
 * picture enter through delayed actions, and hideALl() takes cards and results off again.
 */
#include "gamescene/PokerSlotsNode.h"

#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/DelayTime.h"
#include "engine/EaseExponentialOut.h"
#include "engine/FadeIn.h"
#include "engine/MoveBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerTypeNode.h"
#include "manager/MainGameManager.h"
#include "resources/Constants.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/LayoutUtil.h"
#include "utils/PokerUtil.h"
#include "utils/VespraUtil.h"

namespace gamescene = TextureConstants::image::en::gamescene;
namespace account = TextureConstants::image::en::gamescene::account;
namespace cardtype = TextureConstants::fla::cardtype;

const engine::Size PokerSlotsNode::FRAME_B(70, 104);
const engine::Size PokerSlotsNode::FRAME_S(46, 70);

namespace {

constexpr float kGapBig = 7;
constexpr float kGapSmall = 4.6f;
constexpr float kLabelScaleSmall = 0.65f;
constexpr float kFoulScaleSmall = 0.62f;
// The effects are used at full size with big cards, so small ones shrink them by the ratio of the
// card scales, 0.5 / 0.76, about 0.66.
constexpr float kEffectScaleSmall = PokerNode::POKER_SCALE_S / PokerNode::POKER_SCALE_B;
constexpr float kRise = 10;
// Cells are numbered on through the rows: 0 to 2 on top, 3 to 7 in the middle, and from 8 at the
// bottom. The single big effects sit on the middle cell of a row: 1, 5 or 10.
constexpr int kFirstCell[PokerSlotsNode::ROW_COUNT] = {0, 3, 8};
constexpr int kTopBigCell = 1;
constexpr int kMiddleBigCell = 5;
constexpr int kBottomBigCell = 10;

const char* const kPlay = "play";
const char* const kTopEffect = "daochu/putongpaixing_hong";
const char* const kTopBigEffect = "daochu/dingji_play";
const char* const kMiddleEffect = "daochu/putongpaixing_zi";
const char* const kBottomEffect = "daochu/putongpaixing_lan";
const char* const kBigEffect1 = "daochu/gaojipaixing";
const char* const kBigEffect2 = "daochu/gaojipaixing2";

// Must hold before a position is cast to size_t, since a negative one would become a huge index.
bool validCell(int pos) {
    return pos >= 0 && pos < PokerSlotsNode::CELL_COUNT;
}

bool validRow(int row) {
    return row >= 0 && row < PokerSlotsNode::ROW_COUNT;
}

} // namespace

PokerSlotsNode* PokerSlotsNode::create(int alignment, int small) {
    return engine::createWith(new PokerSlotsNode(),
                              [&](PokerSlotsNode& node) { return node.init(alignment, small); });
}

std::string PokerSlotsNode::getRowWinImgStr(int result) {
    // Takes any whole number, so a win by several points still gets the one win picture, and
    // anything below zero the lose picture.
    if (result >= 1) {
        return account::ROW_WIN_1;
    }
    return result == 0 ? account::ROW_TIE_0 : account::ROW_LOSE_1;
}

std::string PokerSlotsNode::getScoopImgStr(int value) {
    // Knows 3 and -3 only; showScoop() reduces its value to one of these before asking.
    if (value == 3) {
        return account::SCOOP_3;
    }
    return value == -3 ? account::SCOOPED_3 : "";
}

std::string PokerSlotsNode::getBigFrameStr(int style) {
    return "image/en/gamescene/poker_frame_big/big_frame_" + VespraUtil::getNumStrInConstants(style) + ".png";
}

bool PokerSlotsNode::init(int alignment, int small) {
    if (!Node::init()) {
        return false;
    }
    // Both are set before anything is built, because cellSize(), gap() and getRelativePos() depend
    // on them.
    alignment_ = alignment;
    small_ = small;
    setAnchorPoint(engine::Vec2(0, 0));
    const engine::Size& cell = cellSize();
    // Five columns and three rows with the gaps between them: big cells give 70 * 5 + 7 * 4 = 378
    // by 104 * 3 + 7 * 2 = 326. initAccount() reads this size, so it is set first.
    setContentSize(engine::Size(cell.width * 5 + gap() * 4, cell.height * 3 + gap() * 2));
    // The order is also the drawing order: cards over frames, effects over cards, then labels and
    // marks. The first step that fails ends the chain and the creation.
    return initFrame() && initPoker() && initPokerTypeAct() && initPokerTypeNode() && initAccount();
}

const engine::Size& PokerSlotsNode::cellSize() const {
    return small_ != 0 ? FRAME_S : FRAME_B;
}

float PokerSlotsNode::gap() const {
    return small_ != 0 ? kGapSmall : kGapBig;
}

// ---- construction ----

bool PokerSlotsNode::initFrame() {
    ResourceManager* resources = ResourceManager::getInstance();
    // Big frames start in style 1 until setFrameId() picks another.
    const std::string normal = small_ != 0 ? std::string(gamescene::POKER_FRAME_SMALL) : getBigFrameStr(1);
    const char* fantasy = small_ != 0 ? gamescene::POKER_FRAME_FANTASY_SMALL : gamescene::POKER_FRAME_FANTASY_BIG;
    for (int pos = 0; pos < CELL_COUNT; ++pos) {
        engine::Sprite* frame = resources->createSprite(this, normal);
        engine::Sprite* fantasyFrame = resources->createSprite(this, fantasy);
        if (frame == nullptr || fantasyFrame == nullptr) {
            return false;
        }
        // Both kinds of frame are made for each cell at the same centre, so setFrame() can change
        // over by visibility alone.
        fantasyFrame->setVisible(false);
        addChild(frame);
        addChild(fantasyFrame);
        const engine::Vec2 centre = getRelativePos(pos);
        LayoutUtil::layout(frame, 0.5f, 0.5f, this, 0, 0, true, centre.x, centre.y);
        LayoutUtil::layoutCenter(fantasyFrame, frame);
        // Pushed in cell order, so the index in either list is the cell number.
        frames_.push_back(frame);
        fantasyFrames_.push_back(fantasyFrame);
    }
    return true;
}

bool PokerSlotsNode::initPoker() {
    for (int pos = 0; pos < CELL_COUNT; ++pos) {
        PokerNode* poker = PokerNode::create();
        if (poker == nullptr) {
            return false;
        }
        // The back makes isInHand() false, so the node starts out as a card not yet turned up.
        poker->showPokerBack();
        poker->setPokerScale(small_ != 0 ? PokerNode::POKER_SCALE_S : PokerNode::POKER_SCALE_B);
        addChild(poker);
        const engine::Vec2 centre = getRelativePos(pos);
        LayoutUtil::layout(poker, 0.5f, 0.5f, this, 0, 0, true, centre.x, centre.y);
        // The node waits hidden in its cell, with placeholder pictures, until showPoker() gives it
        // a card.
        poker->setVisible(false);
        pokers_.push_back(poker);
    }
    return true;
}

bool PokerSlotsNode::initPokerTypeAct() {
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    // The animation data has to be registered before Armature::create() can find the effects by
    // name.
    armatures->addArmatureFileInfo(cardtype::CARD_TYPE_1, cardtype::CARD_TYPE_P_1, cardtype::CARD_TYPE_X);
    armatures->addArmatureFileInfo(cardtype::CARD_TYPE_2, cardtype::CARD_TYPE_P_2, cardtype::CARD_TYPE_X);
    armatures->addArmatureFileInfo(cardtype::CARD_TYPE_3, cardtype::CARD_TYPE_P_3, cardtype::CARD_TYPE_X);
    const float scale = small_ != 0 ? kEffectScaleSmall : 1.0f;
    // Makes one hidden effect centred on a cell. A failure comes back as null and is stored like
    // any other result; the checks at the end of the method catch it.
    auto make = [&](const char* name, int pos) {
        engine::Armature* effect = engine::Armature::create(name);
        if (effect != nullptr) {
            effect->setVisible(false);
            effect->setScale(scale);
            addChild(effect);
            effect->setPosition(getRelativePos(pos));
        }
        return effect;
    };
    for (int pos = 0; pos < 3; ++pos) {
        topActs_.push_back(make(kTopEffect, pos));
    }
    topBigAct_ = make(kTopBigEffect, kTopBigCell);
    for (int pos = 3; pos < 8; ++pos) {
        middleActs_.push_back(make(kMiddleEffect, pos));
    }
    for (int pos = 8; pos < CELL_COUNT; ++pos) {
        bottomActs_.push_back(make(kBottomEffect, pos));
    }
    bigAct1_ = make(kBigEffect1, kMiddleBigCell);
    bigAct2_ = make(kBigEffect2, kBottomBigCell);
    // Once these checks pass, the effect lists and the three big effects hold no null, which
    // playEffect() relies on.
    for (const auto* list : {&topActs_, &middleActs_, &bottomActs_}) {
        for (engine::Armature* effect : *list) {
            if (effect == nullptr) {
                return false;
            }
        }
    }
    return topBigAct_ != nullptr && bigAct1_ != nullptr && bigAct2_ != nullptr;
}

engine::Vec2 PokerSlotsNode::labelHome(int row) const {
    // A little left of and below the corner of the row's first cell. A big cell centred at (35,
    // 52) has its corner at (0, 0), so the label goes to (-8, -3). The top row's shift for
    // alignment_ is already in the cell position.
    return getLeftBottom(kFirstCell[row]) + engine::Vec2(-8, -3);
}

bool PokerSlotsNode::initPokerTypeNode() {
    for (int row = 0; row < ROW_COUNT; ++row) {
        PokerTypeNode* label = PokerTypeNode::create();
        if (label == nullptr) {
            return false;
        }
        label->setVisible(false);
        addChild(label);
        label->setScale(small_ != 0 ? kLabelScaleSmall : 1.0f);
        const engine::Vec2 home = labelHome(row);
        LayoutUtil::layout(label, 0, 0, this, 0, 0, true, home.x, home.y);
        typeNodes_.push_back(label);
    }
    return true;
}

bool PokerSlotsNode::initAccount() {
    ResourceManager* resources = ResourceManager::getInstance();
    scoop_ = resources->createSprite(this, account::SCOOPED_3);
    foulIcon_ = resources->createSprite(this, account::FOUL_ICON);
    foul_ = resources->createSprite(this, account::FOUL);
    fantasyMark_ = resources->createSprite(this, gamescene::FANTASY_MARK);
    if (scoop_ == nullptr || foulIcon_ == nullptr || foul_ == nullptr || fantasyMark_ == nullptr) {
        return false;
    }
    // The picture loaded here is a placeholder; showScoop() sets the one that fits its value.
    scoop_->setVisible(false);
    // A centred anchor lets showScoop() shrink the picture towards its middle instead of a corner.
    scoop_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(scoop_);
    // The scoop picture follows the side the top row is aligned to: 0 left, 2 right, 1 centre. Any
    // other alignment leaves it unplaced.
    if (alignment_ == 0) {
        LayoutUtil::layoutParentLeftTop(scoop_, -10, 40);
    } else if (alignment_ == 2) {
        LayoutUtil::layoutParentRightTop(scoop_, 10, 40);
    } else if (alignment_ == 1) {
        LayoutUtil::layoutParentTop(scoop_, 0, 40);
    }
    for (engine::Sprite* foul : {foulIcon_, foul_}) {
        foul->setVisible(false);
        foul->setScale(small_ != 0 ? kFoulScaleSmall : 1.0f);
        addChild(foul);
        LayoutUtil::layoutParentCenter(foul);
    }
    // Row marks sit off the row's centre line, 11 above it for small cards and 10 below it for big
    // ones.
    const float d = small_ != 0 ? 11 : -10;
    const float width = getContentSize().width;
    for (int side = 0; side < SIDE_COUNT; ++side) {
        rowWins_.emplace_back();
        rowWinHomes_.emplace_back();
        for (int row = 0; row < ROW_COUNT; ++row) {
            engine::Sprite* mark = resources->createSprite(this, account::ROW_TIE_0);
            if (mark == nullptr) {
                return false;
            }
            mark->setVisible(false);
            addChild(mark);
            const float y = getRelativePos(kFirstCell[row]).y + d;
            // Side 0 stands left of the cells, its right edge 5 outside; the other side mirrors
            // this, its left edge 5 past the full width.
            if (side == 0) {
                LayoutUtil::layout(mark, 1, 0.5f, this, 0, 0, true, -5, y);
            } else {
                LayoutUtil::layout(mark, 0, 0.5f, this, 0, 0, true, width + 5, y);
            }
            rowWins_[size_t(side)].push_back(mark);
            // The resting place is stored because playRowWin() moves the mark; without it, an
            // interrupted move would shift later ones.
            rowWinHomes_[size_t(side)].push_back(mark->getPosition());
        }
    }
    fantasyMark_->setVisible(false);
    addChild(fantasyMark_);
    // The mark's top edge meets the middle of the node's bottom edge, so it hangs below the cells.
    LayoutUtil::layout(fantasyMark_, 0.5f, 1, this, 0.5f, 0, true);
    return true;
}

// ---- geometry ----

engine::Vec2 PokerSlotsNode::getRelativePos(int pos) const {
    const int row = PokerUtil::transformRow(pos);
    int col = PokerUtil::transformCol(pos);
    // The top row has three cells in a grid five wide, so alignment_ moves it: 0 leaves it at the
    // left, 1 centres it, 2 puts it at the right.
    if (row == ROW_TOP) {
        if (alignment_ == 1) {
            col += 1;
        } else if (alignment_ == 2) {
            col += 2;
        }
    }
    const engine::Size& cell = cellSize();
    // The y axis points up, hence 2 - row. With big cells, top row 0 and column 0 under alignment
    // 1 become column 1: x = 35 + 1 * 77 = 112, y = 52 + 2 * 111 = 274.
    return engine::Vec2(cell.width / 2 + col * (cell.width + gap()), cell.height / 2 + (2 - row) * (cell.height + gap()));
}

engine::Vec2 PokerSlotsNode::getLeftBottom(int pos) const {
    const engine::Size& cell = cellSize();
    return getRelativePos(pos) - engine::Vec2(cell.width / 2, cell.height / 2);
}

engine::Vec2 PokerSlotsNode::getCenterBottom(int pos) const {
    return getRelativePos(pos) - engine::Vec2(0, cellSize().height / 2);
}

engine::Vec2 PokerSlotsNode::getLeftCenter(int pos) const {
    return getRelativePos(pos) - engine::Vec2(cellSize().width / 2, 0);
}

// ---- cards and frames ----

void PokerSlotsNode::showPoker(Poker& poker, bool faceUp, bool flip, bool operable) {
    const int pos = poker.getPos();
    // A card whose position is not a cell of this node is ignored.
    if (!validCell(pos)) {
        return;
    }
    PokerNode* node = pokers_[size_t(pos)];
    // Done before the early return below, so the highlight changes even when the card itself stays
    // the same.
    node->setOperable(operable);
    // A card already face up is not turned again: its pictures are swapped if it differs, and
    // faceUp and flip have no effect. This also lets the second half of a running flip finish. In
    // the first half isInHand() is still false, so a repeated call starts the flip over.
    if (node->isVisible() && node->isInHand()) {
        if (!PokerUtil::equal(node->getPokerData(), poker)) {
            node->setPokerInfo(poker);
        }
        return;
    }
    node->setPokerInfo(poker);
    if (!faceUp) {
        node->showPokerBack();
    } else if (flip) {
        // showFlipAnimation() does not bring up the back itself, so it is shown first.
        node->showPokerBack();
        node->showFlipAnimation();
    } else {
        node->showPokerHand();
    }
    // Shown last, when the new card and side are in place.
    node->setVisible(true);
}

void PokerSlotsNode::showPoker(std::vector<Poker>& pokers, bool faceUp, bool flip, bool operable) {
    for (Poker& poker : pokers) {
        showPoker(poker, faceUp, flip, operable);
    }
}

void PokerSlotsNode::hidePoker(int pos) {
    if (validCell(pos)) {
        // The card data stays in the node, but showPoker() treats a hidden cell as empty and sets
        // it up afresh.
        pokers_[size_t(pos)]->setVisible(false);
    }
}

void PokerSlotsNode::hideAllPoker() {
    for (PokerNode* poker : pokers_) {
        poker->setVisible(false);
    }
}

bool PokerSlotsNode::pokerIsVisible(int pos) const {
    return validCell(pos) && pokers_[size_t(pos)]->isVisible();
}

void PokerSlotsNode::disableOperable() {
    for (PokerNode* poker : pokers_) {
        poker->setOperable(false);
    }
}

void PokerSlotsNode::setPokerBack(int style) {
    // Hidden cards get the new back too, so they have it when they are shown later.
    for (PokerNode* poker : pokers_) {
        poker->setBack(style);
    }
}

void PokerSlotsNode::setPicture(engine::Sprite* sprite, const std::string& path) {
    // If no frame can be made for the path, the sprite keeps its present picture.
    if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path)) {
        sprite->setSpriteFrame(frame);
    }
}

void PokerSlotsNode::setFrameId(int style) {
    // Small cells have one frame picture and no styles.
    if (small_ != 0) {
        return;
    }
    for (engine::Sprite* frame : frames_) {
        setPicture(frame, getBigFrameStr(style));
    }
}

void PokerSlotsNode::setFrame(bool fantasy) {
    for (int pos = 0; pos < CELL_COUNT; ++pos) {
        // Exactly one of the two frames in a cell is visible afterwards.
        frames_[size_t(pos)]->setVisible(!fantasy);
        fantasyFrames_[size_t(pos)]->setVisible(fantasy);
    }
    fantasyMark_->setVisible(fantasy);
}

// ---- row labels and effects ----

void PokerSlotsNode::showPokerTypeNode(int row, int type, int score) {
    if (!validRow(row)) {
        return;
    }
    PokerTypeNode* label = typeNodes_[size_t(row)];
    const engine::Vec2 home = labelHome(row);
    // playPokerTypeNode() may have been cut short by hidePokerTypeNode(), leaving the label low
    // and part faded, so place and opacity are both set again.
    LayoutUtil::layout(label, 0, 0, this, 0, 0, true, home.x, home.y);
    label->setPokerType(type, score);
    label->setOpacity(255);
    label->setVisible(true);
}

void PokerSlotsNode::playPokerTypeNode(int row, int type, int score, float delay) {
    if (!validRow(row)) {
        return;
    }
    PokerTypeNode* label = typeNodes_[size_t(row)];
    const engine::Vec2 home = labelHome(row);
    // Starts kRise below its place and rises by the same amount, which brings it to labelHome().
    LayoutUtil::layout(label, 0, 0, this, 0, 0, true, home.x, home.y - kRise);
    label->setPokerType(type, score);
    label->setOpacity(0);
    // Visible from the start but at opacity 0, so nothing is seen until the delay has passed.
    label->setVisible(true);
    label->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Spawn::create(engine::FadeIn::create(Constants::POKER_TYPE_INFO_TIME),
                              engine::MoveBy::create(Constants::POKER_TYPE_INFO_TIME, engine::Vec2(0, kRise)))));
}

void PokerSlotsNode::hidePokerTypeNode(int row) {
    if (!validRow(row)) {
        return;
    }
    typeNodes_[size_t(row)]->setVisible(false);
    // Hiding alone would let a pending entrance run on, and its MoveBy would add to that of the
    // next one and carry the label past its place.
    typeNodes_[size_t(row)]->stopAllActions();
}

void PokerSlotsNode::hidePokerTypeNode() {
    for (int row = 0; row < ROW_COUNT; ++row) {
        hidePokerTypeNode(row);
    }
}

void PokerSlotsNode::playEffect(engine::Armature* effect, int pos) {
    // A negative pos leaves the effect where it was built; a cell number moves it there first.
    if (pos >= 0) {
        effect->setPosition(getRelativePos(pos));
    }
    effect->setVisible(true);
    effect->getAnimation()->play(kPlay);
}

void PokerSlotsNode::playPokerTypeAct(int row, int level) {
    // Boards playing while isFantasyVisible() holds stay silent.
    if (!MainGameManager::isFantasyVisible()) {
        AudioManager::getInstance()->playSound(TextureConstants::sound::POKER_SPECIAL_TYPE);
    }
    if (!validRow(row)) {
        return;
    }
    // Level 0 plays one effect on each cell of the row. Levels 1 and 2 play a single big effect on
    // its middle cell, and other levels show nothing.
    if (level == 0) {
        const std::vector<engine::Armature*>& effects =
            row == ROW_TOP ? topActs_ : (row == ROW_MIDDLE ? middleActs_ : bottomActs_);
        for (engine::Armature* effect : effects) {
            playEffect(effect, -1);
        }
        return;
    }
    if (level != 1 && level != 2) {
        return;
    }
    // The top row has its own big effect for level 1 and none for level 2.
    if (row == ROW_TOP) {
        if (level == 1) {
            playEffect(topBigAct_, -1);
        }
        return;
    }
    // The middle and bottom rows share these two effects, so each is moved to the row it plays
    // for. Level 2 in the middle row takes bigAct2_ from cell 10, where it was built, to cell 5.
    playEffect(level == 1 ? bigAct1_ : bigAct2_, row == ROW_MIDDLE ? kMiddleBigCell : kBottomBigCell);
}

// ---- hand-end marks ----

void PokerSlotsNode::showFoul() {
    foulIcon_->setVisible(true);
    foul_->setVisible(true);
    AudioManager::getInstance()->playSound(TextureConstants::sound::FOUL);
    // This also stops labels still waiting for their delay. hideFoul() does not bring them back.
    hidePokerTypeNode();
}

void PokerSlotsNode::hideFoul() {
    foulIcon_->setVisible(false);
    foul_->setVisible(false);
}

int PokerSlotsNode::getRowWinScore(int result) const {
    // Reduces a score to its sign, so 6 gives 1 and -4 gives -1.
    if (result >= 1) {
        return 1;
    }
    return result == 0 ? 0 : -1;
}

// Does no range check of its own; both showRowWin() methods check side and row before calling it.
void PokerSlotsNode::playRowWin(int side, int row, float delay) {
    engine::Sprite* mark = rowWins_[size_t(side)][size_t(row)];
    // An entrance still running would add its MoveBy to the new one, so it is stopped before the
    // mark goes back to its start.
    mark->stopAllActions();
    mark->setOpacity(0);
    // The start is kRise below the stored home, and the move up by kRise ends exactly on it.
    mark->setPosition(rowWinHomes_[size_t(side)][size_t(row)] - engine::Vec2(0, kRise));
    mark->setVisible(true);
    mark->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Spawn::create(engine::FadeIn::create(Constants::ROW_WIN_SHOW_TIME),
                              engine::MoveBy::create(Constants::ROW_WIN_SHOW_TIME, engine::Vec2(0, kRise)))));
}

void PokerSlotsNode::showRowWin(int top, int middle, int bottom, float delay, int side) {
    if (side < 0 || side >= SIDE_COUNT) {
        return;
    }
    const int results[ROW_COUNT] = {top, middle, bottom};
    for (int row = 0; row < ROW_COUNT; ++row) {
        // The pictures change right away, while the marks themselves enter one by one in the loop
        // below.
        setPicture(rowWins_[size_t(side)][size_t(row)], getRowWinImgStr(getRowWinScore(results[row])));
    }
    // The rows appear from the bottom up: the bottom after delay, the middle one
    // ROW_WIN_SPACE_TIME later and the top two of them later.
    for (int row = ROW_BOTTOM; row >= ROW_TOP; --row) {
        playRowWin(side, row, (2 - row) * Constants::ROW_WIN_SPACE_TIME + delay);
    }
}

void PokerSlotsNode::showRowWin(int row, int result, float delay, int side) {
    if (side < 0 || side >= SIDE_COUNT || !validRow(row)) {
        return;
    }
    setPicture(rowWins_[size_t(side)][size_t(row)], getRowWinImgStr(getRowWinScore(result)));
    playRowWin(side, row, delay);
}

void PokerSlotsNode::hideRowWin() {
    for (const std::vector<engine::Sprite*>& side : rowWins_) {
        for (engine::Sprite* mark : side) {
            // Entrances still under way go on unseen; playRowWin() stops them before it uses the
            // mark again.
            mark->setVisible(false);
        }
    }
}

void PokerSlotsNode::showScoop(int value, float delay) {
    // Other values, zero included, leave the scoop picture as it is.
    if (value != 3 && value != -3 && value != 6 && value != -6) {
        return;
    }
    // A double scoop has no picture of its own: it shows the scoop of its sign.
    setPicture(scoop_, getScoopImgStr(value > 0 ? 3 : -3));
    scoop_->setOpacity(0);
    // The picture drops from three times its size to normal while it fades in. The delay stands
    // outside the easing, so only the movement is eased.
    scoop_->setScale(3);
    scoop_->setVisible(true);
    scoop_->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::EaseExponentialOut::create(
            engine::Spawn::create(engine::ScaleTo::create(Constants::SCOOP_SHOW_TIME, 1),
                                  engine::FadeIn::create(Constants::SCOOP_SHOW_TIME)))));
}

void PokerSlotsNode::hideScoop() {
    scoop_->setVisible(false);
}

// Frames and the fantasy mark are left alone; setFrame() alone decides about them.
void PokerSlotsNode::hideALl() {
    hideAllPoker();
    hidePokerTypeNode();
    hideFoul();
    hideRowWin();
    hideScoop();
}

// ---- accessors ----

PokerNode* PokerSlotsNode::getPokerNode(int pos) const {
    // Out of range gives null, as in the other lookups here, so callers must check the result.
    return validCell(pos) ? pokers_[size_t(pos)] : nullptr;
}

engine::Sprite* PokerSlotsNode::getFrameSprite(int pos) const {
    return validCell(pos) ? frames_[size_t(pos)] : nullptr;
}

engine::Sprite* PokerSlotsNode::getFantasyFrameSprite(int pos) const {
    return validCell(pos) ? fantasyFrames_[size_t(pos)] : nullptr;
}

PokerTypeNode* PokerSlotsNode::getPokerTypeNode(int row) const {
    return validRow(row) ? typeNodes_[size_t(row)] : nullptr;
}

engine::Sprite* PokerSlotsNode::getRowWinSprite(int side, int row) const {
    if (side < 0 || side >= SIDE_COUNT || !validRow(row)) {
        return nullptr;
    }
    return rowWins_[size_t(side)][size_t(row)];
}
