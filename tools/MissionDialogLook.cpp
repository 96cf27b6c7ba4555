// Opens the mission dialog over a few missions of every kind and saves each of its three tabs as a
// PNG, to be looked at by eye.
// Usage: mission_dialog_look <asset folder> <output folder>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "LookWindow.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "common/BaseTab.h"
#include "mission/MissionDialog.h"
#include "model/MissionModel.h"
#include "net/RequestController.h"
#include "utils/LayoutUtil.h"

namespace {

using Json = nlohmann::ordered_json;


// The reward type and share reward are fixed, so the callers vary just the id, progress, state,
// reward and text.
Json mission(int id, int cur, int need, int state, long long reward, const std::string& desc)
{
    return {{"mid", id},         {"curnum", cur},  {"neednum", need}, {"state", state}, {"rewardtype", 1},
            {"reward", reward}, {"shareward", 0}, {"desc", desc}};
}

void loadMissions()
{
    // Every expiry below is an offset from this one reading of the server time.
    const int now = RequestController::getInstance()->getServerTime();
    Json daily = Json::array({mission(1, 3, 3, 2, 1500, "Win 3 hands"),
                              mission(2, 150000, 200000, 1, 25000, "Win 200K chips at the tables"),
                              mission(3, 1, 1, 3, 500, "Play one hand")});
    Json event = Json::array();
    // Seconds left for the three events: just over a minute, then 2 days 3 hours 4 minutes 10
    // seconds, then exactly one hour.
    const int lengths[] = {61, 2 * 86400 + 3 * 3600 + 250, 3600};
    for (int i = 0; i < 3; ++i) {
        Json node = mission(10 + i, i, 4, i == 1 ? 2 : 1, 100000 * (i + 1), "Holiday event " + std::to_string(i + 1));
        node["expire"] = now + lengths[i];
        // The last event alone has showtime 0, so both values of the flag appear on the tab.
        node["showtime"] = i == 2 ? 0 : 1;
        event.push_back(node);
    }
    Json common = Json::array();
    for (int i = 0; i < 9; ++i) {
        // The state runs 1, 2, 3, 4 and starts again, so nine rows show each state at least twice.
        // Ids 20 to 28 stay clear of the daily and event ids.
        common.push_back(mission(20 + i, 99999, 100000, 1 + i % 4, 1000 * (i + 1),
                                 "Common task " + std::to_string(i + 1) + ": reach Fantasyland"));
    }
    MissionModel::getInstance()->responseLoadMission(
        {{"daily", daily}, {"event", event}, {"common", common}, {"dailyexpire", now + 86400}});
}

// Switches tabs by handing the tab's own menu item to the dialog's callback. The index is not
// checked, so it must be below the number of tabs.
bool shoot(MissionDialog* dialog, int tab, const std::string& path)
{
    dialog->selectCallback(dialog->getTabs()[tab]->getMenuItem());
    return LookWindow::save(5, path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <asset folder> <output folder>\n", argv[0]);
        return 2;
    }
    engine::Layer* layer = LookWindow::open(argv[1], argv[2], "missions");
    engine::Director* director = engine::Director::getInstance();

    MissionDialog* dialog = MissionDialog::create();
    layer->addChild(dialog, 1);
    LayoutUtil::layoutParentCenter(dialog);
    // The model has to hold the missions before the refresh on the next line.
    loadMissions();
    dialog->refreshAllMission();
    dialog->show();
    LookWindow::run(20);
    const std::string out = argv[2];
    // The first save that fails skips the remaining tabs, but the purge below still runs and the
    // exit code becomes 1.
    const bool ok = shoot(dialog, 0, out + "/missions_daily.png") &&
                    shoot(dialog, 1, out + "/missions_event.png") &&
                    shoot(dialog, 2, out + "/missions_common.png");
    director->purge();
    return ok ? 0 : 1;
}
