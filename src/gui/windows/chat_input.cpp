/*
 * Runs the chat bar: a text field that comes and goes, above a row of tabs whose index is also the
 * channel number. Every tab's widgets are made once, hidden, and opening or closing a channel only
 * flips `shown` and lays the row out again. A click on a tab changes the current channel and then
 * the highlight, whereas `selectTab` alone changes only the highlight. The field's text comes from
 * typing, from `setText` or from the history, and leaves through `sendLine`.
 */
#include "gui/windows/chat_input.h"

#include "app/console/console.h"
#include "app/console/history.h"
#include "base/format.h"
#include "base/text/utf16.h"
#include "gui/theme.h"
#include "scene/text/fonts.h"

#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>

#include <algorithm>

namespace zv {

namespace {

constexpr int bar_x = 5;
constexpr int bar_height = 56;
constexpr int room_beside_bar = 200;
constexpr int room_below_bar = 24;
constexpr int field_y = 2;
constexpr int field_width = 500;
constexpr int tabs_y = 26;
constexpr int tab_gap = 2;
constexpr int closer_width = 20;
constexpr std::size_t longest_title = 32;
constexpr int oldest_history_line = 127;

const gcn::Color unread_color(255, 0, 0, 255);
const gcn::Color idle_tab_color(255, 255, 255, 50);
const gcn::Color selected_tab_color(150, 150, 150, 150);

bool is_tab(int tab) {
    return tab >= 0 && tab < chat_channel_count;
}

std::string closer_caption(int color) {
    return string_printf("~%i^%02i*", font_misc, color);
}

} // namespace

ChatInput::ChatInput(Desktop& desktop)
    : Display(desktop, display_style::light), markFont_(font_small, unread_color),
      field_(make<gcn::UTF8TextField>()) {
    // On a screen 600 high the bar starts at 600 - 56 - 24 = 520 and ends at 576, with 24 pixels
    // free below it.
    frame().setDimension({bar_x, desktop.height() - bar_height - room_below_bar,
                          desktop.width() - room_beside_bar, bar_height});

    field_.setId("chatinput");
    field_.setSize(std::min(field_width, frame().getWidth()), tabs_y - field_y - tab_gap);
    field_.setBaseColor(gui_color::shadow);
    field_.setBackgroundColor(gui_color::highlight);
    field_.addKeyListener(this);
    frame().add(&field_, 0, field_y);

    // Every tab must have its widgets before the first `showTab`, because the layout goes through
    // the whole array and uses both pointers of each entry.
    for (int tab = 0; tab < chat_channel_count; ++tab) {
        addTab(tab);
    }
    showTab(0, "game");
    selectTab(0);
}

void ChatInput::addTab(int tab) {
    const auto select = [this, tab] {
        chat_set_current(tab);
        selectTab(tab);
    };
    // The caption is a placeholder that the layout replaces. The number in the id keeps the
    // handlers apart, as the display stores them by id.
    gcn::Button& button = addButton({"main", string_printf("tab%i", tab), select}, textFont(), 0, tabs_y);
    button.setAlignment(gcn::Graphics::LEFT);

    auto& closer = make<ZVButton>(textFont());
    closer.setCaption(closer_caption(color_grey));
    closer.setHoverCaption(closer_caption(color_black));
    closer.setWidth(closer_width);
    // This goes to the chat code; the tab itself leaves the row only through `closeTab`.
    onAction(closer, string_printf("close%i", tab), [tab] { chat_close_tab(tab); });
    // Added after the tab's button, the closer lies on top of the button's right end and gets the
    // clicks there.
    frame().add(&closer, 0, tabs_y);

    // A click on a tab must not take the keyboard from a line that is being typed.
    for (gcn::Button* part : std::initializer_list<gcn::Button*>{&button, &closer}) {
        // Pointing matters as well: `ZVButton` asks for the focus when the mouse enters it, and an
        // unfocusable widget does not get it.
        part->setFocusable(false);
        part->setVisible(false);
    }
    tabs_[tab] = {&button, &closer};
}

void ChatInput::showField() {
    // Focus can only be requested by a widget that is on the desktop. While the bar is closed a
    // new text is just stored, and `opened` shows the field later.
    if (isVisible()) {
        // The toolkit gives no focus to an invisible widget, so this comes before the request.
        field_.setVisible(true);
        field_.requestFocus();
        field_.placeCaret(field_.getText().size());
    }
}

void ChatInput::hideField() {
    if (isVisible()) {
        field_.setVisible(false);
    }
}

void ChatInput::setText(std::string_view text) {
    field_.setText(std::string(text));
    showField();
}

void ChatInput::sendLine() {
    // The line may be a command that comes back to this bar, so the bar is tidied first.
    const std::string line = field_.getText();
    field_.setText("");
    field_.placeCaret(0);
    hideField();
    historyIndex_ = -1;

    chat_send_input(chat_get_current(), line);
    history_add(line);
}

void ChatInput::keyPressed(gcn::KeyEvent& event) {
    const int key = event.getKey().getValue();
    if (key == gcn::Key::UP || key == gcn::Key::DOWN) {
        // From -1 both keys lead to 0, the newest line: Up adds one, and Down gives -2, which is
        // clamped. Down at 0 stays there, so browsing does not lead back to the text it replaced.
        historyIndex_ = std::clamp(historyIndex_ + (key == gcn::Key::UP ? 1 : -1), 0, oldest_history_line);
        setText(history_get_back(historyIndex_));
    }
}

int ChatInput::openTab(std::string_view title) {
    for (int tab = 0; tab < chat_channel_count; ++tab) {
        if (!tabs_[tab].shown) {
            showTab(tab, title);
            return tab;
        }
    }
    return -1;
}

void ChatInput::showTab(int tab, std::string_view title) {
    if (is_tab(tab)) {
        // Set before the title, because `setTabTitle` lays out the row and would leave the tab
        // hidden.
        tabs_[tab].shown = true;
        setTabTitle(tab, title);
    }
}

void ChatInput::setTabTitle(int tab, std::string_view title) {
    if (is_tab(tab)) {
        tabs_[tab].title = title;
        layoutTabs();
    }
}

void ChatInput::closeTab(int tab) {
    if (is_tab(tab)) {
        // The title and the highlight stay as they are, and no other tab is selected in its place.
        tabs_[tab].shown = false;
        layoutTabs();
    }
}

void ChatInput::markTab(int tab) {
    if (is_tab(tab)) {
        tabs_[tab].button->setFont(&markFont_);
    }
}

void ChatInput::selectTab(int tab) {
    if (!is_tab(tab)) {
        return;
    }
    for (const chat_tab& other : tabs_) {
        other.button->setBaseColor(idle_tab_color);
    }
    tabs_[tab].button->setBaseColor(selected_tab_color);
    // Going back to the normal font is what clears the mark of `markTab`.
    tabs_[tab].button->setFont(&textFont());
}

// Long titles are cut further until every tab is on the bar.
void ChatInput::layoutTabs() {
    std::size_t title_limit = longest_title;
    // Each try really moves the widgets, so the last one is the layout that stays. At a limit of 1
    // the loop ends even if the row is still too wide.
    while (placeTabs(title_limit) > frame().getWidth() && title_limit > 1) {
        --title_limit;
    }
}

int ChatInput::placeTabs(std::size_t title_limit) {
    int x = 0;
    for (const chat_tab& tab : tabs_) {
        tab.button->setVisible(tab.shown);
        // The first tab has no close button.
        tab.closer->setVisible(tab.shown && &tab != &tabs_.front());
        if (!tab.shown) {
            continue;
        }
        // The blanks leave room for the close button.
        tab.button->setCaption(std::string(cut_utf8(tab.title, title_limit)) + "    ");
        // The width follows from the caption and the font, so it has to be measured before the
        // next tab's place is known.
        tab.button->adjustSize();
        tab.button->setX(x);
        x += tab.button->getWidth();
        tab.closer->setX(x - closer_width);
        x += tab_gap;
    }
    // The gap after the last tab is included: two tabs of 50 pixels give 104.
    return x;
}

} // namespace zv
