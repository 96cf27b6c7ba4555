#include "facebook/FacebookAndroidUtil.h"

#include "platform/JavaCall.h"

namespace {
const char* const kHelperClass = "com/game/facebook/FacebookJNIHelper";
const char* const kTextSignature = "()Ljava/lang/String;";

std::string askText(const char* method)
{
    return platform::JavaCall::callString(kHelperClass, method, kTextSignature);
}
} // namespace

FacebookUtil* FacebookUtil::getInstance()
{
    static FacebookAndroidUtil instance;
    return &instance;
}

std::string FacebookAndroidUtil::getToken()
{
    return askText("getToken");
}

std::string FacebookAndroidUtil::getID()
{
    return askText("getId");
}

std::string FacebookAndroidUtil::getName()
{
    return askText("getName");
}

std::string FacebookAndroidUtil::getGender()
{
    return askText("getGender");
}
