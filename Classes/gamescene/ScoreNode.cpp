/*
 * Turns a signed score into character-map text and shows it to the right of a background picture.
 * setScore replaces the text and then calls layout, because the node's width depends on the
 * digits.
 */
#include "gamescene/ScoreNode.h"

#include <cstdlib>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace player = TextureConstants::image::en::gamescene::player;

ScoreNode* ScoreNode::create() {
    return engine::createWith(new ScoreNode(), [](ScoreNode& node) { return node.init(); });
}

// Gives ":25" for 25, ";7" for -7 and a bare "0" for zero. ':' and ';' directly follow '9' in
// character order, so they take the two cells after the digits in the map.
std::string ScoreNode::getScoreStr(int score) {
    if (score > 0) {
        return ":" + std::to_string(score);
    }
    if (score < 0) {
        // Through the wider type, so the lowest int has an absolute value too.
        return ";" + std::to_string(std::llabs(static_cast<long long>(score)));
    }
    return "0";
}

bool ScoreNode::init() {
    if (!Node::init()) {
        return false;
    }
    bg_ = ResourceManager::getInstance()->createSprite(this, player::HEAD_SCORE);
    // Starts empty, so just the background shows until the first setScore.
    digits_ = VespraUtil::createLabelWithCharMap("", player::HEAD_SCORE_NUM, 18, 22, '0', -2);
    if (bg_ == nullptr || digits_ == nullptr) {
        return false;
    }
    addChild(bg_);
    addChild(digits_);
    layout();
    return true;
}

void ScoreNode::setScore(int score) {
    digits_->setString(getScoreStr(score));
    layout();
}

void ScoreNode::layout() {
    const engine::Size& bg = bg_->getContentSize();
    // Only the width grows with the digits; the height stays that of the background.
    setContentSize(engine::Size(bg.width + digits_->getContentSize().width, bg.height));
    LayoutUtil::layoutParentLeft(bg_);
    LayoutUtil::layoutRight(digits_, bg_);
}
