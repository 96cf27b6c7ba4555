#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "manager/SeatPlayer.h"

namespace engine {
class Label;
class Menu;
class ProgressTimer;
class Sprite;
} // namespace engine

class BaseButton;
class HeadIconNode;
class NumberChangableNode;
class PlayerCoinNode;
class ScoreNode;

// One seat of the table: avatar in a frame, the name above, the chip box below, a three-colour turn
// timer drawn as rings over the avatar, a winner halo and the hand-score bubble, and an invisible
// tap area that opens the player dialog. Everything it shows comes from its callers or the player
// list. Main thread only.
class PlayerNode : public SeatPlayer {
public:
    static constexpr float NAME_WIDTH = 130;
    static constexpr int RING_COUNT = 3;

    // compact: nonzero for the opponents' seats, zero for the user's and the Fantasyland screen's.
    static PlayerNode* create(int compact);

    virtual bool init(int compact);
    PlayerNode* asPlayerNode() override { return this; }
    int getPlayerId() const override { return playerId_; }
    virtual void setPlayerId(int playerId) { playerId_ = playerId; }
    void update(float dt) override;

    // From the player list; a player who is not at the table hides the seat and changes nothing else.
    void setPlayerInfo(int playerId) override;
    void setPlayerInfo(const std::string& name, int64_t chips, const std::string& icon, const std::string& facebookId);
    void setPlayerHeadIcon(const std::string& icon, const std::string& facebookId) override;
    void setName(const std::string& name);
    void setPlayerCoin(int64_t chips, bool animated) override;
    void changeCoinNum(int64_t delta, bool animated) override;
    void setCoinNum(void* shown);
    void setCoinNum(int64_t shown);

    // Both times must be above 0.
    void startCountDown(float total, float left) override;
    void stopCountDown() override;
    void setCountDownPercent(float fraction);
    void showLight() override;
    void hideLight();
    void showScore(int score) override;
    void hideScore();
    void hideAccount() override;
    void show() override;
    void hide() override;
    void setDetailEnable(bool enabled) override;
    // The chip box's centre in world coordinates.
    engine::Vec2 getCoinPoint() const override;

    HeadIconNode* getHeadIcon() const { return headIcon_; }
    engine::Label* getNameLabel() const { return nameLabel_; }
    PlayerCoinNode* getCoinNode() const { return coinNode_; }
    engine::ProgressTimer* getRing(int i) const { return rings_[size_t(i)]; }
    engine::Sprite* getHalo() const { return halo_; }
    engine::Sprite* getHighlight() const { return highlight_; }
    ScoreNode* getScoreNode() const { return scoreNode_; }
    BaseButton* getDetailButton() const { return detailBtn_; }
    int64_t getCoin() const { return coin_; }
    float getLeftTime() const { return leftTime_; }

private:
    PlayerNode() = default;
    using engine::Node::init;
    bool isCompact() const { return compact_ != 0; }
    bool initItems();
    void layout();
    void layoutCoinNode();
    void onDetail();

    int32_t playerId_ = 0;
    int compact_ = 0;
    HeadIconNode* headIcon_ = nullptr; // children, all of them
    engine::Label* nameLabel_ = nullptr;
    PlayerCoinNode* coinNode_ = nullptr;
    BaseButton* detailBtn_ = nullptr;
    engine::Menu* menu_ = nullptr;
    std::vector<engine::ProgressTimer*> rings_;
    engine::Sprite* halo_ = nullptr;
    engine::Sprite* highlight_ = nullptr;
    ScoreNode* scoreNode_ = nullptr;
    NumberChangableNode* coinCounter_ = nullptr;
    float leftTime_ = 0;
    float totalTime_ = 0;
    int64_t coin_ = 0;
    bool animated_ = false;
};
