// The game's tuning values and tables: read everywhere, written by nobody.
//
// Durations are in seconds, angles in degrees, distances in world units. A SPEED that belongs to a tween is its
// duration. Values that can be tuned after release are in RemoteVariables.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/cards/card_type.h"
#include "core/progress/progress_enums.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace core {

enum class EnemyType {
  Mine,
  ShipSimpleMoving,
  ShipSimpleStatic,
  ShipWarMoving,
  ShipWarStatic,
  AimingLaserTower,
  MissileTower
};

// A gold pack of the store.
struct SoftCurrencyStruct {
  std::string Name;  // also its text key
  int64_t Amount;
  int64_t HardCurrencyCost;
  int ImageIndex;
};

// What a new ship of a type starts with.
struct DefaultShipOptions {
  int Lives;
  int64_t Experience;
  int ComboCards;  // slots of the combo row
  bool HasBulletTime;
  float BulletTimeSeconds;
  int Level;
  int SelectedShipHullId;
  int UnlockedInChapter;  // -1: owned from the start
};

// A card of a ship type's set.
struct CardInfoStruct {
  int Amount;  // copies on a new ship; 0 for a card that comes later
  int Order;   // position in the card lists
};
using InitialCards = std::map<CardType, CardInfoStruct>;

struct Constants {
  // Ship movement, weapons and effects.
  static constexpr float PLAYER_BASE_MOVEMENT_SPEED = 0.3f;  // duration of one card's move
  static constexpr float PLAYER_EXIT_MOVEMENT_SPEED = 3.0f;
  static constexpr float PLAYER_EXPLOSION_DESTROY_TIME = 20.0f;
  static constexpr float PLAYER_DESTROYED_TIME = 3.0f;
  static constexpr float PLAYER_RESPAWN_MOVEMENT_SPEED = 0.25f;
  static constexpr float PLAYER_RESPAWN_ANIMATION_SHOW_PLAYER_TIME = 0.5f;
  static constexpr float PLAYER_RESPAWN_ANIMATION_DESTROY_TIME = 2.0f;
  static constexpr float PLAYER_SPECIAL_CARD_COMBO_INTERVAL = 0.25f;
  static constexpr float PLAYER_LASER_PRESHOT_TIME = 0.3f;
  static constexpr float PLAYER_LASER_SPEED = 8.0f;
  static constexpr float PLAYER_ASTEROID_CRUSHER_RANGE = 20.0f;
  static constexpr float PLAYER_GATLING_SPEED = 20.0f;
  static constexpr float PLAYER_GATLING_RANGE = 8.0f;
  static constexpr float PLAYER_GATLING_INTERVAL_BETWEEN_SHOTS = 0.1f;
  static constexpr float PLAYER_SHOTGUN_RANGE_ADD = 0.5f;
  static constexpr float PLAYER_SHOTGUN_SPEED_SMALL = 8.0f;
  static constexpr float PLAYER_SHOTGUN_ANGLE_SMALL = 45.0f;
  static constexpr float PLAYER_SHOTGUN_SPEED_MEDIUM = 8.0f;
  static constexpr float PLAYER_SHOTGUN_ANGLE_MEDIUM = 45.0f;
  static constexpr float PLAYER_ELECTROMAGNETIC_PULSE_STOP_EMISION_SECONDS_BEFORE_END = 1.0f;
  static constexpr float PLAYER_ELECTROMAGNETIC_PULSE_DESTROY_TIME = 20.0f;
  static constexpr float PLAYER_ELECTROMAGNETIC_PULSE_SECONDS_SMALL = 4.0f;
  static constexpr float PLAYER_ELECTROMAGNETIC_PULSE_SECONDS_MEDIUM = 4.0f;
  static constexpr float PLAYER_ELECTROMAGNETIC_PULSE_SECONDS_BIG = 6.0f;
  static constexpr float PLAYER_AREA_BOMB_PROJECTILE_SPEED = 4.0f;
  static constexpr float PLAYER_AREA_BOMB_PROJECTILE_RANGE = 20.0f;
  static constexpr float PLAYER_AREA_BOMB_BLAST_DESTROY_TIME = 20.0f;
  static constexpr float PLAYER_GRENADE_BLAST_RADIUS_ADD = 0.5f;
  static constexpr float PLAYER_GRENADE_PROJECTILE_DISTANCE_SMALL = 3.0f;
  static constexpr float PLAYER_GRENADE_PROJECTILE_HEIGHT_SMALL = 2.0f;
  static constexpr float PLAYER_GRENADE_PROJECTILE_SPEED_SMALL = 1.5f;
  static constexpr float PLAYER_GRENADE_BLAST_TIME_DELAY_SMALL = 4.0f;
  static constexpr float PLAYER_GRENADE_PROJECTILE_DISTANCE_MEDIUM = 3.0f;
  static constexpr float PLAYER_GRENADE_PROJECTILE_HEIGHT_MEDIUM = 3.0f;
  static constexpr float PLAYER_GRENADE_PROJECTILE_SPEED_MEDIUM = 1.5f;
  static constexpr float PLAYER_GRENADE_BLAST_TIME_DELAY_MEDIUM = 4.0f;
  static constexpr float PLAYER_GOLD_MAGNET_RADIUS_ADD = 0.5f;
  static constexpr float PLAYER_GOLD_MAGNET_DURATION_SMALL = 0.2f;
  static constexpr float PLAYER_GOLD_MAGNET_DURATION_MEDIUM = 0.2f;
  static constexpr float PLAYER_ASTEROID_MINER_RANGE = 20.0f;
  static constexpr float PLAYER_CHAIN_EFFECT_BOMB_RANGE = 20.0f;
  static constexpr float PLAYER_CHAIN_EFFECT_BOMB_INTERVAL = 0.2f;
  static constexpr float PLAYER_GOLD_MULTIPLIER_DURATION = 10.0f;
  static constexpr float PLAYER_SHIELD_TIME_RESPAWN = 3.0f;
  static constexpr float PLAYER_KAMIKAZE_RADIUS_ADD = 0.5f;
  static constexpr float PLAYER_CARDS_EFFECTS_DESTROY_TIME = 1.0f;
  static constexpr float PLAYER_CARD_DRAG_OFFSET_Y = 1.0f;
  static constexpr int PLAYER_DOUBLE_LASER_NUMBER_SHOTS = 2;
  static constexpr int PLAYER_HARVESTER_GOLD_XP_POINTS = 10;
  static constexpr int PLAYER_DEFAULT_GOLD_AMOUNT = 1;
  static constexpr float PLAYER_SHAKE_DURATION_DEFAULT = 0.1f;
  static constexpr float PLAYER_SHAKE_DURATION_LONG = 0.2f;

