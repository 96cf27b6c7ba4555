#pragma once

#include <string>

// The game's way to Facebook: the signed-in account's details, asked of the platform on every call.
class FacebookUtil {
public:
    static FacebookUtil* getInstance();

    virtual std::string getToken() = 0;
    virtual std::string getID() = 0;
    virtual std::string getName() = 0;
    virtual std::string getGender() = 0;

protected:
    FacebookUtil() = default;
    ~FacebookUtil() = default;
};
