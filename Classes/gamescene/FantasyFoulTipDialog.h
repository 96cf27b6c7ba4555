#pragma once

#include <functional>
#include <string>

#include "common/BaseDialog.h"

namespace engine {
class Label;
class Ref;
class Scale9Sprite;
} // namespace engine

class BaseButton;

// The warning of the Fantasyland screen when OK finds two rows in the wrong order: it names them and
// offers Switch (middle over bottom only, which exchanges those rows) or Back. Main thread only.
class FantasyFoulTipDialog : public BaseDialog {
public:
    static FantasyFoulTipDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;

    // Fills in the message and picks the button; the caller shows the dialog next.
    void setInfo(int first, int second);
    void setSwitchCallback(std::function<void()> callback) { switchCallback_ = std::move(callback); }
    void switchCallback(engine::Ref* sender);
    void backCallback(engine::Ref* sender);
    static std::string getRowStr(int row);
    // The message with its first two "%s" replaced by the row names.
    static std::string formatRowMessage(const std::string& message, const std::string& first,
                                        const std::string& second);

    engine::Label* getMessage() const { return message_; }
    BaseButton* getSwitchButton() const { return switchBtn_; }
    BaseButton* getBackButton() const { return backBtn_; }

private:
    FantasyFoulTipDialog() = default;
    void initItems();
    void layoutMessage();

    std::function<void()> switchCallback_;
    engine::Scale9Sprite* background_ = nullptr; // in the animation node
    engine::Label* message_ = nullptr;
    BaseButton* switchBtn_ = nullptr;            // in the dialog's menu
    BaseButton* backBtn_ = nullptr;
};
