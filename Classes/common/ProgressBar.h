#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine

class LabelData;

// A horizontal bar growing from the left over its background, with a centred text.
class ProgressBar : public engine::Node {
public:
    static ProgressBar* create(const std::string& backgroundImage, const std::string& barImage,
                               const LabelData& style);
    virtual bool init(const std::string& backgroundImage, const std::string& barImage, const LabelData& style);

    // 0 to 100.
    void setBarPercent(float percent);
    void setBarInfo(const std::string& text);
    engine::ProgressTimer* getBar() const { return bar_; }
    engine::Label* getInfo() const { return info_; }

protected:
    ProgressBar() = default;
    using engine::Node::init;

private:
    engine::Sprite* background_ = nullptr; // children, in drawing order
    engine::ProgressTimer* bar_ = nullptr;
    engine::Label* info_ = nullptr;
};
