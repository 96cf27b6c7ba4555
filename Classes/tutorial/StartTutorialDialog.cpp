/*
 * Builds the welcome dialog from a background, two decorations, two buttons and one text for each
 * lesson, and shows the text that matches tutorialType_. That field is the state the parts share:
 * setTutorialType changes it, and the start button passes it to TutorialManager to open the
 * lesson. Both buttons end by hiding the dialog. The pictures and texts go into the animation
 * node, the buttons into the dialog's menu, and layout measures each from the place it was added
 * to.
 */
#include "tutorial/StartTutorialDialog.h"

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "hall/HallLayer.h"
#include "manager/HallManager.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "tutorial/TutorialManager.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

namespace tutorial = TextureConstants::image::en::hallscene::tutorial;
namespace btn = TextureConstants::image::en::btn;
using engine::Size;

constexpr int kShadowOpacity = 153;
const Size kContentSize(680, 398);

BaseButton* createButton(R::string::name text, float width, BaseButton::Callback callback)
{
    const LabelData style(RUtils::getInstance()->getString(text), TextureConstants::fonts::SWISSB, 23, Size(0, -1),
                          0x000000, 0xFFFFFF);
    return BaseButton::create9SpriteBtn(btn::BLUE_A, btn::BLUE_B, std::move(callback), &style, width, 56,
                                        engine::Rect(64, 0, 10, 56), 3);
}

engine::Label* createWelcome(R::string::name text)
{
    // Both texts get the same width of 425 and are aligned left and top, so they start at the same
    // spot when one replaces the other.
    return VespraUtil::createLabel(LabelData(RUtils::getInstance()->getString(text), TextureConstants::fonts::SWISSB,
                                             32, Size(0, -1), 0x000000, 0xFFFFFF, Size(425, 0),
                                             engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP),
                                   55);
}

} // namespace

StartTutorialDialog* StartTutorialDialog::create()
{
    return engine::createWith(new StartTutorialDialog(), [](StartTutorialDialog& dialog) { return dialog.init(); });
}

bool StartTutorialDialog::init()
{
    // The field has no initial value in the class, so it is set before anything else runs.
    tutorialType_ = TUTORIAL_TYPE_PINEAPPLE;
    if (!BaseDialog::init()) {
        return false;
    }
    setShadowMaxOpacity(kShadowOpacity);
    setAnimationNode(kContentSize, engine::Vec2(0.5f, 0.5f));
    initItems();
    // initItems returns nothing, so its failure is found here by testing the parts again. This
    // must come before setTutorialType, which indexes both labels unchecked.
    if (background_ == nullptr || pokerDecoration_ == nullptr || mascot_ == nullptr || startBtn_ == nullptr ||
        thanksBtn_ == nullptr || welcomeLabels_.size() != 2) {
        return false;
    }
    layout();
    setTutorialType(tutorialType_);
    return true;
}

void StartTutorialDialog::initItems()
{
    background_ = ResourceManager::getInstance()->createSprite(this, tutorial::WELCOME_BG);
    pokerDecoration_ = ResourceManager::getInstance()->createSprite(this, tutorial::DECORATION_POKER);
    mascot_ = ResourceManager::getInstance()->createSprite(this, tutorial::DECORATION_VESPRA);
    startBtn_ = createButton(R::string::yes_start_tutorial, 264,
                             [this](engine::Ref* sender) { startTutorialCallback(sender); });
    thanksBtn_ = createButton(R::string::no_thanks, 154, [this](engine::Ref* sender) { thanksCallback(sender); });
    // The order fixes the indexes that setTutorialType uses: 0 is the Pineapple text, 1 the
    // Fantasyland text. A label that could not be made is skipped, which leaves the size below 2
    // and makes init fail.
    for (R::string::name text : {R::string::tutorial_welcome, R::string::tutorial_fantasy_hello}) {
        if (engine::Label* label = createWelcome(text)) {
            welcomeLabels_.push_back(label);
        }
    }
    // Nothing is attached unless all the parts exist.
    if (background_ == nullptr || pokerDecoration_ == nullptr || mascot_ == nullptr || startBtn_ == nullptr ||
        thanksBtn_ == nullptr || welcomeLabels_.size() != 2) {
        return;
    }
    addToAnimationNode(background_, 0);
    addToAnimationNode(pokerDecoration_, 1);
    addToAnimationNode(mascot_, 1);
    for (engine::Label* label : welcomeLabels_) {
        addToAnimationNode(label, 1);
    }
    addBtn(startBtn_);
    addBtn(thanksBtn_);
}

void StartTutorialDialog::layout()
{
    BaseDialog::layout();
    // Until the items exist, a call places only what the base class owns.
    if (background_ == nullptr || startBtn_ == nullptr || welcomeLabels_.size() != 2) {
        return;
    }
    engine::Node* content = getAnimationNode();
    LayoutUtil::layout(background_, 1, 0.5f, content, 1, 0.5f, true);
    LayoutUtil::layout(pokerDecoration_, 1, 1, content, 1, 1, true, 10, 12);
    LayoutUtil::layout(mascot_, 0, 0, content, 0, 0, true, -49, -10);
    for (engine::Label* label : welcomeLabels_) {
        // The two labels share one position because at most one of them is visible.
        LayoutUtil::layout(label, 1, 1, content, 1, 1, true, -45, -50);
    }
    // The offsets leave a gap between the buttons: the first, 264 wide and centred at -10, reaches
    // 122 right of the middle, and the second, 154 wide and centred at 223, begins at 146.
    LayoutUtil::layout(startBtn_, 0.5f, 0, getMenu(), 0.5f, 0, true, -10, 44);
    LayoutUtil::layout(thanksBtn_, 0.5f, 0, getMenu(), 0.5f, 0, true, 223, 44);
}

void StartTutorialDialog::setTutorialType(int type)
{
    tutorialType_ = type;
    // A type that is neither lesson hides both texts.
    welcomeLabels_[0]->setVisible(type == TUTORIAL_TYPE_PINEAPPLE);
    welcomeLabels_[1]->setVisible(type == TUTORIAL_TYPE_FANTASY);
}

void StartTutorialDialog::show()
{
    // The shadow is separate from the zoom, so show and hide must each handle both.
    showShadow();
    showZoomIn();
}

void StartTutorialDialog::hide()
{
    hideShadow();
    hideZoomOut();
}

void StartTutorialDialog::startTutorialCallback(engine::Ref*)
{
    TutorialManager::getInstance()->initTutorialiDalog(tutorialType_, HallManager::getInstance()->getHallLayer());
    hide();
}

void StartTutorialDialog::thanksCallback(engine::Ref*)
{
    hide();
}
