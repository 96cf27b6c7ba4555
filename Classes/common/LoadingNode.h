#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Sprite;
}

// A spinner turning about its centre, optionally over a still centre picture; hidden until started.
// Its position refers to its centre.
class LoadingNode : public engine::Node {
public:
    static constexpr float TURN_SECONDS = 0.7f;

    // An empty centre image means none.
    static LoadingNode* create(const std::string& spinnerImage, const std::string& centreImage);
    virtual bool init(const std::string& spinnerImage, const std::string& centreImage);

    // From angle 0, turning without end, shown.
    void startLoading();
    // Hidden; the spinner keeps its angle.
    void stopLoading();
    engine::Sprite* getSpinner() const { return spinner_; }

protected:
    LoadingNode() = default;
    using engine::Node::init;

private:
    engine::Sprite* spinner_ = nullptr; // child
};
