#pragma once

#include "gui/widgets/utf8_text_field.h"

#include <guichan/widgets/button.hpp>
#include <guichan/widgets/checkbox.hpp>
#include <guichan/widgets/slider.hpp>

// The toolkit's controls, drawn without bevels. Each is outlined in its foreground colour, and in its
// selection colour while it has the focus.
namespace zv {

// A face in the base colour, tinted with the selection colour under the mouse.
class FlatButton : public gcn::Button {
public:
    explicit FlatButton(const std::string& caption);

    void draw(gcn::Graphics* graphics) override;
};

// A white tick in a box of the background colour.
class FlatCheckBox : public gcn::CheckBox {
public:
    FlatCheckBox(const std::string& caption, bool ticked);

    void draw(gcn::Graphics* graphics) override;

protected:
    void drawBox(gcn::Graphics* graphics) override;
};

// A text field in the colours of the other controls.
class FlatTextField : public gcn::UTF8TextField {
public:
    FlatTextField();
};

// A text field of a form. Escape closes the form, and so leaves the text alone.
class FormField : public FlatTextField {
public:
    // Replaces the text and shows it from its start.
    void setValue(const std::string& text);

    void keyPressed(gcn::KeyEvent& event) override;
};

// A track that is filled up to its knob.
class FlatSlider : public gcn::Slider {
public:
    FlatSlider(double minimum, double maximum);

    void draw(gcn::Graphics* graphics) override;
};

} // namespace zv
