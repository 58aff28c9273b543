/*
 * Builds an on-screen keyboard of Armenian letters on a dialog and types its keys into a text box.
 * Create lays the buttons out in rows, and Press takes a key's index, picks the capital or small
 * form by m_capitals and lets InsertKeyText work out the new text and caret. The index into kKeys
 * is what ties a button, its control id and its letter together.
 */
#include "dialogs/armenian_keyboard.h"

#include <algorithm>
#include <cstring>

#include "armscii.h"
#include "dialog_template.h"
#include "dialogs/armenian_dialog.h"

namespace d = platform::controls::dispid;

// A key's place here gives both its position on the dialog and its id, so reordering the table
// moves the keys. An entry may type more than one character, as the one for "ու" does.
const ArmenianKeyboard::Key ArmenianKeyboard::kKeys[kKeyCount] = {
    {"Ա"_arm, "ա"_arm}, {"Բ"_arm, "բ"_arm}, {"Գ"_arm, "գ"_arm}, {"Դ"_arm, "դ"_arm},
    {"Ե"_arm, "ե"_arm}, {"Զ"_arm, "զ"_arm}, {"Է"_arm, "է"_arm}, {"Ը"_arm, "ը"_arm},
    {"Թ"_arm, "թ"_arm}, {"Ժ"_arm, "ժ"_arm}, {"Ի"_arm, "ի"_arm}, {"Լ"_arm, "լ"_arm},
    {"Խ"_arm, "խ"_arm}, {"Ծ"_arm, "ծ"_arm}, {"Կ"_arm, "կ"_arm}, {"Հ"_arm, "հ"_arm},
    {"Ձ"_arm, "ձ"_arm}, {"Ղ"_arm, "ղ"_arm}, {"Ճ"_arm, "ճ"_arm}, {"Մ"_arm, "մ"_arm},
    {"Յ"_arm, "յ"_arm}, {"Ն"_arm, "ն"_arm}, {"Շ"_arm, "շ"_arm}, {"Ո"_arm, "ո"_arm},
    {"Չ"_arm, "չ"_arm}, {"Պ"_arm, "պ"_arm}, {"Ջ"_arm, "ջ"_arm}, {"Ռ"_arm, "ռ"_arm},
    {"Ս"_arm, "ս"_arm}, {"Վ"_arm, "վ"_arm}, {"Տ"_arm, "տ"_arm}, {"Ր"_arm, "ր"_arm},
    {"Ց"_arm, "ց"_arm}, {"ՈՒ"_arm, "ու"_arm}, {"Փ"_arm, "փ"_arm}, {"Ք"_arm, "ք"_arm},
    {"Եվ"_arm, "և"_arm}, {"Օ"_arm, "օ"_arm}, {"Ֆ"_arm, "ֆ"_arm},
};

// Replaces the selection with the key's text, or returns the text unchanged if the result would
// exceed kLongestName. The length is tested after the selection is taken out, so a full name still
// accepts a letter typed over a selected one.
KeyInsertion InsertKeyText(const CString& text, int caret, int selLength, const char* keyText) {
  const int length = text.GetLength();
  caret = std::clamp(caret, 0, length);
  // Relies on the caret being clamped already, which keeps the upper bound from going negative:
  // with 5 characters, caret 3 and selection 9, the selection becomes 2.
  selLength = std::clamp(selLength, 0, length - caret);
  CString typed = text.Left(caret) + keyText + text.Mid(caret + selLength);
  if (typed.GetLength() > kLongestName) return {false, text, caret};
  return {true, typed, caret + static_cast<int>(std::strlen(keyText))};
}

void ArmenianKeyboard::Create(CWnd& dialog, const Layout& layout, CWnd& capitalSwitch) {
  // Settings of the keys' look that the layer keeps without showing them.
  constexpr DISPID kLook115 = 115, kLook72 = 72, kLook41 = 41;
  for (int i = 0; i < kKeyCount; ++i) {
    // The remainder gives the column and the quotient the row: with 13 keys to a row, key 15 lands
    // in column 2 of row 1, both counted from 0.
    const int left = layout.left + layout.columnStep * (i % layout.perRow);
    const int top = layout.top + layout.rowStep * (i / layout.perRow);
    CfpBtn& key = m_keys[i];
    key.CreateControl(platform::dialogs::kClsidPushButton, kKeys[i].capital,
                      WS_CHILD | WS_VISIBLE, CRect(left, top, left + kKeyWidth, top + kKeyHeight),
                      &dialog, static_cast<UINT>(layout.firstId + i));
    key.SetFontName(kArmenianFace);
    key.SetFontSize(9.0f);
    key.SetProperty(kLook115, VT_BOOL, FALSE);
    key.SetProperty(kLook72, VT_I4, 0L);
    key.SetProperty(kLook41, VT_BOOL, FALSE);
    key.SetOnScreenKey(TRUE);
  }
  // Pressing the switch between two letters must not take the caret from the box.
  capitalSwitch.SetProperty(d::kButtonOnScreenKey, VT_BOOL, TRUE);
}

// An index outside the table is ignored. The caret and selection are read from the box at each
// press, so moves the user made in between count.
void ArmenianKeyboard::Press(int key, CfpText& box) {
  if (key < 0 || key >= kKeyCount) return;
  m_caret = static_cast<int>(box.GetSelStart());
  m_selLength = static_cast<int>(box.GetSelLength());
  const char* letter = m_capitals ? kKeys[key].capital : kKeys[key].small;
  KeyInsertion typed = InsertKeyText(box.GetText(), m_caret, m_selLength, letter);
  if (typed.accepted) {
    box.SetText(typed.text);
    m_caret = typed.caret;
  }
  // Done for a refused letter too: the box gets the focus back and the selection collapses to the
  // caret.
  box.SetFocus();
  box.SetSelStart(m_caret);
  box.SetSelLength(0);
}
