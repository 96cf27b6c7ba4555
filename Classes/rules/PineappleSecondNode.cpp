/*
 * Builds a page of headings and texts from a table, using the text style and stacking of
 * PineappleFirstNode. init() walks the table once, turns each row into a sprite or a label, and
 * hands the finished list to stackSections().
 */
#include "rules/PineappleSecondNode.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "resources/R.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "rules/PineappleFirstNode.h"
#include "utils/Screen.h"

namespace {

namespace rules = TextureConstants::image::en::hallscene::rules;

constexpr float kPageWidth = 1002;
constexpr float kPageInset = 100;

// One run of the page: a heading picture, or a text wrapped at its width.
struct Section {
    // Decides the kind of row: when it is set, text and width are ignored; when it is null, both
    // are needed.
    const char* picture;
    int text;
    float width;
};

// The rows run from the top of the page down. FANTASYLAND and ADMISSION are two pictures in a row,
// so stackSections() leaves no gap between them, while FANTASYRULES follows a text and gets one.
const Section kSections[] = {
    {rules::FOULING, 0, 0},
    {nullptr, R::string::rules_fouling_text, 800},
    {rules::FANTASYLAND, 0, 0},
    {rules::ADMISSION, 0, 0},
    {nullptr, R::string::rules_admission_text, 800},
    {rules::FANTASYRULES, 0, 0},
    {nullptr, R::string::rules_fantasy_text, 927},
    {rules::JOIN_QUIT, 0, 0},
    {nullptr, R::string::rules_join_quit_text, 927},
};

} // namespace

PineappleSecondNode* PineappleSecondNode::create()
{
    return engine::createWith(new PineappleSecondNode(), [](PineappleSecondNode& node) { return node.init(); });
}

bool PineappleSecondNode::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(engine::Size(kPageWidth, Screen::getCurrentScreen()->getScaledDesignedHeight() - kPageInset));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    std::vector<engine::Node*> sections;
    for (const Section& section : kSections) {
        if (section.picture != nullptr) {
            engine::Sprite* picture = ResourceManager::getInstance()->createSprite(this, section.picture);
            if (picture == nullptr) {
                return false;
            }
            pictures_.push_back(picture);
            sections.push_back(picture);
        } else {
            engine::Label* text = PineappleFirstNode::createText(section.text, section.width);
            if (text == nullptr) {
                return false;
            }
            labels_.push_back(text);
            sections.push_back(text);
        }
        // Either branch has just pushed its node, so back() is the new one in both cases.
        addChild(sections.back());
    }
    PineappleFirstNode::stackSections(this, sections);
    return true;
}
