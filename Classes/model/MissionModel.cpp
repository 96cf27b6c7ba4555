#include "model/MissionModel.h"

#include "engine/Application.h"
#include "net/Command.h"
#include "net/RequestController.h"
#include "resources/ServerInterfaces.h"

using nlohmann::ordered_json;

namespace {
int localeFor(int requested)
{
    return engine::Application::getCurrentLanguageCode() == "zh" ? 1 : requested;
}
} // namespace

MissionModel* MissionModel::getInstance()
{
    static MissionModel instance;
    return &instance;
}

void MissionModel::loadMission(int locale)
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_MISSION,
                                                 ServerInterfaces::Functions::FUNCTION_LOAD_MISSION,
                                                 ordered_json{{"locale", localeFor(locale)}});
}

Command* MissionModel::getLoadMissionCommand(int locale)
{
    return new Command(this, ServerInterfaces::Classes::PHP_MISSION, ServerInterfaces::Functions::FUNCTION_LOAD_MISSION,
                       ordered_json{{"locale", localeFor(locale)}});
}

// The mission lists come with the mission dialog; until then there is nothing to keep or clear.
void MissionModel::responseLoadMission(const ordered_json&) {}

void MissionModel::clearData() {}

// The replies belong to the mission lists this model keeps in a fuller build.
void MissionModel::processResult(std::string, const ordered_json&, const Command*) {}

void MissionModel::requestFailed(const Command*) {}

// The mission lists come with the mission screens; until then nothing expires and nothing is claimable.
void MissionModel::updata() {}

int MissionModel::firstEnableRewardIndex(int) const
{
    return -1;
}
