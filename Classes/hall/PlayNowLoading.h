#pragma once

#include "common/BaseDialog.h"

class LoadingNode;
namespace engine {
class Label;
}

// The lobby's join-table overlay: a dimmed cover with a spinner and "Loading..." while a table is
// joined. The back key does nothing while it is up.
class PlayNowLoading : public BaseDialog {
public:
    static PlayNowLoading* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;
    void onKeyReleased(engine::KeyCode key) override;

    LoadingNode* getSpinner() const { return spinner_; }

protected:
    PlayNowLoading() = default;

private:
    LoadingNode* spinner_ = nullptr;  // in the animation node
    engine::Label* label_ = nullptr;  // in the animation node
};
