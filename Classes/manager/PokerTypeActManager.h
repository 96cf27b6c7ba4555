#pragma once

// The hand-type effects of the table, as far as the server messages drive them: the table snapshot
// sets the effect data up with every completed row counted as shown, a hand start resets it.
class PokerTypeActManager {
public:
    static PokerTypeActManager* getInstance();

    PokerTypeActManager(const PokerTypeActManager&) = delete;
    PokerTypeActManager& operator=(const PokerTypeActManager&) = delete;

    void initPokerTypeData();
    void setHasShowAct();
    void resetPokerTypeData();

    // Per client seat and row (top, middle, bottom): whether the row's effect counts as shown.
    bool hasShownRow(int clientSeat, int row) const;

private:
    PokerTypeActManager() = default;
    ~PokerTypeActManager() = default;

    bool shown_[3][3] = {};
};
