/*
 * Adds a picture and a countdown to the shared mission row. The base row calls initOwnItems once
 * its common children exist and layoutOwnItems at the end of each layout. setInfo copies the
 * expiry and the show flag out of the mission, and refreshTime later works from those copies, so
 * setInfo has to run first.
 */
#include "mission/EventListItem.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "model/MissionData.h"
#include "model/MissionModel.h"
#include "net/DynamicImage.h"
#include "net/RequestController.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

namespace task = TextureConstants::image::en::hallscene::task;

constexpr int kTimeColour = 0x83E1FF;

// Drops to zero or below once the server time reaches the expiry: an expiry of 1000 gives 60 at
// server time 940 and -10 at 1010.
int secondsLeft(int expire)
{
    return expire - RequestController::getInstance()->getServerTime();
}

} // namespace

EventListItem* EventListItem::create()
{
    return engine::createWith(new EventListItem(), [](EventListItem& row) { return row.init(); });
}

int EventListItem::listType() const
{
    return MISSION_TYPE_EVENT;
}

void EventListItem::initOwnItems()
{
    missionImage_ = DynamicImage::createDynamicImage(task::EVENT_ICON, 1);
    clockIcon_ = ResourceManager::getInstance()->createSprite(this, task::EVENT_TIME);
    // An empty sprite stands in for a missing texture, because the time label is placed against
    // the clock and the clock is used without null checks.
    if (clockIcon_ == nullptr) {
        clockIcon_ = engine::Sprite::create();
    }
    timeLabel_ = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 16, kTimeColour));
    for (engine::Node* child : std::initializer_list<engine::Node*>{missionImage_, clockIcon_, timeLabel_}) {
        if (child != nullptr) {
            addChild(child);
        }
    }
}

void EventListItem::layoutOwnItems()
{
    if (missionImage_ != nullptr) {
        LayoutUtil::layoutParentLeftBottom(missionImage_, 30, 14);
    }
    LayoutUtil::layoutParentLeftBottom(clockIcon_, 656, 10);
    layoutTimeLabel();
}

void EventListItem::layoutTimeLabel()
{
    if (timeLabel_ != nullptr) {
        LayoutUtil::layoutRight(timeLabel_, clockIcon_, 4);
    }
}

void EventListItem::setInfo(const MissionData& mission)
{
    expire_ = mission.getExpire();
    showTime_ = mission.getShowTime();
    if (missionImage_ != nullptr) {
        missionImage_->setMissionImgData(mission.getImgUrl());
    }
    if (timeLabel_ != nullptr) {
        timeLabel_->setString(VespraUtil::getTimeDHM(secondsLeft(expire_)));
        timeLabel_->setVisible(showTime_);
    }
    clockIcon_->setVisible(showTime_);
    // Comes last because it ends in layout(), which then places the time label with its final
    // text.
    MissionListItem::setInfo(mission);
}

bool EventListItem::refreshTime()
{
    const int left = secondsLeft(expire_);
    // The same boundary by which the page lists missions: 1 second left still runs, 0 does not, so
    // the rebuild leaves this row out.
    if (left < 1) {
        // Rebuilds the page: nothing of this row is touched after it.
        MissionModel::getInstance()->removeMission(MISSION_TYPE_EVENT, getMissionId());
        return false;
    }
    const std::string text = VespraUtil::getTimeDHM(left);
    // Asked every frame, so an unchanged text skips the label update and the layout. A missing
    // label still answers true, since the mission itself is running.
    if (timeLabel_ == nullptr || timeLabel_->getString() == text) {
        return true;
    }
    timeLabel_->setString(text);
    timeLabel_->setVisible(showTime_);
    layoutTimeLabel();
    return true;
}
