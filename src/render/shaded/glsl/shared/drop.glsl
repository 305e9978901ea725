// What blood.vert hands to blood.frag, in eye space.

varying vec4 color;
// xyz: from the centre of a drop to this fragment. w: the radius of the drop.
varying vec4 own_drop;
varying vec4 previous_drop;
varying vec4 next_drop;
varying vec4 before_previous_drop;
// xy: the direction in which the drop crosses the screen. z: how fast, from 0 to 1.
varying vec3 motion;
