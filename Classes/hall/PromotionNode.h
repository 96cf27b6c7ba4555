#pragma once

#include "engine/Node.h"
#include "model/StoreModel.h"

namespace engine {
class Menu;
class Sprite;
} // namespace engine
class BaseButton;

// The lobby's promotion button: one picture button for the offer the server promotes, with a light
// turning slowly behind it. Any other promotion type hides it.
class PromotionNode : public engine::Node {
public:
    static constexpr float LIGHT_TURN_SECONDS = 8;

    static PromotionNode* create();

    ~PromotionNode() override;
    bool init() override;

    void showPromotion(int type);
    void hide();
    void setTouchEnable(bool enable);
    void newPackCallback();
    void dailyOfferCallback();
    void monthCallback();

    engine::Sprite* getLight() const { return light_; }
    BaseButton* getNewPackBtn() const { return newPackBtn_; }
    BaseButton* getDailyOfferBtn() const { return dailyOfferBtn_; }
    BaseButton* getMonthBtn() const { return monthBtn_; }
    engine::Menu* getMenu() const { return menu_; }

protected:
    PromotionNode() = default;

private:
    bool initItems();
    void layout();

    engine::Sprite* light_ = nullptr; // child, behind the menu
    BaseButton* newPackBtn_ = nullptr; // in the menu
    BaseButton* dailyOfferBtn_ = nullptr;
    BaseButton* monthBtn_ = nullptr;
    engine::Menu* menu_ = nullptr;     // child
};
