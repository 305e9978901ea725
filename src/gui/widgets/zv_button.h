#pragma once

#include "gui/truetypefont.h"

#include <guichan/widgets/button.hpp>

#include <string>

namespace zv {

// A button that is only its caption. Pointed at or focused it shows a second caption, which swings and
// settles.
class ZVButton : public gcn::Button {
public:
    explicit ZVButton(TrueTypeFont& font);

    void setFont(TrueTypeFont& font) { font_ = &font; }
    void setHoverCaption(std::string caption) { hoverCaption_ = std::move(caption); }

    void draw(gcn::Graphics* graphics) override;
    void mouseEntered(gcn::MouseEvent& event) override;

protected:
    bool isHighlighted() const { return mHasMouse || isFocused(); }

private:
    TrueTypeFont* font_ = nullptr;
    std::string hoverCaption_;
    float wobblePhase_ = 0;
};

} // namespace zv
