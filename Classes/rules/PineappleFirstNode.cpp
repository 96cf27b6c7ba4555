/*
 * Builds a page of three headings, each followed by its text, and supplies the helpers that
 * PineappleSecondNode shares. init() makes each picture and text, adds them as children and
 * collects them in reading order, then stackSections() places the whole run. A change to
 * createText() or stackSections() therefore shows on both pages.
 */
#include "rules/PineappleFirstNode.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

namespace rules = TextureConstants::image::en::hallscene::rules;

constexpr float kPageWidth = 1002;
constexpr float kPageInset = 100;
constexpr float kTextWidth = 935;
constexpr float kSectionGap = 15;

} // namespace

PineappleFirstNode* PineappleFirstNode::create()
{
    return engine::createWith(new PineappleFirstNode(), [](PineappleFirstNode& node) { return node.init(); });
}

// The id arrives as a plain int and is cast back here, so the compiler won't notice a number that
// isn't a string id.
engine::Label* PineappleFirstNode::createText(int textId, float width)
{
    return VespraUtil::createLabel(LabelData(RUtils::getInstance()->getString(static_cast<R::string::name>(textId)),
                                             TextureConstants::fonts::SWISSB, 22, 0xFFFFFF, engine::Size(width, 0),
                                             engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP),
                                   26);
}

void PineappleFirstNode::stackSections(engine::Node* page, const std::vector<engine::Node*>& sections)
{
    engine::Node* above = nullptr;
    bool aboveIsText = false;
    for (engine::Node* section : sections) {
        // Whatever is not a Label counts as a picture, so the type of the node alone decides the
        // spacing.
        const bool isText = dynamic_cast<engine::Label*>(section) != nullptr;
        if (above == nullptr) {
            LayoutUtil::layout(section, 0, 1, page, 0, 1, true, 35, -10);
        } else {
            // For picture, text, picture the gaps are 0 and then 15. Each section hangs from the
            // one before it, so they have to be placed from the top down.
            const float gap = !isText && aboveIsText ? kSectionGap : 0;
            LayoutUtil::layout(section, 0, 1, above, 0, 0, false, 0, -gap);
        }
        above = section;
        aboveIsText = isText;
    }
}

bool PineappleFirstNode::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(engine::Size(kPageWidth, Screen::getCurrentScreen()->getScaledDesignedHeight() - kPageInset));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const char* const headings[] = {rules::BASIC_RULES, rules::DEALING, rules::SCORING};
    // Matched to headings by index, so both arrays must keep the same order and the loop's length
    // of three.
    const int texts[] = {R::string::rules_basic_text, R::string::rules_dealing_text, R::string::rules_scoring_text};
    std::vector<engine::Node*> sections;
    for (size_t i = 0; i < 3; ++i) {
        engine::Sprite* picture = ResourceManager::getInstance()->createSprite(this, headings[i]);
        engine::Label* text = createText(texts[i], kTextWidth);
        if (picture == nullptr || text == nullptr) {
            return false;
        }
        addChild(picture);
        addChild(text);
        pictures_.push_back(picture);
        labels_.push_back(text);
        sections.push_back(picture);
        sections.push_back(text);
    }
    stackSections(this, sections);
    return true;
}
