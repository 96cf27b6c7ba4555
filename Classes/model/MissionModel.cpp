/*
 * Loads the three mission lists from the web service, claims rewards and tells the dialog and the
 * lobby how it went. Requests carry this model along, and their outcome comes back through
 * processResult, which picks a handler by method name, or through requestFailed. The lists sit in
 * missions_ by type and own their missions, so a pointer handed out ends with its list. updata
 * reloads expired daily missions; dailyExpire_, dailyHasRefreshed_ and lastLoadTime_ together keep
 * it from sending a request on each frame.
 */
#include "model/MissionModel.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "model/ConfigModel.h"
#include "model/LobbyEvents.h"
#include "model/MissionEvents.h"
#include "model/UrlConfig.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "net/Command.h"
#include "net/RequestController.h"
#include "resources/ServerInterfaces.h"
#include "utils/JSONHelper.h"

using nlohmann::ordered_json;

namespace {

// The language wins over the caller's choice: loadMission(0) goes out as locale 1 when the
// language code is "zh" and as 0 otherwise.
int localeFor(int requested)
{
    return engine::Application::getCurrentLanguageCode() == "zh" ? 1 : requested;
}

int serverNow()
{
    return RequestController::getInstance()->getServerTime();
}

// A missing number becomes -1, which is none of the MISSION_STATE values, so a mission without a
// state counts neither as claimable nor as in progress.
std::unique_ptr<MissionData> readMission(const ordered_json& node)
{
    return std::make_unique<MissionData>(
        JSONHelper::optInt(node, "mid", -1), JSONHelper::optInt(node, "curnum", -1),
        JSONHelper::optInt(node, "neednum", -1), JSONHelper::optInt(node, "state", -1),
        JSONHelper::optInt(node, "rewardtype", -1), JSONHelper::optInt64(node, "reward", -1),
        JSONHelper::optInt64(node, "shareward", -1), JSONHelper::optString(node, "desc"));
}

MissionModel::MissionList readList(const ordered_json& reply, const char* key)
{
    MissionModel::MissionList list;
    for (const ordered_json& node : JSONHelper::optJSONArray(reply, key)) {
        list.push_back(readMission(node));
    }
    return list;
}

MissionModel::MissionList readEventList(const ordered_json& reply)
{
    const UrlConfig* urls = ConfigModel::getInstance()->getUrl();
    MissionModel::MissionList list;
    for (const ordered_json& node : JSONHelper::optJSONArray(reply, "event")) {
        std::unique_ptr<MissionData> mission = readMission(node);
        mission->setExpire(JSONHelper::optInt(node, "expire", -1));
        // Just an explicit 1 shows the time; a missing field reads as -1 and gives false.
        mission->setShowTime(JSONHelper::optInt(node, "showtime", -1) == 1);
        // The reply names the picture relative to the mission URL. Without a URL config the
        // address stays empty, since half an address could not be loaded.
        mission->setImgUrl(urls != nullptr ? urls->getMissionUrl() + JSONHelper::optString(node, "image")
                                           : std::string());
        list.push_back(std::move(mission));
    }
    return list;
}

// Takes the id from the request's own arguments, where getReward and getRewardShare put it, so a
// claim that failed without a usable reply can still be tied to its mission.
int requestedMissionId(const Command* command)
{
    return JSONHelper::optInt(command->getArguments(), "mid", -1);
}

} // namespace

MissionModel* MissionModel::getInstance()
{
    static MissionModel instance;
    return &instance;
}

ordered_json MissionModel::loadArguments(int locale)
{
    // Building the arguments also stamps the time, so loadMission and getLoadMissionCommand both
    // start the reload wait at the request and not at the reply.
    lastLoadTime_ = serverNow();
    return ordered_json{{"locale", localeFor(locale)}};
}

void MissionModel::loadMission(int locale)
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_MISSION,
                                                 ServerInterfaces::Functions::FUNCTION_LOAD_MISSION,
                                                 loadArguments(locale));
}

// Builds the same request as loadMission but does not queue it; the new Command goes to the caller
// and this model keeps no pointer to it.
Command* MissionModel::getLoadMissionCommand(int locale)
{
    return new Command(this, ServerInterfaces::Classes::PHP_MISSION, ServerInterfaces::Functions::FUNCTION_LOAD_MISSION,
                       loadArguments(locale));
}

void MissionModel::getReward(int missionId)
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_MISSION,
                                                 ServerInterfaces::Functions::FUNCTION_GET_REWARD,
                                                 ordered_json{{"mid", missionId}});
}

void MissionModel::getRewardShare(int missionId)
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_MISSION,
                                                 ServerInterfaces::Functions::FUNCTION_GET_REWARD_SHARE,
                                                 ordered_json{{"mid", missionId}});
}

void MissionModel::responseLoadMission(const ordered_json& reply)
{
    // All three lists are read before one is stored, and the events come last, so a listener that
    // reads the model sees the data of a single reply.
    MissionList daily = readList(reply, "daily");
    // Without an expiry the value is -1, which the clock has long passed, so updata asks again
    // once MIN_RELOAD_SECONDS have gone by.
    dailyExpire_ = JSONHelper::optInt(reply, "dailyexpire", -1);
    // Arms updata for the new expiry; left true, it would block the next daily reload.
    dailyHasRefreshed_ = false;
    MissionList event = readEventList(reply);
    MissionList common = readList(reply, "common");
    setMissions(MISSION_TYPE_DAILY, std::move(daily));
    setMissions(MISSION_TYPE_EVENT, std::move(event));
    setMissions(MISSION_TYPE_COMMON, std::move(common));
    MissionEvents::get()->refreshAllMission();
    LobbyEvents::get()->checkShining();
}

