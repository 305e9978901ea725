-- A reminder of the keys, on one page.

local panel = dofile("data/script/lib/panel.lua")

local keys = {
    {"Click", "select a fighter"},
    {"Click, Z", "extend or contract a joint"},
    {"X", "hold or relax a joint"},
    {"C", "hold or relax all joints"},
    {"Click", "grip or let go, on a hand"},
    {"Space", "take the turn"},
    {"G, B", "one ghost, all ghosts"},
    {"R, P, E", "rewind, pause, edit"},
    {"F", "save the replay"},
    {"W A S D", "move the camera"},
    {"1 to 4", "choose a camera"},
    {"Ctrl+N", "new game"},
    {"Return", "chat and /commands"},
    {"Escape", "menu"},
}
local key_column = 76
local shown = false

add_hook("draw2d", "keys", function()
    shown = true
    local y = panel.open("Zorvadin", "THE KEYS", (#keys + 1.5) * panel.line_height)
    for _, row in ipairs(keys) do
        panel.text(row[1], panel.text_left, y, panel.orange)
        panel.text(row[2], panel.text_left + key_column, y, panel.white)
        y = y + panel.line_height
    end
    panel.text("Press SPACE to play", panel.text_left, y + panel.line_height / 2, panel.grey)
end)

add_hook("key_up", "keys", function(key)
    if key == string.byte(" ") then
        start_new_game()
        return 1
    end
end)

add_hook("leave_game", "keys", function()
    if shown then
        remove_hooks("keys")
    end
end)