  // Timings and blinking.
  static constexpr float GENERIC_EXPLOSION_DESTROY_TIME = 3.0f;
  static constexpr float GENERIC_END_OF_LIFE_DESTROY_TIME = 0.05f;
  static constexpr float GENERIC_TEXT_DESTROY_TIME = 3.0f;
  static constexpr float GENERIC_TEXT_DELAY_HARVESTER_XP = 0.25f;
  static constexpr float PAUSE_TIME_RELOAD_GAME = 900.0f;
  static constexpr float SHIELD_OFF_INTERVAL = 0.2f;
  static constexpr float SHIELD_ON_INTERVAL = 0.4f;
  static constexpr float GOLD_MULTIPLIER_OFF_INTERVAL = 0.2f;
  static constexpr float GOLD_MULTIPLIER_ON_INTERVAL = 0.4f;
  static constexpr float DEAD_ON_OFF_INTERVAL = 1.0f;
  static constexpr float DEAD_OFF_INTERVAL = 0.1f;
  static constexpr float DEAD_ON_INTERVAL = 0.2f;
  static constexpr float ARCADE_END_WAIT_TIME = 2.0f;
  static constexpr float CARD_SHOW_INFO_LONG_TAP = 1.5f;
  static constexpr float DRAG_CARD_MIN_DISTANCE = 0.5f;
  static constexpr float ENERGY_WARNING_LEVEL = 15.0f;
  static constexpr float ENERGY_WARNING_INTERVAL_OFF = 0.1f;
  static constexpr float ENERGY_WARNING_INTERVAL_ON = 1.0f;
  static constexpr float BLINK_INTERVAL_OFF = 0.1f;
  static constexpr float BLINK_INTERVAL_ON = 0.25f;
  static constexpr int BLINK_INTERVALS = 5;
  static constexpr float MULTIPLIER_INDICATOR_DELAY = 2.0f;
  static constexpr float TRANSITION_STARWARS_FILL_TIME = 0.7f;
  static constexpr float TRANSITION_FADE_TIME = 0.2f;
  static constexpr int LOADING_SCREEN_NUM_HINTS = 8;

