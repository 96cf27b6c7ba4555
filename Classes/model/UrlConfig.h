/*
 * Holds five URL strings that are set together by the constructor or one by one by the setters.
 * Nothing is checked or completed here, so a caller gets exactly the text that was stored.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// Base URLs of remote pictures, from the configuration's "url" constants.
class UrlConfig {
public:
    // Leaves all five URLs empty until the setters fill them.
    UrlConfig() = default;
    UrlConfig(std::string giftUrl, std::string missionUrl, std::string fbShareGameUrl, std::string fbSharePicUrl, std::string customIconUrl);
    virtual ~UrlConfig() = default;

    // The getters return copies, so a later setter call does not change a string already handed
    // out.
    virtual std::string getGiftUrl() const { return giftUrl_; }
    virtual void setGiftUrl(std::string value) { giftUrl_ = std::move(value); }
    virtual std::string getMissionUrl() const { return missionUrl_; }
    virtual void setMissionUrl(std::string value) { missionUrl_ = std::move(value); }
    virtual std::string getFbShareGameUrl() const { return fbShareGameUrl_; }
    virtual void setFbShareGameUrl(std::string value) { fbShareGameUrl_ = std::move(value); }
    virtual std::string getFbSharePicUrl() const { return fbSharePicUrl_; }
    virtual void setFbSharePicUrl(std::string value) { fbSharePicUrl_ = std::move(value); }
    virtual std::string getCustomIconUrl() const { return customIconUrl_; }
    virtual void setCustomIconUrl(std::string value) { customIconUrl_ = std::move(value); }

private:
    std::string giftUrl_;
    std::string missionUrl_;
    std::string fbShareGameUrl_;
    std::string fbSharePicUrl_;
    std::string customIconUrl_;
};
