#pragma once

#include <cstdint>
#include <vector>

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The chips of the daily special offer: the amount in groups of three digits, drawn with the
// store's digit pictures, with a comma picture over each join ("=1", "234", "567").
class DailyOfferCoinNode : public engine::Node {
public:
    static DailyOfferCoinNode* create();

    ~DailyOfferCoinNode() override;
    void setCoinNum(int64_t chips);
    void cleanCoins();
    void CleanCommas();

    const std::vector<engine::Label*>& getGroups() const { return groups_; }
    const std::vector<engine::Sprite*>& getCommas() const { return commas_; }

private:
    DailyOfferCoinNode() = default;
    void createItem(int64_t chips);
    void addGroup(const std::string& text);
    void layout();

    std::vector<engine::Label*> groups_;  // children
    std::vector<engine::Sprite*> commas_; // children
};
