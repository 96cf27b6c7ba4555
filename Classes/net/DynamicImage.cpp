/*
 * Shows pictures that may have to be fetched first. The setters for remote pictures turn their
 * argument into a cache path, then either show the file through downloadSuccess() or record the
 * path in curTaskPath_ and queue a download. A Facebook avatar takes one more step: the answer to
 * its redirect job reaches redirectSuccess(), which does the same with the target URL. Results
 * arrive as notifications heard by the nodes in the scene, so a node compares the image id and the
 * path or URL it waits for, and answers to older requests fall through.
 */
#include "net/DynamicImage.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "model/UrlConfig.h"
#include "net/DownLoadManager.h"
#include "net/DownLoadTask.h"
#include "net/RedirectManager.h"
#include "net/RedirectTask.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/MD5.h"
#include "utils/StringConverter.h"
#include "utils/VespraUtil.h"

namespace {

const char* const kPackagedGiftFolder = "image/en/gifts/";

// Touched on the main thread only.
int lastImageId = 0;

std::string& facebookPictureBaseUrl()
{
    static std::string url = Constants::FB_DOWNLOAD_URL;
    return url;
}

DynamicImage::UrlSource& urlSource()
{
    static DynamicImage::UrlSource source;
    return source;
}

const UrlConfig* pictureUrls()
{
    return urlSource() ? urlSource()() : nullptr;
}

std::string cachePath(const char* folder, const std::string& name)
{
    return VespraUtil::getExternalPath() + folder + name;
}

// The name comes from the server and becomes a file that is written and deleted.
bool isSafeFileName(const std::string& name)
{
    // Refuses "a/cup.png" and also "cup..png", because ".." is looked for anywhere in the name;
    // "cup.png" passes.
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

} // namespace

// Ids count up from 1, so they stay clear of the -1 of a pre-download job.
DynamicImage::DynamicImage() : imageId_(++lastImageId) {}

DynamicImage::~DynamicImage()
{
    // The observers hold a bare this, so none may outlive the node.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

DynamicImage* DynamicImage::createDynamicImage(const char* placeholder, float scale)
{
    return engine::createWith(new DynamicImage(), [&](DynamicImage& image) {
        if (!image.init()) {
            return false;
        }
        image.initItems(placeholder, scale);
        image.layout();
        return true;
    });
}

// Facebook and custom pictures are only fitted into an existing sprite, so a node made this way
// needs normalAvatarInit() or setDefaultImage() before one can show.
DynamicImage* DynamicImage::createDynamicImage()
{
    return engine::createWith(new DynamicImage(), [](DynamicImage& image) { return image.init(); });
}

void DynamicImage::setFacebookPictureBaseUrl(const std::string& url)
{
    facebookPictureBaseUrl() = url;
}

std::string DynamicImage::getFacebookPictureBaseUrl()
{
    return facebookPictureBaseUrl();
}

void DynamicImage::setUrlSource(UrlSource source)
{
    urlSource() = std::move(source);
}

bool DynamicImage::init()
{
    return Node::init();
}

void DynamicImage::onEnter()
{
    Node::onEnter();
    using Payload = engine::NotificationCenter::Payload;
    using Object = engine::NotificationCenter::Object;
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, [this](const Payload& payload) {
        if (const Object* object = std::get_if<Object>(&payload)) {
            downloadSuccessMsgReceived(object->as<DownLoadTask>());
        }
    }, Messages::ICON_DOWNLOAD_SUCCESS);
    center->addObserver(this, [this](const Payload& payload) {
        if (const Object* object = std::get_if<Object>(&payload)) {
            redirectMsgReceived(object->as<RedirectTask>());
        }
    }, Messages::ICON_REDIRECT_SUCCESS);
}

void DynamicImage::onExit()
{
    // A result announced after this is missed, but the downloaded file stays in the cache, where
    // the next request for it finds it.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    Node::onExit();
}

void DynamicImage::initItems(const char* placeholder, float scale)
{
    scale_ = scale;
    sprite_ = ResourceManager::getInstance()->createSprite(this, placeholder);
    if (sprite_ != nullptr) {
        sprite_->setScale(scale_);
        addChild(sprite_);
    }
}

void DynamicImage::layout()
{
    if (sprite_ == nullptr) {
        return;
    }
    const engine::Size& size = sprite_->getContentSize();
    // The node takes the size shown, not the size of the picture: 100 x 80 at scale 0.5 gives 50 x
    // 40.
    setContentSize(engine::Size(size.width * sprite_->getScaleX(), size.height * sprite_->getScaleY()));
    LayoutUtil::layoutParentCenter(sprite_, 0, 0);
}

void DynamicImage::showCachedOrDownload(const std::string& url, const std::string& path, bool cached, int kind)
{
    if (cached) {
        downloadSuccess(path, kind);
        return;
    }
    // Only one path is awaited. If picture B is asked for while A is still loading, B's path
    // replaces A's here and A's result is ignored when it comes, though its file stays cached.
    setCurTaskPath(path);
    DownLoadManager::getInstance()->addDownloadTask(new DownLoadTask(url, path, kind, imageId_));
}

void DynamicImage::setMissionImgData(const std::string& url)
{
    if (url.empty()) {
        return;
    }
    const std::string path = cachePath(Constants::FOLDER_TASKICON, md5(url));
    showCachedOrDownload(url, path, VespraUtil::isFileExist(path), KIND_MISSION);
}

void DynamicImage::setGiftImgData(const std::string& name)
{
    if (name.empty()) {
        return;
    }
    // Checked before the name is joined to either the packaged or the cache folder.
    if (!isSafeFileName(name)) {
        engine::Log::print("gift picture name refused: %s", name.c_str());
        return;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string packaged = files->fullPathForFilename(kPackagedGiftFolder + name);
    if (!packaged.empty() && files->isFileExist(packaged)) {
        if (sprite_ != nullptr) {
            if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, kPackagedGiftFolder + name)) {
                sprite_->setSpriteFrame(frame);
            }
        }
        return;
    }
    const std::string path = cachePath(Constants::FOLDER_GIFT, name);
    // Looked up before the configuration is needed, so a cached gift shows even while no picture
    // address is known.
    if (VespraUtil::isFileExist(path)) {
        downloadSuccess(path, KIND_GIFT);
        return;
    }
    const UrlConfig* urls = pictureUrls();
    if (urls == nullptr) {
        return;
    }
    showCachedOrDownload(urls->getGiftUrl() + name, path, false, KIND_GIFT);
}

