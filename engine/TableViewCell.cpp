/*
 * Creates cells, nodes whose index stays invalid until setIdx.
 */
#include "engine/TableViewCell.h"

namespace engine {

TableViewCell* TableViewCell::create() {
    return createWith(new TableViewCell(), [](TableViewCell& c) { return c.init(); });
}

} // namespace engine
