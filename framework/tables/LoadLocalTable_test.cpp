/*
 * Exercises table reading from the file on disk through to bound rows and the managers that keep
 * them. A test writes small tables with Write, reads them through ProcessTable or a manager, and
 * compares the rows and the error lines the fixture gathered. The resources root and the log
 * callbacks are shared by the whole process, so SetUp replaces them and TearDown puts them back.
 */
#include "framework/tables/LoadLocalTable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/tables/TableBaseManager.h"

namespace fs = std::filesystem;

namespace {

enum class Kind : int32_t { None = 0, Coin = 1, Star = 2 };

// Has one member for each conversion a TableField constructor offers, so one table can exercise
// them together.
struct Row : TableBase {
    int32_t ID = 0;
    std::string Name;
    // Not zero, so a skipped cell can be told from one read as 0.
    float Scale = 1.5f;
    uint8_t Alpha = 0;
    uint16_t Wide = 0;
    double Rate = 0;
    Kind kind = Kind::None;

    int32_t Key() const override { return ID; }
    static const TableFields<Row>& Fields() {
        // Static because ProcessLines holds a reference to this vector and pointers to its entries
        // while it reads.
        static const TableFields<Row> fields{
            {"ID", &Row::ID},       {"Name", &Row::Name}, {"Scale", &Row::Scale}, {"Alpha", &Row::Alpha},
            {"Wide", &Row::Wide},   {"Rate", &Row::Rate},
            {"kind", &Row::kind, "Kind", {{"None", Kind::None}, {"Coin", Kind::Coin}, {"Star", Kind::Star}}},
        };
        return fields;
    }
};

class RowManager : public TableBaseManager<RowManager, Row> {
public:
    bool Open() const override { return true; }
    std::string GetTableName() const override { return name; }
    // Can be changed before the first load, to point the manager at a test's own file.
    std::string name = "rows";
};

// Leaves Open at the base's false, so it must serve nothing even if its table exists.
class ClosedManager : public TableBaseManager<ClosedManager, Row> {
public:
    std::string GetTableName() const override { return "rows"; }
};

// Each test gets its own assets root and collects error lines.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs in parallel out of each other's folders.
        root = fs::temp_directory_path() /
               ("pp-tables-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "cfg" / "levels");
        oldRoot = engine::Resources::Root();
        engine::Resources::SetRoot(root.string());
        engine::Log::SetConsoleEnabled(false);
        // The callback holds this fixture's address, so TearDown must remove it before the fixture
        // is destroyed.
        logId = engine::Log::AddCallback([this](const std::string& m, const std::string&, engine::LogLevel l) {
            // Warnings, such as the one for a missing resource, are not collected.
            if (l >= engine::LogLevel::Error) errors.push_back(m);
        });
    }
    void TearDown() override {
        engine::Log::RemoveCallback(logId);
        engine::Log::SetConsoleEnabled(true);
        engine::Resources::SetRoot(oldRoot);
        fs::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) {
        // The extension is added here; table names are passed without it. Binary mode keeps the
        // line endings as written.
        std::ofstream(root / "cfg" / (name + ".txt"), std::ios::binary) << text;
    }
    fs::path root;
    std::string oldRoot;
    int logId = 0;
    std::vector<std::string> errors;
};

}  // namespace

TEST_F(TableTest, LineEndingsAndBlankLinesDoNotMatter) {
    Write("lf", "标题\t名字\nID\tName\n1\ta\n2\tb\n");
    // Mixes "\r\n", blank lines and a lone '\r' before the 2; after splitting, the same four lines
    // remain as in "lf".
    Write("crlf", "标题\t名字\r\n\r\nID\tName\r\n1\ta\r\n\r\n\r2\tb\r\n");
    auto lf = LoadLocalTable::ProcessTable<Row>("lf");
    auto crlf = LoadLocalTable::ProcessTable<Row>("crlf");
    ASSERT_TRUE(lf && crlf);
    ASSERT_EQ(crlf->size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ((*lf)[i].ID, (*crlf)[i].ID);
        EXPECT_EQ((*lf)[i].Name, (*crlf)[i].Name);
    }
    // A line of spaces is still a row (of defaults).
    Write("spaces", "t\nID\tName\n   \t  \n");
    auto spaces = LoadLocalTable::ProcessTable<Row>("spaces");
    ASSERT_TRUE(spaces);
    ASSERT_EQ(spaces->size(), 1u);
    // String cells are not trimmed, so both spaces stay. The three spaces of the ID cell are not
    // an empty cell, so they reach the number parser, trim to nothing and cause the one error.
    EXPECT_EQ((*spaces)[0].Name, "  ");
    EXPECT_TRUE(errors.size() == 1u && errors[0].find("Row=3 Column=1 Name=ID Want=Int32 Get=   ") != std::string::npos);
}

