#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once per frame, all targets together in the order the actions were
// started. The manager keeps a reference to each action and to each target that has actions.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target at once. A target that is new to the manager takes `paused`;
    // one that has actions keeps its state.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct TargetState {
        bool paused = false;
        size_t actions = 0; // running
        size_t entries = 0; // running, plus removed ones not yet released
    };
    struct Entry {
        Action* action;
        Node* target;
        TargetState* state;
        bool removed;
    };

    void removeEntry(Entry& entry);
    void purgeRemoved();

    std::vector<Entry> entries_;
    std::unordered_map<const Node*, TargetState> targets_;
    bool updating_ = false;
    size_t removedCount_ = 0;
};

} // namespace engine
