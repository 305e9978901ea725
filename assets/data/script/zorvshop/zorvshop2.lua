-- The shop: a fitting room in which every colour can be tried on the fighter. Nothing is saved.

local panel = dofile("data/script/lib/panel.lua")

local model = 0
local pose_frames = 24
local first_color, last_color = 25, 50
local columns, swatch, spacing = 9, 24, 5
local row_height = 22

local items = {
    {name = "Holding joints", wear = set_joint_force_color},
    {name = "Relaxed joints", wear = set_joint_relax_color},
    {name = "Torso", wear = set_torso_color},
    {name = "Limbs, first colour", wear = set_gradient_primary_color},
    {name = "Limbs, second colour", wear = set_gradient_secondary_color},
    {name = "Trails", wear = set_trail_color},
    {name = "Blood", wear = set_blood_color},
    {name = "Ground ring", wear = function(player, color)
        set_ground_impact_color(player, color)
        draw_ground_impact(player)
    end},
}
local hud_before = get_option("hud")
local chosen = items[1]
local buttons, hovered = {}, nil

local function button(x, y, width, height, action)
    buttons[#buttons + 1] = {x = x, y = y, width = width, height = height, action = action}
    return hovered == #buttons
end

local function button_at(x, y)
    for number, b in ipairs(buttons) do
        if x >= b.x and x < b.x + b.width and y >= b.y and y < b.y + b.height then
            return number
        end
    end
end

local function color_name(color)
    return color and color ~= 0 and get_color_info(color).name or "plain"
end

local function draw_item(item, y)
    local lit = button(panel.left, y, panel.width, row_height, function() chosen = item end)
    if lit or item == chosen then
        panel.color(panel.white, item == chosen and 0.16 or 0.07)
        draw_quad(panel.left, y, panel.width, row_height)
    end
    panel.text(item.name, panel.text_left, y + 2, item == chosen and panel.orange or panel.white)
    panel.color(panel.grey)
    draw_right_text(color_name(item.color), get_window_size() - panel.text_left - panel.text_width, y + 2)
end

local function draw_swatch(color, x, y)
    local lit = button(x, y, swatch, swatch, function()
        chosen.color = color
        chosen.wear(model, color)
    end)
    if lit or color == (chosen.color or 0) then
        panel.color(lit and panel.white or panel.orange)
        draw_quad(x - 2, y - 2, swatch + 4, swatch + 4)
    end
    local rgb = get_color_info(color)
    set_color(rgb.r, rgb.g, rgb.b, 1)
    draw_quad(x, y, swatch, swatch)
end

local function draw_shop()
    local palette = {0}
    for color = first_color, last_color do
        palette[#palette + 1] = color
    end
    local pitch = swatch + spacing
    local palette_height = math.ceil(#palette / columns) * pitch
    buttons = {}
    local y = panel.open("ZorvShop", "TRY IT ON", (#items + 1.5) * row_height + palette_height)
    for _, item in ipairs(items) do
        draw_item(item, y)
        y = y + row_height
    end
    y = y + row_height / 2
    for place, color in ipairs(palette) do
        draw_swatch(color, panel.text_left + (place - 1) % columns * pitch, y + math.floor((place - 1) / columns) * pitch)
    end
    panel.text("A and D turn the view; Escape leaves", panel.text_left, y + palette_height + 4, panel.grey)
end

local function close_shop()
    remove_hooks("shop")
    set_option("hud", hud_before)
    uninit_zorvshop()
    reset_camera(1)
end

add_hook("play", "shop", function()
    set_option("hud", 0)
    start_zorvshop_camera(10)
    run_frames(pose_frames)
end)
add_hook("enter_freeze", "shop", function() set_ghost(0) end)
add_hook("key_up", "shop", function(key) return key == string.byte(" ") and 1 or 0 end)
add_hook("draw2d", "shop", draw_shop)
add_hook("mouse_move", "shop", function(x, y)
    hovered = button_at(x, y)
    return 1
end)
add_hook("mouse_button_down", "shop", function(_, x, y)
    local clicked = buttons[button_at(x, y)]
    if clicked then
        clicked.action()
    end
    return 1
end)
add_hook("leave_game", "shop", close_shop)
