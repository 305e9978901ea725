-- Advanced Moves: a blow that takes the head off, and editing its replay.

lesson = dofile("data/script/lib/lesson.lua")

lesson.run{
    title = "Advanced Moves",
    next = 4,
    {
        heading = "DISMEMBERMENT",
        fresh = "ready",
        text = "A joint tears off when it is hit hard enough, and that takes the whole body. Begin by leaning over.",
        joints = {{"LUMBAR", "FORWARD"}, {"L_GLUTE", "FORWARD"}},
    },
    {text = "Press SPACE twice.", frame = 20},
    {text = "Shift your weight.", joints = {{"R_GLUTE", "FORWARD"}, {"R_ELBOW", "FORWARD"}}},
    {text = "Press SPACE once.", frame = 30},
    {
        text = "Now let it all go into a left hook.",
        joints = {{"SPLEX", "FORWARD"}, {"L_AXILLA", "BACK"}, {"L_ELBOW", "BACK"}},
    },
    {text = "Press SPACE four times, and watch his neck.", frame = 70},
    {
        heading = "THE REPLAY",
        text = "Off it comes. Every match is recorded: press R to see it from the start.",
        free = true,
        keys = "r",
        done = function(world) return world.replay_mode ~= 0 end,
    },
    {
        text = [[R rewinds again and P pauses. Press E at any moment to edit: the match goes on from there, and
                 what came after is forgotten.]],
        free = true,
        keys = "rpe",
        done = function(world) return world.replay_mode == 0 end,
    },
    {
        heading = "YOUR TURN",
        text = [[That is how a move is polished: rewind, edit, try again. F saves the replay. You are ready to
                 challenge Uke.]],
        free = true,
    },
}
