/*
 * Builds a two-entry menu, lobby and stand up, on two background halves that zoom together inside
 * the animation node. Both entries are Action records that the same helpers create, place and
 * grey, so a change to a helper affects both. A press hides the menu and goes on to the table's
 * managers and models or, for the lobby entry in a tutorial, to a hook shared by all instances.
 * isTutorial_ switches the behaviour of show, of key releases and of the lobby entry.
 */
#include "gamedialog/GameBackDialog.h"

#include <utility>

#include "common/BaseButton.h"
#include "engine/Log.h"
#include "engine/Label.h"
#include "engine/NotificationCenter.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "manager/GameButtonManager.h"
#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "resources/Messages.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

const engine::Size kSize(200, 210);
const engine::Rect kBgInsets(12, 25, 12, 20);
// Width of the left half. The right half takes the remaining 200 - 50 = 150, and the zoom anchor
// lies at 50 / 200 = 0.25 of the width.
constexpr float kSeamX = 50;
constexpr float kRingX = 50;
// The two entry centres lie 47.5 above and below a height of 100, which is about where layout puts
// the dividing line.
constexpr float kLobbyY = 147.5f;
constexpr float kStandUpY = 52.5f;
constexpr float kLabelGap = 51;
constexpr float kLineStretch = 18.8f;
constexpr int kItemZ = 2;
constexpr uint8_t kDimmed = 153;
constexpr int kDisabledText = 0xD0D0D0;

GameBackDialog::TutorialLobbyHook& tutorialLobbyHook()
{
    // A local static is constructed on first use, so the hook can be set before any dialog exists
    // and whatever the start-up order of other statics.
    static GameBackDialog::TutorialLobbyHook hook;
    return hook;
}

} // namespace

// Replaces the hook for every instance. An empty function removes it, and the tutorial's lobby
// entry then only closes the menu and logs.
void GameBackDialog::setTutorialLobbyHook(TutorialLobbyHook hook)
{
    tutorialLobbyHook() = std::move(hook);
}

GameBackDialog* GameBackDialog::create()
{
    return engine::createWith(new GameBackDialog(), [](GameBackDialog& dialog) { return dialog.init(); });
}

bool GameBackDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setContentSize(kSize);
    // The zoom grows from the top of the seam between the two halves.
    setAnimationNode(kSize, engine::Vec2(kSeamX / kSize.width, 1));
    // The items are added to the animation node, so that must be set up first; layout comes last
    // because it uses every item unchecked.
    if (!initItems()) {
        return false;
    }
    layout();
    return true;
}

bool GameBackDialog::initItems()
{
    using namespace TextureConstants::image::en::gamescene::dialog;
    bgLeft_ = VespraUtil::createScale9Sprite(BG, kSeamX, kSize.height, kBgInsets);
    bgRight_ = VespraUtil::createScale9Sprite(BG, kSize.width - kSeamX, kSize.height, kBgInsets);
    line_ = ResourceManager::getInstance()->createSprite(this, DIVIDING_LINE);
    // The chain stops at the first failure, so the sprites are checked before either entry is
    // built, and stand up is not built when the lobby entry fails.
    if (bgLeft_ == nullptr || bgRight_ == nullptr || line_ == nullptr ||
        !initAction(lobby_, BACK_TOP, BACK_LOBBY, R::string::to_lobby, &GameBackDialog::lobbyCallback) ||
        !initAction(standUp_, BACK_BOTTOM, BACK_STANDUP, R::string::stand_up, &GameBackDialog::standUpCallback)) {
        return false;
    }
    // Both halves use the same picture; flipping the right one turns its outer edge to the right.
    bgRight_->setScaleX(-1);
    line_->setScaleX(kLineStretch);
    // The halves go in at 0, below the line, rings, icons and labels at kItemZ.
    addToAnimationNode(bgLeft_, 0);
    addToAnimationNode(bgRight_, 0);
    addToAnimationNode(line_, kItemZ);
    return true;
}

// Only the pressed state shows a picture: the normal image is an empty sprite of its size.
bool GameBackDialog::initAction(Action& action, const char* pressed, const char* icon, R::string::name textId,
                                void (GameBackDialog::*callback)(engine::Ref*))
{
    using namespace TextureConstants::image::en::gamescene::dialog;
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* pressedImage = resources->createSprite(this, pressed);
    engine::Sprite* normalImage = engine::Sprite::create();
    action.enabledRing = resources->createSprite(this, BACK_A);
    action.disabledRing = resources->createSprite(this, BACK_C);
    action.icon = resources->createSprite(this, icon);
    action.label = VespraUtil::createLabel(LabelData(RUtils::getInstance()->getString(textId),
                                                     TextureConstants::fonts::SWISSB, 20, 0xFFFFFF));
    if (pressedImage == nullptr || normalImage == nullptr || action.enabledRing == nullptr ||
        action.disabledRing == nullptr || action.icon == nullptr || action.label == nullptr) {
        return false;
    }
    // An empty sprite has no size of its own, so it takes the pressed picture's to keep both
    // states equally large.
    normalImage->setContentSize(pressedImage->getContentSize());
    // The lambda holds a plain this pointer, so the button must not outlive the dialog.
    action.button = BaseButton::create(normalImage, pressedImage,
                                       [this, callback](engine::Ref* sender) { (this->*callback)(sender); });
    if (action.button == nullptr) {
        return false;
    }
    addBtn(action.button);
    // Matches the look that setActionEnable gives an enabled entry: one ring shows at a time, and
    // both start out in the node.
    action.disabledRing->setVisible(false);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (engine::Node* node : {static_cast<engine::Node*>(action.enabledRing),
                               static_cast<engine::Node*>(action.disabledRing),
                               static_cast<engine::Node*>(action.icon), static_cast<engine::Node*>(action.label)}) {
        addToAnimationNode(node, kItemZ);
    }
    return true;
}

