// The boards of the item library and the pets shop, drawn behind everything else at twice their painted
// size: the details board (obj_Biblioteca_Item), the counter's plaque (obj_Biblioteca_Desbloqueados) and the
// grid's tray (obj_Biblioteca_Pagina_Icon). They only draw their sprites.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class LibraryDecor : public eng::Instance {
public:
    void create() override;
};

class obj_Biblioteca_Item : public LibraryDecor {
public:
    TOWER_OBJECT(obj_Biblioteca_Item)
    obj_Biblioteca_Item();
};

class obj_Biblioteca_Desbloqueados : public LibraryDecor {
public:
    TOWER_OBJECT(obj_Biblioteca_Desbloqueados)
    obj_Biblioteca_Desbloqueados();
};

class obj_Biblioteca_Pagina_Icon : public LibraryDecor {
public:
    TOWER_OBJECT(obj_Biblioteca_Pagina_Icon)
    obj_Biblioteca_Pagina_Icon();
};

}  // namespace game
