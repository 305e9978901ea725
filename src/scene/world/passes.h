// The passes over everything that takes part in the match.
#pragma once

namespace zv {

// The shadows of the fighters and the objects on the floor.
void draw_shadows();
// The fighters and the objects. A fighter whose seat in the room is still empty is faint.
void draw_players();
// The ghosts of a running preview, then the ghosts of the objects, which every frame shows.
void draw_ghosts();
// The drops of blood, in the air and on the floor.
void blood_draw();

} // namespace zv
