#pragma once

#include "engine/TableViewCell.h"

namespace engine {
class Label;
}
class ChatRecord;

// One line of the chat history: the sender's name in his colour, then the message, wrapped in the
// column right of the name. The row is as tall as the message.
class ChatRecordListItem : public engine::TableViewCell {
public:
    static ChatRecordListItem* create();

    bool init() override;
    void setContent(const ChatRecord* record);

    engine::Label* getNameLabel() const { return nameLabel_; }
    engine::Label* getMessageLabel() const { return messageLabel_; }

protected:
    ChatRecordListItem() = default;

private:
    engine::Label* nameLabel_ = nullptr; // children
    engine::Label* messageLabel_ = nullptr;
};
