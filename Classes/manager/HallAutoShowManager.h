#pragma once

#include <deque>
#include <map>

#include "manager/HallDialogManager.h"

class BaseDialog;

// Pop-ups that are no lobby dialog: the tutorial (never queued) and the platform's offer wall.
constexpr int AUTO_SHOW_TUTORIAL = 20;
constexpr int AUTO_SHOW_OFFER_WALL = 21;

// The lobby's pop-up queue: ids of dialogs that open by themselves (lobby dialog ids, or the two
// above), first in first out, duplicates allowed. A queued pop-up waits while any registered dialog
// is visible.
class HallAutoShowManager {
public:
    static HallAutoShowManager* getInstance();

    HallAutoShowManager(const HallAutoShowManager&) = delete;
    HallAutoShowManager& operator=(const HallAutoShowManager&) = delete;

    // The first registration of an id stays.
    void registToAutoShow(int id, BaseDialog* dialog);
    void addAutoShowTask(int id);
    // One step of the queue: at most one pop-up opens.
    void update();
    // Empties the queue and the registry.
    void leaveHall();
    bool haveDialogShown() const;
    BaseDialog* getDialog(int id) const;
    // The queued ids, oldest first.
    const std::deque<int>& getAutoShowTasks() const { return tasks_; }

private:
    HallAutoShowManager() = default;

    std::map<int, BaseDialog*> dialogs_;
    std::deque<int> tasks_;
};
