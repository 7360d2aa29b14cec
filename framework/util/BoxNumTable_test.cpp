#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "framework/util/BigData.h"
#include "framework/util/BoxNumManager.h"

// The shipped table has a text for every box up to far past any reachable one.
TEST(BoxNumTable, ShippedRowsNameEveryBoxInShortForm) {
    std::string old = engine::Resources::Root();
    engine::Resources::SetRoot(PP_ASSETS_DIR);
    BoxNumManager::instance().Unload();
    struct Case { int64_t value; const char* text; };
    for (auto c : {Case{1, "1"}, Case{2, "2"}, Case{512, "512"}, Case{2048, "2K"}, Case{1 << 20, "1M"},
                   Case{int64_t{1} << 62, "4Qi"}}) {
        EXPECT_EQ(BoxNumManager::GetValue(BigData(c.value)), c.text) << c.value;
    }
    EXPECT_NE(BoxNumManager::GetSingleData(120), nullptr);
    engine::Resources::SetRoot(old);
    BoxNumManager::instance().Unload();
}