  // Card layout and card tweens.
  static constexpr float SHIP_CARDS_ITEM_W = 140.0f;
  static constexpr float SHIP_CARDS_ITEM_H = 170.0f;
  static constexpr float CANVAS_CARDS_ITEM_W = 140.0f;
  static constexpr float CANVAS_CARDS_ITEM_H = 170.0f;
  static constexpr float COMBO_HLG_SPACING_6_CARDS = -81.0f;
  static constexpr float COMBO_HLG_SPACING_8_CARDS = -98.0f;
  static constexpr float CARDS_MOVE_TO_COMBO_SPEED = 0.25f;  // tween duration
  static constexpr float CARDS_MOVE_TO_HOLD_SPEED = 0.3f;    // tween duration
  static constexpr engine::Vec3 CARDS_SCALE_DESTROY_ANIMATION{0.7f, 0.7f, 0.7f};
  static constexpr engine::Vec3 CARDS_SCALE_DECK{1.0f, 1.0f, 1.0f};
  static constexpr engine::Vec3 CARDS_SCALE_COMBO{0.8f, 0.8f, 0.8f};
  static constexpr engine::Vec3 CARDS_SCALE_TAP_DECK_FEEDBACK{1.1f, 1.1f, 1.1f};
  static constexpr engine::Vec3 CARDS_SCALE_TAP_COMBO_FEEDBACK{0.9f, 0.9f, 0.9f};
  static constexpr float CARDS_SCALE_DESTROY_ANIMATION_TIME = 0.3f;
  static constexpr float CARDS_SCALE_COMBO_TIME = 0.3f;
  static constexpr float CARDS_SCALE_TAP_FEEDBACK_TIME = 0.1f;
  static constexpr float CARDS_SCALE_TAP_COMBO_FEEDBACK_TIME = 0.1f;
  static constexpr float CANVAS_UI_CINEMATIC_PANELS_FADE_IN = 0.0f;   // target opacity
  static constexpr float CANVAS_UI_CINEMATIC_PANELS_FADE_OUT = 1.0f;  // target opacity
  static constexpr float CANVAS_UI_CINEMATIC_PANELS_FADE_SPEED = 0.5f;

  // Energy, scramble and economy. Hard currency is diamonds, soft currency gold.
  static constexpr int PLAYER_SHIP_ENERGY_MAX = 50;
  static constexpr int PLAYER_SHIP_ENERGY_TIME_TO_RESTORE_POINT = 60;  // seconds per energy point
  static constexpr int SCRAMBLE_ENERGY_TIME_TO_RESTORE_POINT = 10800;  // seconds of the scramble cooldown, 3 h
  static constexpr int SCRAMBLE_MAX_SLOTS = 5;                         // scramble runs before the cooldown
  static constexpr int INITIAL_GOLD = 1000;
  static constexpr int INITIAL_DIAMONDS = 0;
  static constexpr int QUEST_EMPEROR = 2;
  static constexpr int BONUS_SHIP_MULTIPLIER = 2;
  static constexpr int BONUS_MIN_SHIPS = 2;
  static constexpr int LOOTBOX_MAX = 4;                                     // warehouse slots
  static constexpr int LOOTBOX_FORCE_OPEN_TIME_HARD_CURRENCY_MINUTES = 30;  // minutes of unlock time per diamond
  static constexpr int LOOTBOX_SMALL_SIZE_FORCE_OPEN_COST_MINUTES = 30;     // unlock minutes of a small box
  static constexpr int LOOTBOX_MEDIUM_SIZE_FORCE_OPEN_COST_MINUTES = 60;
  static constexpr int LOOTBOX_BIG_SIZE_FORCE_OPEN_COST_MINUTES = 480;
  static constexpr int LOOTBOX_DISCOUNT_TIME_VIEW_AD_MINUTES = 30;  // minutes taken off per video
  static constexpr int HARD_CURRENCY_COST_GOLD_MULTIPLIER = 1;      // diamonds
  static constexpr int HARD_CURRENCY_COST_XP_MULTIPLIER = 1;
  static constexpr int HARD_CURRENCY_COST_OUT_OF_ENERGY = 1;
  static constexpr int HARD_CURRENCY_COST_OUT_OF_ENERGY_AMOUNT = 15;  // energy points given
  static constexpr int HARD_CURRENCY_COST_OUT_OF_CARDS = 1;
  static constexpr int HARD_CURRENCY_COST_OUT_OF_SHIPS = 1;
  static constexpr int DAILY_DEALS_GOLD_AMOUNT = 500;
  static constexpr int DAILY_DEALS_DIAMONDS_AMOUNT = 1;
  static constexpr float INSTANTACTION_DIAMONDS_PER_GAME = 0.6f;
  static constexpr float INSTANTACTION_LOOTBOX_PER_GAME = 0.8f;
  static constexpr bool INSTANTACTION_DIAMONDS_USE_DISTORSION_FACTOR = true;
  static constexpr bool INSTANTACTION_LOOTBOX_USE_DISTORSION_FACTOR = true;
  static constexpr auto STORE_SOFT_CURRENCY_ID_1 = "BunchOfGold";
  static constexpr auto STORE_SOFT_CURRENCY_ID_2 = "PileOfGold";
  static constexpr auto STORE_SOFT_CURRENCY_ID_3 = "BagOfGold";
  static constexpr std::array SOFT_CURRENCY_LIST{STORE_SOFT_CURRENCY_ID_1, STORE_SOFT_CURRENCY_ID_2,
                                                 STORE_SOFT_CURRENCY_ID_3};
  static const std::map<std::string, SoftCurrencyStruct> SOFT_CURRENCY_DICT;

