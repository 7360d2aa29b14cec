/*
 * Checks effect reading at three levels: one text that must parse, a table of texts that must
 * fail, and files on disk loaded through ParticleNode::Instantiate. The first two call Parse and
 * look only at the Result it returns. The last replaces the process-wide resource root, switches
 * console logging off and collects messages through a callback, so it saves the old root first and
 * puts these settings back at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/particles/EffectParser.h"
#include "engine/particles/ParticleNode.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(EffectParser, ReadsTheTreeAndEveryField) {
    auto r = EffectParser::Parse(R"(fx 1
# comment lines are skipped
position 1 2
node burst
  scale 2 0.5
  active false
  emitter
    image Effect/img/star
    blend add
    duration 0.5
    loop true
    delay 0.1
    rate 20
    burst 0.2 5
    burst 0 10
    max 40
    lifetime 0.4 0.8
    speed -5 +50.5
    direction 45
    spread 30
    radius 3
    gravity 0 -100
    drag 2
    rotation 0 360
    spin -90 90
    align true
    size 8 12
    size_over_life 0 0.5 0.2 1 1 0
    color #FFD84A ff000080
    color_over_life 0 ffffffff 1 ffffff00
  end
  trail
    image Effect/img/glow
    time 0.3
    width 12 2
    min_distance 3
    points 32
    emitting false
  end
end
)",
                                  "t");
    // The streamed message is evaluated only when the assertion fails, so errors[0] is not read
    // from an empty vector.
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    const auto& root = r.def.root;
    // Fields outside a block belong to the root node, so the top-level position line lands here.
    EXPECT_EQ(root.x, 1);
    ASSERT_EQ(root.children.size(), 1u);
    const auto& n = root.children[0];
    EXPECT_EQ(n.name, "burst");
    EXPECT_FALSE(n.active);
    EXPECT_EQ(n.scaleY, 0.5f);
    ASSERT_EQ(n.emitters.size(), 1u);
    const auto& e = n.emitters[0];
    EXPECT_EQ(e.blend, ParticleBlend::Add);
    ASSERT_EQ(e.bursts.size(), 2u);
    // The text lists the burst at 0.2 before the one at 0. ParticleEmitter::Advance walks the list
    // with one forward index, so unsorted bursts would hold back the earlier one.
    EXPECT_EQ(e.bursts[0].count, 10);  // sorted by time
    EXPECT_EQ(e.speed.min, -5);
    EXPECT_EQ(e.speed.max, 50.5f);
    EXPECT_TRUE(e.align);
    ASSERT_EQ(e.colors.size(), 2u);
    // The eight-digit ff000080 carries alpha in its last byte: 0x80 is 128.
    EXPECT_NEAR(e.colors[1].a, 128 / 255.0f, 1e-6);
    // 0.1 lies halfway between the keys (0, 0.5) and (0.2, 1), hence 0.75.
    EXPECT_NEAR(e.sizeOverLife.Evaluate(0.1f), 0.75f, 1e-6);
    EXPECT_NEAR(e.colorOverLife.Evaluate(0.5f).a, 0.5f, 1e-6);
    ASSERT_TRUE(n.trail.has_value());
    EXPECT_FALSE(n.trail->emitting);
    EXPECT_EQ(n.trail->points, 32);
}

TEST(EffectParser, SchemaErrorsNameTheLineAndFieldAndLeaveAnEmptyEffect) {
    struct Case { const char* text; const char* expect; };
    const Case cases[] = {
        {"", "header"},
        {"fx 2\n", ":1: header"},
        {"fx 1\nemitter\n image a\n lifetime fast\nend\n", ":4: emitter.lifetime"},
        {"fx 1\nemitter\n image a\n lifetime 0\nend\n", ":4: emitter.lifetime: must be above 0"},
        {"fx 1\nemitter\n image a\n speed 5 1\nend\n", "emitter.speed: the maximum is below"},
        {"fx 1\nemitter\n image a\n colour ffffff\nend\n", ":4: emitter.colour: unknown field"},
        {"fx 1\nemitter\n image a\n color fffff\nend\n", "emitter.color: \"fffff\" is not a colour"},
        {"fx 1\nemitter\n image a\n blend screen\nend\n", "emitter.blend"},
        {"fx 1\nemitter\n image a\n duration 0\nend\n", "emitter.duration"},
        {"fx 1\nemitter\n image a\n burst 1.5 3\nend\n", "emitter.burst: time"},
        {"fx 1\nemitter\n image a\n size_over_life 0.5 1 0.2 1\nend\n", "emitter.size_over_life"},
        {"fx 1\nemitter\n rate 4\nend\n", "emitter.image: missing"},
        {"fx 1\nemitter\n image a\n", ":2: emitter: block is never closed"},
        {"fx 1\nend\n", ":2: end: no block is open"},
        {"fx 1\nposition 1\n", ":2: node.position: expected 2 numbers"},
        {"fx 1\nnode a\n trail\n  image b\n  points 1\n end\nend\n", ":5: trail.points"},
        {"fx 1\nwobble 3\n", "node.wobble: unknown field"},
    };
    for (const Case& c : cases) {
        auto r = EffectParser::Parse(c.text, "bad.fx");
        ASSERT_FALSE(r.errors.empty()) << c.text;
        bool found = false;
        // One and the same error must hold the expected piece and begin with the source name;
        // rfind from position 0 can match only at the start.
        for (auto& e : r.errors) found = found || (e.find(c.expect) != std::string::npos && e.rfind("bad.fx", 0) == 0);
        EXPECT_TRUE(found) << c.text << " gave " << r.errors[0];
        EXPECT_TRUE(r.def.root.emitters.empty() && r.def.root.children.empty()) << c.text;
    }
}

TEST(EffectParser, BadOrMissingFilesLogAndInstantiateAsEmptyNodes) {
    // The process id keeps test processes that run side by side out of each other's directory.
    fs::path root = fs::temp_directory_path() / ("pp-fx-" + std::to_string(::getpid()));
    fs::create_directories(root / "Effect");
    WriteFile((root / "Effect" / "Broken.fx").string(), "fx 1\nemitter\n image Effect/img/glow\n rate lots\nend\n");
    WriteFile((root / "Effect" / "NoImage.fx").string(), "fx 1\nemitter\n image Effect/img/none\n burst 0 3\nend\n");
    std::string old = Resources::Root();
    Resources::SetRoot(root.string());
    std::vector<std::string> log;
    Log::SetConsoleEnabled(false);
    // The callback refers to the local `log`, so it has to be removed before that vector goes
    // away.
    int id = Log::AddCallback([&](const std::string& m, const std::string&, LogLevel) { log.push_back(m); });

    auto broken = ParticleNode::Instantiate("Effect/Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->emitters().empty());
    EXPECT_EQ(broken->childCount(), 0u);
    broken->Play();
    broken->Advance(0.1f);  // harmless
    ASSERT_FALSE(log.empty());
    // The source in the message is the resource path as passed in, without the .fx extension.
    EXPECT_NE(log[0].find("Effect/Broken:4: emitter.rate"), std::string::npos) << log[0];

    // Emptied so that log[0] below comes from the next load.
    log.clear();
    auto missing = ParticleNode::Instantiate("Effect/Nothing");
    EXPECT_TRUE(missing->emitters().empty());
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log[0].find("Effect/Nothing"), std::string::npos);

    // A missing picture is a warning: the effect still plays, untextured.
    log.clear();
    auto noImage = ParticleNode::Instantiate("Effect/NoImage");
    // Missing images are kept apart from schema errors, so the parsed emitter survives here, while
    // Broken.fx lost its own.
    ASSERT_EQ(noImage->emitters().size(), 1u);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log[0].find("emitter.image \"Effect/img/none\" not found"), std::string::npos) << log[0];

    Log::RemoveCallback(id);
    Log::SetConsoleEnabled(true);
    Resources::SetRoot(old);
    fs::remove_all(root);
}

}  // namespace
