#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One day card of the login reward strip: its chips, and whether the day is past (claimed),
// today, or still to come.
class LoginRewardItem : public engine::Node {
public:
    static constexpr int STATE_CLAIMED = 0;
    static constexpr int STATE_TODAY = 1;
    static constexpr int STATE_COMING = 2;
    static constexpr int DAY_COUNT = 5;

    // Days outside 1 to 5 become day 1.
    static LoginRewardItem* create(int day);

    bool init(int day);
    void setData(int state, int reward);
    // Today's light turns 360 degrees every 6 s until stopped.
    void startLight();
    void stopLight();
    void showFinish();
    // ':' and the amount in groups of three with ';' between them, for the card's picture font.
    static std::string getCoinStr(int64_t amount);

    int getDay() const { return day_; }
    int getState() const { return state_; }
    engine::Sprite* getLight() const { return light_; }
    engine::Sprite* getCoin() const { return coin_; }
    engine::Sprite* getCoinHide() const { return coinHide_; }
    engine::Sprite* getCardTop() const { return cardTop_; }
    engine::Sprite* getToday() const { return today_; }
    engine::Sprite* getFinish() const { return finish_; }
    engine::Label* getAmountLabel() const { return amount_; }
    engine::Label* getDayLabel() const { return dayLabel_; }

private:
    LoginRewardItem() = default;
    using engine::Node::init;
    void layout();
    void placeAmount();

    int day_ = 1;
    int state_ = STATE_COMING;
    engine::Sprite* background_ = nullptr; // children, in drawing order
    engine::Sprite* light_ = nullptr;
    engine::Sprite* coin_ = nullptr;
    engine::Sprite* coinHide_ = nullptr;
    engine::Sprite* cardTop_ = nullptr;
    engine::Sprite* today_ = nullptr;
    engine::Label* amount_ = nullptr;
    engine::Label* dayLabel_ = nullptr;
    engine::Sprite* finish_ = nullptr;
};
