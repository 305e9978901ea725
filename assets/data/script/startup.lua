-- Runs when the game starts, and again before every other script.
--
-- The game keeps one hook for each event. add_hook shares it out: any number of functions can follow an
-- event, each under a name by which it is removed again ("/removehooks name" in the chat bar).

-- When this file is loaded by itself, the game leaves the hooks of its last run in place. Nothing could remove
-- them later.
for event in pairs(hook_followers or {}) do
    set_event_hook(event, nil)
end

local followers = {} -- by event: a list of {name, action}, which is replaced rather than changed
hook_followers = followers

local function follow(event, list)
    followers[event] = list
    if #list == 0 then
        return set_event_hook(event, nil)
    end
    set_event_hook(event, function(...)
        local used = 0
        for _, follower in ipairs(list) do
            -- An earlier follower may have removed this one.
            if not follower.removed and (tonumber((follower.action(...))) or 0) ~= 0 then
                used = 1
            end
        end
        return used
    end)
end

local function without(event, name)
    local kept = {}
    for _, follower in ipairs(followers[event] or {}) do
        follower.removed = follower.name == name
        if not follower.removed then
            kept[#kept + 1] = follower
        end
    end
    return kept
end

function add_hook(event, name, action)
    local list = without(event, name)
    list[#list + 1] = {name = name, action = action}
    follow(event, list)
end

function remove_hooks(name)
    for event, list in pairs(followers) do
        local kept = without(event, name)
        if #kept < #list then
            follow(event, kept)
        end
    end
end

function announce_callback(kind, text)
    echo(text)
end
