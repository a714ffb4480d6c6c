// The run snapshot: a round trip restores the game exactly; a damaged or foreign file is refused and the
// running game stays as it was.
#include <cstring>
#include <filesystem>

#include "engine/store/files.hpp"
#include "world_fixture.hpp"

using namespace enginetest;

namespace {
struct Globals {
    double gold = 0;
    std::string nick;
    std::vector<int> pool;
    std::map<std::string, double> counts;
    std::optional<std::vector<double>> maybe;
    void fields(eng::Archive& a) {
        a("gold", gold)("nick", nick)("pool", pool)("counts", counts)("maybe", maybe);
    }
} g_globals;
}  // namespace

class SnapshotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        w->hooks.globals = [](eng::Archive& a) { g_globals.fields(a); };
        g_globals = Globals{};
    }
    void build() {
        w->start(1);
        g_globals.gold = 12.5;
        g_globals.nick = "Ñandú";
        g_globals.pool = {1, 2, 3};
        g_globals.counts = {{"a", 1}, {"b", 2}};
        g_globals.maybe = std::vector<double>{0.5};
        Tracer* t = make<Tracer>(10, 20, "first");
        t->alarm[3] = 7;
        t->speed = 3;
        t->direction = 45;
        t->persistent = true;
        t->counter = 4;
        make<Later>(30, 40, "second")->image_xscale = -2;
        eng::random_set_seed(99);
        eng::random(1);
    }
};

