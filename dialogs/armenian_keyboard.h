// The on-screen Armenian keyboard of the name dialogs: 39 letter keys made at run time
// and a capital switch. A key inserts its letter at the caret of the name box that has
// the keyboard focus, replacing the selection; the keys and the switch never take the
// focus themselves, so the box keeps its caret while the user clicks them. The capital
// switch only chooses which form the keys insert (their captions always show the capital
// form). A name holds at most ten bytes: a key that would make it longer changes nothing
// but the caret, whose selection is dropped.
//
// Letters are ArmSCII-8, one byte each, except "ու" / "ՈՒ" (two bytes) and the capital
// form of "և", "Եվ" (two bytes; the small form is the one byte 0xA8).
#pragma once
#include "afx_controls.h"
#include "cstring.h"

// The longest name, in bytes.
inline constexpr int kLongestName = 10;

// A key's text typed into a name: the result of replacing `selLength` bytes at `caret`
// by `keyText` (positions beyond the text count as its end).
struct KeyInsertion {
  bool accepted = false;  // false: the name would be too long; text and caret unchanged
  CString text;
  int caret = 0;          // after the inserted letter when accepted
};
KeyInsertion InsertKeyText(const CString& text, int caret, int selLength, const char* keyText);

class ArmenianKeyboard {
 public:
  static constexpr int kKeyCount = 39;
  static constexpr int kKeyWidth = 27;  // pixels
  static constexpr int kKeyHeight = 21;

  struct Key {
    const char* capital;  // also the caption
    const char* small;
  };
  static const Key kKeys[kKeyCount];

  // Where the keys go: key i has the id firstId + i and its top-left corner at
  // (left + columnStep * (i % perRow), top + rowStep * (i / perRow)) in client pixels.
  struct Layout {
    int firstId;
    int left;
    int top;
    int columnStep;
    int rowStep;
    int perRow;
  };

  // Creates the keys as children of `dialog` and makes `capitalSwitch` leave the focus
  // where it is when clicked.
  void Create(CWnd& dialog, const Layout& layout, CWnd& capitalSwitch);

  void ToggleCapitals() { m_capitals = !m_capitals; }
  // Key `key` (0 to 38) typed into `box`, which has the focus; the box keeps the focus
  // with its caret after the new letter (or where it was) and no selection.
  void Press(int key, CfpText& box);

  bool m_capitals = false;
  // The box's caret and selection length through the steps of a key press.
  int m_caret = 0;
  int m_selLength = 0;
  CfpBtn m_keys[kKeyCount];
};
