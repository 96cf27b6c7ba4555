#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "model/Poker.h"

namespace engine {
class Label;
class Menu;
class Ref;
class Sprite;
} // namespace engine
class BaseButton;
class BestHandNode;
class CoinNode;
class HeadIconNode;
class Player;
class ProgressBar;

// The first page of the player card: avatar, name, id code, chips, level and bar, statistics, best
// hand, and Report, Add, Send, Block and Unblock. Add and Report stay off once used.
class PlayerInfoNode : public engine::Node {
public:
    using SendAction = std::function<void()>;

    static PlayerInfoNode* create(SendAction sendAction);
    virtual bool init(SendAction sendAction);

    void setInfo(const Player* player);
    void setIcon(const std::string& icon, const std::string& facebookId);
    void setName(const std::string& name);
    void setIdCode(const std::string& idCode);
    void setCoinNum(int64_t chips);
    void setLvNum(int level);
    void setLvBar(int exp, int expToNext);
    void setHands(int hands);
    void setWin(int wins, int hands);
    void setFantasy(int count);
    void setBestWin(int64_t chips);
    void setBestHand(const std::vector<Poker>& cards);
    void setSendGiftNotEnable();

    void reportCallback(engine::Ref* sender);
    void addCallback(engine::Ref* sender);
    void blockCallback(engine::Ref* sender);
    void unblockCallback(engine::Ref* sender);

    // Percent of a bar or a rate: 0 when the whole is not above 0, else part x 100 / whole in 64
    // bits, truncated and kept within 0 to 100.
    static int percentOf(int64_t part, int64_t whole);
    // The same for the level bar, with its fraction kept.
    static float barPercent(int64_t part, int64_t whole);

    int getPlayerId() const { return playerId_; }
    engine::Label* getNameLabel() const { return name_; }
    engine::Label* getIdLabel() const { return idCode_; }
    engine::Label* getLevelLabel() const { return level_; }
    engine::Label* getHandsLabel() const { return hands_; }
    engine::Label* getWinLabel() const { return win_; }
    engine::Label* getFantasyLabel() const { return fantasy_; }
    engine::Label* getBestWinLabel() const { return bestWin_; }
    engine::Label* getNoBestHandLabel() const { return noBestHand_; }
    CoinNode* getCoinNode() const { return coin_; }
    ProgressBar* getLvBar() const { return lvBar_; }
    BestHandNode* getBestHandNode() const { return bestHand_; }
    HeadIconNode* getHeadIcon() const { return headIcon_; }
    BaseButton* getReportBtn() const { return reportBtn_; }
    BaseButton* getAddBtn() const { return addBtn_; }
    BaseButton* getSendBtn() const { return sendBtn_; }
    BaseButton* getBlockBtn() const { return blockBtn_; }
    BaseButton* getUnblockBtn() const { return unblockBtn_; }

protected:
    PlayerInfoNode() = default;
    using engine::Node::init;

private:
    bool initLabels();
    bool initButtons(SendAction sendAction);
    void layout();
    void setButtons(const Player* player);

    int playerId_ = -1;
    HeadIconNode* headIcon_ = nullptr; // children
    engine::Label* name_ = nullptr;
    engine::Label* idCode_ = nullptr;
    CoinNode* coin_ = nullptr;
    engine::Sprite* lvIcon_ = nullptr;
    engine::Label* level_ = nullptr;
    ProgressBar* lvBar_ = nullptr;
    engine::Label* hands_ = nullptr;
    engine::Label* win_ = nullptr;
    engine::Label* fantasy_ = nullptr;
    engine::Label* bestWin_ = nullptr;
    engine::Label* bestHandCaption_ = nullptr;
    BestHandNode* bestHand_ = nullptr;
    engine::Label* noBestHand_ = nullptr;
    engine::Sprite* line_ = nullptr;
    engine::Menu* menu_ = nullptr;
    BaseButton* reportBtn_ = nullptr; // in menu_
    BaseButton* addBtn_ = nullptr;
    BaseButton* sendBtn_ = nullptr;
    BaseButton* blockBtn_ = nullptr;
    BaseButton* unblockBtn_ = nullptr;
};
