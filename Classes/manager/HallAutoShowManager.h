#pragma once

#include <deque>

// Lobby dialog ids that the pop-up queue opens by itself.
constexpr int HALL_DIALOG_LOGIN_REWARD = 16;
constexpr int HALL_DIALOG_POSTER = 17;
constexpr int HALL_DIALOG_BANKRUPTCY = 18;
constexpr int AUTO_SHOW_TUTORIAL = 20;
constexpr int AUTO_SHOW_OFFER_WALL = 21;

// The lobby's pop-up queue: ids of dialogs that open by themselves, first in first out,
// duplicates allowed.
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