  // Enemies and the arcade's death wall.
  static constexpr float ENEMY_EXPLOSION_DESTROY_TIME = 10.0f;
  static constexpr float ENEMY_LASER_PRESHOT_TIME = 0.3f;
  static constexpr float ENEMY_PREWARM_TIME = 1.0f;
  static constexpr float ENEMY_PREWARM_INITIAL_SCALE = 0.0f;
  static constexpr float ENEMY_PREWARM_FINAL_SCALE = 1.0f;
  static constexpr float DEATHWALL_INITIAL_DISTANCE = -7.0f;
  static constexpr float DEATHWALL_INITIAL_SPEED = 0.8f;
  static constexpr float DEATHWALL_MAX_SPEED = 1.5f;
  static constexpr float ARCADE_LEVEL_LENGTH = 220.0f;
  static constexpr float DEATHWALL_ALERT_DISTANCE = 5.0f;
  static const std::map<EnemyType, int> ENEMY_TYPE_POINTS;

  // Fields of view, on a normal screen and on a tall notched one.
  static constexpr int CAMERA_FOV_GAME_LOOP_STANDBY_NORMAL = 70;
  static constexpr int CAMERA_FOV_GAME_LOOP_STANDBY_IPHONE_X = 80;
  static constexpr int CAMERA_FOV_HOME_WAREHOUSE_NORMAL = 50;
  static constexpr int CAMERA_FOV_HOME_WAREHOUSE_IPHONE_X = 60;
  static constexpr int CAMERA_FOV_HOME_HANGAR_NORMAL = 60;
  static constexpr int CAMERA_FOV_HOME_HANGAR_IPHONE_X = 70;
  static constexpr int CAMERA_FOV_HOME_FIGHT_NORMAL = 50;
  static constexpr int CAMERA_FOV_HOME_FIGHT_IPHONE_X = 60;

  // Tween eases and clocks.
  static constexpr auto EASE_PLAYER_MOVEMENT_DEFAULT = engine::Ease::InOutQuad;
  static constexpr auto EASE_ENEMY_MOVEMENT_DEFAULT = engine::Ease::InOutQuad;
  static constexpr auto EASE_CARD_MOVEMENT_DEFAULT = engine::Ease::OutQuad;
  static constexpr auto EASE_LASER_MOVEMENT_DEFAULT = engine::Ease::Linear;
  static constexpr auto UPDATE_TYPE_CARDS = engine::TweenPhase::Normal;
  static constexpr auto UPDATE_TYPE_SHIP = engine::TweenPhase::Normal;
  static constexpr auto UPDATE_TYPE_DROPZONES = engine::TweenPhase::Normal;
  static constexpr auto UPDATE_TYPE_TEXT = engine::TweenPhase::Normal;
  static constexpr auto UPDATE_TYPE_IMAGES = engine::TweenPhase::Normal;
  static constexpr auto UPDATE_TYPE_TRANSITIONS = engine::TweenPhase::Late;

