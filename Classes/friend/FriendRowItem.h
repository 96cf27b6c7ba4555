#pragma once

#include <initializer_list>

#include "engine/Ref.h"
#include "engine/TableViewCell.h"

namespace engine {
class Node;
class Scale9Sprite;
} // namespace engine

// A row of the friend dialog's lists: the list's full width, a separator line along its bottom, and
// the textures it asked for given back when it goes.
class FriendRowItem : public engine::TableViewCell {
public:
    static constexpr float WIDTH = 988;
    static constexpr float HEIGHT = 76;

    ~FriendRowItem() override;
    bool init() override;

protected:
    FriendRowItem() = default;

    template <typename Row>
    static Row* createRow(Row* row) {
        return engine::createWith(row, [](Row& made) { return made.init(); });
    }

    // Adds the parts that were made, in this order; the row places line_ among them.
    void addChildren(std::initializer_list<engine::Node*> children);
    void layoutLine();

    engine::Scale9Sprite* line_ = nullptr;
};
