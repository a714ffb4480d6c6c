// Every object type of the game with its fixed object index. Stored records (room memory, heart kinds,
// shot types, chest kinds) and co-op messages carry these numbers, so a number once given never changes.
// Types whose number the game fixes keep it (below 448); the others sit in one block per subsystem folder,
// with room to spare for a type that is added later.
#pragma once
#include <cstddef>

#include "engine/core/types.hpp"

namespace game::obj {
// fixed by the game's stored records and messages
constexpr eng::ObjIndex parent_Enemigo = 5;
// These constants are plain numbers, and two names with the same value still compile. Look for a
// number in the whole list before using it, since a clash would make two types answer to one
// index.
constexpr eng::ObjIndex parent_Jefe = 6;
// obj_Jugador has 37 while parent_Jugador has 600 in the player block, so the order of the numbers
// says nothing about which type derives from which. Parentage is told by name, in the parent
// column of ObjectName further down.
constexpr eng::ObjIndex obj_Jugador = 37;
constexpr eng::ObjIndex obj_Jugador_Disparo = 44;
// The obj_Jugador_Disparo names do not fill one range: the plain one is 44 and this one 47, while
// obj_Jugador_Disparo_Estatico to obj_Jugador_Disparo_Skull run from 654 to 658. Code that must
// recognise them needs the names, not a comparison of numbers.
constexpr eng::ObjIndex obj_Jugador_Disparo_Laser = 47;
constexpr eng::ObjIndex obj_Dummy = 54;
// Numbers 64 to 110 are mainly obj_Jefe_ and objJefe names, but objGiantSlimeBall at 95 and
// objBossSpikeTrail at 102 lie among them, and objJefeBigsnakePart lies outside at 750. A test for
// 64 <= index <= 110 would take in the first two and miss the third.
constexpr eng::ObjIndex obj_Jefe_Murkmaw = 64;
constexpr eng::ObjIndex obj_Jefe_SuperSlime = 65;
constexpr eng::ObjIndex obj_Jefe_YellowSlime = 66;
constexpr eng::ObjIndex obj_Jefe_BlackSlime = 67;
constexpr eng::ObjIndex obj_Jefe_GreenSlime = 68;
constexpr eng::ObjIndex obj_Jefe_RedSlime = 69;
constexpr eng::ObjIndex obj_Jefe_PurpleSlime = 70;
constexpr eng::ObjIndex obj_Jefe_RealBlackSlime = 71;
constexpr eng::ObjIndex obj_Jefe_OrangeSlime = 72;
constexpr eng::ObjIndex obj_Jefe_WhiteSlime = 73;
constexpr eng::ObjIndex obj_Jefe_GlowSlime = 74;
constexpr eng::ObjIndex obj_Jefe_AquaSlime = 75;
constexpr eng::ObjIndex obj_Jefe_ShadowSlime = 76;
// The prefix changes between obj_Jefe_ and objJefe from here on. TOWER_OBJECT looks its argument
// up in game::obj and also turns it into the text of kName, so a class has to use the spelling of
// this list exactly, underscores and capitals included, or it does not compile.
constexpr eng::ObjIndex objJefeGreenGigadusa = 77;
constexpr eng::ObjIndex objJefeGreatPapasa = 78;
constexpr eng::ObjIndex objJefeGigadusa = 79;
constexpr eng::ObjIndex objJefeCreep = 80;
constexpr eng::ObjIndex objJefeMadSlime = 81;
constexpr eng::ObjIndex obj_Jefe_MurkmawFinal = 82;
constexpr eng::ObjIndex obj_Jefe_DarkMurkmaw = 83;
constexpr eng::ObjIndex obj_Jefe_GhostMurkmaw = 84;
constexpr eng::ObjIndex objJefeLodeslime = 85;
constexpr eng::ObjIndex objJefeBombslime = 86;
constexpr eng::ObjIndex objJefeGangslime = 87;
constexpr eng::ObjIndex objJefeRockslime = 88;
constexpr eng::ObjIndex objJefePlanetslime = 89;
constexpr eng::ObjIndex objJefeBoneslime = 90;
constexpr eng::ObjIndex objJefeBulbslime = 91;
constexpr eng::ObjIndex objJefeBigsnake = 92;
constexpr eng::ObjIndex objJefeEaterslime = 93;
constexpr eng::ObjIndex obj_Jefe_Fuego = 94;
constexpr eng::ObjIndex objGiantSlimeBall = 95;
constexpr eng::ObjIndex objJefeBulbPointer = 96;
constexpr eng::ObjIndex objJefeBulbslimeLazer = 97;
// Written with a capital S where objJefePlanetslime (89) has a small one; a case-sensitive search
// for one spelling misses the other.
constexpr eng::ObjIndex objJefePlanetSlimeMoon = 98;
constexpr eng::ObjIndex obj_Jefe_AquaSlime_Aura = 99;
constexpr eng::ObjIndex objJefeGangslimeShoot = 100;
// 101 is skipped, and so are 144 to 157 and other runs below 448. A gap here is no place for a new
// type: that gets a number in its folder's block, which leaves the fixed range as stored records
// know it.
constexpr eng::ObjIndex objBossSpikeTrail = 102;
constexpr eng::ObjIndex objJefeSkeletonKing = 103;
constexpr eng::ObjIndex objJefeSkeletonKingCrawl = 104;
constexpr eng::ObjIndex objJefeMasterMimic = 105;
constexpr eng::ObjIndex obj_Jefe_SnowSlime = 106;
constexpr eng::ObjIndex obj_Jefe_NotMurkmaw = 107;
constexpr eng::ObjIndex obj_Jefe_CrabSlime = 108;
constexpr eng::ObjIndex obj_Jefe_SpiderSlime = 109;
constexpr eng::ObjIndex obj_Jefe_CasterSlime = 110;
constexpr eng::ObjIndex obj_ChainSlimeChainBall = 111;
constexpr eng::ObjIndex obj_TomahawkSkull = 112;
constexpr eng::ObjIndex obj_MageSkeleton_Fireball = 113;
constexpr eng::ObjIndex objFallingRock = 114;
constexpr eng::ObjIndex obj_Enemy_Laser = 115;
constexpr eng::ObjIndex obj_Enemy_ClockStop = 116;
constexpr eng::ObjIndex objEnemigoMummyLeftover = 117;
constexpr eng::ObjIndex objEnemigoLazerInvoke = 118;
constexpr eng::ObjIndex obj_Skeleton = 119;
constexpr eng::ObjIndex obj_EnemyPlayer = 120;
constexpr eng::ObjIndex obj_ChallengeSlime = 121;
constexpr eng::ObjIndex obj_Slime = 122;
constexpr eng::ObjIndex obj_ActionSlime = 123;
constexpr eng::ObjIndex obj_ChainSlime = 124;
constexpr eng::ObjIndex obj_Tomahawk = 125;
constexpr eng::ObjIndex obj_Hardmahawk = 126;
constexpr eng::ObjIndex obj_Snake = 127;
constexpr eng::ObjIndex obj_MageSkeleton = 128;
constexpr eng::ObjIndex obj_Summoner = 129;
constexpr eng::ObjIndex obj_StompSlime = 130;
constexpr eng::ObjIndex obj_Conejo = 131;
constexpr eng::ObjIndex obj_Bat = 132;
constexpr eng::ObjIndex obj_FloatingSkull = 133;
constexpr eng::ObjIndex obj_Bouncer = 134;
constexpr eng::ObjIndex obj_Mitosis = 135;
constexpr eng::ObjIndex obj_Shadow_Spawn = 136;
constexpr eng::ObjIndex obj_Mimic = 137;
// The six objCofreMini names are consecutive, 138 to 143. Other chest names are elsewhere,
// obj_Cofre_General at 158 and further obj_Cofre_ names from 802 in the loot block, so this range
// does not cover them.
constexpr eng::ObjIndex objCofreMini = 138;
constexpr eng::ObjIndex objCofreMiniBlue = 139;
constexpr eng::ObjIndex objCofreMiniGold = 140;
constexpr eng::ObjIndex objCofreMiniExperience = 141;
constexpr eng::ObjIndex objCofreMiniKeys = 142;
constexpr eng::ObjIndex objCofreMiniBombs = 143;
constexpr eng::ObjIndex obj_Cofre_General = 158;
constexpr eng::ObjIndex obj_Agua = 166;
constexpr eng::ObjIndex obj_Void = 167;
constexpr eng::ObjIndex obj_Puerta = 172;
constexpr eng::ObjIndex obj_Bloqueador = 177;
constexpr eng::ObjIndex obj_MusicalBlock = 178;
constexpr eng::ObjIndex obj_Rocas = 179;
constexpr eng::ObjIndex obj_Skeletons = 180;
constexpr eng::ObjIndex obj_Vasija = 181;
constexpr eng::ObjIndex obj_Pinchos = 184;
constexpr eng::ObjIndex obj_BallBlock = 185;
constexpr eng::ObjIndex objSpikeBlock = 186;
constexpr eng::ObjIndex obj_Pinchos_Suelo = 189;
// obj_Moneda to obj_BatteryHeart take 201 to 214 without a gap, fourteen numbers. parent_Pickup is
// 800, so a range test on these numbers leaves the base out.
constexpr eng::ObjIndex obj_Moneda = 201;
constexpr eng::ObjIndex obj_BlueGem = 202;
constexpr eng::ObjIndex obj_GreenGem = 203;
constexpr eng::ObjIndex obj_RedGem = 204;
constexpr eng::ObjIndex obj_Key = 205;
constexpr eng::ObjIndex obj_BossKey = 206;
constexpr eng::ObjIndex obj_PickupBomb = 207;
constexpr eng::ObjIndex obj_Salud = 208;
constexpr eng::ObjIndex obj_HalfHeart = 209;
// special_hearts.hpp writes 210 to 214 out again as literals, HeartKind::Shield to
// HeartKind::Battery, instead of using these names. The two lists have to agree: with 215 here,
// the pickup's number would have no row in kKinds and heart_kind_info() would answer null for it.
constexpr eng::ObjIndex obj_ShieldHeart = 210;
constexpr eng::ObjIndex obj_TimeHeart = 211;
constexpr eng::ObjIndex obj_SkullHeart = 212;
constexpr eng::ObjIndex obj_GoldHeart = 213;
// A further kind of heart needs an index, a HeartKind constant of the same value and a row in
// kKinds. Its number need not follow 214, because heart_kind_info() compares the kind of each row
// instead of using it as a position.
constexpr eng::ObjIndex obj_BatteryHeart = 214;
// Three bomb names lie far apart: obj_PickupBomb at 207, the blast here at 223 and objBomb at 816
// in the loot block. They share the type ObjIndex, so the compiler does not notice when one is
// passed for another.
constexpr eng::ObjIndex objBombExplosion = 223;
// 446 and 447 are the highest fixed numbers and do not fit in one byte: cut to 8 bits, 446 would
// read as 190 and 447 as 191. A field that stores an index has to be wider than that.
constexpr eng::ObjIndex obj_Jugador_Networking = 446;
constexpr eng::ObjIndex obj_Enemigo_Networking = 447;

// core/
constexpr eng::ObjIndex objObject = 450;
// The core block runs from 450 to 487 and the dungeon block starts at 500, which leaves 488 to 499
// for additions. A new type takes a free number at the end even when that breaks the order by
// name, because moving its neighbours would change numbers already given.
constexpr eng::ObjIndex objEntity = 451;
constexpr eng::ObjIndex objProjectile = 452;
constexpr eng::ObjIndex control_Ambiental = 453;
constexpr eng::ObjIndex control_Audio = 454;
constexpr eng::ObjIndex control_Chatbox = 455;
constexpr eng::ObjIndex control_Debugger = 456;
constexpr eng::ObjIndex control_Multi_Camara = 457;
constexpr eng::ObjIndex control_Steam = 458;
constexpr eng::ObjIndex fx_Autoguardado = 459;
constexpr eng::ObjIndex fx_Flames = 460;
constexpr eng::ObjIndex fx_FloatingText = 461;
constexpr eng::ObjIndex fx_Laser_Particle = 462;
// obj_Cofre_Level::sell() destroys the instances of this type before it calls create_map_text(),
// so an earlier banner does not stay on screen beside the new one.
constexpr eng::ObjIndex fx_Letras_Mapa = 463;
constexpr eng::ObjIndex fx_Sprite = 464;
constexpr eng::ObjIndex fx_Sprite_Alpha = 465;
constexpr eng::ObjIndex fx_Sprite_Grow = 466;
constexpr eng::ObjIndex fx_Sprite_Murkmaw = 467;
constexpr eng::ObjIndex fx_Sprite_Persistent = 468;
constexpr eng::ObjIndex fx_Transition_In = 469;
constexpr eng::ObjIndex fx_Transition_In_White = 470;
constexpr eng::ObjIndex fx_Transition_Out = 471;
constexpr eng::ObjIndex fx_Transition_Out_Full = 472;
constexpr eng::ObjIndex fx_Transition_OutSlow = 473;
constexpr eng::ObjIndex fx_Transition_Unlock = 474;
constexpr eng::ObjIndex fxBulletPellet = 475;
constexpr eng::ObjIndex fxLazer = 476;
constexpr eng::ObjIndex fxRoomFlash = 477;
constexpr eng::ObjIndex fxTrail = 478;
constexpr eng::ObjIndex obj_Block_Caster = 479;
constexpr eng::ObjIndex obj_Light_Environment = 480;
constexpr eng::ObjIndex obj_Seguido_Por_Camara = 481;
constexpr eng::ObjIndex objCharacterUnlock = 482;
constexpr eng::ObjIndex objFloorDetail = 483;
constexpr eng::ObjIndex objGuts = 484;
constexpr eng::ObjIndex objUnlock = 485;
// control and floorLighting follow objUnlock, so the block is not sorted by name to its end. The
// order to keep is the one by index, which kObjectNames promises.
constexpr eng::ObjIndex control = 486;
constexpr eng::ObjIndex floorLighting = 487;

// dungeon/
constexpr eng::ObjIndex control_Arcade = 500;
constexpr eng::ObjIndex control_BossRush = 501;
// The reward and shop pedestals reach this controller through dungeon(), not through its index.
// Its fields hold their offers and prices, so a floor pedestal created without it comes up empty.
constexpr eng::ObjIndex control_Dungeon = 502;
constexpr eng::ObjIndex control_floorDetails = 503;
constexpr eng::ObjIndex control_Room = 504;
constexpr eng::ObjIndex control_RushRoom = 505;
constexpr eng::ObjIndex fx_Transition_Room = 506;
constexpr eng::ObjIndex fxTransition2 = 507;
constexpr eng::ObjIndex fxTransition3 = 508;
constexpr eng::ObjIndex obj_Armario = 509;
constexpr eng::ObjIndex obj_Escaleras = 510;
constexpr eng::ObjIndex obj_Puerta_Subterraneo = 511;
constexpr eng::ObjIndex objBuildChanger = 512;
constexpr eng::ObjIndex objPiggyBank = 513;
constexpr eng::ObjIndex objPortalTeleport = 514;
constexpr eng::ObjIndex objRepeatRoom = 515;
constexpr eng::ObjIndex objSkeletonLairEntrance = 516;
constexpr eng::ObjIndex objTipster = 517;
constexpr eng::ObjIndex sala_Eleccion_Control = 518;
constexpr eng::ObjIndex sala_Heal_Control = 519;
constexpr eng::ObjIndex transicion_Control = 520;
constexpr eng::ObjIndex transicion_Jefe = 521;
constexpr eng::ObjIndex transicion_Jugador = 522;
// The dungeon block ends at 523; 524 to 549 are unassigned before the rooms block.
constexpr eng::ObjIndex transicion_Letras = 523;

// rooms/
constexpr eng::ObjIndex parent_Destruible = 550;
// Where a block has parent_ types, they take its first numbers: parent_Destruible 550 and this one
// 551, parent_Jugador 600, parent_Bullet 650, parent_Jugador_Friend 651, parent_Pickup 800 and
// parent_Menu_Nuevo 850. parent_Enemigo and parent_Jefe stand outside this pattern with the fixed
// numbers 5 and 6.
constexpr eng::ObjIndex parent_Solid = 551;
constexpr eng::ObjIndex control_MusicBlocks = 552;
constexpr eng::ObjIndex obj_Antorcha = 553;
constexpr eng::ObjIndex obj_Atractor = 554;
constexpr eng::ObjIndex obj_Block = 555;
constexpr eng::ObjIndex obj_Bloqueador_Activado_Azul = 556;
constexpr eng::ObjIndex obj_Bloqueador_Activado_Rojo = 557;
constexpr eng::ObjIndex obj_Bloqueador_Laser = 558;
constexpr eng::ObjIndex obj_ConveyorBelt = 559;
constexpr eng::ObjIndex obj_Decoracion = 560;
constexpr eng::ObjIndex obj_Enemigo_Spawner = 561;
constexpr eng::ObjIndex obj_Esquina = 562;
constexpr eng::ObjIndex obj_Hielo = 563;
constexpr eng::ObjIndex obj_Muro = 564;
constexpr eng::ObjIndex obj_Rebotador = 565;
constexpr eng::ObjIndex obj_Suelo = 566;
constexpr eng::ObjIndex obj_Techo = 567;
constexpr eng::ObjIndex objBombFlower = 568;
constexpr eng::ObjIndex objSkullFlame = 569;
// The rooms block ends at 570; 571 to 599 are unassigned.
constexpr eng::ObjIndex objWarpBlock = 570;

// player/
constexpr eng::ObjIndex parent_Jugador = 600;
// A constexpr at namespace scope has internal linkage, so each source file that includes this
// header compiles in its own value. After a number changes, the files that use it have to be
// rebuilt together, or old and new values meet in one program.
constexpr eng::ObjIndex control_Gamepad = 601;
constexpr eng::ObjIndex control_GamepadMapping = 602;
constexpr eng::ObjIndex control_LevelUp = 603;
constexpr eng::ObjIndex control_UI = 604;
constexpr eng::ObjIndex controlador_Disparo = 605;
constexpr eng::ObjIndex controlador_Movimiento = 606;
constexpr eng::ObjIndex obj_Boton_Opciones_Ingame_Reiniciar = 607;
constexpr eng::ObjIndex obj_LocalPlayer = 608;
constexpr eng::ObjIndex obj_UI_Map = 609;
constexpr eng::ObjIndex objItemViewer = 610;
// The player block ends at 611; 612 to 649 are unassigned.
constexpr eng::ObjIndex objLevelUpStat = 611;

// items/
constexpr eng::ObjIndex parent_Bullet = 650;
constexpr eng::ObjIndex parent_Jugador_Friend = 651;
constexpr eng::ObjIndex fxMiniLazer = 652;
constexpr eng::ObjIndex obj_Jugador_Chaos_Zone = 653;
constexpr eng::ObjIndex obj_Jugador_Disparo_Estatico = 654;
constexpr eng::ObjIndex obj_Jugador_Disparo_Finger = 655;
constexpr eng::ObjIndex obj_Jugador_Disparo_Fuego = 656;
constexpr eng::ObjIndex obj_Jugador_Disparo_Scythe = 657;
constexpr eng::ObjIndex obj_Jugador_Disparo_Skull = 658;
constexpr eng::ObjIndex obj_Jugador_Friend_Blue_Cthulhu = 659;
constexpr eng::ObjIndex obj_Jugador_Friend_Gold_Cthulhu = 660;
constexpr eng::ObjIndex obj_Jugador_Friend_Green_Cthulhu = 661;
constexpr eng::ObjIndex obj_Jugador_Friend_Mini_Cthulhu = 662;
constexpr eng::ObjIndex obj_Jugador_Friend_Yellow_Cthulhu = 663;
constexpr eng::ObjIndex obj_Jugador_Rocket = 664;
constexpr eng::ObjIndex obj_Jugador_Totem_Vortex = 665;
constexpr eng::ObjIndex obj_LittleMe = 666;
constexpr eng::ObjIndex objBulletOrb = 667;
constexpr eng::ObjIndex objCthulhuAura = 668;
constexpr eng::ObjIndex objFleshSoul = 669;
constexpr eng::ObjIndex objItemInfo = 670;
constexpr eng::ObjIndex objPet = 671;
constexpr eng::ObjIndex objPlayerClone = 672;
// The items block ends at 673 and leaves 674 to 749 unassigned. The bosses block after it holds a
// single type at 750, since the other obj_Jefe_ and objJefe names have fixed numbers.
constexpr eng::ObjIndex objToxicArea = 673;

// bosses/
constexpr eng::ObjIndex objJefeBigsnakePart = 750;

// loot/
constexpr eng::ObjIndex parent_Pickup = 800;
// The number game::obj::obj_Boss_Chest and the class game::obj_Boss_Chest share a name in two
// namespaces. Inside namespace game the plain name means the class and obj::obj_Boss_Chest the
// number; TOWER_OBJECT in the class ties them together as kIndex.
constexpr eng::ObjIndex obj_Boss_Chest = 801;
constexpr eng::ObjIndex obj_Cofre_Arcade = 802;
// obj_Cofre_Arcade and obj_Cofre_BossRush share the C++ class ArenaRewardPedestal, which has no
// number because it carries no TOWER_OBJECT line. A call of set_reward() for an arena therefore
// names one of these two types.
constexpr eng::ObjIndex obj_Cofre_BossRush = 803;
constexpr eng::ObjIndex obj_Cofre_Eleccion = 804;
constexpr eng::ObjIndex obj_Cofre_ExpMimic = 805;
// The three shop pedestals are 806, 808 and 814 with other types between them, so code that treats
// the shops together has to name each one.
constexpr eng::ObjIndex obj_Cofre_Health = 806;
constexpr eng::ObjIndex obj_Cofre_KeyMimic = 807;
constexpr eng::ObjIndex obj_Cofre_Level = 808;
constexpr eng::ObjIndex obj_Cofre_Mimic = 809;
constexpr eng::ObjIndex obj_Cofre_Pickup = 810;
constexpr eng::ObjIndex obj_Cofre_SellMimic = 811;
constexpr eng::ObjIndex obj_Cofre_Tesoro = 812;
constexpr eng::ObjIndex obj_Cofre_Tesoro_Random = 813;
constexpr eng::ObjIndex obj_Cofre_Tienda = 814;
constexpr eng::ObjIndex obj_Ultimo_Yo = 815;
constexpr eng::ObjIndex objBomb = 816;
constexpr eng::ObjIndex objBosskeySpawner = 817;
constexpr eng::ObjIndex objCofreBossKey = 818;
constexpr eng::ObjIndex objExperienceOrb = 819;
constexpr eng::ObjIndex objMurkmawCrown = 820;
// The trophies are 820 and 821 as objects. The 998 and 999 of Trophy::banner_id() belong to
// another series of numbers: as an object index, 998 is sprCutscene01Muzzy.
constexpr eng::ObjIndex objMurkmawMoustache = 821;

// frontend/
constexpr eng::ObjIndex parent_Menu_Nuevo = 850;
constexpr eng::ObjIndex control_Biblioteca = 851;
constexpr eng::ObjIndex control_GameOver = 852;
constexpr eng::ObjIndex control_Intro_ModoTorre = 853;
constexpr eng::ObjIndex control_Menu = 854;
constexpr eng::ObjIndex control_Opciones = 855;
constexpr eng::ObjIndex control_Pets = 856;
constexpr eng::ObjIndex control_Primera = 857;
// Trophy::onJugador() creates this type by number at (0, 0) to start the end-of-run fade. Going by
// index, trophy.cpp needs objects.hpp but no header of the created class.
constexpr eng::ObjIndex fx_Game_End = 858;
constexpr eng::ObjIndex gamepad_MenuNav = 859;
constexpr eng::ObjIndex obj_Biblioteca_Comprar = 860;
constexpr eng::ObjIndex obj_Biblioteca_Desbloqueados = 861;
constexpr eng::ObjIndex obj_Biblioteca_Item = 862;
constexpr eng::ObjIndex obj_Biblioteca_Nuevo_Buy = 863;
constexpr eng::ObjIndex obj_Biblioteca_Nuevo_Pagina = 864;
constexpr eng::ObjIndex obj_Biblioteca_Pagina = 865;
constexpr eng::ObjIndex obj_Biblioteca_Pagina_Icon = 866;
constexpr eng::ObjIndex obj_Logo = 867;
constexpr eng::ObjIndex obj_Menu_Biblioteca = 868;
constexpr eng::ObjIndex obj_Menu_Continuar = 869;
constexpr eng::ObjIndex obj_Menu_Continuar_Arcade = 870;
constexpr eng::ObjIndex obj_Menu_Continuar_Endless = 871;
constexpr eng::ObjIndex obj_Menu_EnviarPuntuacion = 872;
constexpr eng::ObjIndex obj_Menu_Exit = 873;
constexpr eng::ObjIndex obj_Menu_GameOver_Play = 874;
constexpr eng::ObjIndex obj_Menu_Icon_Editor = 875;
constexpr eng::ObjIndex obj_Menu_Icon_ModoArcade = 876;
constexpr eng::ObjIndex obj_Menu_Icon_ModoEndless = 877;
constexpr eng::ObjIndex obj_Menu_Icon_ModoTorre = 878;
constexpr eng::ObjIndex obj_Menu_Icon_Moneda = 879;
constexpr eng::ObjIndex obj_Menu_Icon_Objetos = 880;
constexpr eng::ObjIndex obj_Menu_Icon_Salir = 881;
constexpr eng::ObjIndex obj_Menu_Icon_Time = 882;
constexpr eng::ObjIndex obj_Menu_JugarDeNuevo = 883;
constexpr eng::ObjIndex obj_Menu_MenuPrincipal = 884;
constexpr eng::ObjIndex obj_Menu_Modo_Arcade = 885;
constexpr eng::ObjIndex obj_Menu_Modo_Dificultad = 886;
constexpr eng::ObjIndex obj_Menu_Modo_Endless = 887;
constexpr eng::ObjIndex obj_Menu_Modos = 888;
constexpr eng::ObjIndex obj_Menu_ModoTorre = 889;
constexpr eng::ObjIndex obj_Menu_ModoTorre_Play = 890;
// The obj_Menu_Nuevo_ names run from 891 to 919 here, and ten more have 1060 to 1069 in the online
// block. The block follows the folder that owns the type, not its prefix.
constexpr eng::ObjIndex obj_Menu_Nuevo_Adventure_Mode = 891;
constexpr eng::ObjIndex obj_Menu_Nuevo_Arcade_Mode = 892;
constexpr eng::ObjIndex obj_Menu_Nuevo_Audio = 893;
constexpr eng::ObjIndex obj_Menu_Nuevo_Autosave = 894;
constexpr eng::ObjIndex obj_Menu_Nuevo_Back = 895;
constexpr eng::ObjIndex obj_Menu_Nuevo_BossRush = 896;
constexpr eng::ObjIndex obj_Menu_Nuevo_Challenges = 897;
constexpr eng::ObjIndex obj_Menu_Nuevo_CharacterSelect = 898;
constexpr eng::ObjIndex obj_Menu_Nuevo_Continuar = 899;
constexpr eng::ObjIndex obj_Menu_Nuevo_Controller = 900;
constexpr eng::ObjIndex obj_Menu_Nuevo_ControllerMap = 901;
constexpr eng::ObjIndex obj_Menu_Nuevo_DailyRun_Info = 902;
constexpr eng::ObjIndex obj_Menu_Nuevo_DailyRun_Mode = 903;
constexpr eng::ObjIndex obj_Menu_Nuevo_DailyRun_Mode_Play = 904;
constexpr eng::ObjIndex obj_Menu_Nuevo_DefaultControllerMap = 905;
// Four names end in Dificultad: obj_Menu_Modo_Dificultad 886, this one 906,
// obj_Menu_Boton_Dificultad 1054 and obj_Menu_Nuevo_Boton_Dificultad 1060. They are separate
// types, so check the whole name before using one.
constexpr eng::ObjIndex obj_Menu_Nuevo_Dificultad = 906;
constexpr eng::ObjIndex obj_Menu_Nuevo_Endless_Info = 907;
constexpr eng::ObjIndex obj_Menu_Nuevo_Endless_Mode = 908;
constexpr eng::ObjIndex obj_Menu_Nuevo_Endless_Mode_Play = 909;
constexpr eng::ObjIndex obj_Menu_Nuevo_Exit = 910;
constexpr eng::ObjIndex obj_Menu_Nuevo_Fake_Objetivo = 911;
constexpr eng::ObjIndex obj_Menu_Nuevo_Items = 912;
constexpr eng::ObjIndex obj_Menu_Nuevo_Logo = 913;
constexpr eng::ObjIndex obj_Menu_Nuevo_Opciones = 914;
constexpr eng::ObjIndex obj_Menu_Nuevo_Pets = 915;
constexpr eng::ObjIndex obj_Menu_Nuevo_Play = 916;
constexpr eng::ObjIndex obj_Menu_Nuevo_Quality = 917;
constexpr eng::ObjIndex obj_Menu_Nuevo_Ranking = 918;
constexpr eng::ObjIndex obj_Menu_Nuevo_Seed = 919;
constexpr eng::ObjIndex obj_Menu_Opciones = 920;
constexpr eng::ObjIndex obj_Menu_Ranking = 921;
constexpr eng::ObjIndex obj_Menu_TipoCamara = 922;
constexpr eng::ObjIndex obj_Menu_TipoControl = 923;
constexpr eng::ObjIndex obj_Menu_TipoSonido = 924;
constexpr eng::ObjIndex obj_Menu_Volver_Menu = 925;
// Nuevo and Menu are swapped here, so a search for the obj_Menu_Nuevo_ prefix does not find this
// type.
constexpr eng::ObjIndex obj_Nuevo_Menu_GameOver_Play = 926;
constexpr eng::ObjIndex obj_Opciones_Volver = 927;
constexpr eng::ObjIndex obj_Perfil = 928;
constexpr eng::ObjIndex obj_Pets_Comprar = 929;
constexpr eng::ObjIndex obj_UI_Monedas = 930;
constexpr eng::ObjIndex objChallengeInfo = 931;
constexpr eng::ObjIndex objChallengeSelect = 932;
constexpr eng::ObjIndex objCharacterInfo = 933;
constexpr eng::ObjIndex objCharacterSelect = 934;
constexpr eng::ObjIndex objCharacterSelectNext = 935;
constexpr eng::ObjIndex objCharacterSelectPrevious = 936;
// The objCutscene names take 937 to 995 without a gap, the scene's number from 01 to 07 in the
// name except for the last three. sprCutscene01Muzzy lies past the run at 998, so a range test on
// these numbers misses it.
constexpr eng::ObjIndex objCutscene01Background = 937;
constexpr eng::ObjIndex objCutscene01Controller = 938;
constexpr eng::ObjIndex objCutscene01Dust = 939;
constexpr eng::ObjIndex objCutscene01Foreground = 940;
constexpr eng::ObjIndex objCutscene01Hair = 941;
constexpr eng::ObjIndex objCutscene01House = 942;
constexpr eng::ObjIndex objCutscene01Moon = 943;
constexpr eng::ObjIndex objCutscene01Mountains = 944;
constexpr eng::ObjIndex objCutscene01MountainsF = 945;
constexpr eng::ObjIndex objCutscene01Murkmaw = 946;
constexpr eng::ObjIndex objCutscene01Murkmaw2 = 947;
constexpr eng::ObjIndex objCutscene01MurkmawLaugh = 948;
constexpr eng::ObjIndex objCutscene01Player = 949;
constexpr eng::ObjIndex objCutscene01SmallRock = 950;
constexpr eng::ObjIndex objCutscene01Smoke = 951;
constexpr eng::ObjIndex objCutscene01SmokeSpawner = 952;
constexpr eng::ObjIndex objCutscene01Tower = 953;
constexpr eng::ObjIndex objCutscene01Woods = 954;
constexpr eng::ObjIndex objCutscene02Controller = 955;
constexpr eng::ObjIndex objCutscene02MurkmawBig = 956;
constexpr eng::ObjIndex objCutscene02Overlay = 957;
constexpr eng::ObjIndex objCutscene02Particles = 958;
constexpr eng::ObjIndex objCutscene03Background = 959;
constexpr eng::ObjIndex objCutscene03Bar = 960;
constexpr eng::ObjIndex objCutscene03Bartender = 961;
constexpr eng::ObjIndex objCutscene03Controller = 962;
constexpr eng::ObjIndex objCutscene03Cry = 963;
constexpr eng::ObjIndex objCutscene03Door = 964;
constexpr eng::ObjIndex objCutscene03Flash = 965;
constexpr eng::ObjIndex objCutscene03Murkmaw = 966;
constexpr eng::ObjIndex objCutscene03MurkmawMoustache = 967;
constexpr eng::ObjIndex objCutscene03Overlay = 968;
constexpr eng::ObjIndex objCutscene03People = 969;
constexpr eng::ObjIndex objCutscene03Table = 970;
constexpr eng::ObjIndex objCutscene03WindowGlow = 971;
constexpr eng::ObjIndex objCutscene04Background = 972;
constexpr eng::ObjIndex objCutscene04Character = 973;
constexpr eng::ObjIndex objCutscene04Controller = 974;
constexpr eng::ObjIndex objCutscene04Dust = 975;
constexpr eng::ObjIndex objCutscene04FireParticle = 976;
constexpr eng::ObjIndex objCutscene04FireParticleSpawner = 977;
constexpr eng::ObjIndex objCutscene04LightCircle = 978;
constexpr eng::ObjIndex objCutscene05BG = 979;
constexpr eng::ObjIndex objCutscene05Controller = 980;
constexpr eng::ObjIndex objCutscene05Crown = 981;
constexpr eng::ObjIndex objCutscene05Murkmaw = 982;
constexpr eng::ObjIndex objCutscene05Player = 983;
constexpr eng::ObjIndex objCutscene05Stairs = 984;
constexpr eng::ObjIndex objCutscene06BG = 985;
constexpr eng::ObjIndex objCutscene06Controller = 986;
constexpr eng::ObjIndex objCutscene06Portal = 987;
constexpr eng::ObjIndex objCutscene07BG = 988;
constexpr eng::ObjIndex objCutscene07Congratulations = 989;
constexpr eng::ObjIndex objCutscene07Controller = 990;
constexpr eng::ObjIndex objCutscene07Player = 991;
constexpr eng::ObjIndex objCutscene07Throne = 992;
constexpr eng::ObjIndex objCutsceneGeneral = 993;
constexpr eng::ObjIndex objCutsceneIntro = 994;
constexpr eng::ObjIndex objCutsceneTransition = 995;
// found later
constexpr eng::ObjIndex selectionController = 996;
// Stands behind the cutscene names because a place further up would have pushed later numbers
// along. After 998 the frontend block has 999 to 1049 unassigned.
constexpr eng::ObjIndex challengeSelectionController = 997;
// the tower's muzzle flash in the intro (the name of its picture)
constexpr eng::ObjIndex sprCutscene01Muzzy = 998;

// online/
constexpr eng::ObjIndex control_Networking = 1050;
constexpr eng::ObjIndex control_News = 1051;
constexpr eng::ObjIndex control_Ranking = 1052;
constexpr eng::ObjIndex obj_Item_Networking = 1053;
constexpr eng::ObjIndex obj_Menu_Boton_Dificultad = 1054;
constexpr eng::ObjIndex obj_Menu_Boton_Modo = 1055;
constexpr eng::ObjIndex obj_Menu_Boton_Tiempo = 1056;
constexpr eng::ObjIndex obj_Menu_Boton_Tower = 1057;
constexpr eng::ObjIndex obj_Menu_Boton_Volver = 1058;
constexpr eng::ObjIndex obj_Menu_Login = 1059;
constexpr eng::ObjIndex obj_Menu_Nuevo_Boton_Dificultad = 1060;
constexpr eng::ObjIndex obj_Menu_Nuevo_Boton_Tiempo = 1061;
constexpr eng::ObjIndex obj_Menu_Nuevo_Boton_Tower = 1062;
constexpr eng::ObjIndex obj_Menu_Nuevo_Cloud = 1063;
constexpr eng::ObjIndex obj_Menu_Nuevo_Cloud_Load = 1064;
constexpr eng::ObjIndex obj_Menu_Nuevo_Cloud_Save = 1065;
constexpr eng::ObjIndex obj_Menu_Nuevo_Codigo = 1066;
constexpr eng::ObjIndex obj_Menu_Nuevo_Freebies = 1067;
constexpr eng::ObjIndex obj_Menu_Nuevo_GoogleSignIn = 1068;
constexpr eng::ObjIndex obj_Menu_Nuevo_Modo = 1069;
constexpr eng::ObjIndex obj_Menu_Signup = 1070;
constexpr eng::ObjIndex objGooglePlayLogin = 1071;
constexpr eng::ObjIndex objGooglePlayLogin1 = 1072;
constexpr eng::ObjIndex objPlayerNamesUpdate = 1073;
// 1074 is the highest index in the list. A table addressed directly by index would need 1075
// entries with many holes; kObjectNames has one row per type instead, so a row's position is not
// its index.
constexpr eng::ObjIndex objTextbox = 1074;
}  // namespace game::obj

