#pragma once

#include "gui/desktop.h"
#include "gui/widgets/utf8_text_field.h"
#include "gui/widgets/zv_scroll_area.h"

#include <guichan/actionlistener.hpp>
#include <guichan/widgets/button.hpp>
#include <guichan/widgets/checkbox.hpp>
#include <guichan/widgets/label.hpp>
#include <guichan/widgets/window.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zv {

// Whether a display is black on white, white on red, or the toolkit's own window, title bar and colours.
enum class display_style { light, red, stock };

// A button of a display: what it says, the id of its action, and what it does.
struct button_spec {
    std::string caption;
    std::string id;
    std::function<void()> handler;
};

// The height of a text field that stands by itself.
inline constexpr int field_height = 24;

// A typed text, cut to the length that commands take.
std::string command_argument(std::string_view text);

// A text field of a form. Escape closes the form, and so leaves the text alone.
class FormField : public gcn::UTF8TextField {
public:
    // Replaces the text and shows it from its start.
    void setValue(const std::string& text);

    void keyPressed(gcn::KeyEvent& event) override;
};

// What all windows, menus and bars have in common: a frame that is on the desktop while the display is
// open, the widgets inside it, and what their actions do. Showing and hiding are safe in any order.
class Display : private gcn::ActionListener {
public:
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display() override = default;

    virtual void show();
    void hide();
    bool isVisible() const { return visible_; }
    // Whether, when open, it hides the game at a point of the screen.
    virtual bool covers(int x, int y) const;

protected:
    // With a title the frame is a window that can be dragged; without one it is an invisible container.
    Display(Desktop& desktop, display_style style, const std::string& title = {});

    // Called with the frame on the desktop, to place it and fill it in; and after it has left.
    virtual void opened() = 0;
    virtual void closed() {}

    Desktop& desktop() { return desktop_; }
    gcn::Container& frame() { return *frame_; }
    const gcn::Container& frame() const { return *frame_; }
    TrueTypeFont& textFont();
    TrueTypeFont& titleFont();

    // Creates a widget that lives as long as the display.
    template <typename Widget, typename... Arguments>
    Widget& make(Arguments&&... arguments) {
        auto widget = std::make_unique<Widget>(std::forward<Arguments>(arguments)...);
        return static_cast<Widget&>(*widgets_.emplace_back(std::move(widget)));
    }

    // Gives the widget its action id, and says what the action does.
    void onAction(gcn::Widget& widget, const std::string& id, std::function<void()> handler);

    // Each of these puts a widget of the display's style into the frame.
    gcn::Label& addLabel(const std::string& caption, TrueTypeFont& font, int x, int y);
    gcn::CheckBox& addCheckBox(const std::string& caption, bool ticked, int x, int y);
    FormField& addField(const gcn::Rectangle& area);
    gcn::Button& addButton(const button_spec& spec, TrueTypeFont& font, int x, int y);
    // A list of the given width in a scroll area with a vertical bar; the frame lies around the area.
    ZVScrollArea& addScrollArea(gcn::Widget& list, const gcn::Rectangle& area, int list_width);
    // Buttons of one width, at least `min_width`, side by side and ending at `right`.
    std::vector<gcn::Button*> addButtonRow(std::initializer_list<button_spec> buttons, TrueTypeFont& font,
                                           int right, int y, int min_width = 0);

    // Sizes a titled frame to what has been added, and says whether it can be dragged.
    enum class dragging { allowed, forbidden };
    void fitFrame(dragging drag = dragging::allowed);
    // Lets a little of the scene show through the frame.
    void letSceneThrough();
    // Place the frame in the middle of the screen, or of a line.
    void centreFrame();
    void centreFrame(int y);

private:
    void action(const gcn::ActionEvent& event) override;

    Desktop& desktop_;
    display_style style_;
    std::vector<std::unique_ptr<gcn::Widget>> widgets_;
    std::map<std::string, std::function<void()>> handlers_;
    gcn::Window* window_ = nullptr;
    gcn::Container* frame_ = nullptr;
    bool visible_ = false;
};

} // namespace zv
