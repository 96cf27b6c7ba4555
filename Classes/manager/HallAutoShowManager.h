#pragma once

#include <deque>

#include "manager/HallDialogManager.h"

// Pop-ups that are no lobby dialog: the tutorial (never queued) and the platform's offer wall.
constexpr int AUTO_SHOW_TUTORIAL = 20;
constexpr int AUTO_SHOW_OFFER_WALL = 21;

// The lobby's pop-up queue: ids of dialogs that open by themselves (lobby dialog ids, or the two
// above), first in first out, duplicates allowed.
class HallAutoShowManager {
public:
    static HallAutoShowManager* getInstance();

    HallAutoShowManager(const HallAutoShowManager&) = delete;
    HallAutoShowManager& operator=(const HallAutoShowManager&) = delete;

    void addAutoShowTask(int id);
    // Empties the queue.
    void leaveHall();
    // The queued ids, oldest first.
    const std::deque<int>& getAutoShowTasks() const { return tasks_; }

private:
    HallAutoShowManager() = default;

    std::deque<int> tasks_;
};
