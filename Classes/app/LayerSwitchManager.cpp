/*
 * Works through a queue of layer switches from the per-frame update, with at most one slide
 * running. A replacement is finished within one update, while a slide moves both layers inside the
 * running scene and ends in layerChangeFinished, called by an action on the outgoing layer. The
 * front task stays queued until its switch is over, because it holds the retains on both layers.
 */
#include "app/LayerSwitchManager.h"

#include "common/MainLayer.h"
#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/EaseExponentialInOut.h"
#include "engine/MoveBy.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "resources/Constants.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/ObserverUtil.h"
#include "utils/VespraUtil.h"

namespace {

void setInputEnabled(MainLayer* layer, bool enabled)
{
    layer->setKeyboardEnabled(enabled);
    layer->setEnableOperator(enabled);
}

float boxWidth(const engine::Node* node)
{
    const engine::Rect box = node->getBoundingBox();
    return box.getMaxX() - box.getMinX();
}

} // namespace

LayerSwitchManager* LayerSwitchManager::getInstance()
{
    static LayerSwitchManager instance;
    return &instance;
}

void LayerSwitchManager::slideToLayer(MainLayer* from, MainLayer* to, int switchType,
                                      LayerSwitchData::Callback callback)
{
    tasks_.push_back(std::make_unique<LayerSwitchData>(from, to, switchType, std::move(callback)));
}

void LayerSwitchManager::forceSwitchToLayer(MainLayer* to, LayerSwitchData::Callback callback)
{
    slideToLayer(nullptr, to, SWITCH_TYPE_REPLACE, std::move(callback));
}

void LayerSwitchManager::update(float)
{
    checkCurretTasks();
}

// Bypasses the queue. Only the task of a running slide is removed; tasks still waiting stay queued
// and are looked at again in a later frame.
void LayerSwitchManager::replaceScene(MainLayer* layer)
{
    dropRunningSlide();
    showInNewScene(layer);
}

void LayerSwitchManager::checkCurretTasks()
{
    // After a scene request nothing starts until the director's frame count has moved on, so
    // several queued replacements take effect in separate frames.
    if (tasks_.empty() || animating_ || sceneChangePending()) {
        return;
    }
    LayerSwitchData* task = tasks_.front().get();
    // A task with no outgoing layer has nothing to slide, so it becomes a replacement whatever its
    // type. This also lets createAnimation use the outgoing layer without a null check.
    if (task->getSwitchType() == SWITCH_TYPE_REPLACE || task->getFrom() == nullptr) {
        showInNewScene(task->getTo());
        task->layerSwtichOver();
        tasks_.pop_front();
        return;
    }
    createAnimation();
    animating_ = true;
}

void LayerSwitchManager::createAnimation()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    LayerSwitchData* task = tasks_.front().get();
    const int type = task->getSwitchType();
    MainLayer* from = task->getFrom();
    MainLayer* to = task->getTo();

    setInputEnabled(from, false);
    setInputEnabled(to, false);
    ObserverUtil::unregisterObservers(from);
    if (scene != nullptr && to->getParent() != scene) {
        // Detaching without cleanup leaves the layer's actions and schedules in place, and the
        // task's retain keeps the layer alive while it has no parent.
        to->removeFromParentAndCleanup(false);
        scene->addChild(to);
    }

    // Half of each width: boxes 800 and 600 wide give 400 + 300 = 700. For a switch from the right
    // the new layer starts at the old one's x + 700 and both move by -700, so the new layer lands
    // where the old one stood.
    const float distance = static_cast<float>(static_cast<double>(boxWidth(from)) / 2.0 +
                                              static_cast<double>(boxWidth(to)) / 2.0);
    const float direction = type == SWITCH_TYPE_FROM_RIGHT ? 1.0f : -1.0f;
    to->setPosition(from->getPositionX() + direction * distance, from->getPositionY());

    const engine::Vec2 offset(-direction * distance, 0);
    auto* moveIn = engine::EaseExponentialInOut::create(engine::MoveBy::create(Constants::SCENE_CHANGE_DURATION, offset));
    auto* moveOut = engine::EaseExponentialInOut::create(engine::MoveBy::create(Constants::SCENE_CHANGE_DURATION, offset));
    const unsigned slide = ++slide_;
    to->runAction(moveIn);
    // Only the outgoing layer's sequence reports the end; both moves have the same duration, so
    // one report is enough. The lambda holds this slide's number for the comparison in
    // layerChangeFinished.
    from->runAction(engine::Sequence::create(moveOut, engine::CallFunc::create([this, slide] { layerChangeFinished(slide); })));

    AudioManager::getInstance()->playSound(TextureConstants::sound::SWITCH_LAYER);
}

void LayerSwitchManager::layerChangeFinished(unsigned slide)
{
    if (!animating_ || slide != slide_ || tasks_.empty()) {
        return;
    }
    LayerSwitchData* task = tasks_.front().get();
    MainLayer* to = task->getTo();
    to->removeFromParentAndCleanup(false);
    showInNewScene(to);
    setInputEnabled(to, true);
    to->showFinished();
    // The callback lives in the task, so it has to run before pop_front destroys the task and
    // releases its layers.
    task->layerSwtichOver();
    tasks_.pop_front();
    animating_ = false;
}

void LayerSwitchManager::showInNewScene(MainLayer* layer)
{
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(VespraUtil::scene(layer));
    sceneRequested_ = true;
    requestFrame_ = director->getTotalFrames();
}

bool LayerSwitchManager::sceneChangePending() const
{
    return sceneRequested_ && engine::Director::getInstance()->getTotalFrames() == requestFrame_;
}

void LayerSwitchManager::dropRunningSlide()
{
    if (!animating_) {
        return;
    }
    // With the number raised, a late end report from the dropped slide no longer matches and is
    // ignored. The dropped task's own callback is not run.
    ++slide_;
    tasks_.pop_front();
    animating_ = false;
}
