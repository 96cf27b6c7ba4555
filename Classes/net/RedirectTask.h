#pragma once

#include <string>
#include <utility>

class DynamicImage;

// Finds where a picture URL redirects to. The asking node travels along only to be compared: the
// node may be gone by the time the job is done, so results are matched by image id.
class RedirectTask final {
public:
    RedirectTask(std::string url, DynamicImage* dynamicImage, int imgID);

    virtual std::string getUrl() const { return url_; }
    virtual void setUrl(std::string url) { url_ = std::move(url); }
    virtual std::string getUrlAfterRedirect() const { return urlAfterRedirect_; }
    virtual void setUrlAfterRedirect(std::string url) { urlAfterRedirect_ = std::move(url); }
    virtual DynamicImage* getDynamicImage() const { return dynamicImage_; }
    virtual void setDynamicImage(DynamicImage* dynamicImage) { dynamicImage_ = dynamicImage; }
    virtual int getImgID() const { return imgID_; }
    virtual void setImgID(int imgID) { imgID_ = imgID; }

private:
    std::string url_;
    std::string urlAfterRedirect_;
    DynamicImage* dynamicImage_;
    int imgID_;
};
