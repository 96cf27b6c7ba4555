/*
 * Keeps both layers of a queued switch alive by reference count: each non-null layer gets one
 * retain at construction and one matching release at destruction. The callback may be empty.
 */
#include "app/LayerSwitchData.h"

#include "common/MainLayer.h"

LayerSwitchData::LayerSwitchData(MainLayer* from, MainLayer* to, int switchType, Callback callback)
    : from_(from), to_(to), switchType_(switchType), callback_(std::move(callback))
{
    if (from_ != nullptr) {
        from_->retain();
    }
    if (to_ != nullptr) {
        to_->retain();
    }
}

LayerSwitchData::~LayerSwitchData()
{
    if (from_ != nullptr) {
        from_->release();
    }
    if (to_ != nullptr) {
        to_->release();
    }
}

void LayerSwitchData::layerSwtichOver()
{
    if (callback_) {
        callback_();
    }
}
