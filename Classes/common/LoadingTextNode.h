#pragma once

#include <string>

#include "engine/Layer.h"

namespace engine {
class Label;
}

class LabelData;
class LoadingNode;

// A spinner with a text below it on a layer that, while shown, takes every touch on its area so the
// page beneath cannot be used.
class LoadingTextNode : public engine::Layer {
public:
    // A size with a 0 side takes the spinner's size.
    static LoadingTextNode* create(const std::string& spinnerImage, const std::string& centreImage,
                                   const LabelData& style, float scale, const engine::Size& size);

    void startLoading();
    void stopLoading();
    bool onTouchBegan(engine::Touch* touch) override;

    LoadingNode* getLoading() const { return loading_; }
    engine::Label* getLabel() const { return label_; }

protected:
    LoadingTextNode() = default;
    bool init(const std::string& spinnerImage, const std::string& centreImage, const LabelData& style, float scale,
              const engine::Size& size);
    using engine::Layer::init;

private:
    LoadingNode* loading_ = nullptr; // children
    engine::Label* label_ = nullptr;
};
