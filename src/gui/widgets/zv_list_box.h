#pragma once

#include "gui/truetypefont.h"

#include <guichan/actionlistener.hpp>
#include <guichan/listmodel.hpp>
#include <guichan/widgets/listbox.hpp>

#include <functional>
#include <string_view>

namespace zv {

// A list model whose rows can be read without a copy.
class RowModel : public gcn::ListModel {
public:
    // The text of a row; it stays valid until the list behind the model changes.
    virtual std::string_view row(int index) = 0;

    std::string getElementAt(int index) final { return std::string(row(index)); }
};

// A list box without a background, which draws only the rows in view.
class ZVListBox : public gcn::ListBox {
public:
    // Where the text of a plain row starts.
    static constexpr int row_text_x = 1;

    ZVListBox(RowModel& model, TrueTypeFont& font);

    // Whether the selection is a row that the model still has.
    bool hasSelection();
    std::string_view selectedText();

    // What Enter does, in place of the action that a click sends.
    void setEnterHandler(std::function<void()> handler) { enterHandler_ = std::move(handler); }

    void draw(gcn::Graphics* graphics) override;
    void keyPressed(gcn::KeyEvent& event) override;

protected:
    // How many rows are drawn beyond those that fit in the view.
    virtual int rowsPastView() const { return 1; }
    virtual void drawRow(gcn::Graphics* graphics, int row, int y);
    // Fills the row when it is the selected one.
    void drawSelection(gcn::Graphics* graphics, int row, int y);

    RowModel& model() { return model_; }
    TrueTypeFont& font() { return font_; }

private:
    RowModel& model_;
    TrueTypeFont& font_;
    std::function<void()> enterHandler_;
};

// A list box that tells a double click from two single ones.
class ZVClickListBox : public ZVListBox, private gcn::ActionListener {
public:
    ZVClickListBox(RowModel& model, TrueTypeFont& font);

    // For action listeners: whether this action is the second on its row within a short time.
    bool doubleClicked() const { return doubleClicked_; }

private:
    void action(const gcn::ActionEvent& event) override;

    int lastRow_ = -1;
    int doubleClickDeadline_ = 0;
    bool doubleClicked_ = false;
};

} // namespace zv
