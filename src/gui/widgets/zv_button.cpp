/*
 * Draws a button as bare text whose hover caption swings sideways and comes to rest, with
 * `wobblePhase_` as the clock of that swing.
 */
#include "gui/widgets/zv_button.h"

#include "game/state/world_state.h"

#include <cmath>

namespace zv {

namespace {

constexpr float wobble_reach = 4;     // pixels
constexpr float wobble_speed = 0.05f; // radians per millisecond

} // namespace

ZVButton::ZVButton(TrueTypeFont& font) {
    // This is the class's own `setFont`, which hides the toolkit's and only keeps a pointer, so
    // the font must outlive the button.
    setFont(font);
    setFrameSize(0);
}

void ZVButton::draw(gcn::Graphics* graphics) {
    if (!isHighlighted()) {
        font_->drawString(graphics, mCaption, 0, 0);
        wobblePhase_ = 0;
        return;
    }
    // The curve sin(x)/x starts at 1 and dies away, so the caption begins 4 pixels to the right,
    // passes 0 after about 63 ms and swings less each time. Phase 0 is handled apart, as it would
    // divide by zero.
    const float swing = wobblePhase_ > 0 ? std::sin(wobblePhase_) / wobblePhase_ : 1;
    font_->drawStringf(graphics, hoverCaption_, wobble_reach * swing, 0);
    wobblePhase_ += world.frame_delta * wobble_speed;
}

void ZVButton::mouseEntered(gcn::MouseEvent& event) {
    gcn::Button::mouseEntered(event);
    // A button that kept the focus never reached the reset in `draw`, so the swing is restarted
    // here too.
    wobblePhase_ = 0;
    requestFocus();
}

} // namespace zv
