#pragma once

#include <vector>

#include "common/BaseButton.h"
#include "resources/R.h"

namespace engine {
class ClippingNode;
class Node;
class Ref;
class Scale9Sprite;
} // namespace engine

class BaseTab;

// The parts the lobby's tabbed panels (friends, missions, rules) share: the panel picture as high as
// the screen allows, the back button at its top left, the tab bar along its top and the clipping that
// hides rows scrolled under the frame. Each dialog adds them in its own order.
class TabbedPanel {
public:
    static constexpr float WIDTH = 1002;

    // The screen's design height less the panel's inset.
    static float height();
    // The friends panel's picture, or `picture` stretched the same way.
    static engine::Scale9Sprite* createBackground();
    static engine::Scale9Sprite* createBackground(const char* picture);
    static BaseButton* createBackButton(BaseButton::Callback callback);
    // One tab per title, in order, each tapping `select`; a tab that cannot be made is left out.
    static std::vector<BaseTab*> createTabs(const std::vector<R::string::name>& titles,
                                            const BaseButton::Callback& select);
    // Inverted at threshold 0: what it holds shows only where the stencil is transparent. `owner`
    // holds the stencil's picture; null when it cannot be made.
    static engine::ClippingNode* createClipping(engine::Node* owner);

    // The back button (in its menu) and the tabs on the panel picture.
    static void layoutBar(engine::Scale9Sprite* background, BaseButton* back, const std::vector<BaseTab*>& tabs);
    // The bar and the clipping on the panel picture.
    static void layout(engine::Scale9Sprite* background, BaseButton* back, const std::vector<BaseTab*>& tabs,
                       engine::ClippingNode* clipping);
    static void layoutPage(engine::Node* page, engine::ClippingNode* clipping);
    // Tab `index` selected, the others pressable.
    static void select(const std::vector<BaseTab*>& tabs, int index);
    // The index of the tab whose button sent the tap, 0 when none did.
    static int indexOf(const std::vector<BaseTab*>& tabs, const engine::Ref* sender);
};
