#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/Log.h"
#include "games/mahjong/model/GameData.h"
#include "games/mahjong/model/StaticTool.h"

using namespace Mahjong;

namespace {

// Sixteen entries, the first given, the rest empty.
std::string OneLayer(const std::string& first) { return first + std::string(15, ','); }

struct LogCount {
    int errors = 0;
    int id;
    LogCount() {
        engine::Log::SetConsoleEnabled(false);
        id = engine::Log::AddCallback([this](const std::string&, const std::string&, engine::LogLevel l) {
            if (l == engine::LogLevel::Error) ++errors;
        });
    }
    ~LogCount() {
        engine::Log::RemoveCallback(id);
        engine::Log::SetConsoleEnabled(true);
    }
};

}  // namespace

TEST(GameData, FirstEntryIsTheBottomRowOfLayerZero) {
    GameData d;
    EXPECT_TRUE(d.SetValue(OneLayer("1000")));
    EXPECT_EQ(d._Number, 1);
    EXPECT_EQ(d.GetID(0, 0, 15), 10);
    EXPECT_EQ(d.GetID(0, 1, 15), 0);
    EXPECT_EQ(d.GetID(0, 0, 0), 0);
    EXPECT_EQ(d._Data.size(), 16u);
}

TEST(GameData, CellsAreReadByCharacterPairs) {
    struct Case {
        std::string entry;
        std::vector<int32_t> cells;
    } cases[] = {
        {"0110", {1, 10}},
        {"1100", {10, 0}},        // "11" is an aligned tile too
        {"101", {10}},            // an odd last character is ignored
        {"1\r\n0", {10}},         // line breaks inside an entry vanish
        {"x1a0", {1, 0}},         // anything but "1" counts as not 1
        {"", {}},
    };
    for (const Case& c : cases) {
        GameData d;
        d.SetValue(OneLayer(c.entry));
        EXPECT_EQ(d._Data[15], c.cells) << c.entry;
    }
}

TEST(GameData, LineBreaksBetweenEntriesChangeNothing) {
    GameData a, b;
    a.SetValue("10,0010" + std::string(14, ','));
    std::string broken = "10,\r\n0010";
    for (int i = 0; i < 14; ++i) broken += ",\r\n";
    b.SetValue(broken);
    EXPECT_EQ(a._Data, b._Data);
    EXPECT_EQ(b.GetID(0, 1, 14), 10);
    EXPECT_EQ(b._Number, 2);
}

TEST(GameData, WrappedTextsUnwrapWhereverTheMarkerSits) {
    const std::string plain = OneLayer("0110");
    const std::string b64 = engine::Base64::Encode(plain);
    std::string once = "tarnwell" + b64;
    std::string several = b64.substr(0, 3) + "tarnwell" + b64.substr(3, 5) + "tarnwelltarnwell" + b64.substr(8) +
                          "tarnwell";
    ASSERT_TRUE(StaticTool::UnEncrypt(once));
    ASSERT_TRUE(StaticTool::UnEncrypt(several));
    EXPECT_EQ(once, plain);
    EXPECT_EQ(several, plain);

    std::string untouched = plain;
    EXPECT_TRUE(StaticTool::UnEncrypt(untouched));
    EXPECT_EQ(untouched, plain);
}

TEST(GameData, MalformedTextsAreLoggedAndReadSafely) {
    LogCount log;
    GameData d;
    // Bad Base64 behind the marker: an empty board.
    EXPECT_FALSE(d.SetValue("tarnwell!!!"));
    EXPECT_EQ(d._Number, 0);

    // 20 entries: the half group reads past the end of the list; those rows stay empty.
    std::string twenty = OneLayer("10") + ",10,10,10,10";
    EXPECT_FALSE(d.SetValue(twenty));
    EXPECT_EQ(d._Number, 1);
    EXPECT_EQ(d.GetID(0, 0, 15), 10);
    EXPECT_TRUE(d.IsEmptyLayer(1));

    // Ten groups: the tenth layer is dropped.
    std::string ten;
    for (int i = 0; i < 160; ++i) ten += (i ? ",10" : "10");
    EXPECT_FALSE(d.SetValue(ten));
    EXPECT_EQ(d._Number, 144);
    EXPECT_EQ(d.GetID(9, 0, 0), 0);
    EXPECT_EQ(log.errors, 3);
}

TEST(GameData, LookupsOffTheBoardRemovedTilesAndAReload) {
    GameData d;
    std::string text = "1010" + std::string(14, ',') + ",10";  // row 15 and row 0 of layer 0
    d.SetValue(text);
    EXPECT_EQ(d.GetID(0, 0, 0), 10);
    EXPECT_EQ(d.GetID(-1, 0, 0), 0);
    EXPECT_EQ(d.GetID(0, -1, 15), 0);
    EXPECT_EQ(d.GetID(0, 0, 16), 0);
    EXPECT_EQ(d.GetID(0, 5, 15), 0);
    EXPECT_EQ(d.GetID(1, 0, 15), 0);

    d.Recycle(0, 0, 15);
    d.Recycle(0, 0, 15);
    EXPECT_EQ(d._Recycles.size(), 1u);
    EXPECT_EQ(d.GetID(0, 0, 15), 0);
    EXPECT_EQ(d._Number, 3);
    EXPECT_FALSE(d.IsEmptyLayer(0));
    d.Recycle(0, 1, 15);
    d.Recycle(0, 0, 0);
    EXPECT_TRUE(d.IsEmptyLayer(0));

    // Tiles paired by a deal count as removed only while it runs.
    d.SetValue(text);
    EXPECT_TRUE(d._Recycles.empty());
    d.SetDealt(0, 0, 0, true);
    EXPECT_EQ(d.GetID(0, 0, 0), 10);
    d.SetDealing(true);
    EXPECT_EQ(d.GetID(0, 0, 0), 0);
    d.SetDealing(false);

    // A new text leaves no row of the old one behind.
    d.SetValue(OneLayer(""));
    EXPECT_EQ(d.GetID(0, 0, 0), 0);
    EXPECT_EQ(d._Number, 0);
}

TEST(GameData, LongRowsAreReadPastTheBoardEdge) {
    GameData d;
    d.SetValue(OneLayer(std::string(36, '0') + "10" + std::string(40, '0') + "01"));
    EXPECT_EQ(d._Number, 2);
    EXPECT_EQ(d.GetID(0, 18, 15), 10);
    EXPECT_EQ(d.GetID(0, 39, 15), 1);
    d.Recycle(0, 39, 15);
    EXPECT_EQ(d.GetID(0, 39, 15), 0);
}
