#include "hall/HeadSelectDialog.h"

#include <cstdlib>

#include "common/BaseButton.h"
#include "common/HeadIconNode.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/NotificationCenter.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "hall/UserInfoDialog.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "model/UserModel.h"
#include "net/DynamicImage.h"
#include "net/RequestController.h"
#include "net/UploadManager.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/PhotoPicker.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float HEAD_SIZE = 112;
constexpr int ICON_BUILT_IN = 0;
constexpr int ICON_UPLOADED = 2;
constexpr float SAVE_DELAY = 0.1f;
constexpr int COLUMNS = 4;

} // namespace

HeadSelectDialog* HeadSelectDialog::create()
{
    return engine::createWith(new HeadSelectDialog(), [](HeadSelectDialog& dialog) { return dialog.init(); });
}

HeadSelectDialog::~HeadSelectDialog() = default;

std::string HeadSelectDialog::customIconPath()
{
    return VespraUtil::getExternalPath() + Constants::FOLDER_CUSTOM + Constants::USER_CUSTOM_ICON_NAME;
}

bool HeadSelectDialog::init()
{
    if (!BaseDialog::init() || !initItems()) {
        return false;
    }
    layout();
    User* record = UserModel::getInstance()->getUser();
    refreshCustomIcon(record != nullptr ? record->getIcon() : "");
    return true;
}

bool HeadSelectDialog::initItems()
{
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TextureConstants::image::en::hallscene::user::HEAD_SELECT_BG);
    selectBox_ = resources->createSprite(this, TextureConstants::image::en::head::SELECT_HEAD_BG);
    photoMark_ = resources->createSprite(this, TextureConstants::image::en::head::CUSTOMMIZE);
    const LabelData okStyle(RUtils::getInstance()->getString(R::string::ok_2), TextureConstants::fonts::SWISSB, 38,
                            engine::Size(0, -1), 0x000000, 0xFFFFFF);
    okBtn_ = BaseButton::create9SpriteBtn(TextureConstants::image::en::btn::BLUE_1_A,
                                          TextureConstants::image::en::btn::BLUE_1_B,
                                          [this](engine::Ref*) { okCallback(); }, &okStyle, 185.3f, 59.5f,
                                          engine::Rect(25, 25, 168, 20), 3);
    if (background_ == nullptr || selectBox_ == nullptr || photoMark_ == nullptr || okBtn_ == nullptr) {
        return false;
    }
    setAnimationNode(background_->getContentSize(), engine::Vec2(0.5f, 0.5f));
    addToAnimationNode(background_, 0);
    for (int i = 0; i < CELL_COUNT; ++i) {
        heads_[i] = HeadIconNode::create(HEAD_SIZE);
        buttons_[i] = BaseButton::create([this, i](engine::Ref*) { headSelectCallback(i); },
                                         engine::Size(HEAD_SIZE, HEAD_SIZE));
        if (heads_[i] == nullptr || buttons_[i] == nullptr) {
            return false;
        }
        buttons_[i]->setTag(i);
        const std::string icon = i < BUILT_IN_COUNT ? std::to_string(i) : Constants::DEFAULT_ICON;
        VespraUtil::showHeadIcon(heads_[i]->getHeadIconPoint(), icon, "", 1);
        addToAnimationNode(heads_[i], 1);
        addBtn(buttons_[i]);
    }
    addToAnimationNode(selectBox_, 2);
    addToAnimationNode(photoMark_, 2);
    addBtn(okBtn_);
    selectBox_->setVisible(false);
    return true;
}

engine::Vec2 HeadSelectDialog::cellCentre(int index) const
{
    const engine::Size& bg = background_->getContentSize();
    const float left = 70 + float(index % COLUMNS) * 148;
    const float top = bg.height - (40 + float(index / COLUMNS) * 138);
    return engine::Vec2(left + HEAD_SIZE / 2, top - HEAD_SIZE / 2);
}

void HeadSelectDialog::centreOnCell(engine::Node* node, int index)
{
    const engine::Vec2 centre = cellCentre(index);
    const engine::Size& bg = background_->getContentSize();
    LayoutUtil::layout(node, 0.5f, 0.5f, background_, centre.x / bg.width, centre.y / bg.height, false);
}

