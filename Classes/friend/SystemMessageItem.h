/*
 * Declares a row that is made by create and then filled through setInfo as often as needed. It
 * keeps plain pointers to its parts, which init sets and the other methods reuse.
 */
#pragma once

#include "engine/Node.h"

namespace engine {
class Label;
class Menu;
class Ref;
class Scale9Sprite;
class Sprite;
} // namespace engine

class BaseButton;
class SysMessageData;

// The fixed row above the message page's list: the latest system message, with Check opening them
// all in the message dialog.
class SystemMessageItem : public engine::Node {
public:
    static constexpr float WIDTH = 988;
    static constexpr float HEIGHT = 76;

    static SystemMessageItem* create();
    ~SystemMessageItem() override;
    bool init() override;

    // Needs an init that succeeded, since the labels are used without a null test.
    void setInfo(const SysMessageData& message);
    void checkCallback(engine::Ref* sender);

    engine::Label* getTitleLabel() const { return titleLabel_; }
    engine::Label* getTextLabel() const { return textLabel_; }
    engine::Label* getTimeLabel() const { return timeLabel_; }
    // Null when the picture could not be created, so callers must test it.
    engine::Sprite* getNewMark() const { return newMark_; }
    BaseButton* getCheckButton() const { return checkButton_; }

protected:
    SystemMessageItem() = default;

private:
    void layout();

    // This pointer, systemHead_, newMark_ and line_ may be null even after init succeeds; the
    // others may not.
    engine::Sprite* background_ = nullptr;
    engine::Sprite* systemHead_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
    engine::Label* textLabel_ = nullptr;
    engine::Sprite* newMark_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    BaseButton* checkButton_ = nullptr; // in menu_
    engine::Menu* menu_ = nullptr;
    engine::Scale9Sprite* line_ = nullptr;
};
