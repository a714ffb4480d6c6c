// The pet catalogue: fields by id, the sizes of the big pets, the pets with sprites of their own per
// direction, the walking sprites given to the caller, and answers for what names no pet.
#include "frontend/pet_catalogue.hpp"

#include <set>

#include "frontend/frontend_art.hpp"
#include "frontend_fixture.hpp"
#include "texts/lang.hpp"

using namespace game;

namespace {

struct PetFollower : eng::Instance, PetWalkSprites {
    TOWER_OBJECT(objPet)
};

class PetCatalogue : public fetest::FrontendWorld {
protected:
    void register_more(eng::Registry& r) override { r.add<PetFollower>(); }
    void SetUp() override {
        FrontendWorld::SetUp();
        register_frontend_sprite_geometry();
    }
    double spr(int id, int field) { return get_pet(id, field).num(); }
};

TEST_F(PetCatalogue, NamesTextsAndSizes) {
    EXPECT_EQ(count_pets(), 95);
    EXPECT_EQ(get_pet(0, PET_NAME).str(), "Charge Slime");
    EXPECT_EQ(get_pet(40, PET_NAME).str(), "Murkmaw");
    EXPECT_EQ(get_pet(94, PET_NAME).str(), "Magic Sword");
    EXPECT_EQ(get_pet(0, PET_DESCRIPTION).str(), lang(3008));
    EXPECT_EQ(lang(3008), "Speed x1.5");
    EXPECT_EQ(get_pet(94, PET_DESCRIPTION).str(), lang(3102));
    struct {
        int id;
        double mini;
    } sizes[] = {{0, 0},    {20, 1},   {22, 1},   {23, 1.5}, {34, 1.5}, {35, 1.75}, {36, 1.75},
                 {37, 1.5}, {38, 2.5}, {39, 2.5}, {40, 1.5}, {41, 0},   {44, 1.5},  {45, 0},
                 {46, 1.5}, {54, 1.5}, {55, 0},   {78, 1.5}, {79, 0},   {81, 1.5},  {94, 0}};
    for (auto& s : sizes) EXPECT_EQ(get_pet(s.id, PET_MINI).num(), s.mini) << s.id;
    int big = 0;
    for (int id = 0; id < 95; ++id) big += get_pet(id, PET_MINI).num() > 0;
    EXPECT_EQ(big, 2 + 12 + 3 + 9 + 2 + 2 + 2);
}

TEST_F(PetCatalogue, WalkingSpritesAndIcons) {
    // Most pets walk and show one sprite.
    for (int f : {PET_SPRITE_UP, PET_SPRITE_DOWN, PET_SPRITE_LEFT, PET_SPRITE_RIGHT})
        EXPECT_EQ(spr(8, f), spr(8, PET_SPRITE)) << f;
    EXPECT_GE(spr(8, PET_SPRITE), 0);
    // The Summoner: one sprite for up, down and left, another for right, which is its icon.
    EXPECT_EQ(spr(20, PET_SPRITE_UP), spr(20, PET_SPRITE_LEFT));
    EXPECT_NE(spr(20, PET_SPRITE_LEFT), spr(20, PET_SPRITE_RIGHT));
    EXPECT_EQ(spr(20, PET_SPRITE), spr(20, PET_SPRITE_RIGHT));
    EXPECT_EQ(spr(70, PET_SPRITE), spr(70, PET_SPRITE_UP));
    struct {
        int id, icon_field;
    } four[] = {{1, PET_SPRITE_DOWN},   {6, PET_SPRITE_DOWN}, {93, PET_SPRITE_DOWN}, {3, PET_SPRITE_RIGHT},
                {43, PET_SPRITE_RIGHT}, {56, PET_SPRITE_UP},  {57, PET_SPRITE_UP}};
    for (auto& c : four) {
        std::set<double> walk{spr(c.id, 3), spr(c.id, 4), spr(c.id, 5), spr(c.id, 6)};
        EXPECT_EQ(walk.size(), 4u) << c.id;
        EXPECT_EQ(spr(c.id, PET_SPRITE), spr(c.id, c.icon_field)) << c.id;
    }
    // The Skeleton King has a fifth sprite as its icon.
    std::set<double> king{spr(80, 1), spr(80, 3), spr(80, 4), spr(80, 5), spr(80, 6)};
    EXPECT_EQ(king.size(), 5u);
}

TEST_F(PetCatalogue, EveryCallGivesTheCallerTheWalkingSprites) {
    auto* pet = w->create<PetFollower>(0, 0);
    get_pet(10, PET_NAME, pet);
    EXPECT_EQ(pet->sprUp, spr(10, PET_SPRITE_UP));
    EXPECT_EQ(pet->sprRight, spr(10, PET_SPRITE_RIGHT));
    EXPECT_TRUE(get_pet(10, 8, pet).is_nothing());  // no such field, sprites given all the same
    get_pet(8, 99, pet);
    EXPECT_EQ(pet->sprLeft, spr(8, PET_SPRITE));
    // An id that names no pet answers nothing and leaves the caller alone.
    for (double id : {95.0, -1.0, 3.5}) EXPECT_TRUE(get_pet(id, PET_NAME, pet).is_nothing()) << id;
    EXPECT_EQ(pet->sprLeft, spr(8, PET_SPRITE));
}

}  // namespace
