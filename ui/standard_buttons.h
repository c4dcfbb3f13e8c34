#pragma once

class QDialogButtonBox;
class QMessageBox;

namespace daytab {

// The program's own texts for the standard buttons Save, Discard and Cancel
// of a box or a dialog, in place of those of Qt's catalogue, which words them
// for other dialogs than ours: Polish "Zachowaj" (keep) for Save, the Arabic
// imperatives "ألغِ" and "ارفض" for Cancel and Discard.  A button the box does
// not have is left alone, and so is every other button.
void UseOwnButtonTexts(QMessageBox& box);
void UseOwnButtonTexts(QDialogButtonBox& buttons);

} // namespace daytab
