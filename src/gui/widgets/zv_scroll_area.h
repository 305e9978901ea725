#pragma once

#include <guichan/widgets/scrollarea.hpp>

namespace zv {

// A scroll area in the game's colours: outlined buttons with see-through arrows, a marker outline and no
// vertical track, in the toolkit's frame.
class ZVScrollArea : public gcn::ScrollArea {
public:
    explicit ZVScrollArea(gcn::Widget* content = nullptr);

    void setMarkerColor(const gcn::Color& color) { markerColor_ = color; }

protected:
    void drawUpButton(gcn::Graphics* graphics) override;
    void drawDownButton(gcn::Graphics* graphics) override;
    void drawVBar(gcn::Graphics*) override {}
    void drawHBar(gcn::Graphics* graphics) override;
    void drawVMarker(gcn::Graphics* graphics) override;

private:
    enum class arrow { up, down };

    void applyTheme();
    void drawArrowButton(gcn::Graphics* graphics, const gcn::Rectangle& area, arrow direction, bool pressed);

    gcn::Color barColor_;
    gcn::Color markerColor_;
};

} // namespace zv
