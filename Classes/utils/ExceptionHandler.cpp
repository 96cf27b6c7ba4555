/*
 * Passes the folder to the platform handler; no state is kept here.
 */
#include "utils/ExceptionHandler.h"

#include "engine/FileUtils.h"
#include "platform/CrashDumpHandler.h"

void initExceptionHandler() {
    platform::CrashDumpHandler::install(engine::FileUtils::getInstance()->getWritablePath());
}
