#pragma once
// Game::PerkEffectType — what a perk does. Every effect but ATK is read where it acts as the sum of
// the values of the owned perks of one type (PerkManager::GetOwnedPerksBonusSum); ATK adds its own
// value times the permanent damage, rounded, to the run damage bonus once, when the perk is taken
// (PerkEffectController). A perk's value is a fraction for the multiplying types, a probability
// for the chance types (CHAIN_NEXT_CHANCE, DODGE_CHANCE, CRIT_CHANCE, DODGE_FIRST_HIT) and a count
// or amount for IMMUNE_TURN, DOT_DURATION and AOE_DOTBONUS. Stored as an int: the order is data.
#include "engine/data/EnumNames.h"

namespace Game {

enum class PerkEffectType {
  ATK = 0,                // run damage + value x permanent damage, once when taken
  EXTRA_SHOT = 1,         // the turn's score + sum x score x 0.5
  DEF_IGNORE = 2,         // hero hits count only (1 - sum) of the target's defence
  CHAIN_FIRST_ATK = 3,    // chain arrows + sum x permanent damage
  CHAIN_NEXT_CHANCE = 4,  // chance of a further chain jump
  CHAIN_ATK_DEBUFF = 5,   // a chain hit changes the enemy's attack by sum x its damage for a turn
  AOE_KILL_BONUS = 6,     // later hits of an area attack after its target died + sum x permanent damage
  AOE_ATK_BONUS = 7,      // area splash + sum x permanent damage
  AOE_DOTBONUS = 8,       // an area hit leaves a fire of the rounded sum per turn for two turns
  DOT_ATK = 9,            // damage-over-time ticks + sum x permanent damage
  DOT_DURATION = 10,      // damage over time lasts the rounded sum more turns
  DOT_SPREAD = 11,        // damage over time passes on at a death with damage x (1 + sum)
  DEF_GEM_BONUS = 12,     // a defence turn + sum x score x permanent defence
  DEF_GEM_REFLECT = 13,   // an enemy striking the fully defended hero loses sum x its damage
  HP_AFTER_COMBAT = 14,   // heal sum x max health when a fight is won
  DODGE_CHANCE = 15,      // chance of a dodge at an enemy attack start, once per turn
  CRIT_CHANCE = 16,       // chance that a hero hit deals double damage
  ATK_PER_GEM = 17,       // shot i of an attack + sum x permanent damage x i
  EXP_BONUS = 18,         // a won fight's experience + sum x that experience
  GOLD_BONUS = 19,        // a won fight's gold + sum x that gold
  IMMUNE_TURN = 20,       // the rounded sum of absorbed hits at the first turn of a fight
  HP_NO_ATTACK = 21,      // heal sum x max health on a defence turn
  ATK_LOW_HP_BOOST = 22,  // run damage + sum x permanent damage while health is low
  DEF_FOR_DAMAGE = 23,    // each hit taken adds sum x permanent defence to the run defence
  DODGE_FIRST_HIT = 24,   // chance of a dodge at each turn start
  ATK_X_TURNS = 25,       // hits in every third turn of a fight + sum x permanent damage
  HP_PER_TURN = 26,       // heal sum x max health at each turn start
  IMMUNE_X_HIT = 27,      // every fourth enemy attack start grants an absorbed hit
  ATK_NO_AOE_DOT = 28,    // plain and chain hits + sum x permanent damage
  DEF_FOR_LOST_HP = 29,   // run defence from the share of health lost
};

}  // namespace Game

ENGINE_ENUM(Game::PerkEffectType, ATK, EXTRA_SHOT, DEF_IGNORE, CHAIN_FIRST_ATK, CHAIN_NEXT_CHANCE, CHAIN_ATK_DEBUFF,
            AOE_KILL_BONUS, AOE_ATK_BONUS, AOE_DOTBONUS, DOT_ATK, DOT_DURATION, DOT_SPREAD, DEF_GEM_BONUS,
            DEF_GEM_REFLECT, HP_AFTER_COMBAT, DODGE_CHANCE, CRIT_CHANCE, ATK_PER_GEM, EXP_BONUS, GOLD_BONUS,
            IMMUNE_TURN, HP_NO_ATTACK, ATK_LOW_HP_BOOST, DEF_FOR_DAMAGE, DODGE_FIRST_HIT, ATK_X_TURNS, HP_PER_TURN,
            IMMUNE_X_HIT, ATK_NO_AOE_DOT, DEF_FOR_LOST_HP);
