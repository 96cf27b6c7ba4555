#pragma once

#include <string>
#include <utility>

constexpr int POSTER_TYPE_CHIP_DISCOUNT = 1;
constexpr int POSTER_TYPE_SUGGEST_UPDATE = 2;
constexpr int POSTER_TYPE_NORMAL_POST = 3;
constexpr int POSTER_TYPE_DAILY_OFFER = 4;
constexpr int POSTER_TYPE_30_MIN_OFFER = 5;
constexpr int POSTER_TYPE_FREE_CHIP = 6;

// One lobby poster: its type, the seconds between two showings of that type, its picture and its
// priority (the smallest is shown first).
class PosterData {
public:
    PosterData() = default;
    PosterData(int type, int interval, std::string url, int priority)
        : type_(type), interval_(interval), url_(std::move(url)), priority_(priority)
    {
    }

    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    int getInterval() const { return interval_; }
    void setInterval(int interval) { interval_ = interval; }
    const std::string& getUrl() const { return url_; }
    void setUrl(const std::string& url) { url_ = url; }
    int getPriority() const { return priority_; }
    void setPriority(int priority) { priority_ = priority; }

private:
    int type_ = 0;
    int interval_ = 0;
    std::string url_;
    int priority_ = 0;
};
