-- Plays a lesson: a list of steps, each of which says what to do and waits until it is done.
--
--   heading, text  what the card says; a heading stays until the next
--   fresh          starts a new match: "relaxed", or "ready" with the pupil selected and holding every joint
--   joints, grips  to be set by the pupil: {{"R_ELBOW", "FORWARD"}, ...} and {"R_HAND", ...}
--   frame          to be reached by taking turns
--   done           any other goal, as a function of the world's state
--   view           the angle from which these joints are seen best, if not from behind
--   keys           which of space (" "), P, R and E reach the game
--   free           leaves all joints to the pupil; otherwise only those of `joints` can be changed
--
-- A step without a goal waits for the space key. After the last, the Fight School entry `next` starts.

local panel = dofile("data/script/lib/panel.lua")

local pupil, partner = 0, 1
local space = string.byte(" ")
local guarded_keys = {[space] = true, [string.byte("p")] = true, [string.byte("r")] = true, [string.byte("e")] = true}
local hands = {BODYPARTS.R_HAND, BODYPARTS.L_HAND}
local praise_ms = 700

-- From behind few joints hide each other; from the side a blow is seen best.
local view_from_behind, view_from_side = 78, 12

local lesson = {number = 0, tasks = {}}
local course, step, heading, lines, done_at, kept_states, kept_grips, own_rules, restarting

local function spoken(mod_name)
    return (mod_name:gsub("^r_", "right "):gsub("^l_", "left "):gsub("^%l", string.upper))
end

local function joint_task(joint, state)
    -- The game words only a joint's present state, so the wanted one is tried on.
    set_joint_state(pupil, joint, state)
    local info = get_joint_info(pupil, joint)
    set_joint_state(pupil, joint, kept_states[joint])
    kept_states[joint] = nil
    return {
        label = spoken(info.mod_name) .. ": " .. info.screen_state:lower(),
        met = function() return get_joint_info(pupil, joint).state == state end,
        locate = function() return get_joint_screen_pos(pupil, joint) end,
    }
end

local function grip_task(hand)
    kept_grips[hand] = nil
    return {
        label = spoken(get_body_info(pupil, hand).mod_name) .. ": gripping",
        met = function() return get_grip_info(pupil, hand) == 1 end,
        locate = function() return get_body_screen_pos(pupil, hand) end,
    }
end

-- The moves only work under the default rules. The user's own are put back for the games that follow.
local function start_default_game()
    if not own_rules then
        start_new_game()
        own_rules = get_game_rules()
    end
    set_default_rules()
    start_new_game()
    add_hook("console", "quiet", function() return 1 end)
    for name, default in pairs(get_game_rules()) do
        if own_rules[name] ~= default then
            run_cmd(("set %s %s"):format(name, own_rules[name]))
        end
    end
    remove_hooks("quiet")
end

local function start_match(kind)
    restarting = true
    start_default_game()
    restarting = false
    if kind == "ready" then
        for _, joint in pairs(JOINTS) do
            set_joint_state(pupil, joint, JOINT_STATE.HOLD)
        end
        select_player(pupil)
    end
end

local function remember_pose()
    kept_states, kept_grips = {}, {}
    for _, joint in pairs(JOINTS) do
        kept_states[joint] = get_joint_info(pupil, joint).state
    end
    for _, hand in ipairs(hands) do
        kept_grips[hand] = get_grip_info(pupil, hand)
    end
end

-- Takes back whatever the step did not ask for, so that the move comes out as taught.
local function keep_pose(world)
    local changed = world.selected_player ~= pupil
    for joint, state in pairs(kept_states) do
        if get_joint_info(pupil, joint).state ~= state and not get_joint_dismember(pupil, joint) then
            set_joint_state(pupil, joint, state)
            changed = true
        end
    end
    for hand, grip in pairs(kept_grips) do
        if get_grip_info(pupil, hand) ~= grip then
            set_grip_info(pupil, hand, grip)
            changed = true
        end
    end
    if changed then
        select_player(pupil)
    end
end

local function stop()
    remove_hooks("lesson")
    disable_player_select(-1)
    lesson.finished = true
end

