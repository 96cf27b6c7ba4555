#pragma once

#include <string>
#include <utility>

// One picture download: where from, where to, which kind of picture and which picture node asked
// (-1 for a pre-download, which no node waits for).
class DownLoadTask final {
public:
    DownLoadTask(std::string url, std::string localPath, int imgType, int imgID);

    virtual std::string getUrl() const { return url_; }
    virtual void setUrl(std::string url) { url_ = std::move(url); }
    virtual std::string getLocalPath() const { return localPath_; }
    virtual void setLocalPath(std::string localPath) { localPath_ = std::move(localPath); }
    virtual int getImgType() const { return imgType_; }
    virtual void setImgType(int imgType) { imgType_ = imgType; }
    virtual int getImgID() const { return imgID_; }
    virtual void setImgID(int imgID) { imgID_ = imgID; }

private:
    std::string url_;
    std::string localPath_;
    int imgType_;
    int imgID_;
};
