// The kinds of sound in the game. A strength runs from 0, the lightest, to 1, the heaviest.
#pragma once

#include "sounds/synth.h"

namespace zv::make_data {

// A body landing on the floor.
sound thud(float strength);
// A fist or a foot landing on a body.
sound punch(float strength);
// The same on a skull.
sound head_blow(float strength);
// A bone giving way in that many splinters.
sound crack(int splinters, float pitch);
// A limb rushing past.
sound swoosh(float seconds, float pitch);
// Drops hitting the floor.
sound splash(float strength);

// The resonances of the mouth that make a vowel.
struct vowel {
    float first;
    float second;
};

// A cry that slides from one vowel to another.
sound grunt(float seconds, float pitch, vowel from, vowel to);

sound wood_click(float pitch);
sound steel(float pitch, float decay);
sound plucked(float pitch);
sound ringside_bell();
sound gong();
sound whistle();
// A motor running down.
sound wind_down();

} // namespace zv::make_data
