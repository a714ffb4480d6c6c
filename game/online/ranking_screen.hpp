// The ranking screen `room_Ranking`: the controller `control_Ranking` asks the web server for the table of
// the ten best runs of one combination of four filters (period, mode, tower or basement, difficulty), turns
// the reply into ten display rows and draws them, "LOADING..." until the answer to its latest request comes;
// the four new-style filter buttons each turn one filter on and ask again at once.
#pragma once
#include <string>
#include <vector>

#include "engine/core/instance.hpp"
#include "engine/core/types.hpp"
#include "frontend/parent_Menu_Nuevo.hpp"
#include "objects.hpp"

namespace game {

constexpr int kRankingRows = 10;

class control_Ranking : public eng::Instance {
public:
    TOWER_OBJECT(control_Ranking)

    double Modo = 0;        // 0 adventure, 1 endless, 2 arcade, 3 boss rush
    double r_Tiempo = 2;    // 0 today, 1 this month, 2 ever
    double Dificultad = 0;  // 0 normal, 1 hard, 2 insane
    double Tower = 0;       // 0 tower, 1 basement
    double Cargado = 0;     // 0 while loading, 1 once the table is filled
    double HTTP = -1;       // the id of the latest request
    std::string Cadena;     // the last reply taken
    // The display rows: name, second column, enemies, time as HH:MM:SS ("-" in an empty row).
    std::vector<std::string> Nombre, Mapa, Enemigos, Tiempo;

    void create() override;
    void userEvent(int n) override;
    void asyncEvent(const eng::AsyncEvent& e) override;
    void draw() override;
    void drawEnd() override;
    void fields(eng::Archive& a) override;

    // User event 0: asks for the table of the current filters; loading until its answer.
    void RequestRanking();
    // Fills the rows from a `RankingReply`.
    void take_reply(const std::string& reply);
};

// A run time in frames (60 a second) as HH:MM:SS, hours with as many digits as they need; "-" for a text
// that is no number of frames from 0.
std::string ranking_time(const std::string& frames);

// The new-style filter buttons: a left release turns the choice one step on (wrapping at Max_Opcion),
// writes the controller's field and asks for the table again, without the fade. The sprite shows frame
// 2 x choice, 2 x choice + 1 while the pointer is on it or after a click. Each sets the run difficulty to
// "Normal" at its creation.
class ranking_filter_button : public parent_Menu_Nuevo {
public:
    double Opcion = 0;
    double Max_Opcion = 3;

    void create() override;
    void mouseEnter() override;
    void mouseLeave() override;
    void leftReleased() override;
    void fields(eng::Archive& a) override;

    // Shows choice `option` (its label and frame) without asking again.
    void show(double option);

protected:
    virtual int label_text(int option) const = 0;
    virtual void apply(control_Ranking& c, int option) = 0;
    virtual double first_choice() const { return 0; }
    virtual double choices() const { return 3; }
    bool narrow_label() const override { return true; }
    bool hover = false;
};

class obj_Menu_Nuevo_Boton_Tiempo : public ranking_filter_button {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Boton_Tiempo)
    obj_Menu_Nuevo_Boton_Tiempo();

protected:
    int label_text(int option) const override;
    void apply(control_Ranking& c, int option) override;
    double first_choice() const override { return 2; }
};

// The mode filter; boss rush is offered when the save file holds [BRU] "A" and "B" both 1 (read at
// creation). Every click puts the tower filter back to the tower.
class obj_Menu_Nuevo_Modo : public ranking_filter_button {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Modo)
    obj_Menu_Nuevo_Modo();
    double boss_rush = 0;  // 1 when boss rush is offered
    void create() override;
    void fields(eng::Archive& a) override;

protected:
    int label_text(int option) const override;
    void apply(control_Ranking& c, int option) override;
    double choices() const override { return eng::eq(boss_rush, 1) ? 4 : 3; }
};

// The tower filter; every click puts the mode filter back to adventure.
class obj_Menu_Nuevo_Boton_Tower : public ranking_filter_button {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Boton_Tower)
    obj_Menu_Nuevo_Boton_Tower();

protected:
    int label_text(int option) const override;
    void apply(control_Ranking& c, int option) override;
    double choices() const override { return 2; }
};

class obj_Menu_Nuevo_Boton_Dificultad : public ranking_filter_button {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Boton_Dificultad)
    obj_Menu_Nuevo_Boton_Dificultad();

protected:
    int label_text(int option) const override;
    void apply(control_Ranking& c, int option) override;
};

// Where the screen puts its buttons (room coordinates); the gamepad's four cursor points fall on the filters.
namespace ranking_place {
constexpr double kTiempo[2] = {270, 60};
constexpr double kModo[2] = {395, 60};
constexpr double kTower[2] = {506, 60};
constexpr double kDificultad[2] = {585, 60};
constexpr double kBack[2] = {320, 318};
}  // namespace ranking_place

}  // namespace game