// Serves both kinds of claim: rewardedState is stored in the mission and also decides whether the
// share events or the plain ones are sent.
void MissionModel::responseGetReward(const ordered_json& result, const Command* command, int rewardedState)
{
    const int missionId = requestedMissionId(command);
    const bool share = rewardedState == MISSION_STATE_SHARE_REWARDED;
    MissionEvents* manager = MissionEvents::get();
    // A missing errorcode reads as -1 and counts as a failure, so coins and state change only on
    // an explicit 0.
    if (JSONHelper::optInt(result, "errorcode", -1) != 0) {
        share ? manager->rewardShareFailed(missionId) : manager->rewardFailed(missionId);
        return;
    }
    User* user = UserModel::getInstance()->getUser();
    // allcoin is the new balance, not the amount won: with 1000 chips and allcoin 1500 the user
    // ends at 1500. When it is missing the old balance stays, because the fallback of -1 would
    // otherwise be stored as the user's chips.
    if (JSONHelper::member(result, "allcoin").is_null()) {
        engine::Log::print("MissionModel: reward of mission %d came without allcoin, chips kept", missionId);
    } else if (user != nullptr) {
        user->setCoin(JSONHelper::optInt64(result, "allcoin", -1));
    }
    // A reload during the claim may have replaced the list, so the mission can be gone. The state
    // is set before the events, so that listeners read the new one.
    if (MissionData* mission = getMission(missionId)) {
        mission->setState(rewardedState);
    }
    share ? manager->rewardShareSuccess(missionId) : manager->rewardSuccess(missionId);
    LobbyEvents::get()->changeUserCoinNum();
    LobbyEvents::get()->checkShining();
}

void MissionModel::processResult(std::string method, const ordered_json& result, const Command* command)
{
    if (method == ServerInterfaces::Functions::FUNCTION_LOAD_MISSION) {
        responseLoadMission(result);
    } else if (method == ServerInterfaces::Functions::FUNCTION_GET_REWARD) {
        responseGetReward(result, command, MISSION_STATE_REWARDED);
    } else if (method == ServerInterfaces::Functions::FUNCTION_GET_REWARD_SHARE) {
        responseGetReward(result, command, MISSION_STATE_SHARE_REWARDED);
    }
}

void MissionModel::requestFailed(const Command* command)
{
    const std::string& method = command->getMethod();
    if (method == ServerInterfaces::Functions::FUNCTION_LOAD_MISSION) {
        // Lets updata try again after a failed load; lastLoadTime_ still holds the retry back for
        // MIN_RELOAD_SECONDS.
        dailyHasRefreshed_ = false;
    } else if (method == ServerInterfaces::Functions::FUNCTION_GET_REWARD) {
        MissionEvents::get()->rewardFailed(requestedMissionId(command));
    } else if (method == ServerInterfaces::Functions::FUNCTION_GET_REWARD_SHARE) {
        MissionEvents::get()->rewardShareFailed(requestedMissionId(command));
    }
    engine::Log::print("MissionModel Fail");
}

const MissionModel::MissionList& MissionModel::getMissions(int type)
{
    // A type with no list yet gets an empty one added here, so callers can loop over the result
    // without a check.
    return missions_[type];
}

MissionData* MissionModel::getMission(int type, int missionId)
{
    for (const auto& mission : getMissions(type)) {
        if (mission->getMissionID() == missionId) {
            return mission.get();
        }
    }
    return nullptr;
}

// Searches daily, event and common in that order, so an id found in two lists gives the mission of
// the earlier one.
MissionData* MissionModel::getMission(int missionId)
{
    for (int type : {MISSION_TYPE_DAILY, MISSION_TYPE_EVENT, MISSION_TYPE_COMMON}) {
        if (MissionData* mission = getMission(type, missionId)) {
            return mission;
        }
    }
    return nullptr;
}

// Destroys the old missions of this type; pointers got from getMission before this call must not
// be used after it.
void MissionModel::setMissions(int type, MissionList list)
{
    MissionList& stored = missions_[type];
    clearMissions(stored);
    stored = std::move(list);
}

void MissionModel::removeMission(int type, int missionId)
{
    MissionList& list = missions_[type];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->getMissionID() == missionId) {
            list.erase(it);
            // The erase has made the iterator invalid, so the loop has to end here. The refresh
            // below is sent whether or not a mission was found.
            break;
        }
    }
    MissionEvents::get()->refreshMission(type);
}

// Gives the position in the list, not the mission id: states 1, 3, 2 return 2.
int MissionModel::firstEnableRewardIndex(int type)
{
    const MissionList& list = getMissions(type);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->getState() == MISSION_STATE_CLAIMABLE) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A mission whose reward waits to be claimed counts as finished: states 2 and 3 give false, 1 and
// 3 give true.
bool MissionModel::haveNotFinishMission(int type)
{
    for (const auto& mission : getMissions(type)) {
        if (mission->getState() == MISSION_STATE_IN_PROGRESS) {
            return true;
        }
    }
    return false;
}

void MissionModel::clearMissions(MissionList& list)
{
    list.clear();
}

void MissionModel::clearData()
{
    for (auto& entry : missions_) {
        clearMissions(entry.second);
    }
    missions_.clear();
}

// With dailyExpire_ at 1000 nothing happens at 1000; at 1001 one load goes out, and the flag then
// stops later frames until the reply or a failure clears it.
void MissionModel::updata()
{
    const int now = serverNow();
    if (now <= dailyExpire_ || dailyHasRefreshed_) {
        return;
    }
    // A clock moved back counts as time passed rather than stopping the refresh for good.
    if (lastLoadTime_ && now >= *lastLoadTime_ && now - *lastLoadTime_ < MIN_RELOAD_SECONDS) {
        return;
    }
    loadMission(0);
    dailyHasRefreshed_ = true;
}
