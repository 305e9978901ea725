#pragma once

#include "gui/widgets/zv_list_box.h"
#include "gui/windows/display.h"
#include "platform/file_list.h"

#include <guichan/keylistener.hpp>
#include <guichan/selectionlistener.hpp>

#include <optional>

namespace zv {

// The names of one of the game's folder listings, as last scanned.
class FileListModel : public RowModel {
public:
    explicit FileListModel(file_kind listing) : listId_(listing) {}

    int getNumberOfElements() override;
    std::string_view row(int index) override;

    // The next row after `current`, wrapping round, whose name starts with the key's character.
    std::optional<int> findByFirstChar(int key, int current);

private:
    file_kind listId_;
};

// What sets one file window apart from the others. Without a title the window is a see-through frame.
struct file_window_spec {
    const char* title;
    const char* list_id;
    file_kind kind;
    const FileList& (*scan)();
    void (*close)();
    gcn::Rectangle list_area{0, 10, 250, 400};
    // Close stands twice its width to the left of `close_right`, and Load, as wide, ends at `load_right`.
    int close_right = 240;
    int load_right = 250;
    int buttons_y = 420;
    bool double_click_loads = true;
};

// A folder's files in a list, with a Close and a Load button.
class FileWindow : public Display, private gcn::KeyListener {
protected:
    FileWindow(Desktop& desktop, const file_window_spec& spec);

    virtual void load(const std::string& name) = 0;
    // Loads the selected file, if there is one.
    void loadSelected();
    // Lists the folder afresh and gives the list the keyboard.
    void rescan();
    // A ticked check box beside the buttons.
    gcn::CheckBox& addOption(const std::string& caption);

    ZVClickListBox& list() { return list_; }

private:
    void keyPressed(gcn::KeyEvent& event) override;
    void loadAndClose();

    file_window_spec spec_;
    FileListModel model_;
    ZVClickListBox& list_;
};

// Plays a replay.
class Replays : public FileWindow {
public:
    explicit Replays(Desktop& desktop);

private:
    void opened() override;
    void load(const std::string& name) override;
};

// Loads a mod, and starts a new game with it.
class Mods : public FileWindow {
public:
    explicit Mods(Desktop& desktop);

private:
    void opened() override;
    void load(const std::string& name) override;

    gcn::CheckBox& newGame_;
};

// Runs a Lua script.
class Scripts : public FileWindow {
public:
    explicit Scripts(Desktop& desktop);

private:
    void opened() override;
    void closed() override;
    void load(const std::string& name) override;
};

// Loads a world look; with "Auto load", as soon as it is selected.
class Shaders : public FileWindow, private gcn::SelectionListener {
public:
    explicit Shaders(Desktop& desktop);

private:
    void opened() override;
    void load(const std::string& name) override;
    void valueChanged(const gcn::SelectionEvent& event) override;

    gcn::CheckBox& autoLoad_;
};

} // namespace zv
