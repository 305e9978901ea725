#pragma once

#include <guichan/widgets/textfield.hpp>

#include <cstddef>

namespace gcn {

// A text field that holds UTF-8: the caret moves over, and edits, whole code points.
class UTF8TextField : public TextField {
public:
    using TextField::TextField;

    // Puts the caret at a byte, or at the start of the code point that the byte belongs to.
    void placeCaret(std::size_t byte);

    void keyPressed(KeyEvent& event) override;
    void mousePressed(MouseEvent& event) override;

private:
    void insert(char32_t code);
    void eraseAtCaret();
};

} // namespace gcn
