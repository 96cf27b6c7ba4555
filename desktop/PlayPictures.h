#pragma once

#include <string>

// The play-through's pictures of the frame, numbered in the order taken, in one folder.
class PlayPictures {
public:
    explicit PlayPictures(std::string folder);

    void shoot(const std::string& name);
    int count() const { return shots_; }
    const std::string& getFolder() const { return folder_; }

private:
    std::string folder_;
    int shots_ = 0;
};