// Inside each object class:  TOWER_OBJECT(obj_Jugador)
#define TOWER_OBJECT(Name)                                       \
    static constexpr ::eng::ObjIndex kIndex = ::game::obj::Name; \
    static constexpr const char* kName = #Name;

namespace game {

// One row per object type: its index, its name, the name of its parent type ("" for a root) and the
// subsystem folder that owns it.
struct ObjectName {
    // The sort key of kObjectNames; it has to equal the game::obj constant that bears the row's
    // name.
    eng::ObjIndex index;
    // A pointer, not an owned copy, as are the two below: the text has to live as long as the
    // table, which string literals do.
    const char* name;
    // Held as a name, so climbing to a root takes one lookup by name for each level.
    const char* parent;
    // Cannot be worked out from the index alone, because the fixed numbers below 448 lie outside
    // the folder blocks.
    const char* folder;
};

// Without extern, a const array at namespace scope would be private to each source file. A new row
// goes in at the place of its index; appended at the end, it could break a lookup that relies on
// the order.
extern const ObjectName kObjectNames[];  // ascending by index
// The array is declared without a bound, so sizeof cannot give its length here and loops over the
// rows need this count.
extern const std::size_t kObjectNameCount;

// The row of an index or a name, or nullptr.
const ObjectName* find_object_name(eng::ObjIndex index);
// Chosen over the index lookup when the argument is text. An unknown name gives nullptr, so the
// result has to be tested before a field of the row is read.
const ObjectName* find_object_name(const char* name);

}  // namespace game
