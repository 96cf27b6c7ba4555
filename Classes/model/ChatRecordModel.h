#pragma once

#include <memory>
#include <vector>

#include "model/ChatRecord.h"

// The chat lines of the current table visit, in arrival order.
class ChatRecordModel {
public:
    static ChatRecordModel* getInstance();

    ChatRecordModel(const ChatRecordModel&) = delete;
    ChatRecordModel& operator=(const ChatRecordModel&) = delete;

    // The records stay owned by the model.
    std::vector<ChatRecord*> getChatRecords() const;
    ChatRecord* getLastChatRecord() const;
    void addChatRecord(std::unique_ptr<ChatRecord> record);
    void clearData();

private:
    ChatRecordModel() = default;
    ~ChatRecordModel() = default;

    std::vector<std::unique_ptr<ChatRecord>> records_;
};
