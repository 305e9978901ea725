/*
 * Builds a window with a tab of sliders for each parameter group and writes their values straight
 * into the flame that own_flame() picks. The position of a parameter in flame_param_table() ties
 * everything together: the same index finds its row of widgets, its slider callback and its entry
 * in the flame's values. Moving a slider runs applySlider(), which stores the value and then
 * refreshes the label from the flame. Opening the window applies every slider once and turns the
 * preview on, and closing turns it off. The create button packs the typed name and the current
 * values into a web address and opens it.
 */
#include "gui/windows/flame_editor.h"

#include "app/screens/screen_state.h"
#include "app/window/desktop.h"
#include "base/format.h"
#include "base/hosts.h"
#include "base/message_log.h"
#include "base/text/strings.h"
#include "game/customs/flame_params.h"
#include "game/state/world_state.h"
#include "gui/theme.h"

#include <guichan/widgets/tab.hpp>
#include <guichan/widgets/tabbedarea.hpp>

#include <algorithm>
#include <vector>

namespace zv {

namespace {

// In the order of flame_group.
constexpr std::array page_titles{"MISC", "RGB", "AGE", "SIZE", "XYZ", "SFX"};

constexpr int window_margin = 10;
constexpr int page_width = 300;
constexpr int tab_row_height = 40;
constexpr int slider_width = 90;
constexpr int slider_height = 10;
constexpr int slider_x = 5;
constexpr int slider_drop = 5;
constexpr int knob_length = 10;
// An arrow key moves a slider by this part of its range.
constexpr double key_steps = 10;
// The slider covers 5 to 95, so a label at 99 leaves four pixels between them.
constexpr int label_x = slider_width + 9;
constexpr int name_width = 180;
constexpr int gap = 10;
constexpr int create_gap = 15;
// The last glyph of a text reaches a little beyond its measured width.
constexpr int glyph_overhang = 2;
constexpr std::size_t longest_url = 2047;

// Outside a room, and for a spectator, there is no own slot: the editor then works on the first fighter.
flame_settings& own_flame() {
    // Both conditions are needed: own_slot counts only in a room, and even there it may be
    // no_player, which must not be used as an index.
    const int slot = is_multiplayer() && game.own_slot != no_player ? game.own_slot : 0;
    return players[slot].customs.flames.front();
}

} // namespace

std::optional<std::string> flame_page_url(std::string_view name, const flame_settings& flame) {
    auto url = host_url(host_setting::content_host, "/zorv_flame.php");
    if (!url) {
        return std::nullopt;
    }
    *url += "?preview=1&name=" + url_encode(name);
    // The values are read in step with the table, so both must keep the same order. A parameter
    // named "size" with the value 12 would add "&size=12".
    for (int index = 0; const flame_param& param : flame_param_table()) {
        *url += string_printf("&%.*s=%i", ZV_VIEW_ARGS(param.name), flame.values[index++]);
    }
    // An address over the limit loses its end, so the parameters last in the table go first.
    return url->substr(0, longest_url);
}

void FlameFocusListener::focusGained(const gcn::Event&) {
    set_text_focus(true);
}

void FlameFocusListener::focusLost(const gcn::Event&) {
    set_text_focus(false);
}

FlameEditor::FlameEditor(Desktop& desktop) : Display(desktop, display_style::stock, "Zadez Izode") {
    // The pages come first because their height decides where the name field and the buttons
    // stand.
    const int name_y = addPages() + gap;
    name_ = &addField({slider_x, name_y, name_width, field_height});
    name_->setId("name");
    name_->setValue("my zawesome flame");
    name_->setBaseColor(gui_color::shadow);
    name_->addFocusListener(&focusListener_);

    const int buttons_y = name_y + field_height + gap;
    const gcn::Button& cancel =
        addButton({"cancel", "cancel", close_flame_editor}, textFont(), slider_x, buttons_y);
    addButton({"create", "create", [this] { create(); }}, textFont(),
              slider_x + cancel.getWidth() + create_gap, buttons_y);
    fitFrame();
}

FlameEditor::~FlameEditor() {
    // Virtual calls made from here still reach this class's closed(). From the base class's
    // destructor they no longer would.
    hide();
}

int FlameEditor::addPages() {
    auto& area = make<gcn::TabbedArea>();
    std::vector<gcn::Container*> pages;
    int tallest = 0;
    for (int group = 0; group < std::ssize(page_titles); ++group) {
        auto& page = make<gcn::Container>();
        int y = 0;
        for (int index = 0; index < flame_param_count; ++index) {
            // The table need not be sorted by group. Each parameter does need a group that has a
            // title above, because opened() uses the row of every index and one without a page
            // would have null widgets.
            if (flame_param_table()[index].group == static_cast<flame_group>(group)) {
                y += addParam(index, page, y);
            }
        }
        tallest = std::max(tallest, y);
        pages.push_back(&page);
    }
    // The pages are sized in a second pass, once the tallest is known, so that all tabs share one
    // height.
    const int height = tallest + tab_row_height;
    for (int group = 0; gcn::Container * page : pages) {
        page->setSize(page_width, height);
        auto& tab = make<gcn::Tab>();
        tab.setCaption(page_titles[group]);
        tab.adjustSize();
        // The index moves on only here, at its last use, so that a tab's caption and id take the
        // same title.
        tab.setId(page_titles[group++]);
        area.addTab(&tab, page);
    }
    area.setSize(page_width, height);
    frame().add(&area, 0, 0);
    return height;
}

int FlameEditor::addParam(int index, gcn::Container& page, int y) {
    const flame_param& param = flame_param_table()[index];
    auto& slider = make<gcn::Slider>(param.min, param.max);
    slider.setSize(slider_width, slider_height);
    slider.setMarkerLength(knob_length);
    // A range from 0 to 50 gives steps of 5.
    slider.setStepLength((param.max - param.min) / key_steps);
    slider.setValue(param.default_value);
    onAction(slider, std::to_string(index), [this, index] { applySlider(index); });
    page.add(&slider, slider_x, y + slider_drop);

    auto& label = make<gcn::Label>();
    label.setId(std::string(param.name));
    page.add(&label, label_x, y);
    // The row must be stored before showValue(), which finds the label through it. That call also
    // fits the label to its text, so the height returned below is the final one.
    rows_[index] = {&slider, &label};
    showValue(index, static_cast<int>(param.default_value));
    return label.getHeight();
}

void FlameEditor::showValue(int index, int value) {
    gcn::Label& label = *rows_[index].label;
    label.setCaption(string_printf("%.*s: %i", ZV_VIEW_ARGS(flame_param_table()[index].name), value));
    label.adjustSize();
    label.setWidth(label.getWidth() + glyph_overhang);
}

void FlameEditor::applySlider(int index) {
    flame_settings& flame = own_flame();
    flame_set_param(flame, index, static_cast<float>(rows_[index].slider->getValue()));
    // The label shows what the flame now holds, not the slider's own position, which may have a
    // fraction.
    showValue(index, flame.values[index]);
}

void FlameEditor::opened() {
    frame().setPosition(window_margin, window_margin);
    // The sliders overwrite the flame here; nothing is read back from it into them.
    for (int index = 0; index < flame_param_count; ++index) {
        applySlider(index);
    }
    world.flame_preview = true;
}

// The toolkit tells no listener when a focused widget leaves the screen.
void FlameEditor::closed() {
    set_text_focus(false);
    world.flame_preview = false;
}

void FlameEditor::create() {
    if (const auto url = flame_page_url(name_->getText(), own_flame())) {
        open_with_shell(*url);
    } else {
        show_system_message(missing_host_message(host_setting::content_host));
    }
}

} // namespace zv