  // The game clock.
  static constexpr float BULLET_TIME_SCALE_DISABLED = 1.0f;
  static constexpr float BULLET_TIME_SCALE_ENABLED = 0.2f;
  static constexpr float FIXED_TIME_SCALE = 0.02f;  // the physics step at time scale 1

  // Tags of scene objects.
  static constexpr auto TAG_BOUNDARY_COLLIDER = "BoundaryCollider";
  static constexpr auto TAG_BULLET_TIME_PROGRESSBAR = "BulletTimeProgressBar";
  static constexpr auto TAG_CAMERA_RIG = "CameraRig";
  static constexpr auto TAG_CANVAS_CARDS = "CanvasCards";
  static constexpr auto TAG_CANVAS_CARDS_HOLD = "CanvasCardsHold";
  static constexpr auto TAG_CANVAS_CARDS_HOLD_CONTAINER = "CanvasCardsHoldContainer";
  static constexpr auto TAG_CHUNK_OBJECT = "ChunkObject";
  static constexpr auto TAG_CHUNK_SPAWN_POINT = "SpawnPoint";
  static constexpr auto TAG_CLEAR_COMBO_CARDS_CONTAINER = "ClearComboCardsContainer";
  static constexpr auto TAG_COMBO_CARDS_CONTAINER = "ComboCardsContainer";
  static constexpr auto TAG_DEATHWALL_COLLIDER = "DeathWallCollider";
  static constexpr auto TAG_DECK_RELOAD_COLLIDER = "DeckReloadCollider";
  static constexpr auto TAG_DIAMOND_ITEM_TYPE = "DiamondItemType";
  static constexpr auto TAG_END_OF_STAGE_COLLIDER = "EndOfStageCollider";
  static constexpr auto TAG_END_OF_STAGE_COMBO_PATH_COLLIDER = "EndOfStageComboPathCollider";
  static constexpr auto TAG_ENEMY_COLLIDER = "EnemyCollider";
  static constexpr auto TAG_ENEMY_PROJECTILE_COLLIDER = "EnemyProjectileCollider";
  static constexpr auto TAG_FOE_PROJECTILE = "FoeProjectile";
  static constexpr auto TAG_GAME_LOOP_STANDBY_CM = "GameLoopStandbyCM";
  static constexpr auto TAG_GHOST_CARD_OBJECT = "GhostCard";
  static constexpr auto TAG_GOLD_ITEM_TYPE = "GoldItemType";
  static constexpr auto TAG_HELP_PATH = "HelpPath";
  static constexpr auto TAG_ITEM_COLLIDER = "ItemCollider";
  static constexpr auto TAG_LINE_RENDERER_COLLIDER = "LineRendererCollider";
  static constexpr auto TAG_LOOTBOX_ITEM_TYPE = "LootBoxItemType";
  static constexpr auto TAG_MINE_COLLIDER = "MineCollider";
  static constexpr auto TAG_MISSION_OBJECT = "MissionObject";
  static constexpr auto TAG_MODAL_SET_CONTROLLER = "ModalSetController";
  static constexpr auto TAG_OBSTACLE_COLLIDER = "ObstacleCollider";
  static constexpr auto TAG_PLAYER_CONTAINER = "PlayerContainer";
  static constexpr auto TAG_PLAYER_PROJECTILE = "PlayerProjectile";
  static constexpr auto TAG_PRE_END_OF_STAGE_COLLIDER = "PreEndOfStageCollider";
  static constexpr auto TAG_STAGE_CONTAINER = "StageContainer";
  static constexpr auto TAG_STAGE_TRANSPORT_SHIP = "TransportShip";
  static constexpr auto TAG_TRANSPORT_SHIP_COLLIDER = "TransportShipCollider";

  // Animation states of the transport ship.
  static constexpr auto ANIM_CHUNK_SHIP_ARRIVAL = "Ship-arrival";
  static constexpr auto ANIM_CHUNK_SHIP_GOES_BY = "Ship-Goes-by";

