/*
 * Drives the main thread's share of network, socket and screen work once per frame, in a fixed
 * order. Nothing is handled before start() has been called, and stop() ends the updates without
 * destroying the instance.
 */
#include "app/UpdaterManager.h"

#include "app/LayerSwitchManager.h"
#include "engine/Director.h"
#include "net/DownLoadManager.h"
#include "net/RedirectManager.h"
#include "net/RequestController.h"
#include "net/UploadManager.h"
#include "socket/SocketResponseManager.h"

UpdaterManager* UpdaterManager::getInstance()
{
    // The scheduler outlives every node (the director is never destroyed).
    engine::Director::getInstance();
    static UpdaterManager instance;
    return &instance;
}

void UpdaterManager::start()
{
    scheduleUpdate();
    // The node never enters a scene, which would otherwise resume it, so it is resumed by hand.
    resume();
}

void UpdaterManager::stop()
{
    unscheduleUpdate();
}

void UpdaterManager::update(float dt)
{
    RequestController::getInstance()->handleResponsesInGLThread();
    RequestController::getInstance()->sendCommandsAsync();
    SocketResponseManager::getInstance()->dealResponsesInGLThread();
    SocketResponseManager::getInstance()->dealErrorInGLThread();
    // Comes after the request and socket responses, so a switch queued while they are handled can
    // begin in this same frame.
    LayerSwitchManager::getInstance()->update(dt);
    DownLoadManager::getInstance()->handleResponseInGLThread();
    RedirectManager::getInstance()->handleResponseInGLThread();
    UploadManager::getInstance()->handleResponseInGLThread();
}
