#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager steps it once per frame with the frame
// time; composite actions drive their parts through update(t), t being the fraction done in [0, 1].
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    // Detaches from the target; the manager calls it when the action ends or is removed.
    virtual void stop();
    virtual bool isDone() const;
    virtual void step(float dt) = 0;
    virtual void update(float t) = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;

private:
    int tag_ = INVALID_TAG;
};

} // namespace engine