  // The backend. Its title identifiers and the store identifier differ by deployment, so they are settings.
  static constexpr int PLAYFAB_LEADERBOARD_RESULTS = 50;
  static constexpr int PLAYFAB_VERSION = 4;
  static constexpr auto PLAYFAB_CLOUD_SCRIPT_REVISION_SELECTION = "Live";

  // Colours that carry a meaning in the rules. The interface's own are in look/theme.h.
  static constexpr engine::Color COLOR_OBJECTIVE_NOT_ACCOMPLISHED{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color COLOR_OBJECTIVE_ACCOMPLISHED{0.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color COLOR_OBJECTIVE_DONE{0.0f, 0.0f, 0.0f, 150.0f / 255};
  static constexpr engine::Color COLOR_LEVEL_SELECTION_FRIENDLY{201.0f / 255, 253.0f / 255, 1.0f, 1.0f};
  static constexpr engine::Color COLOR_LEVEL_SELECTION_ENEMY{1.0f, 26.0f / 255, 0.0f, 1.0f};
  static constexpr engine::Color COLOR_LEVEL_SELECTION_IN_DISPUTE{201.0f / 255, 253.0f / 255, 1.0f, 1.0f};
  static constexpr engine::Color COLOR_SLOW_MOTION_FRAME_GRADIENT_OFF{0.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color COLOR_SLOW_MOTION_FRAME_GRADIENT_ON{0.27561f, 0.22064f, 0.56647f, 1.0f};
  static constexpr engine::Color ARCADE_BUTTON_ENABLED{239.0f / 255, 62.0f / 255, 54.0f / 255, 1.0f};
  static constexpr engine::Color ARCADE_BUTTON_DISABLED{38.0f / 255, 38.0f / 255, 38.0f / 255, 1.0f};
  static constexpr engine::Color QUEST_DONE{0.0f, 214.0f / 255, 0.0f, 1.0f};
  static constexpr engine::Color QUEST_NOT_DONE{150.0f / 255, 150.0f / 255, 150.0f / 255, 1.0f};

  // Languages, in the same order: locale code, name in the language list, and the device language that selects it.
  static constexpr std::array LANGUAGES_CODE{"en-US", "fr-FR", "de-DE", "es-ES", "it-IT", "pt-BR"};
  static constexpr std::array LANGUAGES_STRING{"English", "Français", "Deutsch", "Español", "Italiano", "Português"};
  static constexpr std::array LANGUAGES_SYSTEM{"en", "fr", "de", "es", "it", "pt"};

  // Indexed by Progress::Quality.
  static constexpr std::array QUALITY_NAMES{"PLTLOW", "PLTMID", "PLTHIGH"};
  static constexpr int DEFAULT_QUALITY = 1;

  // The top level of ships and cards, and the most copies of a card that can be bought.
  static constexpr int MAX_LEVEL = 100;
  // Indexed by a level or a count, from 1 to MAX_LEVEL.
  template <class Value>
  using LevelTable = std::array<Value, MAX_LEVEL + 1>;

  // Ships.
  static const std::map<ShipType, DefaultShipOptions> DEFAULT_SHIP_OPTIONS;
  // The experience that takes a ship from the level before to this one.
  static const LevelTable<int64_t> PLAYER_LEVEL_SCORE;
  // The prefix of the scramble stages for a ship of that level, and how many stages carry each prefix.
  static const LevelTable<std::string> PLAYER_LEVEL_SCENARIO_GROUP;
  static const std::map<std::string, int> PLAYER_LEVEL_SCENARIO_GROUP_COUNT;

  // Cards. The special cards listed for a ship type are the only ones it can own.
  static const std::map<ShipType, std::map<CardDeckType, InitialCards>> INITIAL_CARD_DECK_BY_SHIP_TYPE;
  static const std::map<CardDeckPadType, std::vector<CardType>> TUTORIAL_DECK;
  static const CardAttributes CARD_TYPE_ATTRIBUTES;        // special cards only, at level 1
  static constexpr int CARD_LEVEL_UPGRADE_CARDS_COST = 3;  // copies that merge into the next level
  static constexpr int SELL_CARD_PRICE = 100;
  static const LevelTable<int> BUY_CARD_COST;     // gold for the n-th copy
  static const LevelTable<int> MERGE_CARDS_COST;  // gold for raising a card to that level
};

}  // namespace core
