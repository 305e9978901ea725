-- Challenge Uke: the training partner fights back.
--
-- He strings moves together, choosing each by where his opponent is. A move is a list of poses, each kept for
-- some turns; a joint that a pose does not name goes on as it was.

local you, uke = 0, 1
local FORWARD, BACK, HOLD = JOINT_STATE.FORWARD, JOINT_STATE.BACK, JOINT_STATE.HOLD

local right_hook = {
    {turns = 2, ABS = BACK},
    {turns = 3, grip = 1, SPLEX = BACK, R_AXILLA = BACK, R_ELBOW = BACK},
}
local left_hook = {
    {turns = 2, ABS = BACK},
    {turns = 3, grip = 1, SPLEX = FORWARD, L_AXILLA = BACK, L_ELBOW = BACK},
}
local jab = {
    {turns = 2, grip = 1, SPLEX = BACK, R_AXILLA = BACK, R_ELBOW = BACK, L_ELBOW = BACK, R_HIP = BACK},
    {turns = 2, R_SHOULDER = FORWARD},
    {turns = 2, SPLEX = FORWARD, R_AXILLA = FORWARD, R_ELBOW = FORWARD, R_HIP = FORWARD},
}
local kick = {
    {turns = 2, LUMBAR = FORWARD, R_HIP = FORWARD, R_KNEE = BACK},
    {turns = 3, R_KNEE = FORWARD, L_HIP = BACK},
    {turns = 2, LUMBAR = BACK, R_HIP = BACK, L_HIP = FORWARD},
}
local clinch = {
    {turns = 2, grip = 1, R_AXILLA = BACK, L_AXILLA = BACK, R_ELBOW = BACK, L_ELBOW = BACK},
    {turns = 4, ABS = FORWARD, SPLEX = BACK, R_SHOULDER = FORWARD, L_SHOULDER = FORWARD},
    {turns = 2, grip = 0, ABS = BACK, R_SHOULDER = BACK, L_SHOULDER = BACK, R_ELBOW = FORWARD, L_ELBOW = FORWARD},
}
local hammer = {
    {turns = 2, ABS = BACK, R_SHOULDER = BACK, L_SHOULDER = BACK},
    {turns = 3, ABS = FORWARD, R_SHOULDER = FORWARD, L_SHOULDER = FORWARD, R_AXILLA = BACK, L_AXILLA = BACK},
}
local lunge = {
    {turns = 2, ABS = FORWARD, R_HIP = FORWARD, L_HIP = FORWARD, R_KNEE = BACK, L_KNEE = BACK},
    {turns = 3, R_HIP = BACK, L_HIP = BACK, R_KNEE = FORWARD, L_KNEE = FORWARD},
}

local poses, turns_left, last_move, rematch

local function choose_move()
    local mine, yours = get_body_info(uke, BODYPARTS.HEAD).pos, get_body_info(you, BODYPARTS.HEAD).pos
    local distance = math.sqrt((mine.x - yours.x) ^ 2 + (mine.y - yours.y) ^ 2)
    local choices = distance > 1.8 and {lunge, kick}
        or yours.z < mine.z - 0.8 and {kick, hammer}
        or {right_hook, left_hook, jab, kick, clinch}
    local move
    repeat
        move = choices[math.random(#choices)]
    until move ~= last_move
    last_move = move
    return {unpack(move)}
end

local function strike(pose)
    for name, joint in pairs(JOINTS) do
        if pose[name] then
            set_joint_state(uke, joint, pose[name])
        end
    end
    if pose.grip then
        set_grip_info(uke, BODYPARTS.R_HAND, pose.grip)
        set_grip_info(uke, BODYPARTS.L_HAND, pose.grip)
    end
end

local function take_turn()
    if get_world_state().replay_mode ~= 0 then
        return
    end
    disable_player_select(uke)
    if turns_left == 0 then
        if #poses == 0 then
            poses = choose_move()
            for _, joint in pairs(JOINTS) do
                set_joint_state(uke, joint, HOLD)
            end
        end
        local pose = table.remove(poses, 1)
        strike(pose)
        turns_left = pose.turns
    end
    turns_left = turns_left - 1
end

local function begin_match()
    poses, turns_left = {}, 0
    math.randomseed(get_world_state().frame_tick)
    disable_player_select(uke)
    select_player(you)
end

local function stop()
    remove_hooks("uke")
end

start_new_game()
begin_match()
echo("Uke fights back. Set your joints, press SPACE, and outscore him.")

add_hook("exit_freeze", "uke", take_turn)
add_hook("leave_game", "uke", function() disable_player_select(-1) end)
add_hook("new_mp_game", "uke", stop)
add_hook("end_game", "uke", function()
    local verdicts = {[you] = "You beat Uke!", [uke] = "Uke wins this one."}
    echo((verdicts[get_world_state().winner] or "A draw.") .. " The next game is a rematch.")
end)

-- A new game that is started with a key is a rematch; one from the menu ends the challenge.
add_hook("key_up", "uke", function() rematch = true end)
add_hook("draw2d", "uke", function() rematch = false end)
add_hook("new_game", "uke", function() (rematch and begin_match or stop)() end)
