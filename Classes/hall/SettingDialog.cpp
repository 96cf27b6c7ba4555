/*
 * Builds a settings panel on the right edge of the screen, with six rows that pair a caption with
 * a switch or a button. The switches are filled from LocalDataManager during init, and each switch
 * callback writes its new state straight back there. Rules and tutorial slide the panel out before
 * opening what they lead to, while logout asks HallManager for a notification and leaves the panel
 * open. A touch that both begins and ends outside the panel closes it.
 */
#include "hall/SettingDialog.h"

#include "common/BaseButton.h"
#include "common/OnOffBtn.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "manager/HallDialogManager.h"
#include "hall/HallLayer.h"
#include "manager/HallManager.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "tutorial/TutorialManager.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/LocalDataManager.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace dialog = TextureConstants::image::en::gamescene::dialog;
namespace setting = TextureConstants::image::en::hallscene::setting;

namespace {

constexpr int LOGIN_TYPE_GUEST = 1;
constexpr int ROW_COUNT = 6;
// Index of the account caption in kCaptions, counted from 0. It has to follow if the rows are
// reordered.
constexpr int ACCOUNT_ROW = 5;
constexpr float CAPTION_X = -155;
constexpr float CONTROL_GAP = 17;
// Heights are measured from the middle of the panel: the rows lie at 162, 82, 2, -78, -158 and
// -238. The separator lines start at 122 with the same step, so each lies 40 below its row,
// halfway to the next.
constexpr float FIRST_ROW_Y = 162;
constexpr float ROW_STEP = 80;
constexpr float FIRST_LINE_Y = 122;

// The order must match the controls array in layout(), which pairs captions and controls by index.
const R::string::name kCaptions[ROW_COUNT] = {R::string::sound,    R::string::vibrate,  R::string::chat_bubbles,
                                              R::string::rules,    R::string::tutorial, R::string::account};

} // namespace

SettingDialog* SettingDialog::create()
{
    return engine::createWith(new SettingDialog(), [](SettingDialog& dialog) { return dialog.init(); });
}

SettingDialog::~SettingDialog() = default;

bool SettingDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    // The panel has to exist before initItems, which reads its height for the background and adds
    // the items to it. It is as tall as the scaled design and anchored at the middle of its right
    // edge.
    setAnimationNode(engine::Size(PANEL_WIDTH, Screen::getCurrentScreen()->getScaledDesignedHeight()),
                     engine::Vec2(1, 0.5f));
    getAnimationNode()->setCascadeOpacityEnabled(true);
    if (!initItems()) {
        return false;
    }
    layout();
    // Both calls use the finished switches, captions and logout button, so they come after
    // initItems.
    initByLoginType();
    initBeforeShow();
    return true;
}

OnOffBtn* SettingDialog::makeSwitch(void (SettingDialog::*action)())
{
    // The member pointer lets one helper serve the three switches, which share their pictures and
    // differ only in the callback they run.
    return OnOffBtn::create(dialog::SETTING_ON_A, dialog::SETTING_ON_B, dialog::SETTING_OFF_A, dialog::SETTING_OFF_B,
                            [this, action] { (this->*action)(); });
}

bool SettingDialog::initItems()
{
    const RUtils* texts = RUtils::getInstance();
    ResourceManager* resources = ResourceManager::getInstance();
    const float height = getAnimationNode()->getContentSize().height;
    background_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::hallscene::user::USER_BG, 600, height,
                                                 engine::Rect(1, 1, 500, 18));
    title_ = VespraUtil::createLabel(
        LabelData(texts->getString(R::string::setting), TextureConstants::fonts::SWISSB, 28, 0x83E1FF));
    titleIcon_ = resources->createSprite(this, TextureConstants::image::en::hallscene::SETTING_BTN_A);
    for (R::string::name id : kCaptions) {
        captions_.push_back(
            VespraUtil::createLabel(LabelData(texts->getString(id), TextureConstants::fonts::SWISSB, 22, 0xFFFFFF)));
    }
    soundBtn_ = makeSwitch(&SettingDialog::soundCallback);
    vibrateBtn_ = makeSwitch(&SettingDialog::vibrateCallback);
    chatBtn_ = makeSwitch(&SettingDialog::chatCallback);
    rulesBtn_ = BaseButton::create(setting::BTN_A, setting::BTN_B, [this](engine::Ref*) { rulesCallback(); },
                                   setting::RULES, 3, engine::Size());
    tutorialBtn_ = BaseButton::create(setting::BTN_A, setting::BTN_B, [this](engine::Ref*) { tutorialCallback(); },
                                      setting::RULES, 3, engine::Size());
    const LabelData logoutStyle(texts->getString(R::string::logout), TextureConstants::fonts::SWISSB, 18,
                                engine::Size(0, -1), 0x000000, 0xFFFFFF);
    logoutBtn_ = BaseButton::create(setting::BTN_A, setting::BTN_B, [this](engine::Ref*) { logoutCallback(); },
                                    &logoutStyle, 3, engine::Size());
    titleLine_ = resources->createSprite(this, setting::LINE1);
    // Lines separate neighbouring rows, so there is one fewer than rows.
    for (int i = 0; i < ROW_COUNT - 1; ++i) {
        lines_.push_back(resources->createSprite(this, setting::LINE2));
    }
    // The three buttons are left out of this list because they go into the menu through addBtn,
    // not directly into the panel; they get their own null check below.
    std::vector<engine::Node*> nodes = {background_, title_,  titleIcon_, soundBtn_,
                                        vibrateBtn_, chatBtn_, titleLine_};
    nodes.insert(nodes.end(), captions_.begin(), captions_.end());
    nodes.insert(nodes.end(), lines_.begin(), lines_.end());
    // Captions and lines were stored unchecked, so a failed one is caught here, before anything is
    // added to the panel.
    for (engine::Node* node : nodes) {
        if (node == nullptr) {
            return false;
        }
    }
    if (rulesBtn_ == nullptr || tutorialBtn_ == nullptr || logoutBtn_ == nullptr) {
        return false;
    }
    // A scale of -1 mirrors the picture left to right and keeps its size.
    background_->setScaleX(-1);
    for (engine::Node* node : nodes) {
        addToAnimationNode(node, 0);
    }
    addBtn(rulesBtn_);
    addBtn(tutorialBtn_);
    addBtn(logoutBtn_);
    return true;
}

