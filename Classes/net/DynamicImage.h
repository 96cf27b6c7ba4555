#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {
class Sprite;
}

class DownLoadTask;
class RedirectTask;
class UrlConfig;

// A picture node that may have to come from the network: it shows a packaged placeholder at once,
// looks for the wanted picture in a cache folder on external storage and, when the file is
// missing, has the transfer workers fetch it (a Facebook avatar first resolves its redirect). The
// finished file is swapped in at the size the node already shows. Main thread only.
class DynamicImage : public engine::Node {
public:
    // Picture kinds, as carried by download jobs.
    static constexpr int KIND_MISSION = 1;
    static constexpr int KIND_GIFT = 2;
    static constexpr int KIND_FACEBOOK = 3;
    static constexpr int KIND_POSTER = 4;
    static constexpr int KIND_PREDOWNLOAD = 5;
    static constexpr int KIND_CUSTOM = 6;

    // The picture sprite shows the placeholder at the given scale; nullptr when init fails.
    static DynamicImage* createDynamicImage(const char* placeholder, float scale);
    // No picture sprite until a picture is shown.
    static DynamicImage* createDynamicImage();

    ~DynamicImage() override;

    // Where Facebook profile pictures are asked for; Constants::FB_DOWNLOAD_URL until set.
    static void setFacebookPictureBaseUrl(const std::string& url);
    static std::string getFacebookPictureBaseUrl();
    // The server configuration's picture addresses (gifts, uploaded avatars), or null before it has
    // loaded; the configuration model sets it when it is made.
    using UrlSource = std::function<const UrlConfig*()>;
    static void setUrlSource(UrlSource source);

    bool init() override;
    virtual std::string getCurTaskPath() const { return curTaskPath_; }
    virtual void setCurTaskPath(const std::string& path) { curTaskPath_ = path; }
    virtual std::string getUrlToRedirect() const { return urlToRedirect_; }
    virtual void setUrlToRedirect(const std::string& url) { urlToRedirect_ = url; }

    // Results are heard only while the node is part of the running scene.
    void onEnter() override;
    void onExit() override;

    // Each shows the cached file at once, or makes its cache file the download this node waits
    // for. An empty argument changes nothing.
    void setMissionImgData(const std::string& url);
    // Packaged gift pictures win over downloaded ones. A name that could leave the gift folder
    // (empty, "/" or "..") is refused.
    void setGiftImgData(const std::string& name);
    // A Facebook avatar: type 1 asks for the "normal" picture, any other for the "small" one. The
    // redirect is resolved again on every call; the profile-picture URL becomes the redirect this
    // node waits for.
    void setFBImgData(const std::string& facebookId, int type);
    // One cached poster per poster type.
    void setPostPicData(const std::string& url, int type);
    // A file not yet cached is only pre-downloaded: it shows the next time a node asks for it.
    void setPreDownloadImg(const std::string& url);
    // An uploaded avatar by icon id. Needs the configuration's URL record.
    void setCustomImgData(const std::string& iconId);
    // An existing file is shown as an uploaded avatar; a missing one changes nothing.
    void loadFromLocal(const std::string& path);

    // A packaged picture at the node's scale, or at the given one (the node's scale stays).
    void normalAvatarInit(const char* path);
    void normalAvatarInit(const char* path, float scale);
    void setDefaultImage(const std::string& path);
    void setDownloadSuccessCallback(std::function<void()> callback) { downloadSuccessCallback_ = std::move(callback); }

    // Shows a finished file by picture kind, then lays out and runs the callback.
    void downloadSuccess(const std::string& path, int kind);
    // Continues a Facebook avatar once its redirect target is known; the number is not used.
    void redirectSuccess(const std::string& url, int);
    // Only results for this node's id and for what it waits for now are taken.
    void downloadSuccessMsgReceived(const DownLoadTask* task);
    void redirectMsgReceived(const RedirectTask* task);

    // Square centre crop that keeps the size shown now; an unloadable file is deleted.
    void fitIconToLocal(const std::string& path);

    int getImageId() const { return imageId_; }
    engine::Sprite* getPictureSprite() const { return sprite_; }

protected:
    DynamicImage();
    void initItems(const char* placeholder, float scale);
    void layout();

private:
    void showCachedOrDownload(const std::string& url, const std::string& path, bool cached, int kind);

    std::string curTaskPath_;
    std::string urlToRedirect_;
    engine::Sprite* sprite_ = nullptr; // child
    std::function<void()> downloadSuccessCallback_ = [] {};
    float scale_ = 1.0f;
    int imageId_;
};
