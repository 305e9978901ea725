-- The first lesson: selecting, the four joint states, the ghost and taking a turn.

lesson = dofile("data/script/lib/lesson.lua")

local function holds_everything()
    for _, joint in pairs(JOINTS) do
        if get_joint_info(0, joint).state ~= JOINT_STATE.HOLD then
            return false
        end
    end
    return true
end

lesson.run{
    title = "Zorvadin Tutorial",
    next = 2,
    {
        heading = "YOUR FIGHTER",
        fresh = "relaxed",
        free = true,
        text = "You are the fighter in red, on the right. Click on him.",
        done = function(world) return world.selected_player == 0 end,
    },
    {
        heading = "THE GHOST",
        free = true,
        text = [[Time stands still, and the ghost shows what is about to happen. All your joints are relaxed,
                 so it collapses. Press C to make them all hold.]],
        done = holds_everything,
    },
    {
        heading = "RELAX AND HOLD",
        text = [[Point at the joint in the blue ring and press X. It switches between holding and relaxing;
                 watch the ghost's arm drop.]],
        joints = {{"L_SHOULDER", "RELAX"}},
    },
    {
        text = "Press X on it once more to hold it again.",
        joints = {{"L_SHOULDER", "HOLD"}},
    },
    {
        heading = "MOVING A JOINT",
        text = [[A click, or Z, makes a joint pull one way; a second click, the other way. Click the elbow
                 until it contracts.]],
        joints = {{"L_ELBOW", "BACK"}},
    },
    {
        text = [[Joints work together. Add these two, and the ghost throws a punch. The keys W, A, S and D
                 move the camera, if you need a better view.]],
        joints = {{"L_AXILLA", "BACK"}, {"ABS", "BACK"}},
    },
    {
        heading = "TAKING A TURN",
        text = [[Happy with the ghost? Press SPACE, and time runs for ten frames; then it stops for
                 your next move. Take three turns.]],
        frame = 30,
    },
    {
        heading = "THAT IS THE GAME",
        text = [[Every blow scores, and the higher score wins when the frames at the top run out. Next is Basic
                 Training; Escape leads to the menu.]],
    },
}
