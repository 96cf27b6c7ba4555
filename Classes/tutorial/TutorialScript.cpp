/*
 * Supplies the fixed cards, results and frame sizes that the lessons play back. In each card the
 * last number is the board cell: 0 to 2 are the top row, 3 to 7 the middle, 8 to 12 the bottom,
 * and -1 marks the folded card. The turn list and the frame table are built once and handed out by
 * reference, while boards and the result record are made afresh for each caller.
 */
#include "tutorial/TutorialScript.h"

#include "model/GameResultData.h"
#include "model/PlayerResultData.h"
#include "model/SingleCompareResuleData.h"
#include "resources/Constants.h"
#include "utils/PokerRules.h"

const std::vector<TutorialScript::Turn>& TutorialScript::turns()
{
    // The first turn deals five cards a side, and each later turn gives the opponent two and the
    // user three, so both boards reach 5 + 4 * 2 = 13. An effect belongs to the turn that fills
    // the row it names: cells 11 and 12 finish the bottom in turn three, cells 6 and 7 the middle
    // in turn four.
    static const std::vector<Turn> kTurns = {
        {{{1, 10, 8}, {1, 5, 9}, {0, 7, 3}, {3, 9, 4}, {3, 14, 0}},
         false,
         {},
         {{1, 13, 8}, {3, 13, 9}, {2, 14, 3}, {2, 11, 4}, {0, 12, 0}}},
        {{{1, 2, 10}, {0, 5, 5}}, false, {}, {{0, 9, 10}, {1, 9, 11}, {3, 3, -1}}},
        {{{1, 6, 11}, {1, 11, 12}}, true, {ROW_BOTTOM, 1, 5, 4}, {{2, 6, 5}, {0, 10, 1}, {3, 8, -1}}},
        {{{3, 6, 6}, {1, 8, 7}}, true, {ROW_MIDDLE, 0, 4, 4}, {{2, 9, 6}, {0, 13, 12}, {2, 5, -1}}},
        {{{0, 8, 1}, {3, 4, 2}}, false, {}, {{3, 12, 2}, {2, 8, 7}, {1, 7, -1}}},
    };
    return kTurns;
}

std::vector<Poker> TutorialScript::demoBoard()
{
    // The rows grow stronger downwards: a pair of 14s, a straight from 10 to 14, then three 13s
    // with two 12s.
    return {{0, 14, 0}, {2, 14, 1}, {3, 12, 2}, {1, 10, 3}, {1, 11, 4}, {2, 12, 5}, {2, 13, 6},
            {1, 14, 7}, {0, 13, 8}, {1, 13, 9}, {3, 13, 10}, {0, 12, 11}, {1, 12, 12}};
}

std::vector<Poker> TutorialScript::pineappleFantasyUser()
{
    return {{0, 7, 0},   {3, 7, 1},   {0, 5, 2},  {1, 13, 3},  {3, 12, 4}, {0, 11, 5}, {1, 10, 6},
            {3, 9, 7},   {2, 14, 8},  {2, 12, 9}, {2, 11, 10}, {2, 8, 11}, {2, 6, 12}};
}

std::vector<Poker> TutorialScript::pineappleFantasyOpponent()
{
    return {{0, 12, 0},  {1, 12, 1},  {3, 2, 2},   {3, 14, 3},  {3, 11, 4}, {3, 8, 5},  {3, 5, 6},
            {3, 4, 7},   {2, 13, 8},  {3, 13, 9},  {3, 10, 10}, {0, 10, 11}, {3, 6, 12}};
}

std::vector<Poker> TutorialScript::fantasyLessonUser()
{
    return {{0, 14, 0},  {1, 14, 1},  {0, 6, 2},   {3, 10, 3},  {2, 10, 4}, {1, 10, 5}, {2, 9, 6},
            {1, 9, 7},   {0, 12, 8},  {1, 12, 9},  {3, 12, 10}, {3, 7, 11}, {0, 7, 12}};
}

std::vector<Poker> TutorialScript::fantasyLessonOpponent()
{
    return {{2, 13, 0},  {3, 13, 1},  {1, 11, 2},  {2, 14, 3},  {2, 11, 4}, {2, 5, 5},  {2, 6, 6},
            {2, 3, 7},   {3, 8, 8},   {1, 8, 9},   {0, 8, 10},  {1, 4, 11}, {3, 4, 12}};
}

std::unique_ptr<ResultRecord> TutorialScript::pineappleRecord()
{
    const std::vector<Poker> user = {{0, 12, 0},  {0, 10, 1}, {3, 12, 2},  {2, 14, 3},  {2, 11, 4},
                                     {2, 6, 5},   {2, 9, 6},  {2, 8, 7},   {1, 13, 8},  {3, 13, 9},
                                     {1, 9, 10},  {0, 9, 11}, {0, 13, 12}};
    const std::vector<Poker> opponent = {{3, 14, 0}, {0, 8, 1}, {3, 4, 2},  {0, 5, 3},  {3, 6, 4},
                                         {0, 7, 5},  {1, 8, 6}, {3, 9, 7},  {1, 11, 8}, {1, 10, 9},
                                         {1, 6, 10}, {1, 5, 11}, {1, 2, 12}};
    // The figures must agree: 8 + 5 + 3 + 3 = 19, and 1900 is 19 times 100. The opponent's entry
    // repeats them negated, and TutorialSettlement::showScoop plays the same 19 points.
    ResultRecord::PlayerResults entries;
    entries.push_back(std::make_unique<PlayerResultData>(
        Constants::DEFAULT_USER_NAME, "0", "", 2, user,
        GameResultData(false, true, {1, 5, 6}, {7, 8, 6}, {SingleCompareResuleData(1, 0, 19, 8, 5, 3, 3, 1900)})));
    entries.push_back(std::make_unique<PlayerResultData>(
        "Joker", "0", "", 0, opponent,
        GameResultData(false, false, {0, 4, 5}, {0, 4, 4},
                       {SingleCompareResuleData(0, 2, -19, -8, -5, -3, -3, -1900)})));
    return std::make_unique<ResultRecord>(2, std::move(entries));
}

const TutorialScript::CompareFrame& TutorialScript::compareFrame(int row)
{
    // Cells 1, 5 and 10 are the middle cells of their rows. The row indexes the table unchecked,
    // so it must be 0, 1 or 2.
    static const CompareFrame kFrames[3] = {{234, 156, 1}, {388, 256, 5}, {388, 256, 10}};
    return kFrames[row];
}
