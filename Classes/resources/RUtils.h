#pragma once

#include <string>
#include <vector>

#include "resources/R.h"

// The UI texts by id, in English or Traditional Chinese as the device language says.
class RUtils {
public:
    static constexpr int TEXT_COUNT = 246;

    // The process-wide table; empty until init.
    static RUtils* getInstance();

    RUtils() = default;
    RUtils(const RUtils&) = delete;
    RUtils& operator=(const RUtils&) = delete;

    // Fills the table in the device language; does nothing once filled.
    void init();
    void init_en();
    void init_tw();

    // The text of `id`, or an empty text for an id outside the table.
    const std::string& getString(R::string::name id) const;

private:
    const std::string empty_;
    std::vector<std::string> strings_;
};
