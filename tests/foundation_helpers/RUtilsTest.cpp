/*
 * Checks the tables of UI texts that RUtils fills for English and Chinese. The Tables fixture
 * fills one object per language directly, and its tests compare the two id by id: presence,
 * selected wordings, repeated texts, placeholders and outer blanks. The last test goes through
 * init() instead, where the language code set on Application decides which table is loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "resources/RUtils.h"

namespace {

// Turns a plain number into an id, so that loops can walk 0 to TEXT_COUNT - 1 and the range test
// can ask for numbers outside the table.
R::string::name id(int n) {
    return static_cast<R::string::name>(n);
}

// The printf conversions of a text, in order ("%%" included, since it changes what a caller passes).
std::vector<std::string> conversions(const std::string& text) {
    std::vector<std::string> found;
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at)) {
        // Each search skips one optional part: flags, then width and precision, then length. What
        // stops the last one is the conversion letter. In "%5.2f" the flags end at 1, the digits
        // at 4, and the 'f' there makes the piece five characters long.
        size_t end = text.find_first_not_of("-+ #0", at + 1);
        end = text.find_first_not_of("0123456789.", end);
        end = text.find_first_not_of("hljztL", end);
        // A text that stops in the middle of a conversion gives npos here. Taking the text's size
        // instead keeps the length right and lets the loop end.
        end = end == std::string::npos ? text.size() : end + 1;
        found.push_back(text.substr(at, end - at));
        // Going on behind the whole conversion keeps the second '%' of "%%" from starting another
        // one.
        at = end;
    }
    return found;
}

struct Tables : ::testing::Test {
    Tables() {
        english.init_en();
        chinese.init_tw();
    }
    RUtils english;
    RUtils chinese;
};

TEST_F(Tables, EveryIdHoldsATextInBothLanguages) {
    for (int n = 0; n < RUtils::TEXT_COUNT; ++n) {
        EXPECT_FALSE(english.getString(id(n)).empty()) << n;
        EXPECT_FALSE(chinese.getString(id(n)).empty()) << n;
    }
    // The numbers just outside both ends, one far beyond, and the smallest int, written as a
    // subtraction because 2147483648 does not fit an int literal.
    for (int n : {-1, RUtils::TEXT_COUNT, RUtils::TEXT_COUNT + 1000, -2147483647 - 1}) {
        EXPECT_EQ(english.getString(id(n)), "") << n;
        EXPECT_EQ(chinese.getString(id(n)), "") << n;
    }
    // A table that was never filled answers a valid id with an empty text too.
    EXPECT_EQ(RUtils().getString(R::string::accept), "");
}

TEST_F(Tables, TelltaleRows) {
    struct Row {
        R::string::name id;
        const char* english;
        const char* chinese;
    };
    const std::vector<Row> rows = {
        {R::string::accept, "Accept", "接受"},
        {R::string::back, "Back", "取消"},
        {R::string::bankruptcy_protection, "Bankruptcy protection: ", nullptr},
        {R::string::not_enough_chips_get_more, "You don't have enough\nchips. Get more chips?",
         "抱歉，由於您的籌碼不足，您被踢出了遊戲。"},
        {R::string::daily_chips_in_days, " daily chips in %s days.", "。"},
        {R::string::extra, "extra %s", "%s籌碼"},
        {R::string::table_not_exist, "Sorry, this table doesn\u2019t exist.", nullptr},
        {R::string::login_to_get, "Login to get ", "在30天里每天登入來獲取"},
        {R::string::hand_exited_abnormally_2,
         "Your hand at %s on %s in\n%s was exited abnormally.\nHere is the result of this hand:",
         "您在%s %s %s進行的遊戲未完成。這是您該局的遊戲結果："},
        {R::string::ok, "OK", "確認"},
        {R::string::next_daily_reward, "Next daily reward: %s remaining", "下一個月卡獎勵：刷新時間%s"},
        {R::string::royal_straight_flush, "Royal Straight Flush", "皇家\n同花順"},
        {R::string::rules, "Rules:", "支援："},
        {R::string::admin, "Admin", "系統郵件"},
        {R::string::yes_start_tutorial, "Yes,start the Tutorial", nullptr},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(english.getString(row.id), row.english) << row.id;
        // A null chinese text means that only the English wording of the row is checked.
        if (row.chinese != nullptr) {
            EXPECT_EQ(chinese.getString(row.id), row.chinese) << row.id;
        }
    }
    EXPECT_EQ(chinese.getString(R::string::hand_exited_abnormally),
              chinese.getString(R::string::hand_exited_abnormally_2));
}

TEST_F(Tables, RepeatedTextsKeepTheirOwnIds) {
    const std::vector<std::vector<int>> groups = {
        {16, 17, 18, 27}, {68, 69}, {78, 79}, {82, 87}, {89, 90}, {104, 105, 106, 107, 108, 109, 110},
        {146, 147}, {173, 177, 178}, {51, 194}, {243, 244},
    };
    for (const auto& group : groups) {
        // The first id of a group is the yardstick for the others, and only the English texts have
        // to agree.
        for (int n : group) {
            EXPECT_EQ(english.getString(id(n)), english.getString(id(group.front()))) << n;
        }
    }
}

// A caller fills a text with the same arguments in either language.
TEST_F(Tables, PlaceholdersMatchInEveryPair) {
    for (int n = 0; n < RUtils::TEXT_COUNT; ++n) {
        // The English text of this one id holds a "%s", but the Chinese one is just "。", so no
        // conversion is expected there.
        const std::vector<std::string> expected =
            n == R::string::daily_chips_in_days ? std::vector<std::string>{} : conversions(english.getString(id(n)));
        EXPECT_EQ(conversions(chinese.getString(id(n))), expected) << n << ": " << english.getString(id(n));
    }
    // Tests the helper itself: if it found nothing, the loop above would compare empty lists and
    // pass.
    EXPECT_EQ(conversions("%s / %5.2f 100%% %lld"), (std::vector<std::string>{"%s", "%5.2f", "%%", "%lld"}));
}

TEST_F(Tables, ChineseTextsHaveNoOuterBlanks) {
    for (int n = 0; n < RUtils::TEXT_COUNT; ++n) {
        const std::string& text = chinese.getString(id(n));
        // front() and back() need a text that is not empty, which EveryIdHoldsATextInBothLanguages
        // checks for every id.
        EXPECT_NE(text.front(), ' ') << n;
        EXPECT_NE(text.back(), ' ') << n;
    }
    // These English texts do begin or end with a blank, as "Login to get " does, so the rule for
    // the Chinese table must not be carried over to them.
    for (int n : {8, 37, 58, 65, 66, 73, 119}) {
        const std::string& text = english.getString(id(n));
        EXPECT_TRUE(text.front() == ' ' || text.back() == ' ') << n;
    }
}

TEST(RUtilsTest, DeviceLanguageChoosesTheTableOnce) {
    struct Case {
        const char* code;
        const char* ok;
    };
    // Only the exact code "zh" selects Chinese. Other languages, the empty code and even "zh-TW"
    // get the English table.
    const std::vector<Case> cases = {{"zh", "確認"}, {"fr", "OK"}, {"de", "OK"}, {"", "OK"}, {"zh-TW", "OK"}};
    for (const Case& c : cases) {
        engine::Application::setCurrentLanguageCode(c.code);
        RUtils table;
        table.init();
        EXPECT_EQ(table.getString(R::string::ok), c.ok) << c.code;

        // Later calls neither switch the language nor double the table.
        engine::Application::setCurrentLanguageCode(std::string(c.code) == "zh" ? "en" : "zh");
        table.init();
        EXPECT_EQ(table.getString(R::string::ok), c.ok) << c.code;
        // Had the second init() appended its texts, the first number past the end would now hold
        // one.
        EXPECT_EQ(table.getString(id(RUtils::TEXT_COUNT)), "") << c.code;
    }
    // The language code outlives this test, so it is left at "en" and not at the last value of the
    // loop.
    engine::Application::setCurrentLanguageCode("en");
    EXPECT_EQ(RUtils::getInstance(), RUtils::getInstance());
}

} // namespace
