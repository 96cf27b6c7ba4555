/*
 * Carries what one layer switch needs from the moment it is queued until it is over: the two
 * layers, either of which may be null here, the switch type and a callback to run at the end.
 */
#pragma once

#include <functional>

class MainLayer;

// One queued change of screen. Both layers are retained while the task exists.
class LayerSwitchData {
public:
    using Callback = std::function<void()>;

    LayerSwitchData(MainLayer* from, MainLayer* to, int switchType, Callback callback);
    virtual ~LayerSwitchData();
    // A copy would release both layers a second time without having retained them.
    LayerSwitchData(const LayerSwitchData&) = delete;
    LayerSwitchData& operator=(const LayerSwitchData&) = delete;

    virtual MainLayer* getFrom() const { return from_; }
    virtual MainLayer* getTo() const { return to_; }
    virtual int getSwitchType() const { return switchType_; }
    Callback getCallback() const { return callback_; }
    void layerSwtichOver();

private:
    MainLayer* from_;
    MainLayer* to_;
    int switchType_;
    Callback callback_;
};
