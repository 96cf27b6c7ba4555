#pragma once

#include <deque>
#include <map>

#include "manager/HallDialogManager.h"
#include "model/AutoShowEvents.h"

// Pop-ups that are no lobby dialog: the tutorial (never queued) and the platform's offer wall
// (AUTO_SHOW_OFFER_WALL, beside the events the game model queues).
constexpr int AUTO_SHOW_TUTORIAL = 20;

// The lobby's pop-up queue: ids of dialogs that open by themselves (lobby dialog ids, or the two
// above), first in first out, duplicates allowed. It opens at most one a frame, and none while a
// registered dialog is visible.
class HallAutoShowManager : public AutoShowEvents {
public:
    static HallAutoShowManager* getInstance();

    HallAutoShowManager(const HallAutoShowManager&) = delete;
    HallAutoShowManager& operator=(const HallAutoShowManager&) = delete;

    // The first registration of an id stays; the dialog may be null.
    void registToAutoShow(int id, BaseDialog* dialog);
    void addAutoShowTask(int id) override;
    // One step of the queue, from the lobby's frame.
    void update();
    // The lobby is left: queue and registry are emptied.
    void leaveHall();

    bool haveDialogShown() const;
    BaseDialog* getDialog(int id) const;
    // The queued ids, oldest first.
    const std::deque<int>& getAutoShowTasks() const { return tasks_; }

private:
    HallAutoShowManager();
    ~HallAutoShowManager() { leaveHall(); }

    std::map<int, BaseDialog*> dialogs_;
    std::deque<int> tasks_;
};
