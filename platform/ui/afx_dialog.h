// Dialog boxes of the window-class library: CDialog (modal and modeless dialogs made from
// the program's templates, ui/dialog_template.h), data exchange between a dialog's
// members and its controls (CDataExchange, DDX_*), and the wrappers of the standard
// controls (CButton for check boxes and radio buttons, CComboBox for drop-down lists).
//
// A dialog's window is made from its template: the client area has the template's size in
// dialog units, the window its styles and title; the controls are created in template
// order (which is their z-order and Tab order), then WM_INITDIALOG calls OnInitDialog. The
// dialog's background is COLOR_BTNFACE; a template with a caption gets the layer's frame
// and caption bar, and its close box (WS_SYSMENU) sends IDCANCEL.
//
// The dialog manager (IsDialogMessageA, ui/dialog_message.h) gives the keyboard its
// dialog meaning in the modal loop and, for modeless dialogs, in the program's message
// step: Tab / Shift+Tab among WS_TABSTOP controls, Enter to the focused button or IDOK,
// Esc to IDCANCEL, arrow keys inside a radio group.
//
// UI thread only.
#pragma once
#include "afx_wnd.h"
#include "cstring.h"

// ---------------------------------------------------------------------------------------
// Data exchange

class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
      : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

  // TRUE: controls -> members (UpdateData(TRUE)); FALSE: members -> controls.
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;

  // The window of the dialog's control with that id; Fail() when there is none.
  HWND PrepareCtrl(int nIDC);
  // Stops the exchange: UpdateData returns FALSE.
  [[noreturn]] void Fail();
};

// Attaches the member to the control with that id (once; later calls do nothing), so
// that the member's methods reach the control.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// The radio group that starts with control nIDC: the index (in template order) of its
// checked radio button, -1 for none. Loading -1 unchecks the whole group.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// A check box: 0 unchecked, 1 checked.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// A drop-down list's text: saving reads the selected item ("" for none); loading selects
// the first item that begins with the text (case-insensitive), or leaves the selection as
// it is when no item does.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// The window text of a control (a text box's text).
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);

// ---------------------------------------------------------------------------------------
// CDialog

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog() = default;
  // The dialog of template nIDTemplate; pParentWnd as for Create and DoModal.
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // Creates the dialog modeless from template nIDTemplate. A popup dialog is owned by the
  // top-level window of pParentWnd (the application's main window when null); a WS_CHILD
  // template makes a child window of pParentWnd at (0, 0) of its client area. The window
  // is shown only if the template has WS_VISIBLE. FALSE when the template is unknown, the
  // object has a window already, or OnInitDialog destroyed it.
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  // Runs the dialog modally: its owner (the top-level window of the parent given to the
  // constructor; without one the main window, or the popup of the main window that is
  // active, such as another modal dialog) is disabled, the dialog created, centred on the
  // owner unless OnInitDialog moved it, shown and served by its own message loop, which
  // dispatches every other message too (timers, worker messages, other windows). Ends on
  // EndDialog: the owner is enabled and activated again and the window destroyed. Returns
  // the value given to EndDialog (IDOK, IDCANCEL ...), or -1 when the dialog could not be
  // made or the loop met WM_QUIT (which is posted again for the loop outside).
  virtual INT_PTR DoModal();
  // Ends a modal dialog with nResult once the current message is handled. A modeless
  // dialog is hidden.
  void EndDialog(int nResult);

  // Exchanges data through DoDataExchange; FALSE when an exchange failed.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  // Called by WM_INITDIALOG after the controls exist. The base loads the members into the
  // controls (UpdateData(FALSE)) and returns TRUE: the dialog manager then gives the focus
  // to the first WS_TABSTOP control when the dialog is activated. FALSE: the dialog has set
  // the focus itself.
  virtual BOOL OnInitDialog();
  // Enter, and WM_COMMAND IDOK: UpdateData(TRUE), then EndDialog(IDOK) if it succeeded.
  virtual void OnOK();
  // Esc, the close box, and WM_COMMAND IDCANCEL: EndDialog(IDCANCEL).
  virtual void OnCancel();

  // The dialog manager's keys (IsDialogMessageA) for messages to this dialog.
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // Moves the focus to the next / previous tab stop, or to a control.
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* pWndCtrl);

  // The template id and parent given to the constructor or to Create.
  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;

 protected:
  virtual void DoDataExchange(CDataExchange* pDX);
  afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  BOOL CreateFromTemplate(HWND parentOrOwner);
  bool inModalLoop_ = false;
  bool modalEnded_ = false;
  int modalResult_ = -1;
  RECT createdRect_{};  // the window before OnInitDialog
};

// ---------------------------------------------------------------------------------------
// Standard controls

// Check boxes and radio buttons.
class CButton : public CWnd {
 public:
  int GetCheck() const;  // BST_CHECKED or BST_UNCHECKED
  void SetCheck(int nCheck);
};

// A drop-down list (CBS_DROPDOWNLIST): a closed box showing the selected item; a click
// opens the list in a popup window, choosing an item selects it and closes the list.
class CComboBox : public CWnd {
 public:
  int AddString(LPCSTR lpszString);  // appends; returns the item's index
  int GetCount() const;
  int GetCurSel() const;  // CB_ERR (-1) when nothing is selected
  int SetCurSel(int nSelect);  // -1 clears; CB_ERR for an index out of range
  int GetLBTextLen(int nIndex) const;
  int GetLBText(int nIndex, LPSTR lpszText) const;
  void GetLBText(int nIndex, CString& rString) const;
  // The first item after nStartAfter (-1: from the start, wrapping round) that begins with
  // the text (case-insensitive) becomes selected; CB_ERR if none.
  int SelectString(int nStartAfter, LPCSTR lpszString);
  int FindStringExact(int nIndexStart, LPCSTR lpszFind) const;
  void ShowDropDown(BOOL bShowIt = TRUE);
  BOOL GetDroppedState() const;
};
