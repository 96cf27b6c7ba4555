#pragma once

#include <memory>
#include <vector>

#include "model/ResultRecord.h"

// Every hand finished at the current table, oldest first, until the table screen goes away.
class ResultRecordModel {
public:
    static ResultRecordModel* getInstance();

    ResultRecordModel(const ResultRecordModel&) = delete;
    ResultRecordModel& operator=(const ResultRecordModel&) = delete;

    void addResultRecord(std::unique_ptr<ResultRecord> record);
    // The records stay owned by the model.
    std::vector<ResultRecord*> getResultRecords() const;
    // Counted from 1 (the oldest); null outside 1..count.
    ResultRecord* getResultRecord(int n) const;
    ResultRecord* getLastHandResultRecord() const;
    PlayerResultData* getLastHandPlayerResult(int seat) const;
    void clearResultRecord();

private:
    ResultRecordModel() = default;
    ~ResultRecordModel() = default;

    std::vector<std::unique_ptr<ResultRecord>> records_;
};
