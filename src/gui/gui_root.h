#pragma once

#include "app/screens/display_id.h"

#include <SDL.h>

#include <memory>
#include <string_view>

namespace zv {

class Desktop;

// The one door to the GUI: it owns the toolkit and every window, and opens and closes them by display id.
// It needs the window and the fonts, and is built anew after each video reset.
class GuiRoot {
public:
    GuiRoot();
    ~GuiRoot();

    // Hands an event to the widgets, after the game has seen it. Their actions run before this returns.
    void pushInput(SDL_Event event);
    // Draws the open displays over the frame.
    void logicAndDraw();

    // Opens a closed display and closes an open one; opening closes the menus that it replaces.
    void toggleDisplay(display_id id);
    // Closes a display. The chat bar is not closed this way.
    void hideDisplay(display_id id);
    // Whether a display is on the screen.
    bool isOpen(display_id id) const;
    // Whether a window or a control hides the game at a point of the screen.
    bool covers(int x, int y) const;
    // With the chat bar's id, sends the typed line.
    void submit(display_id id);

    // The chat bar's tabs; a tab has the number of its chat channel. Opening gives -1 when all are in use.
    int openChatTab(std::string_view title);
    void restoreChatTab(int tab, std::string_view title);
    void setTabTitle(display_id id, int tab, std::string_view title);
    void closeChatTab(int tab);
    void markChatTab(int tab);

    // The chat bar's text field.
    void setChatInputText(std::string_view text);
    void hideChatField();

    // The surface on which the open displays stand.
    Desktop& desktop() { return *desktop_; }

private:
    struct Displays;

    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<Displays> displays_;
};

// The current root; the run loop owns it. Null before the window opens and after it has closed.
inline std::unique_ptr<GuiRoot> gui_root;

} // namespace zv
