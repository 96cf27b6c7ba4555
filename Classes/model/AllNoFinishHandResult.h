#pragma once

#include <deque>
#include <memory>

#include "model/NoFinishHandResult.h"

// Every unfinished-hand result the user has, newest last, and whether some arrived unseen.
class AllNoFinishHandResult final {
public:
    static constexpr std::size_t MAX_RESULT_NUM = 30;

    AllNoFinishHandResult() = default;
    AllNoFinishHandResult(const AllNoFinishHandResult&) = delete;
    AllNoFinishHandResult& operator=(const AllNoFinishHandResult&) = delete;
    ~AllNoFinishHandResult() = default;

    virtual bool getHasNew() const { return hasNew_; }
    virtual void setHasNew(bool value) { hasNew_ = value; }

    // Takes the result over; the oldest results go beyond the cap.
    void addNoFinishHandResult(std::unique_ptr<NoFinishHandResult> result);
    void clearAllData();
    // The results stay owned by the holder.
    std::deque<NoFinishHandResult*> getNoFinishHandResults() const;

private:
    void limitMsg();

    bool hasNew_ = false;
    std::deque<std::unique_ptr<NoFinishHandResult>> results_;
};