TEST_F(TableTest, CellsConvertByMemberType) {
    Write("types", "t\nID\tName\tScale\tAlpha\tWide\tRate\tkind\n"
                   "7\ta\"\"b\t0.25\t255\t65535\t-1e3\tStar\n"
                   "8\t\"x\"\t+2\t0\t0\t0\tCoin\n"
                   "9\t\"\"\n"
                   "10\t\"\"\"\"\n");
    auto rows = LoadLocalTable::ProcessTable<Row>("types");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 4u);
    const Row& r = (*rows)[0];
    EXPECT_EQ(r.ID, 7);
    // A doubled quote inside the text becomes a single one.
    EXPECT_EQ(r.Name, "a\"b");
    EXPECT_FLOAT_EQ(r.Scale, 0.25f);
    // 255 and 65535 are the largest values their members can hold.
    EXPECT_EQ(r.Alpha, 255);
    EXPECT_EQ(r.Wide, 65535);
    EXPECT_DOUBLE_EQ(r.Rate, -1000);
    EXPECT_EQ(r.kind, Kind::Star);
    // One enclosing pair of quotes is removed.
    EXPECT_EQ((*rows)[1].Name, "x");
    // The leading '+' is dropped before parsing.
    EXPECT_FLOAT_EQ((*rows)[1].Scale, 2);
    EXPECT_EQ((*rows)[1].kind, Kind::Coin);
    // Two quotes first shrink to one, and four to two. Enclosing quotes are removed only from text
    // longer than two characters, so both results stay as they are.
    EXPECT_EQ((*rows)[2].Name, "\"");
    EXPECT_EQ((*rows)[3].Name, "\"\"");
    // Missing cells keep defaults without an error.
    EXPECT_FLOAT_EQ((*rows)[2].Scale, 1.5f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TableTest, BadCellsAreLoggedAndSkippedTheRowStays) {
    Write("bad", "t\nName\tID\tAlpha\tkind\tScale\n"
                 "a\t12x\t256\tMoon\t1,5\n"
                 "b\t99999999999\t-1\t\tnan\n"
                 "c\t3\n");
    auto rows = LoadLocalTable::ProcessTable<Row>("bad");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0].Name, "a");
    // "12x" has text left over after the number, so ID keeps its default; the other bad cells in
    // this row behave the same.
    EXPECT_EQ((*rows)[0].ID, 0);
    EXPECT_EQ((*rows)[0].Alpha, 0);
    EXPECT_EQ((*rows)[0].kind, Kind::None);
    EXPECT_FLOAT_EQ((*rows)[0].Scale, 1.5f);
    EXPECT_EQ((*rows)[2].ID, 3);
    // Rows are counted from 1 with the two header lines included, so the first data row is 3. The
    // empty kind cell in row 4 is skipped without an error, which leaves four errors from row 3
    // and three from row 4.
    std::vector<std::string> want{
        "表数据错误: Row=3 Column=2 Name=ID Want=Int32 Get=12x",
        "表数据错误: Row=3 Column=3 Name=Alpha Want=Byte Get=256",
        "表数据错误: Row=3 Column=4 Name=kind Want=Kind Get=Moon",
        "表数据错误: Row=3 Column=5 Name=Scale Want=Single Get=1,5",
        "表数据错误: Row=4 Column=2 Name=ID Want=Int32 Get=99999999999",
        "表数据错误: Row=4 Column=3 Name=Alpha Want=Byte Get=-1",
        "表数据错误: Row=4 Column=5 Name=Scale Want=Single Get=nan",
    };
    EXPECT_EQ(errors, want);
}

TEST_F(TableTest, MemberNameLineDropsEmptyCellsAndUnknownNames) {
    // The empty name cell shifts "Name" to column 2; "Other" binds nothing.
    Write("shift", "t\nID\t\tName\tOther\n1\tx\ty\tz\n");
    auto rows = LoadLocalTable::ProcessTable<Row>("shift");
    ASSERT_TRUE(rows);
    // The names are ID, Name, Other, so "x" goes to Name, "y" meets the unbound Other, and "z" has
    // no name at all.
    EXPECT_EQ((*rows)[0].Name, "x");
    EXPECT_TRUE(errors.empty());
}

