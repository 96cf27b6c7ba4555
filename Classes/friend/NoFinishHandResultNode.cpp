/*
 * Shows one unfinished hand as a title above a fixed grid of labels. init creates every label once
 * and leaves the texts of title and cells empty; setInfo then writes them, hides the rows that
 * have no player and calls layout. Since setInfo sets visibility and colour both ways, a node can
 * be filled again with another hand. layout depends on the title text and on the third row's
 * visibility, so it has to run after both are set.
 */
#include "friend/NoFinishHandResultNode.h"

#include <string>
#include <vector>

#include "engine/Label.h"
#include "model/NoFinishHandResult.h"
#include "model/SinglePlayerResult.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/Constants.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/TextFill.h"
#include "utils/TimeUtil.h"
#include "utils/VespraUtil.h"

namespace {

const char* const kFont = TextureConstants::fonts::SWISSB;
constexpr int kTextColour = 0x222222;
constexpr int kOwnColour = 0xFF7920;
constexpr int kHeaderColour = 0x8A8A8A;
constexpr int kPineapple = 1;
constexpr float kNameWidth = 130;
// Below this the chips are written in full.
constexpr int64_t kChipsThreshold = 10000;
constexpr float kRowPitch = 30;
constexpr R::string::name kHeaders[NoFinishHandResultNode::COLUMNS] = {R::string::name_label, R::string::result,
                                                                      R::string::chips, R::string::score};
// The gap before each header after the first.
constexpr float kHeaderGaps[NoFinishHandResultNode::COLUMNS] = {0, 105, 34, 41};

const std::string& text(R::string::name id)
{
    return RUtils::getInstance()->getString(id);
}

// Judges by the sign of the chips alone: 250 is win_2, 0 is tie and -250 is lose. The score plays
// no part.
R::string::name outcome(int64_t chips)
{
    return chips > 0 ? R::string::win_2 : chips == 0 ? R::string::tie : R::string::lose;
}

} // namespace

NoFinishHandResultNode* NoFinishHandResultNode::create()
{
    return engine::createWith(new NoFinishHandResultNode(), [](NoFinishHandResultNode& node) { return node.init(); });
}

bool NoFinishHandResultNode::init()
{
    if (!Node::init()) {
        return false;
    }
    // Only the width is fixed; layout reads the height the text ends up with.
    title_ = VespraUtil::createLabel(LabelData("", kFont, 22, kTextColour, engine::Size(WIDTH, 0)), 32);
    if (title_ == nullptr) {
        return false;
    }
    addChild(title_);
    for (int column = 0; column < COLUMNS; ++column) {
        headers_[column] = VespraUtil::createLabel(LabelData(text(kHeaders[column]), kFont, 20, kHeaderColour));
        if (headers_[column] == nullptr) {
            return false;
        }
        addChild(headers_[column]);
        for (int row = 0; row < ROWS; ++row) {
            const char* font = column == 0 ? Constants::DEFAULT_FONT : kFont;
            rows_[row][column] = VespraUtil::createLabel(LabelData("", font, 22, kTextColour));
            if (rows_[row][column] == nullptr) {
                return false;
            }
            addChild(rows_[row][column]);
        }
    }
    return true;
}

void NoFinishHandResultNode::setInfo(const NoFinishHandResult& result)
{
    // Game type 1 reads as pineapple; every other value falls to fantasyland.
    const std::string mode = text(result.getGameType() == kPineapple ? R::string::pineapple_mode : R::string::fantasyland);
    title_->setString(TextFill::fillAll(
        text(R::string::hand_exited_abnormally_2),
        {TimeUtil::getDateFormatHourMinute(result.getTime()), TimeUtil::getDateFormatShort(result.getTime()), mode}));
    const User* user = UserModel::getInstance()->getUser();
    // Without a user, -1 is compared with the players' uids instead, so no null user is read
    // below.
    const int ownId = user != nullptr ? user->getUserID() : -1;
    const std::vector<SinglePlayerResult*> players = result.getPlayerResults();
    for (int row = 0; row < ROWS; ++row) {
        // With two players rows 0 and 1 are shown, and row 2 is hidden and skipped before
        // players[2] could be read. Players beyond the third are left out.
        const bool shown = row < int(players.size());
        for (engine::Label* cell : rows_[row]) {
            cell->setVisible(shown);
        }
        if (!shown) {
            continue;
        }
        const SinglePlayerResult& player = *players[row];
        VespraUtil::limitName(rows_[row][0], player.getName(), kNameWidth);
        rows_[row][1]->setString(text(outcome(player.getChips())));
        rows_[row][2]->setString(VespraUtil::getNumKMB(player.getChips(), kChipsThreshold));
        rows_[row][3]->setString(std::to_string(player.getScore()));
        // Set for other players too, so that a row does not keep the highlight of an earlier hand.
        const engine::Color3B colour = VespraUtil::toColor3B(player.getUid() == ownId ? kOwnColour : kTextColour);
        for (engine::Label* cell : rows_[row]) {
            cell->setColor(colour);
        }
    }
    layout();
}

void NoFinishHandResultNode::layout()
{
    const bool thirdRow = rows_[ROWS - 1][0]->isVisible();
    const float titleHeight = title_->getContentSize().height;
    // The two heights differ by one row pitch, 30. A title 50 high gives 182 with three players
    // and 152 with two; one player or none also gives 152.
    setContentSize(engine::Size(WIDTH, titleHeight + (thirdRow ? 132 : 102)));
    LayoutUtil::layoutParentLeftTop(title_);
    LayoutUtil::layout(headers_[0], 0, 1, title_, 0, 0, false, 0, -12);
    for (int column = 1; column < COLUMNS; ++column) {
        // Each header hangs on the right edge of the one before, so a longer translated word
        // pushes the later columns along instead of overlapping them.
        LayoutUtil::layout(headers_[column], 0, 0.5f, headers_[column - 1], 1, 0.5f, false, kHeaderGaps[column], 0);
    }
    for (int row = 0; row < ROWS; ++row) {
        // Negative because offsets run upwards: row 0 starts 3 below the headers, row 1 33 and row
        // 2 63.
        const float drop = -(kRowPitch * row + 3);
        LayoutUtil::layout(rows_[row][0], 0, 1, headers_[0], 0, 0, false, 0, drop);
        for (int column = 1; column < COLUMNS; ++column) {
            // Names start at the first header's left edge, while the other cells are centred under
            // their headers, so their columns follow the headers' places.
            LayoutUtil::layout(rows_[row][column], 0.5f, 1, headers_[column], 0.5f, 0, false, 0, drop);
        }
    }
}