void DynamicImage::setFBImgData(const std::string& facebookId, int type)
{
    const std::string url = facebookPictureBaseUrl() + facebookId + Constants::FB_GRAPH_STR +
                            (type == 1 ? "normal" : "small");
    setUrlToRedirect(url);
    RedirectManager::getInstance()->addRedirectTask(new RedirectTask(url, this, imageId_));
}

void DynamicImage::redirectSuccess(const std::string& url, int)
{
    engine::Log::print("redirect success url = %s", url.c_str());
    // The file is named after the redirect target, not the profile URL, so a target that changes
    // leads to a new download instead of the old file.
    const std::string path = cachePath(Constants::FOLDER_FB, md5(url));
    showCachedOrDownload(url, path, VespraUtil::isFileExist(path), KIND_FACEBOOK);
}

void DynamicImage::setPostPicData(const std::string& url, int type)
{
    if (url.empty()) {
        return;
    }
    const std::string path = VespraUtil::getPostPicFullPath(url, type);
    showCachedOrDownload(url, path, VespraUtil::isPostPicExit(url, VespraUtil::getPostTypeString(type)),
                         KIND_POSTER);
}

void DynamicImage::setPreDownloadImg(const std::string& url)
{
    if (url.empty()) {
        return;
    }
    const std::string path = cachePath(Constants::FOLDER_PREDOWNLOAD, md5(url));
    if (VespraUtil::isFileExist(path)) {
        downloadSuccess(path, KIND_PREDOWNLOAD);
        return;
    }
    // The job carries no node id, so no node shows its result.
    setCurTaskPath(path);
    DownLoadManager::getInstance()->addPreDownloadTask(url);
}

void DynamicImage::setCustomImgData(const std::string& iconId)
{
    const UrlConfig* urls = pictureUrls();
    if (iconId.empty() || urls == nullptr) {
        return;
    }
    const std::string url = urls->getCustomIconUrl() + iconId + ".jpg";
    const std::string path = cachePath(Constants::FOLDER_CUSTOM, md5(url));
    showCachedOrDownload(url, path, VespraUtil::isFileExist(path), KIND_CUSTOM);
}

void DynamicImage::loadFromLocal(const std::string& path)
{
    if (VespraUtil::isFileExist(path)) {
        // Shown as a custom picture, so a file that exists but cannot be loaded is deleted by
        // fitIconToLocal().
        downloadSuccess(path, KIND_CUSTOM);
    }
}

void DynamicImage::downloadSuccessMsgReceived(const DownLoadTask* task)
{
    // The id picks the node and the path picks the request: a result this node asked for earlier
    // but no longer waits for fails the path test.
    if (task != nullptr && task->getImgID() == imageId_ && task->getLocalPath() == curTaskPath_) {
        downloadSuccess(task->getLocalPath(), task->getImgType());
    }
}

