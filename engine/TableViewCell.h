#pragma once

#include <cstddef>

#include "engine/Node.h"

namespace engine {

// One row (or column) of a table view; the data source fills it with its own children.
class TableViewCell : public Node {
public:
    static constexpr ptrdiff_t INVALID_INDEX = -1;

    static TableViewCell* create();

    ptrdiff_t getIdx() const { return idx_; }
    void setIdx(ptrdiff_t idx) { idx_ = idx; }
    void reset() { idx_ = INVALID_INDEX; }

protected:
    TableViewCell() = default;

private:
    ptrdiff_t idx_ = INVALID_INDEX;
};

} // namespace engine
