#pragma once

#include <string>

#include "common/BaseDialog.h"

// The lobby's message dialog: system messages (kind 1), one conversation (2), unfinished hands (3).
// Its views come with the friends screens; until then it only opens and closes.
class MessageDialog : public BaseDialog {
public:
    static MessageDialog* create();

    void show() override;
    void hide() override;

    virtual void setData(int, int) {}
    virtual void refreshMessages() {}
    virtual void sendMessagesFailed(int, const std::string&) {}

protected:
    MessageDialog() = default;
};