local function advance()
    local previous = step
    lesson.number = lesson.number + 1
    step, done_at = course[lesson.number], nil
    if not step then
        stop()
        return run_tutorial(course.next)
    end
    if step.fresh then
        start_match(step.fresh)
    end
    if previous and previous.frame and not step.joints then
        set_ghost(0) -- It would hide what the move has done.
    end
    heading, lines = step.heading or heading, panel.wrap(step.text)
    remember_pose()
    lesson.tasks = {}
    for _, goal in ipairs(step.joints or {}) do
        table.insert(lesson.tasks, joint_task(JOINTS[goal[1]], JOINT_STATE[goal[2]]))
    end
    for _, hand in ipairs(step.grips or {}) do
        table.insert(lesson.tasks, grip_task(BODYPARTS[hand]))
    end
    lesson.turning_to = step.view or #lesson.tasks > 0 and view_from_behind or step.frame and view_from_side or nil
end

local function has_goal()
    return #lesson.tasks > 0 or step.frame or step.done
end

local function goal_reached(world)
    for _, task in ipairs(lesson.tasks) do
        if not task.met() then
            return false
        end
    end
    return world.match_frame >= (step.frame or 0) and (not step.done or step.done(world))
end

local function turn_camera()
    local angle = get_camera_info().other.angle
    local way = (lesson.turning_to - angle + 180) % 360 - 180
    set_camera_angle((angle + way / 4) % 360)
    if math.abs(way) < 1 then
        lesson.turning_to = nil
    end
end

local function watch_pupil(world)
    if lesson.turning_to then
        turn_camera()
    end
    disable_player_select(partner)
    local between_turns = is_game_frozen() == 1
    if between_turns and not step.free then
        keep_pose(world)
    end
    if not (has_goal() and between_turns and goal_reached(world)) then
        done_at = nil
    elseif not done_at then
        done_at = world.frame_tick
    elseif world.frame_tick > done_at + praise_ms then
        advance()
    end
end

local function draw_task(task, y, pulse)
    local met = task.met()
    panel.color(met and panel.green or panel.orange)
    panel.ring(panel.text_left + 6, y + 9, met and 0 or 4, 6)
    panel.text(task.label, panel.text_left + 20, y, met and panel.green or panel.white)
    if task.x and not met then
        set_color(0.1, 0.55, 1, 0.95)
        panel.ring(task.x, task.y, 19 + 3 * pulse, 23 + 3 * pulse)
    end
end

local function draw_card(world)
    local gap = 8
    local footer = done_at and "Well done" or not has_goal() and "Press SPACE to go on"
    local task_height = #lesson.tasks > 0 and gap + #lesson.tasks * panel.line_height or 0
    local y = panel.open(course.title, heading, (#lines + 1) * panel.line_height + task_height + gap)
    y = panel.lines(lines, y, panel.white) + gap
    for _, task in ipairs(lesson.tasks) do
        draw_task(task, y, math.sin(world.frame_tick / 150))
        y = y + panel.line_height
    end
    y = y + (#lesson.tasks > 0 and gap or 0)
    panel.text(footer or ("Step %i of %i"):format(lesson.number, #course), panel.text_left, y,
               done_at and panel.green or footer and panel.orange or panel.grey)
    panel.color(panel.orange)
    draw_quad(panel.left, panel.top, panel.width * lesson.number / #course, 3)
end

local function on_key(key)
    if not step or not guarded_keys[key] or (step.keys or ""):find(string.char(key), 1, true) then
        return 0
    end
    local world = get_world_state()
    if key == space and (done_at or not has_goal()) then
        advance()
    elseif key == space and is_game_frozen() == 1 and world.match_frame < (step.frame or 0) then
        keep_pose(world)
        step_game()
    end
    return 1
end

function lesson.run(steps)
    course = steps
    add_hook("key_up", "lesson", on_key)
    add_hook("draw3d", "lesson", function()
        for _, task in ipairs(lesson.tasks) do
            task.x, task.y = task.locate()
        end
    end)
    add_hook("draw2d", "lesson", function()
        if step then
            watch_pupil(get_world_state())
        else
            advance()
        end
        if not lesson.finished then
            draw_card(get_world_state())
        end
    end)
    -- Any other game ends the lesson. A rewind leaves the game too, but some steps ask for one.
    add_hook("leave_game", "lesson", function()
        disable_player_select(-1)
        if step and not restarting and not (step.keys or ""):find("r") then
            stop()
        end
    end)
    for _, event in ipairs{"new_game", "new_mp_game"} do
        add_hook(event, "lesson", function()
            if step and not restarting then
                stop()
            end
        end)
    end
end

return lesson
