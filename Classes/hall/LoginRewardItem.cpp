/*
 * Draws one day card from nine child nodes, all made once in init. setData then picks the look by
 * showing and hiding them according to the state, so a card can change state without being
 * rebuilt. The turning light is controlled separately through startLight and stopLight, and
 * showFinish adds the claimed mark after a successful claim.
 */
#include "hall/LoginRewardItem.h"

#include <initializer_list>

#include "engine/Label.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kLightTurnSeconds = 6;
constexpr int kLightTag = 1;
const engine::Color3B kDayTint(38, 68, 0);
const engine::Color3B kTodayTint(111, 52, 0);

// Puts a single digit after the zero, so day 3 gives "coin_03.png". This works because init has
// already limited the day to 1 to 5.
std::string coinPicture(int day)
{
    return std::string("image/en/hallscene/loginReward/coin_0") + std::to_string(day) + ".png";
}

} // namespace

LoginRewardItem* LoginRewardItem::create(int day)
{
    return engine::createWith(new LoginRewardItem(), [day](LoginRewardItem& item) { return item.init(day); });
}

bool LoginRewardItem::init(int day)
{
    if (!engine::Node::init()) {
        return false;
    }
    day_ = day >= 1 && day <= DAY_COUNT ? day : 1;
    using namespace TextureConstants::image::en::hallscene::loginReward;
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, CARD_BG);
    light_ = resources->createSprite(this, LIGHT);
    coin_ = resources->createSprite(this, coinPicture(day_));
    coinHide_ = resources->createSprite(this, COIN_HIDE_05);
    cardTop_ = resources->createSprite(this, CARD_TOP);
    today_ = resources->createSprite(this, CARD_TODAY);
    amount_ = VespraUtil::createLabelWithCharMap("", NUM, 20, 32, '0', -2);
    dayLabel_ = VespraUtil::createLabel(LabelData("Day " + std::to_string(day_), TextureConstants::fonts::SWISSB, 20,
                                                  engine::Size(0, -1), 0x264400, 0xFFFFFF));
    finish_ = resources->createSprite(this, FINISH);
    // The list order is the drawing order: later nodes cover earlier ones, so the finish mark lies
    // on top.
    for (engine::Node* node : std::initializer_list<engine::Node*>{background_, light_, coin_, coinHide_, cardTop_,
                                                                   today_, amount_, dayLabel_, finish_}) {
        if (node == nullptr) {
            return false;
        }
        addChild(node);
    }
    // Must come before layout, which places the children against the card's own size.
    setContentSize(background_->getContentSize());
    layout();
    return true;
}

void LoginRewardItem::setData(int state, int reward)
{
    state_ = state;
    // The last day keeps its chips secret until it is reached: coinHide_ takes the place of the
    // coin, and the amount is hidden. On days 1 to 4 a coming card shows both.
    const bool hiddenAmount = day_ == DAY_COUNT && state == STATE_COMING;
    light_->setVisible(state != STATE_CLAIMED);
    coin_->setVisible(!hiddenAmount);
    amount_->setVisible(!hiddenAmount);
    cardTop_->setVisible(state != STATE_TODAY);
    dayLabel_->setColor(state == STATE_TODAY ? kTodayTint : kDayTint);
    today_->setVisible(state == STATE_TODAY);
    finish_->setVisible(state == STATE_CLAIMED);
    coinHide_->setVisible(hiddenAmount);
    amount_->setString(getCoinStr(reward));
    // The new text has another width, so the label is placed again.
    placeAmount();
}

void LoginRewardItem::startLight()
{
    // Starting twice would otherwise run two rotations at once and turn the light at double speed.
    light_->stopActionByTag(kLightTag);
    auto* turning = engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360));
    turning->setTag(kLightTag);
    light_->runAction(turning);
}

void LoginRewardItem::stopLight()
{
    // Only the tagged rotation ends; the light stays visible at the angle it has reached.
    light_->stopActionByTag(kLightTag);
}

void LoginRewardItem::showFinish()
{
    // Changes nothing but the mark: state_ remains STATE_TODAY, and the light and today's frame
    // stay visible.
    finish_->setVisible(true);
}

std::string LoginRewardItem::getCoinStr(int64_t amount)
{
    // For example, 12500 gives ":12;500".
    return ":" + VespraUtil::getScientificNotation(amount, ";");
}

void LoginRewardItem::layout()
{
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentCenter(today_);
    LayoutUtil::layoutParentCenter(finish_);
    LayoutUtil::layoutParentCenter(light_, 0, -5);
    // Both coin pictures share the light's centre, so the light has to be placed before them.
    LayoutUtil::layoutCenter(coin_, light_);
    LayoutUtil::layoutCenter(coinHide_, light_);
    LayoutUtil::layoutParentTop(cardTop_);
    LayoutUtil::layout(dayLabel_, 0.5f, 0.5f, this, 0.5f, 1, true, 0, -15);
    placeAmount();
}

// Kept apart from layout because setData needs to move only the amount.
void LoginRewardItem::placeAmount()
{
    LayoutUtil::layout(amount_, 0.5f, 0.5f, this, 0.5f, 0, true, 0, 21);
}
