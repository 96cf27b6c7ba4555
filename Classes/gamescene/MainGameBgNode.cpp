/*
 * Chooses a background picture by style and a mark by game type, and draws the mark on top in the
 * tint of the style. Later changes swap the frames of the same two sprites, so pointers from the
 * getters stay valid, and then run layout() because a new picture may differ in size.
 */
#include "gamescene/MainGameBgNode.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "model/GameDeskModel.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"

namespace gamebg = TextureConstants::image::en::gamescene::gamebg;

const std::string MainGameBgNode::BG_STR = "image/en/gamescene/gamebg/bg_0";
const std::string MainGameBgNode::JPG_STR = ".jpg";

namespace {

constexpr int kStyleCount = 6;
constexpr float kMarkOffsetY = -45.5f;

const engine::Color3B kMarkTints[kStyleCount] = {
    {155, 222, 109}, {109, 222, 189}, {222, 167, 109}, {109, 191, 222}, {185, 37, 49}, {136, 136, 136},
};

// Keeps the tint index in range: 6 stays 6, while 0 or 7 becomes 1, which uses entry 0 of
// kMarkTints.
int knownStyle(int style) {
    return style >= 1 && style <= kStyleCount ? style : 1;
}

std::string bgPicture(int style) {
    // Style 3 gives "image/en/gamescene/gamebg/bg_03.jpg".
    return MainGameBgNode::BG_STR + std::to_string(knownStyle(style)) + MainGameBgNode::JPG_STR;
}

const char* markPicture(int gameType) {
    return gameType == GAME_TYPE_FOURTEEN ? gamebg::BG_FANTASY : gamebg::BG_VESPRA;
}

} // namespace

MainGameBgNode* MainGameBgNode::create(int style, int gameType) {
    return engine::createWith(new MainGameBgNode(),
                              [&](MainGameBgNode& node) { return node.init(style, gameType); });
}

bool MainGameBgNode::init(int style, int gameType) {
    if (!Node::init()) {
        return false;
    }
    ResourceManager* resources = ResourceManager::getInstance();
    bg_ = resources->createSprite(this, bgPicture(style));
    mark_ = resources->createSprite(this, markPicture(gameType));
    if (bg_ == nullptr || mark_ == nullptr) {
        return false;
    }
    addChild(bg_);
    addChild(mark_);
    mark_->setColor(kMarkTints[knownStyle(style) - 1]);
    layout();
    return true;
}

void MainGameBgNode::layout() {
    // The node takes the size of the background first, as both sprites are centred in it.
    setContentSize(bg_->getContentSize());
    LayoutUtil::layoutParentCenter(bg_);
    LayoutUtil::layoutParentCenter(mark_, 0, kMarkOffsetY);
}

void MainGameBgNode::setPicture(engine::Sprite* sprite, const std::string& path) {
    // If no frame can be made, the sprite keeps its old picture. setBg() changes the tint even
    // then.
    if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path)) {
        sprite->setSpriteFrame(frame);
    }
}

void MainGameBgNode::setBg(int style) {
    setPicture(bg_, bgPicture(style));
    mark_->setColor(kMarkTints[knownStyle(style) - 1]);
    layout();
}

void MainGameBgNode::setMark(bool visible) {
    mark_->setVisible(visible);
}

void MainGameBgNode::setType(int gameType) {
    setPicture(mark_, markPicture(gameType));
    layout();
}
