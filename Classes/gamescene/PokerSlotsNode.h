#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "manager/SeatBoard.h"
#include "model/Poker.h"

namespace engine {
class Armature;
class Sprite;
} // namespace engine

class PokerNode;
class PokerTypeNode;

// One player's thirteen-cell board: per cell a frame (normal and Fantasyland) and a card, plus what
// a hand's end shows on it: row labels and effects, foul icon and banner, per-row win/tie/lose marks
// on either side, the scoop badge and the Fantasyland mark. It holds no rules: callers say which card
// goes where and which mark to show. Everything is made in init. Main thread only.
class PokerSlotsNode : public SeatBoard {
public:
    static const engine::Size FRAME_B;
    static const engine::Size FRAME_S;
    static constexpr int CELL_COUNT = 13;
    static constexpr int ROW_COUNT = 3;
    static constexpr int SIDE_COUNT = 2;

    // alignment: column shift of the top row (0 left, 1 centred, 2 right); small: an opponent's board.
    static PokerSlotsNode* create(int alignment, int small);

    static std::string getRowWinImgStr(int result);
    // Only 3 and -3 have a picture; any other value gives the empty name.
    static std::string getScoopImgStr(int value);
    static std::string getBigFrameStr(int style);

    using engine::Node::init;
    virtual bool init(int alignment, int small);

    void showPoker(Poker& poker, bool faceUp, bool flip, bool operable);
    void showPoker(std::vector<Poker>& pokers, bool faceUp, bool flip, bool operable);
    void hidePoker(int pos);
    void hideAllPoker();
    bool pokerIsVisible(int pos) const;
    void disableOperable();
    void setPokerBack(int style);
    void setFrameId(int style);
    void setFrame(bool fantasy) override;

    void showPokerTypeNode(int row, int type, int score) override;
    void playPokerTypeNode(int row, int type, int score, float delay) override;
    void hidePokerTypeNode(int row);
    void hidePokerTypeNode() override;
    void playPokerTypeAct(int row, int level) override;

    void showFoul() override;
    void hideFoul();
    void showRowWin(int top, int middle, int bottom, float delay, int side) override;
    void showRowWin(int row, int result, float delay, int side);
    void hideRowWin() override;
    int getRowWinScore(int result) const;
    void showScoop(int value, float delay) override;
    void hideScoop() override;
    void hideALl();

    engine::Vec2 getRelativePos(int pos) const;
    engine::Vec2 getLeftBottom(int pos) const;
    engine::Vec2 getCenterBottom(int pos) const;
    engine::Vec2 getLeftCenter(int pos) const;

    // For the table screen and its tests.
    PokerNode* getPokerNode(int pos) const;
    engine::Sprite* getFrameSprite(int pos) const;
    engine::Sprite* getFantasyFrameSprite(int pos) const;
    PokerTypeNode* getPokerTypeNode(int row) const;
    engine::Sprite* getRowWinSprite(int side, int row) const;
    engine::Sprite* getScoopSprite() const { return scoop_; }
    engine::Sprite* getFoulIcon() const { return foulIcon_; }
    engine::Sprite* getFoulBanner() const { return foul_; }
    engine::Sprite* getFantasyMark() const { return fantasyMark_; }
    const std::vector<engine::Armature*>& getTopEffects() const { return topActs_; }
    const std::vector<engine::Armature*>& getMiddleEffects() const { return middleActs_; }
    const std::vector<engine::Armature*>& getBottomEffects() const { return bottomActs_; }
    engine::Armature* getTopBigEffect() const { return topBigAct_; }
    engine::Armature* getBigEffect1() const { return bigAct1_; }
    engine::Armature* getBigEffect2() const { return bigAct2_; }
    bool isSmall() const { return small_ != 0; }
    int getAlignment() const { return alignment_; }

protected:
    PokerSlotsNode() = default;

private:
    bool initFrame();
    bool initPoker();
    bool initPokerTypeAct();
    bool initPokerTypeNode();
    bool initAccount();
    const engine::Size& cellSize() const;
    float gap() const;
    engine::Vec2 labelHome(int row) const;
    void setPicture(engine::Sprite* sprite, const std::string& path);
    void playEffect(engine::Armature* effect, int pos);
    void playRowWin(int side, int row, float delay);

    std::vector<engine::Sprite*> frames_; // children, all of them
    std::vector<engine::Sprite*> fantasyFrames_;
    std::vector<PokerNode*> pokers_;
    std::vector<PokerTypeNode*> typeNodes_;
    std::vector<engine::Armature*> topActs_;
    engine::Armature* topBigAct_ = nullptr;
    std::vector<engine::Armature*> middleActs_;
    std::vector<engine::Armature*> bottomActs_;
    engine::Armature* bigAct1_ = nullptr;
    engine::Armature* bigAct2_ = nullptr;
    engine::Sprite* scoop_ = nullptr;
    engine::Sprite* foulIcon_ = nullptr;
    engine::Sprite* foul_ = nullptr;
    std::vector<std::vector<engine::Sprite*>> rowWins_;
    engine::Sprite* fantasyMark_ = nullptr;
    int alignment_ = 1;
    int small_ = 0;
    // Where each row mark settles; an interrupted rise must not shift the next one.
    std::vector<std::vector<engine::Vec2>> rowWinHomes_;
};
