#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {
class Sprite;
}

// A picture node that shows a packaged placeholder at once and the wanted picture from the cache
// folders on external storage: built-in, Facebook and uploaded avatars. Main thread only.
class DynamicImage : public engine::Node {
public:
    static constexpr int KIND_FACEBOOK = 3;
    static constexpr int KIND_CUSTOM = 6;

    // The picture sprite shows the placeholder at the given scale; nullptr when init fails.
    static DynamicImage* createDynamicImage(const char* placeholder, float scale);

    bool init() override;
    virtual std::string getCurTaskPath() const { return curTaskPath_; }
    virtual void setCurTaskPath(const std::string& path) { curTaskPath_ = path; }
    virtual std::string getUrlToRedirect() const { return urlToRedirect_; }
    virtual void setUrlToRedirect(const std::string& url) { urlToRedirect_ = url; }

    // A Facebook avatar: type 1 asks for the "normal" picture, any other for the "small" one. The
    // profile-picture URL becomes the redirect this node waits for.
    void setFBImgData(const std::string& facebookId, int type);
    // An uploaded avatar by icon id: shown at once when cached, else its cache file becomes the
    // download this node waits for. Needs the configuration's URL record.
    void setCustomImgData(const std::string& iconId);
    // A packaged picture at the node's scale, or at the given one.
    void normalAvatarInit(const char* path);
    void normalAvatarInit(const char* path, float scale);
    void setDownloadSuccessCallback(std::function<void()> callback) { downloadSuccessCallback_ = std::move(callback); }
    // Shows a finished file by picture kind, then lays out and runs the callback.
    void downloadSuccess(const std::string& path, int kind);
    void setDefaultImage(const std::string& path);
    // Square centre crop that keeps the size shown now.
    void fitIconToLocal(const std::string& path);

    int getImageId() const { return imageId_; }
    engine::Sprite* getPictureSprite() const { return sprite_; }

protected:
    DynamicImage();
    void initItems(const char* placeholder, float scale);
    void layout();

private:
    std::string curTaskPath_;
    std::string urlToRedirect_;
    engine::Sprite* sprite_ = nullptr; // child
    std::function<void()> downloadSuccessCallback_ = [] {};
    float scale_ = 1.0f;
    int imageId_;
};
