#pragma once

#include <string>

#include "engine/Node.h"

class ChatNode;

// A seat's chat bubble as the seat controller drives it; the chat node is one, and the app's start
// registers how to make it.
class SeatChat : public engine::Node {
public:
    virtual ChatNode* asChatNode() = 0;

    virtual void setString(const std::string& text) = 0;
    virtual void show() = 0;
};
