#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {
class Menu;
}

class BaseButton;

// A two-state switch: the on button shows while on, the off button while off; a tap flips the
// state and then calls the callback, which reads the new state.
class OnOffBtn : public engine::Node {
public:
    using Callback = std::function<void()>;

    static OnOffBtn* create(const std::string& onNormal, const std::string& onPressed, const std::string& offNormal,
                            const std::string& offPressed, Callback callback);
    virtual bool init(const std::string& onNormal, const std::string& onPressed, const std::string& offNormal,
                      const std::string& offPressed, Callback callback);

    // No callback.
    void setState(bool on);
    bool getState() const { return state_; }
    void setEnable(bool enabled);

    BaseButton* getOnButton() const { return onButton_; }
    BaseButton* getOffButton() const { return offButton_; }

protected:
    OnOffBtn() = default;
    using engine::Node::init;

private:
    BaseButton* onButton_ = nullptr; // in menu_
    BaseButton* offButton_ = nullptr;
    engine::Menu* menu_ = nullptr;   // child
    bool state_ = false;
    Callback callback_;
};
