/*
 * Draws a chip amount as a row of digit labels with comma sprites laid over the joins. setCoinNum
 * drops the old children, builds new ones from the grouped text and lays them out last, because
 * layout measures what createItem has added. The two vectors point at children of the node, so a
 * child has to leave both the node and its vector in the same clean-up.
 */
#include "store/DailyOfferCoinNode.h"

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr int kGlyphWidth = 34;
constexpr int kGlyphHeight = 40;
constexpr float kKerning = -10;
constexpr float kHeight = 40;
constexpr float kCommaOverlap = 12;
constexpr float kCommaShift = -6;

} // namespace

DailyOfferCoinNode* DailyOfferCoinNode::create()
{
    return engine::createWith(new DailyOfferCoinNode(), [](DailyOfferCoinNode& node) { return node.init(); });
}

DailyOfferCoinNode::~DailyOfferCoinNode()
{
    cleanCoins();
    CleanCommas();
}

void DailyOfferCoinNode::setCoinNum(int64_t chips)
{
    cleanCoins();
    CleanCommas();
    createItem(chips);
    layout();
}

void DailyOfferCoinNode::cleanCoins()
{
    for (engine::Label* group : groups_) {
        removeChild(group, true);
    }
    // Cleared only after the loop: a removed label may be gone, so its pointer must not stay
    // behind for layout or the next clean-up.
    groups_.clear();
}

void DailyOfferCoinNode::CleanCommas()
{
    for (engine::Sprite* comma : commas_) {
        removeChild(comma, true);
    }
    commas_.clear();
}

void DailyOfferCoinNode::createItem(int64_t chips)
{
    // For "12,345" the loop adds a comma and the group "=12", and the call after the loop adds
    // "345", since no comma follows the last group.
    const std::string grouped = VespraUtil::getScientificNotation(chips, ",");
    std::string running = "=";
    for (const char c : grouped) {
        if (c == '\n') {
            break;
        }
        if (c != ',') {
            running += c;
            continue;
        }
        if (engine::Sprite* comma = ResourceManager::getInstance()->createSprite(
                this, TextureConstants::image::en::store::STORE_NUM_COMMA)) {
            addChild(comma);
            commas_.push_back(comma);
        }
        addGroup(running);
        running.clear();
    }
    addGroup(running);
}

void DailyOfferCoinNode::addGroup(const std::string& text)
{
    engine::Label* group = VespraUtil::createLabelWithCharMap(text, TextureConstants::image::en::store::CHIP_NUM,
                                                              kGlyphWidth, kGlyphHeight, '0', kKerning);
    if (group != nullptr) {
        addChild(group);
        groups_.push_back(group);
    }
}

void DailyOfferCoinNode::layout()
{
    float width = 0;
    for (const engine::Label* group : groups_) {
        width += group->getContentSize().width;
    }
    for (const engine::Sprite* comma : commas_) {
        width += comma->getContentSize().width - kCommaOverlap;
    }
    setContentSize(engine::Size(width, kHeight));
    for (size_t i = 0; i < groups_.size(); ++i) {
        if (i == 0) {
            LayoutUtil::layoutParentLeft(groups_[i]);
        } else {
            LayoutUtil::layoutRight(groups_[i], groups_[i - 1]);
        }
    }
    // Comma k belongs to the join at the right edge of group k, moved 6 to the left. The second
    // bound keeps the index valid when a label could not be created and there are fewer groups
    // than commas.
    for (size_t k = 0; k < commas_.size() && k < groups_.size(); ++k) {
        LayoutUtil::layout(commas_[k], 0, 0, groups_[k], 1, 0, false, kCommaShift);
    }
}
