#pragma once

#include "game/customs/player_customs.h"
#include "gui/windows/display.h"

#include <guichan/focuslistener.hpp>
#include <guichan/widgets/slider.hpp>

#include <array>
#include <optional>

namespace zv {

// The content site's page that shows and keeps a flame; nothing while no content host is set.
std::optional<std::string> flame_page_url(std::string_view name, const flame_settings& flame);

// Keeps the game's keys quiet while a name is typed.
class FlameFocusListener : public gcn::FocusListener {
public:
    void focusGained(const gcn::Event& event) override;
    void focusLost(const gcn::Event& event) override;
};

// Shapes the own fighter's first flame with a slider for each parameter. While it is open the flame burns
// on in a paused game.
class FlameEditor : public Display {
public:
    explicit FlameEditor(Desktop& desktop);
    ~FlameEditor() override;

private:
    struct param_row {
        gcn::Slider* slider = nullptr;
        gcn::Label* label = nullptr;
    };

    void opened() override;
    void closed() override;
    // Adds the tabs with their sliders, and gives their height.
    int addPages();
    // Adds a parameter's slider and label to a page, and gives the height of its row.
    int addParam(int index, gcn::Container& page, int y);
    void showValue(int index, int value);
    void applySlider(int index);
    void create();

    std::array<param_row, flame_param_count> rows_;
    FlameFocusListener focusListener_;
    FormField* name_;
};

} // namespace zv
