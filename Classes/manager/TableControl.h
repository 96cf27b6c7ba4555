#pragma once

#include <functional>

// What the table's smaller managers ask of the table controller above them: whether a hand is on,
// the Fantasyland arrangement screen, the end of the settlement. MainGameManager implements it; the
// app's start registers how to reach it, and that reaches it when a call comes, so the controller is
// made when it was before. Unregistered, each call only logs; no hand is on and the screen is hidden.
class TableControl {
public:
    using Source = std::function<TableControl*()>;

    static void setSource(Source source);
    // Never null.
    static TableControl* get();

    virtual ~TableControl() = default;

    virtual bool getInGame() const;
    virtual bool isFantasyShown() const;
    virtual void setFantasyVisible(bool show);
    virtual void accountFinish();
};
