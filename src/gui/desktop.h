#pragma once

#include "gui/truetypefont.h"

#include <SDL.h>
#include <guichan/gui.hpp>
#include <guichan/opengl/openglgraphics.hpp>
#include <guichan/sdl/sdlinput.hpp>
#include <guichan/widgets/container.hpp>

namespace zv {

// The fonts that the windows share: the small and the large one, in black and in white.
struct GuiFonts {
    GuiFonts();

    TrueTypeFont text;
    TrueTypeFont title;
    TrueTypeFont whiteText;
    TrueTypeFont whiteTitle;
};

// The toolkit, set up to cover the game's window. Displays stand on its top container while they are open.
class Desktop : public gcn::Gui {
public:
    Desktop(int width, int height);
    ~Desktop() override;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Delivers the event at once, so that the game and the widgets see all input in the same order
    // however long a frame takes: a line that Return sends holds every letter typed before it.
    void handleEvent(const SDL_Event& event);

    gcn::Container& top() { return top_; }
    GuiFonts& fonts() { return fonts_; }
    int width() const { return top_.getWidth(); }
    int height() const { return top_.getHeight(); }

private:
    // Keeps letters apart from the special keys that have the same numbers.
    class Input : public gcn::SDLInput {
    public:
        void pushInput(SDL_Event event) override;
    };

    // Sets up the GL state that the toolkit's own back end leaves as it finds it.
    class Graphics : public gcn::OpenGLGraphics {
    public:
        using OpenGLGraphics::OpenGLGraphics;
        void _beginDraw() override;
        void _endDraw() override;
        // GL lines miss a side or a corner, differently with each driver; filled strips do not.
        void drawRectangle(const gcn::Rectangle& area) override;
    };

    void forgetClosedWidgets();

    Graphics graphics_;
    Input input_;
    GuiFonts fonts_;
    gcn::Container top_;
};

} // namespace zv
