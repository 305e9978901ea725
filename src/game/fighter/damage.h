// What a contact costs a fighter: injury and score, or the match.
#pragma once

#include "base/vector.h"
#include "game/state/player.h"

namespace zv {

// The damage that one unit of squared force does to a part.
float damage_factor(int part);

// Whether a point of the ground lies outside the rules' dojo; never, without one.
bool outside_dojo(dvec3 point);

// Whether the rules let this part touch the ground.
bool ground_contact_allowed(int part);

// Whether the mod lets this part disqualify its fighter.
bool counts_for_dq(const player& who, int part);

// Puts a fighter out of the match, and marks the point of the ground that did it.
void disqualify(player& who, dvec3 point);

// Injures a fighter at the cost of its own score.
void book_penalty(player& who, float penalty);

// A fighter's part has touched the ground: runs its disqualification timer when that is a foul.
void judge_ground_contact(player& who, int part, dvec3 point);

// A blow as one side of a contact feels it.
struct blow {
    int attacker = no_player;
    int part = no_part;
    double force_sq = 0;
    double speed = 0; // of the two bodies against each other
    bool steel_on_steel = false;
};

// Books a blow on its victim and on its attacker, and returns the damage dealt.
float apply_contact_damage(player& victim, const blow& hit);

} // namespace zv
