#pragma once

#include <string>

#include "engine/TableViewCell.h"

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

class NoFinishHandResult;
class NoFinishHandResultNode;
class SingleMsg;
class SysMessageData;

// One entry of the message dialog's list: a conversation line, a system message or an unfinished
// hand, with its date under it. It copies what it shows; its height follows its text.
class MessageContentItem : public engine::TableViewCell {
public:
    static constexpr float WIDTH = 490;

    static MessageContentItem* create();
    ~MessageContentItem() override;
    bool init() override;

    void setInfo(const SingleMsg& line, const std::string& partnerName);
    void setInfo(const SysMessageData& message);
    void setInfo(const NoFinishHandResult& result);

    engine::Label* getTextLabel() const { return textLabel_; }
    engine::Label* getTimeLabel() const { return timeLabel_; }
    NoFinishHandResultNode* getResultNode() const { return resultNode_; }

protected:
    MessageContentItem() = default;

private:
    void showText(const std::string& text, int colour, int time);
    void layout();

    engine::Label* textLabel_ = nullptr;
    NoFinishHandResultNode* resultNode_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    engine::Scale9Sprite* line_ = nullptr;
};
