// Data exchange between a dialog's members and its controls (DDX_*), and the wrappers of
// the standard controls the exchanges use (CButton, CComboBox).
#include <string>

#include "afx_dialog.h"
#include "control_core.h"

// Moves values between a dialog's variables and its controls, from control to variable when
// m_bSaveAndValidate is set and the other way when it is not. Each exchange that needs its control
// resolves the id through PrepareCtrl, which throws if the control is missing. That exception
// leaves the whole DoDataExchange, and CDialog::UpdateData turns it into FALSE, while exchanges
// already done keep their effect. The button and combo box wrappers further down only send
// messages to their window handle.
HWND CDataExchange::PrepareCtrl(int nIDC) {
  HWND h = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC) : nullptr;
  if (!h) Fail();
  return h;
}

void CDataExchange::Fail() { throw platform::controls::DataExchangeFailure{}; }

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  // Runs on each UpdateData in either direction, but attaches only once; a variable that already
  // has a window is left alone.
  if (rControl.m_hWnd) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!rControl.SubclassWindow(h)) pDX->Fail();
}

// The value is the zero-based position of the checked button among the radio buttons from nIDC
// onward. Other controls in the group are not counted: with radio A, a check box and radio B, a
// checked B gives 1.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  HWND first = pDX->PrepareCtrl(nIDC);
  std::vector<HWND> radios;
  bool reached = false;
  for (HWND h : platform::controls::GroupOf(first)) {
    reached = reached || h == first;
    if (reached && (platform::controls::DialogCodeOf(h) & DLGC_RADIOBUTTON)) radios.push_back(h);
  }
  if (pDX->m_bSaveAndValidate) {
    // Stays -1 when no button is checked. Writing -1 back unchecks the whole list.
    value = -1;
    for (size_t i = 0; i < radios.size(); ++i)
      if (::SendMessageA(radios[i], BM_GETCHECK, 0, 0) == BST_CHECKED) {
        value = static_cast<int>(i);
        break;
      }
  } else {
    for (size_t i = 0; i < radios.size(); ++i)
      ::SendMessageA(radios[i], BM_SETCHECK,
                     static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  HWND h = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    // A third, indeterminate state reads as 0.
    value = ::SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
  } else {
    ::SendMessageA(h, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
  HWND h = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    LRESULT sel = ::SendMessageA(h, CB_GETCURSEL, 0, 0);
    // Without a selection CB_GETCURSEL gives a negative index, and -1 then takes the same path as
    // a failed length query: the value is emptied.
    LRESULT length = sel >= 0 ? ::SendMessageA(h, CB_GETLBTEXTLEN, static_cast<WPARAM>(sel), 0) : -1;
    if (length < 0) {
      value.Empty();
      return;
    }
    // CB_GETLBTEXT also writes a terminator, so "Red" with length 3 needs 4 bytes.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ::SendMessageA(h, CB_GETLBTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(text.data()));
    value = text.c_str();
  } else {
    ::SendMessageA(h, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                   reinterpret_cast<LPARAM>(value.GetString()));
  }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  HWND h = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    value = platform::controls::WindowText(h).c_str();
  } else {
    ::SetWindowTextA(h, value);
  }
}

// --- CButton --------------------------------------------------------------------------

int CButton::GetCheck() const {
  return static_cast<int>(::SendMessageA(m_hWnd, BM_GETCHECK, 0, 0));
}

// Any nonzero value checks the button, so an indeterminate state (2) from GetCheck is not restored
// by passing it back.
void CButton::SetCheck(int nCheck) {
  ::SendMessageA(m_hWnd, BM_SETCHECK, nCheck ? BST_CHECKED : BST_UNCHECKED, 0);
}

// --- CComboBox ------------------------------------------------------------------------

namespace {
int Send(HWND h, UINT msg, WPARAM w = 0, LPARAM l = 0) {
  return static_cast<int>(::SendMessageA(h, msg, w, l));
}
}  // namespace

int CComboBox::AddString(LPCSTR s) { return Send(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s)); }
int CComboBox::GetCount() const { return Send(m_hWnd, CB_GETCOUNT); }
int CComboBox::GetCurSel() const { return Send(m_hWnd, CB_GETCURSEL); }
// -1 clears the selection, and the message then returns CB_ERR even though it worked.
int CComboBox::SetCurSel(int nSelect) {
  return Send(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(nSelect));
}
int CComboBox::GetLBTextLen(int nIndex) const {
  return Send(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex));
}
// No buffer size is passed, so the caller must provide GetLBTextLen(nIndex) + 1 characters.
int CComboBox::GetLBText(int nIndex, LPSTR lpszText) const {
  return Send(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText));
}
void CComboBox::GetLBText(int nIndex, CString& rString) const {
  int length = GetLBTextLen(nIndex);
  if (length < 0) {
    rString.Empty();
    return;
  }
  std::string text(static_cast<size_t>(length) + 1, '\0');
  GetLBText(nIndex, text.data());
  rString = text.c_str();
}
int CComboBox::SelectString(int nStartAfter, LPCSTR s) {
  return Send(m_hWnd, CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(s));
}
// Matches whole items and leaves the selection alone, whereas SelectString accepts a prefix and
// selects what it finds.
int CComboBox::FindStringExact(int nIndexStart, LPCSTR s) const {
  return Send(m_hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart),
              reinterpret_cast<LPARAM>(s));
}
void CComboBox::ShowDropDown(BOOL bShowIt) { Send(m_hWnd, CB_SHOWDROPDOWN, bShowIt ? 1 : 0); }
BOOL CComboBox::GetDroppedState() const { return Send(m_hWnd, CB_GETDROPPEDSTATE) != 0; }
