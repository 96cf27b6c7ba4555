#pragma once

// The settlement timeline of a hand, as far as the table controller needs it: while it runs, seat
// and ready changes wait. Its choreography comes with the settlement; until then the timeline is
// empty and ends as soon as it starts.
class GameAccountManager {
public:
    static GameAccountManager* getInstance();

    GameAccountManager(const GameAccountManager&) = delete;
    GameAccountManager& operator=(const GameAccountManager&) = delete;

    virtual bool getAccounting() const { return accounting_; }
    virtual void setAccounting(bool accounting) { accounting_ = accounting; }

    void showResult();
    void stopAccount();
    void quit();

private:
    GameAccountManager() = default;
    virtual ~GameAccountManager() = default;

    void accountFinish();

    bool accounting_ = false;
};
