// How strongly each hurt part is tinted. The tint fades on screen; the match's own marks do not.
#pragma once

namespace zv {

// A fresh hit: the part (0..40) shows its full bruise again.
void bruise_part(int player_index, int part);

// Once per drawn frame: follows the match's marks and fades the bruises while the fight moves.
void update_bruises();

// From 0, unhurt or healed, to 1, just hit.
float bruise_amount(int player_index, int part);

} // namespace zv