void GameBackDialog::layout()
{
    BaseDialog::layout();
    LayoutUtil::layoutParentLeft(bgLeft_);
    LayoutUtil::layoutRight(bgRight_, bgLeft_);
    // The stand-up button is placed first, because the lobby button is stacked on top of it; the
    // right background half depends on the left one in the same way.
    LayoutUtil::layoutParentBottom(standUp_.button, 0, 5);
    LayoutUtil::layoutTop(lobby_.button, standUp_.button, 0, 1);
    layoutAction(lobby_, kLobbyY);
    layoutAction(standUp_, kStandUpY);
    LayoutUtil::layoutParentBottom(line_, 0, 99);
}

void GameBackDialog::layoutAction(const Action& action, float centreY)
{
    engine::Node* content = getAnimationNode();
    for (engine::Node* node : {static_cast<engine::Node*>(action.enabledRing),
                               static_cast<engine::Node*>(action.disabledRing),
                               static_cast<engine::Node*>(action.icon)}) {
        // Both rings and the icon share one centre, so swapping the rings later needs no new
        // layout.
        LayoutUtil::layout(node, 0.5f, 0.5f, content, 0, 0, true, kRingX, centreY);
    }
    // The label is centred 51 to the right of the ring's right edge, so a longer text spreads
    // evenly to both sides of that point.
    LayoutUtil::layout(action.label, 0.5f, 0.5f, action.enabledRing, 1, 0.5f, false, kLabelGap, 0);
}

// At the table showing the menu ends a running auto-ready, even when the user then closes it.
void GameBackDialog::show()
{
    if (!isTutorial_) {
        GameButtonManager::getInstance()->cancelAutoReady();
    }
    showZoomIn();
}

void GameBackDialog::hide()
{
    hideZoomOut();
}

// Closing here as well would let the tutorial's toggle open the menu again within the same press.
void GameBackDialog::onKeyReleased(engine::KeyCode key)
{
    if (!isTutorial_) {
        BaseDialog::onKeyReleased(key);
    }
}

void GameBackDialog::lobbyCallback(engine::Ref*)
{
    // Comes first so that the menu closes on every path below, including the one that only asks
    // for confirmation.
    hide();
    if (isTutorial_) {
        if (tutorialLobbyHook()) {
            tutorialLobbyHook()();
        } else {
            engine::Log::print("GameBackDialog: no tutorial-lobby hook is set; the lesson stays open");
        }
        // The tutorial ends here, so the desk model, the auto-ready state and the exit below are
        // left alone.
        return;
    }
    // When the desk allows leaving, auto-ready is cancelled before the exit starts. Otherwise only
    // the message is posted, and auto-ready is not touched here.
    if (GameDeskModel::getInstance()->enableLeave()) {
        GameButtonManager::getInstance()->cancelAutoReady();
        MainGameManager::getInstance()->clientExitMainGame();
    } else {
        engine::NotificationCenter::getInstance()->postNotification(Messages::CONFITRM_FORCE_QUIT_DESK);
    }
}

// Greyed at once, before the server answers; the table enables it again when the answer comes.
void GameBackDialog::standUpCallback(engine::Ref*)
{
    setStandupEnable(false);
    GameButtonManager::getInstance()->cancelAutoReady();
    GameDeskModel::getInstance()->addStandByRequest();
    hide();
}

void GameBackDialog::setLobbyEnable(bool enabled)
{
    setActionEnable(lobby_, enabled);
}

void GameBackDialog::setStandupEnable(bool enabled)
{
    setActionEnable(standUp_, enabled);
}

// The button itself holds the state, so there is no separate flag to keep in step; it exists only
// after a successful init.
bool GameBackDialog::getLobbyEnable() const
{
    return lobby_.button->isEnabled();
}

bool GameBackDialog::getStandupEnable() const
{
    return standUp_.button->isEnabled();
}

// Changes the button, both rings, icon and label together, so that the look cannot drift from what
// can be pressed. A disabled icon gets opacity 153 of 255, which is 60 percent.
void GameBackDialog::setActionEnable(Action& action, bool enabled)
{
    action.button->setEnabled(enabled);
    action.enabledRing->setVisible(enabled);
    action.disabledRing->setVisible(!enabled);
    action.icon->setOpacity(enabled ? 255 : kDimmed);
    action.label->setColor(VespraUtil::toColor3B(enabled ? 0xFFFFFF : kDisabledText));
}
