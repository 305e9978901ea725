/*
 * Fits the Guichan toolkit to the game's window. An event enters through handleEvent, which queues
 * it, drops stale drag state and has the toolkit work through its keys and then its mouse input
 * before returning. Drawing goes through Graphics, which saves GL state before a drawing pass and
 * puts it back afterwards.
 */
#include "gui/desktop.h"

#include "gui/keys.h"
#include "gui/theme.h"
#include "render/gl.h"
#include "scene/text/fonts.h"

#include <guichan/focushandler.hpp>

namespace zv {

GuiFonts::GuiFonts()
    : text(font_small), title(font_medium), whiteText(font_small, gui_color::white),
      whiteTitle(font_medium, gui_color::white) {}

void Desktop::Input::pushInput(SDL_Event event) {
    gcn::SDLInput::pushInput(event);
    // The base class has just queued this press, so it is the last in the queue. Code point 1000
    // would read as a modifier key, and is stored as 16778216 instead.
    if (event.type == SDL_KEYDOWN && is_special_key(event.key.keysym.unicode) && !mKeyInputQueue.empty()) {
        mKeyInputQueue.back().setKey(key_for_code_point(event.key.keysym.unicode));
    }
}

void Desktop::Graphics::_beginDraw() {
    glPushAttrib(GL_ENABLE_BIT | GL_TRANSFORM_BIT);
    for (const GLenum test : {GL_ALPHA_TEST, GL_STENCIL_TEST, GL_FOG, GL_MULTISAMPLE}) {
        glDisable(test);
    }
    OpenGLGraphics::_beginDraw();
    glMatrixMode(GL_MODELVIEW);
}

void Desktop::Graphics::_endDraw() {
    OpenGLGraphics::_endDraw();
    glPopAttrib();
}

void Desktop::Graphics::drawRectangle(const gcn::Rectangle& area) {
    // The sides leave out the corner rows, so that no pixel is blended twice in a translucent
    // colour: a height of 5 gives sides of 3.
    fillRectangle({area.x, area.y, area.width, 1});
    fillRectangle({area.x, area.y + area.height - 1, area.width, 1});
    fillRectangle({area.x, area.y + 1, 1, area.height - 2});
    fillRectangle({area.x + area.width - 1, area.y + 1, 1, area.height - 2});
}

Desktop::Desktop(int width, int height) : graphics_(width, height) {
    setGraphics(&graphics_);
    setInput(&input_);
    top_.setSize(width, height);
    top_.setOpaque(false);
    gcn::Gui::setTop(&top_);
    gcn::Widget::setGlobalFont(&fonts_.text);
}

Desktop::~Desktop() {
    // Both pointers lead to members, which are destroyed before the gcn::Gui base.
    gcn::Widget::setGlobalFont(nullptr);
    gcn::Gui::setTop(nullptr);
}

void Desktop::handleEvent(const SDL_Event& event) {
    input_.pushInput(event);
    forgetClosedWidgets();
    handleKeyInput();
    handleMouseInput();
}

// A press that closes its own window leaves the toolkit dragging a widget that has left the screen, and
// the next press would throw.
void Desktop::forgetClosedWidgets() {
    if (gcn::Widget* dragged = mFocusHandler->getDraggedWidget();
        dragged != nullptr && dragged->_getFocusHandler() == nullptr) {
        mFocusHandler->setDraggedWidget(nullptr);
        mFocusHandler->setLastWidgetPressed(nullptr);
    }
}

} // namespace zv
