-- The dark card at the left of the window that the lessons and the shop write on.

local panel = {left = 12, top = 92, width = 284, margin = 14, line_height = 19}

panel.white = {1, 1, 1}
panel.grey = {0.62, 0.65, 0.7}
panel.orange = {1, 0.73, 0.15}
panel.green = {0.35, 0.85, 0.45}

panel.text_left = panel.left + panel.margin
panel.text_width = panel.width - 2 * panel.margin

local letters_per_line = 35
local heading_height = 64

function panel.color(rgb, alpha)
    set_color(rgb[1], rgb[2], rgb[3], alpha or 1)
end

function panel.text(text, x, y, rgb, font)
    panel.color(rgb)
    draw_text(text, x, y, font)
end

function panel.ring(x, y, inner, outer)
    draw_disk(x, y, inner, outer, 32, 1, 0, 360, 0)
end

-- The lines of a text, broken at blanks to fit the card.
function panel.wrap(text)
    local lines = {}
    for word in text:gmatch("%S+") do
        if #lines > 0 and #lines[#lines] + #word < letters_per_line then
            lines[#lines] = lines[#lines] .. " " .. word
        else
            lines[#lines + 1] = word
        end
    end
    return lines
end

-- Draws the card with room for `height` pixels under its heading, and returns where that room starts.
function panel.open(caption, heading, height)
    set_color(0.09, 0.1, 0.13, 0.92)
    draw_quad(panel.left, panel.top, panel.width, heading_height + height + panel.margin)
    panel.text(caption, panel.text_left, panel.top + 10, panel.grey)
    panel.text(heading, panel.text_left, panel.top + 33, panel.orange, FONTS.MEDIUM)
    return panel.top + heading_height
end

-- Writes lines from y down, and returns where they end.
function panel.lines(lines, y, rgb)
    for _, line in ipairs(lines) do
        panel.text(line, panel.text_left, y, rgb)
        y = y + panel.line_height
    end
    return y
end

return panel
