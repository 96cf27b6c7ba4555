/*
 * Builds mission records in two forms, a plain one and one with the event fields; the second
 * delegates to the first, so the shared fields are set in one place.
 */
#include "model/MissionData.h"

#include <utility>

MissionData::MissionData(int missionId, int curNum, int needNum, int state, int rewardType, int64_t rewardNum,
                         int64_t shareWard, std::string desc)
    : missionId_(missionId), curNum_(curNum), needNum_(needNum), state_(state), rewardType_(rewardType),
      rewardNum_(rewardNum), shareWard_(shareWard), desc_(std::move(desc))
{
}

MissionData::MissionData(int missionId, int curNum, int needNum, int state, int rewardType, int64_t rewardNum,
                         int64_t shareWard, std::string desc, int expire, bool showTime, std::string imgUrl)
    : MissionData(missionId, curNum, needNum, state, rewardType, rewardNum, shareWard, std::move(desc))
{
    // A delegating constructor cannot have member initialisers of its own, so these are assigned
    // in the body.
    expire_ = expire;
    showTime_ = showTime;
    imgUrl_ = std::move(imgUrl);
}
