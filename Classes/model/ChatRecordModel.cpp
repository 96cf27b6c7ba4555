/*
 * Owns the chat records and hands out plain pointers to them, which end at clearData(); adding
 * records leaves earlier pointers valid, because each record is allocated by itself.
 */
#include "model/ChatRecordModel.h"

#include <utility>

ChatRecordModel* ChatRecordModel::getInstance()
{
    static ChatRecordModel instance;
    return &instance;
}

std::vector<ChatRecord*> ChatRecordModel::getChatRecords() const
{
    std::vector<ChatRecord*> records;
    records.reserve(records_.size());
    for (const auto& record : records_) {
        records.push_back(record.get());
    }
    return records;
}

ChatRecord* ChatRecordModel::getLastChatRecord() const
{
    return records_.empty() ? nullptr : records_.back().get();
}

void ChatRecordModel::addChatRecord(std::unique_ptr<ChatRecord> record)
{
    // A null record is dropped, so readers need not check the list's entries.
    if (record) {
        records_.push_back(std::move(record));
    }
}

void ChatRecordModel::clearData()
{
    records_.clear();
}