void DynamicImage::redirectMsgReceived(const RedirectTask* task)
{
    if (task != nullptr && task->getImgID() == imageId_ && task->getUrl() == urlToRedirect_) {
        redirectSuccess(task->getUrlAfterRedirect(), 0);
    }
}

void DynamicImage::normalAvatarInit(const char* path)
{
    normalAvatarInit(path, scale_);
}

// The first call makes the sprite and later ones only change its frame; if no frame can be made,
// the old picture stays but still gets the new scale.
void DynamicImage::normalAvatarInit(const char* path, float scale)
{
    if (sprite_ == nullptr) {
        sprite_ = ResourceManager::getInstance()->createSprite(this, path);
        if (sprite_ == nullptr) {
            return;
        }
        addChild(sprite_);
    } else if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path)) {
        sprite_->setSpriteFrame(frame);
    }
    sprite_->setScale(scale);
    // Dropping the awaited path keeps a download still under way from replacing this avatar when
    // it finishes.
    setCurTaskPath("");
    layout();
}

void DynamicImage::downloadSuccess(const std::string& path, int kind)
{
    engine::Log::print("download success localPath = %s", path.c_str());
    switch (kind) {
    case KIND_MISSION:
    case KIND_GIFT:
    case KIND_POSTER:
    case KIND_PREDOWNLOAD: setDefaultImage(path); break;
    case KIND_FACEBOOK:
    case KIND_CUSTOM: fitIconToLocal(path); break;
    default: break;
    }
    // The path is reset before the callback runs, because the callback may ask for another
    // picture, whose path must stay.
    setCurTaskPath("");
    layout();
    // Runs even when the file could not be loaded, and must hold a function, since it is called
    // without a check.
    downloadSuccessCallback_();
}

void DynamicImage::setDefaultImage(const std::string& path)
{
    if (sprite_ != nullptr) {
        if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path)) {
            sprite_->setSpriteFrame(frame);
        }
        return;
    }
    sprite_ = ResourceManager::getInstance()->createSprite(this, path);
    if (sprite_ != nullptr) {
        addChild(sprite_);
        layout();
    }
}

void DynamicImage::fitIconToLocal(const std::string& path)
{
    // A file rewritten under the same name must be read again.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(path);
    // Textures are cached by path too; with only the frame removed, the old pixels would come
    // back.
    engine::TextureCache::getInstance()->removeTextureForKey(path);
    engine::Sprite* loaded = ResourceManager::getInstance()->createSprite(this, path);
    if (loaded == nullptr) {
        // Left in place, the broken file would count as cached and not be downloaded again.
        std::remove(path.c_str());
        engine::Log::print("img invalid");
        return;
    }
    if (sprite_ == nullptr) {
        return;
    }
    const engine::Size picture = loaded->getContentSize();
    const float w = picture.width;
    const float h = picture.height;
    const float side = std::min(w, h);
    // A 200 x 120 picture gives side 120 and a crop that starts at x = 40, y = 0.
    const engine::Rect square(w > h ? (w - h) / 2 : 0, h > w ? (h - w) / 2 : 0, side, side);
    const engine::Size& content = sprite_->getContentSize();
    // Read before the frame changes, since that changes the content size. A 100 x 100 sprite at
    // scale 0.5 shows 50 x 50, so a crop with side 120 gets scale 50 / 120, about 0.42.
    const float shownWidth = content.width * sprite_->getScaleX();
    const float shownHeight = content.height * sprite_->getScaleY();
    sprite_->setSpriteFrame(engine::SpriteFrame::createWithTexture(loaded->getTexture(), square));
    sprite_->setScaleX(shownWidth / side);
    sprite_->setScaleY(shownHeight / side);
}

// VespraUtil's avatar kinds are shown through this node, so they build with it.
void VespraUtil::showHeadIcon(DynamicImage* image, const std::string& icon, const std::string& facebookId,
                              int facebookPictureFlag)
{
    if (image == nullptr) {
        return;
    }
    switch (getHeadIconType(icon, facebookId)) {
    case 1:
        // The placeholder goes first: normalAvatarInit() also drops the awaited path, so an older
        // download cannot cover it while the redirect is resolved.
        image->normalAvatarInit(TextureConstants::image::en::head::HEAD_99);
        image->setFBImgData(facebookId, facebookPictureFlag);
        break;
    case 0: image->normalAvatarInit(getNormalHeadIconStr(StringConverter::toInt(icon)).c_str()); break;
    case 2: image->setCustomImgData(icon); break;
    default: break;
    }
}
