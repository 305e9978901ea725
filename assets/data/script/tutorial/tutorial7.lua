-- Basic Training: a punch, a kick and a grab.

lesson = dofile("data/script/lib/lesson.lua")

lesson.run{
    title = "Basic Training",
    next = 3,
    {
        heading = "THE PUNCH",
        fresh = "ready",
        text = "A good blow takes a wind-up. Your joints all hold; click the one in the ring until you lean back.",
        joints = {{"ABS", "BACK"}},
    },
    {text = "Press SPACE twice to let it happen.", frame = 20},
    {
        text = "Now swing: the chest turns, the pecs bring the arm round, and the elbow closes the hook.",
        joints = {{"SPLEX", "FORWARD"}, {"L_AXILLA", "BACK"}, {"L_ELBOW", "BACK"}},
    },
    {text = "Press SPACE three times.", frame = 50},
    {text = "Right on the jaw. The head is worth the most: keep your own out of the way."},
    {
        heading = "THE KICK",
        fresh = "ready",
        text = "Lean away, raise the thigh and fold the knee.",
        joints = {{"LUMBAR", "BACK"}, {"L_HIP", "FORWARD"}, {"L_KNEE", "BACK"}},
        view = 35,
    },
    {text = "Press SPACE twice.", frame = 20},
    {
        text = "Snap the knee straight, and push off with the other hip.",
        joints = {{"L_KNEE", "FORWARD"}, {"R_HIP", "BACK"}},
        view = 195,
    },
    {text = "Press SPACE three times.", frame = 50},
    {text = "A kick is strong, but leaves you on one leg. Some rules disqualify a fighter who falls."},
    {
        heading = "THE GRAB",
        fresh = "ready",
        text = "Click a hand, and it will grip the first thing it touches. Click it again to let go.",
        grips = {"R_HAND"},
        view = 135,
    },
    {
        text = "Reach for his head.",
        joints = {{"SPLEX", "BACK"}, {"R_SHOULDER", "BACK"}, {"R_ELBOW", "BACK"}},
    },
    {text = "Press SPACE twice.", frame = 20},
    {text = "Got him. From here you can pull him down or throw him. Next: Advanced Moves."},
}
