#pragma once

#include <guichan/widgets/tab.hpp>
#include <guichan/widgets/tabbedarea.hpp>
#include <guichan/widgets/window.hpp>

// The toolkit's containers, drawn without bevels.
namespace zv {

// A sheet in the base colour, outlined in the foreground colour, with a rule in the selection colour
// under its title.
class FlatWindow : public gcn::Window {
public:
    explicit FlatWindow(const std::string& title);

    void draw(gcn::Graphics* graphics) override;
    // The frame is a soft shadow.
    void drawFrame(gcn::Graphics* graphics) override;
    // A window that cannot be moved stays behind the dialogs that open over it.
    void mousePressed(gcn::MouseEvent& event) override;
};

// A tab as wide as its caption, underlined while it is the selected one.
class FlatTab : public gcn::Tab {
public:
    explicit FlatTab(const std::string& caption);

    void draw(gcn::Graphics* graphics) override;
};

// Tabs and their pages, straight on the window behind them.
class FlatTabbedArea : public gcn::TabbedArea {
public:
    void draw(gcn::Graphics* graphics) override;
};

} // namespace zv
