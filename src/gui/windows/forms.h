#pragma once

#include "gui/windows/display.h"

namespace zv {

// Where the controls of a form stand. Cancel stands twice its width left of `cancel_right`, and OK, as
// wide, ends at `ok_right`.
struct form_layout {
    int field_x;
    int field_width;
    int check_box_x;
    int buttons_y;
    int cancel_right;
    int ok_right;
};

// A window of labelled values, each a check box or a text field. It shows the program's values when it
// opens, and on OK hands back those that the user changed.
class Form : public Display {
protected:
    enum class control { check_box, text_field };

    Form(Desktop& desktop, const std::string& title, const form_layout& layout, void (*close)());

    void addRow(std::string_view label, control kind);
    // Gives the text fields' caret, and the toolkit's text colour, another colour.
    void inkFields(const gcn::Color& color);
    // Ends the form with Cancel and OK.
    void addButtons();

    // The program's value of a row as text.
    virtual std::string value(int row) const = 0;
    virtual void change(int row, const std::string& text) = 0;
    // Hands back the changed rows and closes the form.
    virtual void apply();
    void applyChanges();
    void loadValues();

private:
    struct row_controls {
        std::string text() const;

        // One of the two is set.
        gcn::CheckBox* box = nullptr;
        FormField* field = nullptr;
        std::string loaded;
    };

    form_layout layout_;
    void (*close_)();
    std::vector<row_controls> rows_;
};

// Edits the Setup values.
class Setup : public Form {
public:
    explicit Setup(Desktop& desktop);

private:
    void opened() override;
    std::string value(int row) const override;
    void change(int row, const std::string& text) override;
};

// Edits the rules of the next game, or asks the server to change those of the room.
class GameRules : public Form {
public:
    explicit GameRules(Desktop& desktop);

private:
    void opened() override;
    std::string value(int row) const override;
    void change(int row, const std::string& text) override;
    void apply() override;

    gcn::CheckBox* newGame_;
};

} // namespace zv