void HeadSelectDialog::layout()
{
    BaseDialog::layout();
    LayoutUtil::layoutParentCenter(background_);
    for (int i = 0; i < CELL_COUNT; ++i) {
        centreOnCell(heads_[i], i);
        centreOnCell(buttons_[i], i);
    }
    centreOnCell(photoMark_, PHOTO_CELL);
    setHeadBox(selectedIndex_);
    LayoutUtil::layout(okBtn_, 0.5f, 0, getAnimationNode(), 0.5f, 0, true, 0, 30);
}

void HeadSelectDialog::refreshCustomIcon(const std::string& icon)
{
    if (VespraUtil::getHeadIconType(icon, "") == ICON_UPLOADED) {
        VespraUtil::showHeadIcon(heads_[PHOTO_CELL]->getHeadIconPoint(), icon, "", 1);
    }
}

void HeadSelectDialog::setBeforeShow()
{
    User* record = UserModel::getInstance()->getUser();
    const std::string icon = record != nullptr ? record->getIcon() : "";
    int selected = -1;
    switch (VespraUtil::getHeadIconType(icon, "")) {
    case ICON_BUILT_IN: {
        const int id = std::atoi(icon.c_str());
        selected = id >= 0 && id < BUILT_IN_COUNT ? id : -1;
        break;
    }
    case ICON_UPLOADED:
        selected = PHOTO_CELL;
        refreshCustomIcon(icon);
        break;
    default:
        break;
    }
    setHeadBox(selected);
    photoPicked_ = false;
}

void HeadSelectDialog::show()
{
    setBeforeShow();
    showShadow();
    showZoomIn();
}

void HeadSelectDialog::hide()
{
    hideShadow();
    hideZoomOut();
}

void HeadSelectDialog::headSelectCallback(int tag)
{
    if (tag == PHOTO_CELL) {
        PhotoPicker::showSelector();
    } else {
        setHeadBox(tag);
    }
}

void HeadSelectDialog::setHeadBox(int index)
{
    selectedIndex_ = index;
    const bool valid = index >= 0 && index < CELL_COUNT;
    selectBox_->setVisible(valid);
    if (valid) {
        centreOnCell(selectBox_, index);
    }
}

void HeadSelectDialog::saveCustomIconDelay()
{
    runAction(engine::Sequence::create(engine::DelayTime::create(SAVE_DELAY),
                                       engine::CallFunc::create([this] { saveCustomIcon(); })));
}

void HeadSelectDialog::saveCustomIcon()
{
    heads_[PHOTO_CELL]->getHeadIconPoint()->loadFromLocal(customIconPath());
    setHeadBox(PHOTO_CELL);
    photoPicked_ = true;
}

void HeadSelectDialog::okCallback()
{
    User* record = UserModel::getInstance()->getUser();
    if (record == nullptr) {
        return;
    }
    const std::string icon = record->getIcon();
    const int type = VespraUtil::getHeadIconType(icon, "");
    if (type != ICON_BUILT_IN && type != ICON_UPLOADED) {
        return;
    }
    if (selectedIndex_ == PHOTO_CELL && photoPicked_) {
        UploadManager::getInstance()->addUploadTask(
            new UploadTask(Constants::ICON_UPLOAD_URL, customIconPath(), std::to_string(record->getUserID()),
                           record->getSessionID(), "1", std::to_string(RequestController::getInstance()->getVersion())));
        HallManager::getInstance()->showPlayNowLoading(true);
        return;
    }
    if (selectedIndex_ < 0 || selectedIndex_ > LAST_BUILT_IN_ICON) {
        hide();
        return;
    }
    if (selectedIndex_ != std::atoi(icon.c_str())) {
        engine::NotificationCenter::getInstance()->postNotification(Messages::CHANGE_USER_ICON, selectedIndex_);
        UserModel::getInstance()->changeIcon(selectedIndex_);
    }
    hide();
}

void HeadSelectDialog::hideFinished()
{
    BaseDialog::hideFinished();
    HallManager* hall = HallManager::getInstance();
    if (!hall->getNeedTipEditUserInfo()) {
        return;
    }
    if (UserInfoDialog* info = HallDialogManager::getInstance()->getUserInfoDialog()) {
        info->setEditName();
    }
    hall->setNeedTipEditUserInfo(false);
}
