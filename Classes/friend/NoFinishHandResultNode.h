#pragma once

#include <array>

#include "engine/Node.h"

namespace engine {
class Label;
}

class NoFinishHandResult;

// One hand the user left before its end: when and in which mode it was, then up to three players
// with their outcome, chips and score under four column headers; the user's own row stands out.
class NoFinishHandResultNode : public engine::Node {
public:
    static constexpr float WIDTH = 440;
    static constexpr int ROWS = 3;
    static constexpr int COLUMNS = 4;

    static NoFinishHandResultNode* create();
    bool init() override;

    void setInfo(const NoFinishHandResult& result);

    engine::Label* getTitleLabel() const { return title_; }
    engine::Label* getCell(int row, int column) const { return rows_[row][column]; }

protected:
    NoFinishHandResultNode() = default;

private:
    void layout();

    engine::Label* title_ = nullptr;
    std::array<engine::Label*, COLUMNS> headers_{};
    std::array<std::array<engine::Label*, COLUMNS>, ROWS> rows_{};
};