TEST_F(TableTest, MarkedTextIsBase64OfTheTable) {
    std::string plain = "标题\nID\tName\n4\t水\n";
    std::string enc = engine::Base64::Encode(plain);
    // Markers stand at the start, after five characters and at the end, so the leading, inner and
    // trailing cuts are all tried.
    Write("levels/lvdata", "tarnwell" + enc.substr(0, 5) + "tarnwell" + enc.substr(5) + "tarnwell");
    auto rows = LoadLocalTable::ProcessTable<Row>("levels/lvdata");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].ID, 4);
    EXPECT_EQ((*rows)[0].Name, "水");

    // '!' is not in the Base64 alphabet, so decoding fails and logs the one error.
    Write("broken", "tarnwell!!not base64!!");
    EXPECT_FALSE(LoadLocalTable::ProcessTable<Row>("broken"));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TableTest, AHugeTableIsReadOnlyUpToItsCap) {
    std::string rows = "t\tn\nID\tName\n";
    for (int i = 0; i < 30000; ++i) rows += std::to_string(i) + "\tx\n";
    Write("huge", rows);
    auto t = LoadLocalTable::ProcessTable<Row>("huge");
    ASSERT_TRUE(t);
    // The text has 30002 lines; the first 20000 are kept, and two of those are headers.
    EXPECT_EQ(t->size(), 20000u - 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("more than 20000 lines"), std::string::npos);
}

TEST_F(TableTest, UnreadableTablesGiveNothing) {
    EXPECT_FALSE(LoadLocalTable::ProcessTable<Row>(""));
    EXPECT_EQ(errors, std::vector<std::string>{"表名有问题"});
    errors.clear();
    EXPECT_FALSE(LoadLocalTable::ProcessTable<Row>("missing"));
    Write("short", "t\n\nID\tName\n\n");
    EXPECT_FALSE(LoadLocalTable::ProcessTable<Row>("short"));
    // The missing table added only a warning. "short" has two lines once the blank ones are
    // dropped, one too few.
    EXPECT_EQ(errors, std::vector<std::string>{"表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：short"});
    // Headers only are too few lines; one data line is enough.
    Write("empty", "t\nID\n\n");
    EXPECT_FALSE(LoadLocalTable::ProcessTable<Row>("empty"));
    // The last line has no line break and must still count.
    Write("header", "t\nID\n5");
    auto one = LoadLocalTable::ProcessTable<Row>("header");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->size(), 1u);
}

TEST_F(TableTest, ManagerLoadsLazilyLaterKeyWinsAndRetriesAnUnreadableTable) {
    RowManager mgr;
    mgr.name = "late";
    // A failed load leaves the manager without rows, so the next call tries the file again.
    EXPECT_EQ(mgr._GetData(), nullptr);
    EXPECT_EQ(mgr._GetSingleData(5), nullptr);
    // The table appears: the next request reads it.
    Write("late", "t\nID\tName\n5\tfirst\n6\tsix\n5\tsecond\n");
    const Row* five = mgr._GetSingleData(5);
    ASSERT_NE(five, nullptr);
    // Key 5 stands at row indexes 0 and 2; the map keeps 2.
    EXPECT_EQ(five->Name, "second");
    ASSERT_NE(mgr._GetData(), nullptr);
    // The earlier duplicate stays in the row list, although lookup by key no longer reaches it.
    EXPECT_EQ(mgr._GetData()->size(), 3u);
    EXPECT_EQ(mgr._GetSingleData(7), nullptr);
    // Loaded once: later changes to the file are not read.
    Write("late", "t\nID\tName\n7\tseven\n");
    EXPECT_EQ(mgr._GetSingleData(7), nullptr);

    ClosedManager closed;
    // The open check comes before any reading.
    EXPECT_EQ(closed._GetData(), nullptr);
    EXPECT_EQ(closed._GetSingleData(5), nullptr);

    // The static face of a manager is its single instance.
    Write("rows", "t\nID\tName\n1\tone\n");
    EXPECT_EQ(&RowManager::instance(), &RowManager::instance());
    // This instance is separate from mgr above and still has the name "rows". It keeps its rows
    // after this test until Unload is called.
    ASSERT_NE(RowManager::GetSingleData(1), nullptr);
    EXPECT_EQ(RowManager::GetSingleData(1)->Name, "one");
}
