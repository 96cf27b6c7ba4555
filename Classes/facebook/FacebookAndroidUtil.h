#pragma once

#include "facebook/FacebookUtil.h"

// The Facebook bridge over the app's Java helper class; a missing class or method gives empty text.
class FacebookAndroidUtil : public FacebookUtil {
public:
    std::string getToken() override;
    std::string getID() override;
    std::string getName() override;
    std::string getGender() override;
};
