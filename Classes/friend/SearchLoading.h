#pragma once

#include "engine/Node.h"

namespace engine {
class Label;
}

class LoadingNode;

// The search page's "Loading..." spinner, hidden while no search runs.
class SearchLoading : public engine::Node {
public:
    static SearchLoading* create();
    bool init() override;

    void startLoading();
    void stopLoading();

    LoadingNode* getLoadingNode() const { return loading_; }
    engine::Label* getLabel() const { return label_; }

protected:
    SearchLoading() = default;

private:
    LoadingNode* loading_ = nullptr; // child
    engine::Label* label_ = nullptr; // child
};
