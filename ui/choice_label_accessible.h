#pragma once

#include <QKeySequence>

namespace daytab {

class ClickLabel;

// "Working Day" and "Non-Working Day" as a screen reader presents them: to
// the window they are labels that a click presses, outside the tab order; to
// a screen reader they are buttons, named by their caption, with a press
// action and the window's key that presses them (Alt+W, Alt+N).
namespace ChoiceLabelAccessible {

// Gives `label` that interface; `keys` is the shortcut that presses it.
void Install(ClickLabel& label, const QKeySequence& keys);

} // namespace ChoiceLabelAccessible

} // namespace daytab
