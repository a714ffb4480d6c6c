// The boss bar: the summed health of the bosses present, the quick main bar and the slow trailing one, the
// crawling skeleton king that hides it while it rises, the co-op host's message and the guest's bar.
#include "bosses/parent_Jefe.hpp"
#include "core/services_fields.hpp"
#include "hud_fixture.hpp"

using namespace game;
using hudtest::HudWorld;

namespace {

// A boss that only stands there to be hit, as the player fixture's enemy: the enemy base's start with
// plenty of health, no reveal, no death, and nothing drawn.
struct TestBoss : game::parent_Jefe {
    void create() override {
        parent_Enemigo::create();
        HP = Max_HP = 1000;
    }
    void beginStep() override {}
    void destroy() override {}
    void draw() override {}
};
// The crawling skeleton king with the fields of its rise, which the game's type does not carry.
struct TestCrawl : TestBoss, SkeletonCrawlFields {
    TOWER_OBJECT(objJefeSkeletonKingCrawl)
};

class BossBar : public HudWorld {
protected:
    void register_more(eng::Registry& r) override {
        r.add<TestBoss, game::parent_Enemigo>();
        r.add<TestCrawl, TestBoss>();
    }
    template <class T = TestBoss>
    double boss(double hp, double hp_max, double x = 100) {
        T* b = w->create<T>(x, 60);
        b->HP = hp;
        b->Max_HP = hp_max;
        return b->id;
    }
    void clear_bosses() {
        eng::with(obj::parent_Jefe, [&](eng::Instance& b) { w->destroy(&b, false); });
    }
    size_t messages() const { return net.sent.size(); }
};

TEST_F(BossBar, FollowsTheSummedHealth) {
    control_UI* u = hud();
    // Two bosses at 100 of 200 and 50 of 100: the target is 150 / 300.
    boss(100, 200);
    boss(50, 100, 200);
    frame();
    EXPECT_EQ(u->MB_HP, 150);
    EXPECT_EQ(u->MB_HP_Max, 300);
    EXPECT_NEAR(u->BHP, 0.95, 1e-9);                            // a tenth of the way
    EXPECT_NEAR(u->BHP2, 1 - (1 - (0.95 - 0.025)) / 40, 1e-9);  // a fortieth toward 0.025 short of it
    frames(300);
    EXPECT_NEAR(u->BHP, 0.5, 1e-6);
    EXPECT_NEAR(u->BHP2, 0.475, 1e-3);  // at rest it hides under the main bar
    // Health 0 with the bosses still there settles at the sliver; health above the maximum shows full.
    eng::with<TestBoss>([](TestBoss& b) { b.HP = 0; });
    frames(600);
    EXPECT_NEAR(u->BHP, 0.025, 1e-9);
    EXPECT_NEAR(u->BHP2, 0.025, 1e-9);
    eng::with<TestBoss>([](TestBoss& b) { b.HP = 2 * b.Max_HP; });
    frames(200);
    EXPECT_EQ(u->BHP, 1);
    // The bar keeps its state when the bosses are gone, and for a maximum of 0, which has no fraction.
    clear_bosses();
    u->BHP = u->BHP2 = 0.4;
    frames(3);
    boss(0, 0);
    frames(3);
    EXPECT_EQ(u->BHP, 0.4);
    EXPECT_EQ(u->BHP2, 0.4);
}

TEST_F(BossBar, CrawlingKingAndCoOp) {
    control_UI* u = hud();
    global.NETWORKING = 1;
    global.NETWORK_HOST = 1;
    // The crawling king found first and still rising: no bar and nothing sent, whatever else is there.
    const double crawl = boss<TestCrawl>(10, 100);
    boss(100, 100, 200);
    frames(5);
    EXPECT_EQ(u->BHP, 1);
    EXPECT_EQ(messages(), 0u);
    // Risen, the host sends the sums in every frame it draws the bar.
    eng::find<TestCrawl>(crawl)->phase = 2;
    frames(2);
    ASSERT_EQ(messages(), 2u);
    const auto& m = net.sent.back();
    EXPECT_EQ(m.first, "bossBar");
    EXPECT_EQ(m.second, (std::vector<std::pair<std::string, std::string>>{{"hp", "110"}, {"hp_max", "200"}}));
    EXPECT_LT(u->BHP, 1);

    // A guest shows what it received while timer 2 runs, and nothing for a received health of 0.
    clear_bosses();
    global.NETWORK_HOST = 0;
    net.sent.clear();
    u->BHP = u->BHP2 = 1;
    u->guest_HP = 0;
    u->guest_HP_Max = 100;
    u->alarm[control_UI::kAlarmGuestBossBar] = 120;
    frames(3);
    EXPECT_EQ(u->BHP, 1);
    u->guest_HP = 50;
    frame();
    EXPECT_NEAR(u->BHP, 0.95, 1e-9);
    frames(200);
    const double shown = u->BHP;
    EXPECT_GT(shown, 0.5);  // it stopped when the timer ran out, 120 frames after the message
    frames(10);
    EXPECT_EQ(u->BHP, shown);
    EXPECT_EQ(messages(), 0u);  // a guest sends nothing
}

}  // namespace
