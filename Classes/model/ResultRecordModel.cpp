/*
 * Keeps the finished hands in one shared list that grows at the back, so a record's place in it
 * gives its age. The lookups lend raw pointers into that list, and these stay valid until
 * clearResultRecord deletes the records.
 */
#include "model/ResultRecordModel.h"

#include <utility>

ResultRecordModel* ResultRecordModel::getInstance()
{
    static ResultRecordModel instance;
    return &instance;
}

void ResultRecordModel::addResultRecord(std::unique_ptr<ResultRecord> record)
{
    // A null record is dropped here, which lets the lookups treat null as "no such hand".
    if (record) {
        records_.push_back(std::move(record));
    }
}

std::vector<ResultRecord*> ResultRecordModel::getResultRecords() const
{
    std::vector<ResultRecord*> records;
    records.reserve(records_.size());
    for (const auto& record : records_) {
        records.push_back(record.get());
    }
    return records;
}

ResultRecord* ResultRecordModel::getResultRecord(int n) const
{
    // Testing n < 1 first keeps 0 from wrapping round in the subtraction below. With 3 records, n
    // = 3 reads index 2 and n = 4 gives null.
    if (n < 1 || static_cast<std::size_t>(n) > records_.size()) {
        return nullptr;
    }
    return records_[static_cast<std::size_t>(n) - 1].get();
}

ResultRecord* ResultRecordModel::getLastHandResultRecord() const
{
    return records_.empty() ? nullptr : records_.back().get();
}

PlayerResultData* ResultRecordModel::getLastHandPlayerResult(int seat) const
{
    const ResultRecord* last = getLastHandResultRecord();
    if (last == nullptr) {
        return nullptr;
    }
    for (PlayerResultData* entry : last->getPlayerResults()) {
        // The record may hold null entries, so each is tested before its seat is read; the first
        // match wins.
        if (entry != nullptr && entry->getSeat() == seat) {
            return entry;
        }
    }
    return nullptr;
}

void ResultRecordModel::clearResultRecord()
{
    records_.clear();
}
