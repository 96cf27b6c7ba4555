#include "app/StartHook.h"

#include "app/AppDelegate.h"
#include "platform/AndroidLog.h"
#include "utils/ExceptionHandler.h"

extern "C" __attribute__((visibility("default"))) void quintaraStartHook()
{
    platform::AndroidLog::print(platform::AndroidLog::Debug, "main", "native start");
    initExceptionHandler();
    // Lives for the whole process: the engine reaches it as its application instance.
    new AppDelegate();
}
