#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Sprite;
}

// The table backdrop: a full-screen picture of the table style (1 to 6; any other style counts as
// 1) with a mark tinted in the style's colour, the Fantasyland mark at tables of game type 2.
// Main thread only.
class MainGameBgNode : public engine::Node {
public:
    static const std::string BG_STR;
    static const std::string JPG_STR;

    static MainGameBgNode* create(int style, int gameType);

    using engine::Node::init;
    virtual bool init(int style, int gameType);
    void setBg(int style);
    void setMark(bool visible);
    void setType(int gameType);

    engine::Sprite* getBgSprite() const { return bg_; }
    engine::Sprite* getMarkSprite() const { return mark_; }

private:
    MainGameBgNode() = default;
    void layout();
    void setPicture(engine::Sprite* sprite, const std::string& path);

    engine::Sprite* bg_ = nullptr; // children
    engine::Sprite* mark_ = nullptr;
};
