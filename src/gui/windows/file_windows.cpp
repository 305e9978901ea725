/*
 * Lists the files of one kind and loads the chosen one, in four windows built on `FileWindow`.
 * Opening a window places it, scans for files and resizes the list before a row is selected. The
 * Load button, Enter and, where the spec allows it, a double click end in `loadSelected`, which
 * passes the name to the window's own `load`; the window is then closed through its spec.
 * `FileListModel` looks up the list of its kind at each call, so its rows follow a new scan by
 * themselves.
 */
#include "gui/windows/file_windows.h"

#include "app/console/display_commands.h"
#include "app/console/game_commands.h"
#include "app/screens/screen_state.h"

#include <guichan/keyevent.hpp>

#include <algorithm>

namespace zv {

namespace {

constexpr int option_y = 425;
constexpr int window_y = 10;
constexpr int mods_margin = 10;
constexpr int shaders_margin = 5;
constexpr int scripts_close_right = 230;

// The replays frame is as high as the screen and this much narrower; the list leaves room above and below.
constexpr int replays_spare_width = 100;
// On a screen 600 high the list runs from 60 to 510 and the buttons start at 530, which leaves 20
// pixels between them.
constexpr int replays_heading_y = 20;
constexpr int replays_list_y = 60;
constexpr int replays_spare_height = 150;
constexpr int replays_buttons_lift = 70;
constexpr int replays_close_gap = 20;

} // namespace

int FileListModel::getNumberOfElements() {
    return get_file_list(listId_).count();
}

std::string_view FileListModel::row(int index) {
    const auto& names = get_file_list(listId_).items();
    // An index outside the list gives an empty text. Otherwise the view points into the list
    // itself, so a new scan can leave it dangling.
    return index >= 0 && index < std::ssize(names) ? std::string_view(names[index]) : std::string_view();
}

std::optional<int> FileListModel::findByFirstChar(int key, int current) {
    const int count = getNumberOfElements();
    for (int step = 1; step <= count; ++step) {
        // The search starts after the current row, wraps round and tries the current row last, so
        // repeating a key walks through all matches. With 3 rows and row 2 selected it tries 0, 1,
        // 2; without a selection it starts at 0. An empty list never gets here, so the remainder
        // is never taken by zero.
        const int index = (std::max(current, -1) + step) % count;
        // Compares the raw first byte, so upper and lower case are different keys.
        if (const std::string_view name = row(index); !name.empty() && name.front() == key) {
            return index;
        }
    }
    return std::nullopt;
}

FileWindow::FileWindow(Desktop& desktop, const file_window_spec& spec)
    : Display(desktop, display_style::light, spec.title), spec_(spec), model_(spec.kind),
      list_(make<ZVClickListBox>(model_, textFont())) {
    list_.addKeyListener(this);
    // Enter closes the window even when the list is empty, while `loadAndClose` then leaves it
    // open.
    list_.setEnterHandler([this] {
        loadSelected();
        spec_.close();
    });
    onAction(list_, spec.list_id, [this] {
        // The list registered its own listener when it was built, before this one, so
        // `doubleClicked` already speaks of the present click.
        if (spec_.double_click_loads && list_.doubleClicked()) {
            loadAndClose();
        }
    });
    addScrollArea(list_, spec.list_area, spec.list_area.width);
    gcn::Button& close = addButton({"Close", "close", spec.close}, titleFont(), 0, spec.buttons_y);
    gcn::Button& load =
        addButton({"Load", "load", [this] { loadAndClose(); }}, titleFont(), 0, spec.buttons_y);
    // Both buttons need one width before they are placed, as the position of Close allows for two
    // of them.
    load.setWidth(close.getWidth());
    // For the replays on a screen 800 wide, `close_right` is 680 and `load_right` 700. Buttons of
    // 60 then put Close at 560 to 620 and Load at 640 to 700, so the difference of 20 is the gap
    // between them.
    close.setX(spec.close_right - 2 * close.getWidth());
    load.setX(spec.load_right - load.getWidth());
    // An untitled frame is a container, which `fitFrame` cannot handle, so its owner sets the
    // size.
    if (spec.title[0] != '\0') {
        fitFrame();
    }
}

gcn::CheckBox& FileWindow::addOption(const std::string& caption) {
    gcn::CheckBox& box = addCheckBox(caption, true, 0, option_y);
    // The window was already fitted without this box and has to grow to hold it.
    fitFrame();
    return box;
}

void FileWindow::rescan() {
    spec_.scan();
    // The list's height comes from its row count, and the scroll range follows from it, so it is
    // updated after every scan.
    list_.adjustSize();
    // Needs the frame on the desktop, so `rescan` belongs in `opened` and not in a constructor.
    list_.requestFocus();
}

void FileWindow::loadSelected() {
    if (list_.hasSelection()) {
        // The name is copied, so it stays valid even if loading changes the list that the view
        // points into.
        load(std::string(list_.selectedText()));
    }
}

void FileWindow::loadAndClose() {
    if (model_.getNumberOfElements() > 0) {
        // With rows but no selection nothing is loaded, yet the window still closes.
        loadSelected();
        spec_.close();
    }
}

void FileWindow::keyPressed(gcn::KeyEvent& event) {
    if (const auto row = model_.findByFirstChar(event.getKey().getValue(), list_.getSelected())) {
        list_.setSelected(*row);
    }
}

Replays::Replays(Desktop& desktop)
    : FileWindow(desktop, {.title = "",
                           .list_id = "replays",
                           .kind = file_kind::replay,
                           .scan = scan_replay_files,
                           .close = close_replays,
                           .list_area = {0, replays_list_y, desktop.width() - replays_spare_width,
                                         desktop.height() - replays_spare_height},
                           .close_right = desktop.width() - replays_spare_width - replays_close_gap,
                           .load_right = desktop.width() - replays_spare_width,
                           .buttons_y = desktop.height() - replays_buttons_lift}) {
    frame().setSize(desktop.width() - replays_spare_width, desktop.height());
    addLabel("replays", titleFont(), 0, replays_heading_y);
}

void Replays::opened() {
    centreFrame(window_y);
    rescan();
    // The toolkit limits the index to the rows that exist, so this follows the scan; with an empty
    // list nothing is selected.
    list().setSelected(0);
}

void Replays::load(const std::string& name) {
    cmd_load_replay(name);
}

Mods::Mods(Desktop& desktop)
    : FileWindow(desktop, {"Mods", "mods", file_kind::mod, scan_mod_files, close_mods}),
      newGame_(addOption("New game")) {
    letSceneThrough();
}

void Mods::opened() {
    frame().setPosition(mods_margin, mods_margin);
    rescan();
    list().setSelected(0);
}

void Mods::load(const std::string& name) {
    cmd_load_mod(name);
    if (newGame_.isSelected()) {
        cmd_reset();
    }
}

Scripts::Scripts(Desktop& desktop)
    : FileWindow(desktop, {.title = "Scripts",
                           .list_id = "scripts",
                           .kind = file_kind::script,
                           .scan = scan_script_files,
                           .close = close_scripts,
                           .close_right = scripts_close_right,
                           .double_click_loads = false}) {}

void Scripts::opened() {
    centreFrame(window_y);
    rescan();
    list().setSelected(0);
}

void Scripts::closed() {
    // Runs when the frame has left the desktop and the display already counts as hidden.
    return_to_game_view();
}

void Scripts::load(const std::string& name) {
    cmd_load_script(name);
}

Shaders::Shaders(Desktop& desktop)
    : FileWindow(desktop, {"Shaders", "shaders", file_kind::shader, scan_shader_files, close_shaders}),
      autoLoad_(addOption("Auto load")) {
    letSceneThrough();
    // Listening starts after `autoLoad_` is set, because `valueChanged` reads it at every change
    // of the selection.
    list().addSelectionListener(this);
}

// Without a loaded look among the files, the row chosen last stays selected.
void Shaders::opened() {
    frame().setPosition(shaders_margin, shaders_margin);
    rescan();
    const auto& names = get_file_list(file_kind::shader).items();
    if (const auto loaded = std::ranges::find(names, loaded_world_shader_name()); loaded != names.end()) {
        list().setSelected(static_cast<int>(loaded - names.begin()));
    }
}

void Shaders::load(const std::string& name) {
    // Selecting a row in `opened` also reports a change, and with "Auto load" ticked that leads
    // here. The comparison keeps the shader that is already loaded from being loaded again each
    // time the window opens.
    if (name != loaded_world_shader_name()) {
        cmd_load_world_shader(name);
    }
}

void Shaders::valueChanged(const gcn::SelectionEvent&) {
    if (autoLoad_.isSelected()) {
        // Any change of the selection counts, so moving through the list by keys loads each shader
        // on the way while the window stays open.
        loadSelected();
    }
}

} // namespace zv