TEST_F(SnapshotTest, RoundTripRestoresTheWholeGame) {
    build();
    auto bytes = w->snapshot();
    uint64_t before = w->checksum();
    double next = eng::random(1);

    // Change everything, then restore.
    g_globals = Globals{};
    w->room_goto(2);
    w->settle();
    for (auto* i : w->list(Base::kIndex)) w->destroy(i, false);
    make<Plain>(1, 1, "intruder");
    eng::random_set_seed(5);
    std::string why;
    ASSERT_TRUE(w->restore(bytes, &why)) << why;
    EXPECT_EQ(w->checksum(), before);
    EXPECT_EQ(w->room(), 1);
    EXPECT_EQ(g_globals.nick, "Ñandú");
    EXPECT_EQ(g_globals.pool, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(g_globals.maybe.has_value());
    auto all = w->list(Base::kIndex);
    ASSERT_EQ(all.size(), 2u);
    auto* t = static_cast<Tracer*>(all[0]);
    EXPECT_EQ(t->tag, "first");
    EXPECT_EQ(t->alarm[3], 7);
    EXPECT_NEAR(t->hspeed, 3 * std::cos(45 * 3.14159265358979 / 180), 1e-9);
    EXPECT_TRUE(t->persistent);
    EXPECT_EQ(all[1]->image_xscale, -2);
    EXPECT_EQ(all[1]->bbox().left, 30 - 32);  // the restored scale moves the box
    EXPECT_EQ(eng::random(1), next);          // the generator continues where it was
    // restored instances take part in queries and frames
    EXPECT_EQ(w->nearest(30, 40, Later::kIndex), all[1]);
    frame();
}

TEST_F(SnapshotTest, DamagedOrForeignSnapshotsAreRefused) {
    build();
    auto good = w->snapshot();
    uint64_t before = w->checksum();
    auto flip = good;
    flip[flip.size() / 2] ^= 0x40;
    auto cut = good;
    cut.resize(cut.size() - 10);
    auto foreign = good;
    foreign[12] ^= 1;  // another object table
    std::vector<uint8_t> junk(100, 7);
    for (auto* bad : {&flip, &cut, &foreign, &junk}) {
        std::string why;
        EXPECT_FALSE(w->restore(*bad, &why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(w->checksum(), before);  // nothing half-loaded
    }
}

TEST_F(SnapshotTest, FilesOnDisk) {
    auto dir = std::filesystem::temp_directory_path() / "tower_snap_test";
    std::filesystem::create_directories(dir);
    eng::set_data_dir(dir.string());
    build();
    uint64_t before = w->checksum();
    ASSERT_TRUE(w->save_snapshot(eng::data_path("temp")));
    EXPECT_TRUE(eng::file_exists(eng::data_path("temp")));
    make<Plain>(0, 0);
    ASSERT_TRUE(w->load_snapshot(eng::data_path("temp")));
    EXPECT_EQ(w->checksum(), before);
    EXPECT_FALSE(w->load_snapshot(eng::data_path("missing")));
    std::string json;
    w->dump_json(json);
    EXPECT_NE(json.find("\"object\":\"Tracer\""), std::string::npos);
    EXPECT_NE(json.find("\"nick\":\"Ñandú\""), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST_F(SnapshotTest, TheSameRunTwiceGivesTheSameChecksum) {
    auto run = [&]() {
        w = std::make_unique<eng::World>(reg);
        eng::set_current_world(w.get());
        eng::RoomDef d;
        d.index = 0;
        d.width = 640;
        d.height = 480;
        w->add_room(d);
        w->hooks.globals = [](eng::Archive& a) { g_globals.fields(a); };
        w->start(0);
        eng::random_set_seed(2024);
        for (int i = 0; i < 40; ++i) {
            Tracer* t = make<Tracer>(eng::random(600), eng::random(400), "m");
            t->speed = eng::random_range(1, 3);
            t->direction = eng::irandom(359);
            t->on_step = [](Tracer& s) {
                if (eng::random(1) < 0.05) s.direction += 90;
            };
        }
        for (int f = 0; f < 120; ++f) frame();
        return w->checksum();
    };
    uint64_t a = run(), b = run();
    EXPECT_EQ(a, b);
}

namespace {
// A header and checksum made around another payload, as a build with the same object table writes it.
std::vector<uint8_t> with_payload(const std::vector<uint8_t>& good, std::vector<uint8_t> payload) {
    std::vector<uint8_t> out(good.begin(), good.begin() + 36);
    uint64_t size = payload.size(), sum = eng::fnv64(payload.data(), payload.size());
    std::memcpy(out.data() + 20, &size, 8);
    std::memcpy(out.data() + 28, &sum, 8);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// A type whose saved field list can change, as between two builds.
bool g_extra_field = false;
struct Shifty : Base {
    static constexpr eng::ObjIndex kIndex = 5;
    static constexpr const char* kName = "Shifty";
    double extra = 0;
    void fields(eng::Archive& a) override {
        Base::fields(a);
        if (g_extra_field) a("extra", extra);
    }
};
}  // namespace

// A payload that ends early is refused after the instances were already made again; the game that stays
// must hold no dangling entry in the collision grid (AddressSanitizer sees a use after free otherwise).
TEST_F(SnapshotTest, APayloadThatEndsEarlyLeavesTheGridWhole) {
    build();
    auto good = w->snapshot();
    const uint64_t before = w->checksum();
    for (size_t cut : {size_t(1), size_t(9), size_t(40)}) {
        std::vector<uint8_t> payload(good.begin() + 36, good.end() - long(cut));
        std::string why;
        ASSERT_FALSE(w->restore(with_payload(good, payload), &why));
        EXPECT_EQ(why, "the data ends early");
        EXPECT_EQ(w->checksum(), before);
    }
    // What the title screen does after a refused continue: restart the room, then play on.
    w->room_restart();
    w->settle();
    for (int f = 0; f < 3; ++f) frame();
    make<Later>(30, 40, "third");
    frame();
    EXPECT_EQ(w->nearest(30, 40, Later::kIndex)->id, w->list(Later::kIndex).back()->id);
}

TEST_F(SnapshotTest, SnapshotsOfOtherFieldsOrVersionsAreRefusedAtTheHeader) {
    std::string why;
    eng::Registry own;  // the fixture's registry is finalized without Shifty
    own.add<Base>();
    own.add<Shifty, Base>();
    ASSERT_TRUE(own.finalize());
    w = std::make_unique<eng::World>(own);
    eng::set_current_world(w.get());
    eng::RoomDef d;
    d.index = 0;
    d.width = 320;
    d.height = 240;
    w->add_room(d);
    w->start(0);
    w->create<Shifty>(5, 5);
    g_extra_field = true;
    auto with_extra = w->snapshot();
    g_extra_field = false;
    auto without = w->snapshot();
    EXPECT_FALSE(w->restore(with_extra, &why));
    EXPECT_EQ(why, "it was written by a build with other object types or fields");
    EXPECT_TRUE(w->restore(without, &why)) << why;
    auto other_version = without;
    other_version[8] ^= 2;
    EXPECT_FALSE(w->restore(other_version, &why));
    EXPECT_EQ(why, "it was written by another version of the game");
}

// Every damaged form of a snapshot: refused whole (the game as it was) or, when a flipped bit lands in a
// value and the checksum is made to match, read as another valid game; never half a game, and frames run on.
TEST_F(SnapshotTest, DamagedSnapshotTable) {
    build();
    const auto good = w->snapshot();
    const uint64_t before = w->checksum();
    const std::vector<uint8_t> payload(good.begin() + 36, good.end());
    struct Case {
        std::string what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> refused = {
        {"empty", {}},
        {"the header cut", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
        {"the header only", std::vector<uint8_t>(good.begin(), good.begin() + 36)},
        {"cut by a byte", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"a byte more", good},
        {"a bit flipped, checksum as it was", good},
        {"another version", good},
        {"another build signature", good},
        {"the header's size says more", good},
        {"an empty payload made valid", with_payload(good, {})},
        {"a payload of zeros made valid", with_payload(good, std::vector<uint8_t>(payload.size(), 0))},
    };
    refused[4].bytes.push_back(0);
    refused[5].bytes[good.size() - 3] ^= 0x10;
    refused[6].bytes[8] ^= 1;
    refused[7].bytes[19] ^= 0x80;
    refused[8].bytes[20] ^= 1;
    for (size_t cut = 1; cut < payload.size(); cut += 1 + cut / 3)
        refused.push_back(
            {"payload cut to " + std::to_string(cut) + " bytes, made valid",
             with_payload(good, std::vector<uint8_t>(payload.begin(), payload.begin() + long(cut)))});
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_FALSE(w->restore(c.bytes, &why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(w->checksum(), before);
    }
    int read_as_other = 0;
    for (size_t at = 0; at < payload.size(); ++at) {
        auto flipped = payload;
        flipped[at] ^= uint8_t(1u << (at % 8));
        std::string why;
        if (w->restore(with_payload(good, flipped), &why)) {
            ++read_as_other;
            frame();
            ASSERT_TRUE(w->restore(good, &why)) << why;
        } else {
            EXPECT_EQ(w->checksum(), before) << "byte " << at << ": " << why;
        }
        frame();
        ASSERT_TRUE(w->restore(good, &why)) << why;
    }
    EXPECT_GT(read_as_other, 0);  // flips in values do reach the game
    EXPECT_LT(read_as_other, int(payload.size()));
}
