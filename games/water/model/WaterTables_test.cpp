/*
 * Checks how table text becomes rows: line splitting, the Base64 marker, column binding, cell
 * conversion, and the caching done by a table manager. The texts go through the framework's
 * `LoadLocalTable`, with `Levels` and `BottleColor` as row types. Most cases use text in memory;
 * the manager test writes a real file under a temporary resource root. The last tests cover the
 * parsing of colour values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Base64.h"
#include "engine/Resources.h"
#include "framework/tables/LoadLocalTable.h"
#include "framework/tables/TableBaseManager.h"
#include "games/water/model/BottleColor.h"
#include "games/water/model/Levels.h"
#include "games/water/model/LogCapture.h"

namespace {

// The water rows through the framework's table reader.
std::vector<Levels> ReadLevels(const std::string& text) {
    auto rows = LoadLocalTable::ProcessText<Levels>(text, "levels/lvdata");
    // A refused table and one without rows both come back empty here, so callers check the size
    // before indexing.
    return rows ? *rows : std::vector<Levels>{};
}

TEST(WaterTables, LineEndingsAndBlankLinesDoNotMatter) {
    const auto lf = ReadLevels("t\nID\tCount\tDesc\tColumn\n1\t3\t1,1,1,1\t3\n2\t4\t2,2,2,2\t2\n");
    const auto crlf = ReadLevels("t\r\n\r\nID\tCount\tDesc\tColumn\r\n1\t3\t1,1,1,1\t3\r\n\r\n2\t4\t2,2,2,2\t2\r\n");
    ASSERT_EQ(lf.size(), 2u);
    ASSERT_EQ(crlf.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(lf[i].ID, crlf[i].ID);
        EXPECT_EQ(lf[i].Count, crlf[i].Count);
        EXPECT_EQ(lf[i].Desc, crlf[i].Desc);
        EXPECT_EQ(lf[i].Column, crlf[i].Column);
    }
    // Pins a real value: the loop above would also pass if both texts were misread in the same
    // way.
    EXPECT_EQ(lf[1].Desc, "2,2,2,2");
}

TEST(WaterTables, MarkedTextIsBase64) {
    const std::string plain = "t\nID\tValue\n3\t#102030\n";
    const std::string enc = engine::Base64::Encode(plain);
    // One marker in front and one after the fourth character, so the reader has to remove each
    // occurrence, not just a prefix.
    const std::string marked = "tarnwell" + enc.substr(0, 4) + "tarnwell" + enc.substr(4);
    auto rows = LoadLocalTable::ProcessText<BottleColor>(marked, "Color");
    ASSERT_TRUE(rows && rows->size() == 1u);
    EXPECT_EQ((*rows)[0].Value, "#102030");
    WaterSort::LogCapture log;
    // Without its marker the text is "!!!", which is not Base64, so no table may come back.
    EXPECT_FALSE(LoadLocalTable::ProcessText<BottleColor>("tarnwell!!!", "Color"));
}

TEST(WaterTables, StringCellsLoseTheirQuotes) {
    struct Case {
        const char* cell;
        const char* value;
    };
    for (const Case& c : {Case{"a\"\"b", "a\"b"}, Case{"\"a\"", "a"}, Case{"\"\"", "\""}, Case{"plain", "plain"}})
        EXPECT_EQ(TableCell::ToString(c.cell), c.value) << c.cell;
}

TEST(WaterTables, ColumnsFollowTheNonEmptyMemberNames) {
    // The empty name shifts Desc and Column one cell left.
    const auto rows = ReadLevels("t\nID\t\tCount\tDesc\tColumn\n1\t3\t1,1,1,1\t4\n2\t5\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Count, 3);
    EXPECT_EQ(rows[0].Desc, "1,1,1,1");
    EXPECT_EQ(rows[0].Column, 4);
    // Fewer cells than names: the rest keep their defaults, silently.
    EXPECT_EQ(rows[1].Count, 5);
    EXPECT_EQ(rows[1].Desc, "");
    EXPECT_EQ(rows[1].Column, 0);
}

TEST(WaterTables, BadCellsAreLoggedAndKeepTheirDefault) {
    WaterSort::LogCapture log;
    // The count "12x" must fail as a whole and not become 12, while the blanks around 4 are
    // accepted.
    const auto rows = ReadLevels("t\nID\tCount\tDesc\tColumn\n1\t12x\t1,1,1,1\t 4 \n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Count, 0);
    EXPECT_EQ(rows[0].Column, 4);
    // Row and column count from 1, and the title and name lines are included, so the first data
    // row is row 3.
    EXPECT_TRUE(log.Has("表数据错误: Row=3 Column=2 Name=Count Want=Int32 Get=12x"));
}

TEST(WaterTables, TooFewLinesGiveNoTable) {
    WaterSort::LogCapture log;
    EXPECT_FALSE(LoadLocalTable::ProcessText<Levels>("t\nID\tCount\n", "levels/lvdata"));
    EXPECT_TRUE(log.Has("表格文件行数错误"));
}

// A manager type of its own, so its single instance starts unloaded and no other test has filled
// it.
class TmpTableManager : public TableBaseManager<TmpTableManager, BottleColor> {
public:
    bool Open() const override { return true; }
    std::string GetTableName() const override { return "WaterTmpColor"; }
};

TEST(WaterTables, ManagerLoadsOnceLaterKeyWinsAndRetriesAMissingTable) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(PP_BINARY_DIR) / "water_table_test";
    // Clears what an interrupted earlier run may have left; a leftover table file would spoil the
    // missing-table step.
    fs::remove_all(dir);
    fs::create_directories(dir / "cfg");
    // The root is global to the process, so the old one is kept and restored at the end.
    const std::string oldRoot = engine::Resources::Root();
    engine::Resources::SetRoot(dir.string());
    {
        // A missing table is a warning of the reader, not an error.
        WaterSort::LogCapture quiet;
        bool named = false;
        // `LogCapture` keeps errors only, so a callback of its own is needed to see a warning.
        int id = engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogLevel) {
            named = named || m.find("cfg/WaterTmpColor") != std::string::npos;
        });
        // Must come before the file is written: it shows that a failed load is not remembered.
        EXPECT_EQ(TmpTableManager::GetSingleData(5), nullptr);
        engine::Log::RemoveCallback(id);
        EXPECT_TRUE(named);
    }
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next lookup reads it.
    std::ofstream(dir / "cfg" / "WaterTmpColor.txt") << "t\nID\tValue\n5\t#000001\n6\t#000002\n5\t#000003\n";
    ASSERT_NE(TmpTableManager::GetSingleData(5), nullptr);
    EXPECT_EQ(TmpTableManager::GetSingleData(5)->Value, "#000003");
    // Both rows with key 5 stay in the list; only the lookup by key prefers the later one.
    EXPECT_EQ(TmpTableManager::instance()._GetData()->size(), 3u);
    EXPECT_EQ(TmpTableManager::GetSingleData(7), nullptr);
    engine::Resources::SetRoot(oldRoot);
    fs::remove_all(dir);
}

TEST(BottleColor, RowZeroIsTransparentOthersParseTheirValue) {
    BottleColor zero;
    zero.ID = 0;
    zero.Value = "#FFFFFF";
    EXPECT_EQ(zero.GetColor(), (WaterSort::WaterColor{0, 0, 0, 0}));
    BottleColor red;
    red.ID = 1;
    red.Value = "#FF4D5E";
    // FF, 4D and 5E are 255, 77 and 94; six digits leave the alpha at 255.
    EXPECT_EQ(red.GetColor(), (WaterSort::WaterColor{255, 77, 94, 255}));
    BottleColor half;
    half.ID = 2;
    half.Value = "#10203080";
    // Eight digits carry the alpha last: 80 is 128.
    EXPECT_EQ(half.GetColor(), (WaterSort::WaterColor{16, 32, 48, 128}));
}

TEST(BottleColor, UnreadableValueIsLoggedAndShowsWhite) {
    // Among these are a missing '#', five digits instead of six, letters that are not hex, and a
    // minus sign that fills the length of six without being a digit.
    for (const char* text : {"", "FF4D5E", "#FF4D5", "#GG0000", "#-10000"}) {
        WaterSort::LogCapture log;
        BottleColor c;
        c.ID = 4;
        c.Value = text;
        // A default `WaterColor` is opaque white.
        EXPECT_EQ(c.GetColor(), WaterSort::WaterColor{}) << text;
        EXPECT_TRUE(log.Has("Color row 4")) << text;
    }
}

}  // namespace
