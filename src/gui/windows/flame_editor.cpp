#include "gui/windows/flame_editor.h"

#include "app/screens/screen_state.h"
#include "app/window/desktop.h"
#include "base/format.h"
#include "base/hosts.h"
#include "base/message_log.h"
#include "base/text/strings.h"
#include "game/customs/flame_params.h"
#include "game/state/world_state.h"

#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// In the order of flame_group.
constexpr std::array page_titles{"MISC", "RGB", "AGE", "SIZE", "XYZ", "SFX"};

constexpr int window_margin = 10;
constexpr int page_width = 316;
constexpr int tab_row_height = 40;
constexpr int first_row_y = 6;
constexpr int row_height = 18;
constexpr int slider_width = 90;
constexpr int slider_height = 10;
constexpr int slider_drop = 5;
constexpr int knob_length = 10;
constexpr int label_x = slider_width + 9;
constexpr int gap = 10;
constexpr int button_width = 70;
constexpr std::size_t longest_url = 2047;

// Outside a room, and for a spectator, there is no own slot: the editor then works on the first fighter.
flame_settings& own_flame() {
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
    for (int index = 0; const flame_param& param : flame_param_table()) {
        *url += string_printf("&%.*s=%i", ZV_VIEW_ARGS(param.name), flame.values[index++]);
    }
    return url->substr(0, longest_url);
}

void FlameFocusListener::focusGained(const gcn::Event&) {
    set_text_focus(true);
}

void FlameFocusListener::focusLost(const gcn::Event&) {
    set_text_focus(false);
}

FlameEditor::FlameEditor(Desktop& desktop) : Display(desktop, display_style::light, "Zadez Izode") {
    const int name_y = addPages();
    name_ = &addField({0, name_y, page_width, field_height});
    name_->setId("name");
    name_->setValue("my zawesome flame");
    name_->addFocusListener(&focusListener_);
    name_->addKeyListener(this);

    // The game goes on beside this window. A control that kept the focus would be worked by its keys.
    for (FlatButton* button :
         addButtonRow({{"cancel", "cancel", close_flame_editor}, {"create", "create", [this] { create(); }}},
                      textFont(), page_width, name_y + field_height + gap, button_width)) {
        button->setFocusable(false);
    }
    fitFrame();
    desktop.top().addMouseListener(this);
}

FlameEditor::~FlameEditor() {
    hide();
    desktop().top().removeMouseListener(this);
}

int FlameEditor::addPages() {
    auto& area = make<FlatTabbedArea>();
    int tallest = 0;
    for (int group = 0; group < std::ssize(page_titles); ++group) {
        auto& page = make<gcn::Container>();
        int y = first_row_y;
        for (int index = 0; index < flame_param_count; ++index) {
            if (flame_param_table()[index].group == static_cast<flame_group>(group)) {
                addParam(index, page, y);
                y += row_height;
            }
        }
        page.setOpaque(false);
        page.setSize(page_width, y);
        tallest = std::max(tallest, y);

        auto& tab = make<FlatTab>(page_titles[group], page_width / static_cast<int>(page_titles.size()));
        tab.setId(page_titles[group]);
        area.addTab(&tab, &page);
    }
    area.setFocusable(false);
    area.setSize(page_width, tallest + tab_row_height);
    frame().add(&area, 0, 0);
    return area.getHeight();
}

void FlameEditor::addParam(int index, gcn::Container& page, int y) {
    const flame_param& param = flame_param_table()[index];
    auto& slider = make<FlatSlider>(param.min, param.max);
    slider.setSize(slider_width, slider_height);
    slider.setFocusable(false);
    slider.setMarkerLength(knob_length);
    slider.setValue(param.default_value);
    onAction(slider, std::to_string(index), [this, index] { applySlider(index); });
    page.add(&slider, 0, y + slider_drop);

    auto& label = make<gcn::Label>();
    label.setSize(page_width - label_x, row_height);
    page.add(&label, label_x, y);
    rows_[index] = {&slider, &label};
}

void FlameEditor::applySlider(int index) {
    flame_settings& flame = own_flame();
    const param_row& row = rows_[index];
    // A flame is kept as whole numbers, so that is what the knob and the preview show.
    row.slider->setValue(std::round(row.slider->getValue()));
    flame_set_param(flame, index, static_cast<float>(row.slider->getValue()));
    row.label->setCaption(
        string_printf("%.*s: %i", ZV_VIEW_ARGS(flame_param_table()[index].name), flame.values[index]));
}

void FlameEditor::opened() {
    frame().setPosition(window_margin, window_margin);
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

// A press anywhere else, Enter and Escape all give the keyboard back to the game.
void FlameEditor::mousePressed(gcn::MouseEvent& event) {
    if (name_->isFocused() && event.getSource() != name_) {
        desktop().focusNone();
    }
}

void FlameEditor::keyReleased(gcn::KeyEvent& event) {
    const int key = event.getKey().getValue();
    if (key == gcn::Key::ENTER || key == gcn::Key::ESCAPE) {
        desktop().focusNone();
    }
}

void FlameEditor::create() {
    if (const auto url = flame_page_url(name_->getText(), own_flame())) {
        open_with_shell(*url);
    } else {
        show_system_message(missing_host_message(host_setting::content_host));
    }
}

} // namespace zv
