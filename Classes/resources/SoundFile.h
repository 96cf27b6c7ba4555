#pragma once

#include <string>
#include <vector>

// The sound effects loaded into memory at start, in loading order.
class SoundFile {
public:
    static SoundFile* getInstance();

    void init();
    std::vector<std::string> getFileNames() const;

private:
    SoundFile() = default;

    std::vector<std::string> fileNames_;
};
