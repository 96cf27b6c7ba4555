#pragma once

#include "common/MainLayer.h"

// The maker-logo splash: the first screen.
class LogoLayer : public MainLayer {
public:
    static LogoLayer* create();
    bool init() override;

protected:
    LogoLayer() = default;

private:
    void initItems();
};
