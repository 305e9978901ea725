#pragma once

#include <guichan/color.hpp>
#include <guichan/font.hpp>
#include <guichan/graphics.hpp>

#include <string_view>

namespace zv {

// Lets the toolkit draw with one of the game's fonts, text markup included.
class TrueTypeFont : public gcn::Font {
public:
    explicit TrueTypeFont(int slot, gcn::Color color = gcn::Color(0, 0, 0, 255));

    int getWidth(const std::string& text) const override;
    int getHeight() const override;
    void drawString(gcn::Graphics* graphics, const std::string& text, int x, int y) override;

    // Right-aligned, x is the margin to the screen's right edge, wherever the widget is.
    void drawString(gcn::Graphics* graphics, std::string_view text, int x, int y,
                    gcn::Graphics::Alignment alignment);
    // Draws opaque, and between pixels.
    void drawStringf(gcn::Graphics* graphics, std::string_view text, float x, float y);

    // Components are 0 to 255.
    void setColor(int r, int g, int b, int a);
    // A colour of the colour table, with an alpha of 0 to 1.
    void setColorId(int id, float alpha);
    // In password mode every byte shows as an asterisk.
    void setPasswordMode(bool on) { passwordMode_ = on; }

private:
    int slot_;
    gcn::Color color_;
    bool passwordMode_ = false;
};

} // namespace zv