void SettingDialog::layout()
{
    BaseDialog::layout();
    engine::Node* panel = getAnimationNode();
    // Places a node by an offset from the middle of the panel's right edge: a negative dx goes
    // left into the panel, a positive dy goes up.
    const auto midRight = [panel](engine::Node* node, float ax, float ay, float dx, float dy) {
        LayoutUtil::layout(node, ax, ay, panel, 1, 0.5f, true, dx, dy);
    };
    midRight(background_, 1, 0.5f, 0, 0);
    midRight(titleIcon_, 1, 0.5f, -15, 246);
    // The title is aligned to the icon, so the icon must be in place first.
    LayoutUtil::layoutLeft(title_, titleIcon_, -13);
    midRight(titleLine_, 1, 0.5f, 0, 202);
    engine::Node* controls[ROW_COUNT] = {soundBtn_, vibrateBtn_, chatBtn_, rulesBtn_, tutorialBtn_, logoutBtn_};
    for (int row = 0; row < ROW_COUNT; ++row) {
        midRight(captions_[row], 1, 0.5f, CAPTION_X, FIRST_ROW_Y - ROW_STEP * float(row));
        // Captions end 155 left of the panel's edge and the gap is 17, so the controls begin 138
        // from the edge, in one column whatever the length of the captions.
        LayoutUtil::layoutRight(controls[row], captions_[row], CONTROL_GAP);
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        midRight(lines_[i], 1, 0.5f, 0, FIRST_LINE_Y - ROW_STEP * float(i));
    }
}

void SettingDialog::initBeforeShow()
{
    const LocalDataManager* settings = LocalDataManager::getInstance();
    soundBtn_->setState(settings->getSoundEnable());
    vibrateBtn_->setState(settings->getVibrateEnable());
    chatBtn_->setState(settings->getChatBubblesEnable());
}

void SettingDialog::initByLoginType()
{
    // Values below the guest type count as guest as well: 0 and 1 hide the logout row, 2 shows it.
    // Button and caption change together, so no caption is left without its control.
    const bool guest = LocalDataManager::getInstance()->readLoginType() <= LOGIN_TYPE_GUEST;
    logoutBtn_->setVisible(!guest);
    captions_[ACCOUNT_ROW]->setVisible(!guest);
}

void SettingDialog::soundCallback()
{
    LocalDataManager::getInstance()->saveSoundEnable(soundBtn_->getState());
}

void SettingDialog::vibrateCallback()
{
    LocalDataManager::getInstance()->saveVibrateEnable(vibrateBtn_->getState());
}

void SettingDialog::chatCallback()
{
    LocalDataManager::getInstance()->saveChatBubblesEnable(chatBtn_->getState());
}

void SettingDialog::rulesCallback()
{
    // The panel starts to leave before the rules open, so the two don't compete for the screen.
    hide();
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_RULES);
}

void SettingDialog::tutorialCallback()
{
    hide();
    // The tutorial is given the hall layer, not this dialog, which is already on its way out.
    TutorialManager::getInstance()->initTutorialiDalog(TUTORIAL_TYPE_PINEAPPLE, HallManager::getInstance()->getHallLayer());
}

void SettingDialog::logoutCallback()
{
    // Nothing is logged out here; the tap only brings up the notification.
    HallManager::getInstance()->showLogoutNotification();
}

void SettingDialog::show()
{
    // Shadow and panel are driven separately, so hide() has to undo both.
    showShadow();
    showMoveLeft();
}

void SettingDialog::hide()
{
    hideShadow();
    hideMoveRight();
}

bool SettingDialog::onTouchBegan(engine::Touch* touch)
{
    if (!isVisible()) {
        return false;
    }
    // Touches inside the panel are claimed too. The starting side is remembered because the
    // decision to close falls at the release.
    touchBeganOutside_ = !inAnimationNode(touch->getLocation());
    return true;
}

void SettingDialog::onTouchEnded(engine::Touch* touch)
{
    // Both ends must lie outside: a drag that starts on the panel and slips off it leaves the
    // dialog open, and so does one that ends on it.
    if (touchBeganOutside_ && !inAnimationNode(touch->getLocation())) {
        hide();
    }
    touchBeganOutside_ = false;
}
