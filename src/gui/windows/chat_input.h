#pragma once

#include "base/message_log.h"
#include "gui/widgets/zv_button.h"
#include "gui/windows/display.h"

#include <guichan/keylistener.hpp>

#include <array>

namespace zv {

// The bar at the bottom left: a field for chat and console commands, and a tab for each chat channel.
class ChatInput : public Display, private gcn::KeyListener {
public:
    explicit ChatInput(Desktop& desktop);

    // The field is hidden between lines; the tabs stay.
    void showField();
    void hideField();
    void setText(std::string_view text);
    // Sends the typed line on the current channel and remembers it.
    void sendLine();

    // Shows the first tab that is free and gives its number, or -1.
    int openTab(std::string_view title);
    // A tab that does not exist is ignored by all of these.
    void showTab(int tab, std::string_view title);
    void setTabTitle(int tab, std::string_view title);
    void closeTab(int tab);
    // Shows that a tab has unread lines, until it is selected.
    void markTab(int tab);
    void selectTab(int tab);

private:
    struct chat_tab {
        gcn::Button* button = nullptr;
        ZVButton* closer = nullptr;
        std::string title;
        bool shown = false;
    };

    void opened() override { showField(); }
    void keyPressed(gcn::KeyEvent& event) override;
    void addTab(int tab);
    void layoutTabs();
    // Lines the tabs up with titles of at most that many bytes, and gives the width of the row.
    int placeTabs(std::size_t title_limit);

    TrueTypeFont markFont_;
    gcn::UTF8TextField& field_;
    std::array<chat_tab, chat_channel_count> tabs_;
    // How many lines back from the newest the field shows; -1 until the history is browsed.
    int historyIndex_ = -1;
};

} // namespace zv
