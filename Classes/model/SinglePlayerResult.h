/*
 * Bundles one player's id, name, fantasy flag, score and chips as independent values, with the
 * score and the chips stored side by side and neither derived from the other.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One player's line of an unfinished hand's result.
class SinglePlayerResult final {
public:
    SinglePlayerResult(int uid, std::string name, bool inFantasy, int score, int64_t chips)
        : uid_(uid), name_(std::move(name)), inFantasy_(inFantasy), score_(score), chips_(chips)
    {
    }

    virtual int getUid() const { return uid_; }
    virtual void setUid(int value) { uid_ = value; }
    virtual std::string getName() const { return name_; }
    virtual void setName(std::string value) { name_ = std::move(value); }
    virtual bool getInFantasy() const { return inFantasy_; }
    virtual void setInFantasy(bool value) { inFantasy_ = value; }
    virtual int getScore() const { return score_; }
    virtual void setScore(int value) { score_ = value; }
    virtual int64_t getChips() const { return chips_; }
    virtual void setChips(int64_t value) { chips_ = value; }

private:
    // The numbers and the flag have no default values here; the constructor sets them all, so a
    // new constructor must do the same or leave them indeterminate.
    int uid_;
    std::string name_;
    bool inFantasy_;
    int score_;
    int64_t chips_;
};
