#pragma once

#include <string>

#include "engine/Node.h"

class BaseStakeLoading;

namespace engine {
class Label;
}

// The login screen's spinner: the stake indicator with a "Loading" label whose dots grow one by one
// every 0.3 s.
class LoginLoading : public engine::Node {
public:
    static LoginLoading* create();
    bool init() override;
    void update(float dt) override;

    void startLoading();
    void stopLoading();

    const engine::Label* getLabel() const { return label_; }

protected:
    LoginLoading() = default;

private:
    // The loading text without its last `count` characters.
    static std::string loadingText(int count);
    void placeLabel();

    BaseStakeLoading* indicator_ = nullptr;
    engine::Label* label_ = nullptr;
    float elapsed_ = 0;
    int dotCounter_ = -3;
};
