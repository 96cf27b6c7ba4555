#pragma once

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "common/TabelViewMenu.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

// Where the buttons of a screen take touches and what they draw, in world coordinates, for checks
// that a player taps what he sees: no two buttons answer at one point, and a button answers
// wherever it is drawn.
namespace touchareas {

struct Button {
    engine::MenuItem* item = nullptr;
    engine::Rect touch;   // where the menu hands it a tap
    engine::Rect picture; // what it draws; empty for an invisible button
    std::string name;
};

inline engine::Rect worldBox(const engine::Node* node)
{
    return node->getNodeToWorldTransform().applyToRect(engine::Rect(engine::Vec2(), node->getContentSize()));
}

inline bool isEmpty(const engine::Rect& rect) { return rect.size.width <= 0 || rect.size.height <= 0; }

inline engine::Rect intersection(const engine::Rect& a, const engine::Rect& b)
{
    const float left = std::max(a.getMinX(), b.getMinX());
    const float right = std::min(a.getMaxX(), b.getMaxX());
    const float bottom = std::max(a.getMinY(), b.getMinY());
    const float top = std::min(a.getMaxY(), b.getMaxY());
    if (right <= left || top <= bottom) {
        return engine::Rect();
    }
    return engine::Rect(left, bottom, right - left, top - bottom);
}

inline engine::Rect unite(const engine::Rect& a, const engine::Rect& b)
{
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    const float left = std::min(a.getMinX(), b.getMinX());
    const float bottom = std::min(a.getMinY(), b.getMinY());
    return engine::Rect(left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left,
                        std::max(a.getMaxY(), b.getMaxY()) - bottom);
}

// True when b lies inside a, give or take the slack.
inline bool covers(const engine::Rect& a, const engine::Rect& b, float slack = 1.0f)
{
    return b.getMinX() >= a.getMinX() - slack && b.getMaxX() <= a.getMaxX() + slack &&
           b.getMinY() >= a.getMinY() - slack && b.getMaxY() <= a.getMaxY() + slack;
}

inline std::string describe(const engine::Rect& rect)
{
    std::ostringstream out;
    out << "(" << rect.getMinX() << "," << rect.getMinY() << " " << rect.size.width << "x" << rect.size.height << ")";
    return out.str();
}

// Whatever draws under the button (a picture, a frame, a label), shown all the way down.
inline void addPicture(const engine::Node* node, engine::Rect& picture)
{
    for (const engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const bool draws = dynamic_cast<const engine::Sprite*>(child) != nullptr ||
                           dynamic_cast<const engine::Scale9Sprite*>(child) != nullptr ||
                           dynamic_cast<const engine::Label*>(child) != nullptr;
        if (draws && !isEmpty(engine::Rect(engine::Vec2(), child->getContentSize()))) {
            picture = unite(picture, worldBox(child));
        }
        addPicture(child, picture);
    }
}

inline std::string typeName(const engine::Node* node)
{
    int status = 0;
    char* plain = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && plain != nullptr ? plain : typeid(*node).name();
    std::free(plain);
    return name;
}

// The button's type and its nearest ancestors' types, enough to find it in the code.
inline std::string nameOf(const engine::MenuItem* item)
{
    std::string name = typeName(item) + " #" + std::to_string(item->getTag());
    int levels = 0;
    for (const engine::Node* node = item->getParent(); node != nullptr && levels < 4; node = node->getParent()) {
        const std::string type = typeName(node);
        if (type.rfind("engine::", 0) == 0) continue;
        name = type + "/" + name;
        ++levels;
    }
    return name;
}

inline void collect(engine::Node* node, std::vector<Button>& found)
{
    if (!node->isVisible()) return;
    if (auto* menu = dynamic_cast<engine::Menu*>(node)) {
        if (!menu->isEnabled()) return;
        const auto* listMenu = dynamic_cast<const TabelViewMenu*>(menu);
        for (engine::Node* child : menu->getChildren()) {
            auto* item = dynamic_cast<engine::MenuItem*>(child);
            if (item == nullptr || !item->isVisible() || !item->isEnabled()) continue;
            Button button{item, worldBox(item), engine::Rect(), nameOf(item)};
            if (listMenu != nullptr) {
                // A list cell's buttons answer only inside the list.
                button.touch = intersection(button.touch, listMenu->getTouchRect());
            }
            if (isEmpty(button.touch)) continue;
            addPicture(item, button.picture);
            found.push_back(button);
        }
        return;
    }
    for (engine::Node* child : node->getChildren()) {
        collect(child, found);
    }
}

// The buttons a tap can reach under the root, with every ancestor shown.
inline std::vector<Button> buttons(engine::Node* root)
{
    for (const engine::Node* up = root; up != nullptr; up = up->getParent()) {
        if (!up->isVisible()) return {};
    }
    std::vector<Button> found;
    collect(root, found);
    return found;
}

// One line per fault: two buttons that answer at one point, or a button drawn where it does not
// answer. A pair the allowance accepts is not a fault.
template <typename Allowed>
std::vector<std::string> faults(const std::vector<Button>& found, Allowed allowed)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < found.size(); ++i) {
        const Button& a = found[i];
        if (!isEmpty(a.picture) && !covers(a.touch, a.picture)) {
            lines.push_back(a.name + " answers at " + describe(a.touch) + " but is drawn at " + describe(a.picture));
        }
        for (size_t j = i + 1; j < found.size(); ++j) {
            const Button& b = found[j];
            const engine::Rect common = intersection(a.touch, b.touch);
            // Shared edges of half a pixel come from rounding.
            if (common.size.width > 0.5f && common.size.height > 0.5f && !allowed(a, b)) {
                lines.push_back(a.name + " " + describe(a.touch) + " overlaps " + b.name + " " + describe(b.touch));
            }
        }
    }
    return lines;
}

inline std::vector<std::string> faults(const std::vector<Button>& found)
{
    return faults(found, [](const Button&, const Button&) { return false; });
}

} // namespace touchareas
