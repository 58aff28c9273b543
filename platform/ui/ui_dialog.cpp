// CDialog: dialogs made from the program's templates, modeless (Create) or modal (DoModal
// with its own message loop), their initialisation, ending and data exchange.
#include "afx_dialog.h"
#include "control_core.h"
#include "dialog_message.h"
#include "dialog_template.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

using platform::dialogs::DialogTemplate;

HWND RootOf(HWND h) { return h ? ::GetAncestor(h, GA_ROOT) : nullptr; }

// The owner of a modal dialog: the top-level window of the parent; without a parent the
// main window, or the window of the main window's family that is active (another modal
// dialog, say), so that a modal dialog opened from inside a modal dialog sits on it.
HWND ModalOwner(CWnd* parent) {
  if (parent && parent->m_hWnd) return RootOf(parent->m_hWnd);
  CWnd* main = AfxGetMainWnd();
  HWND top = main ? RootOf(main->m_hWnd) : nullptr;
  HWND active = ::GetActiveWindow();
  if (active && ::IsWindowEnabled(active) &&
      (!top || ::GetAncestor(active, GA_ROOTOWNER) == ::GetAncestor(top, GA_ROOTOWNER)))
    return active;
  return top;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
  if (m_hWnd && CWnd::FromHandlePermanent(m_hWnd) == this) DestroyWindow();
}

BOOL CDialog::CreateFromTemplate(HWND parentOrOwner) {
  const DialogTemplate* t = platform::dialogs::FindTemplate(static_cast<int>(m_nIDTemplate));
  LPCSTR cls = platform::controls::DialogClassName();
  if (!t || !cls || m_hWnd) return FALSE;
  DWORD style = t->style & ~WS_VISIBLE;
  DWORD exStyle = t->exStyle | ((t->style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
  SIZE client = platform::dialogs::ClientSizePixels(*t);
  RECT frame{0, 0, client.cx, client.cy};
  ::AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  // A popup's template position (0, 0) is the top-left corner of its owner's client area.
  POINT at{0, 0};
  if (!(style & WS_CHILD) && parentOrOwner) ::ClientToScreen(parentOrOwner, &at);
  if (!CreateEx(exStyle, cls, t->title ? t->title : "", style, at.x, at.y,
                frame.right - frame.left, frame.bottom - frame.top, parentOrOwner, nullptr)) {
    return FALSE;
  }
  HWND self = m_hWnd;
  for (const auto& control : t->controls)
    platform::controls::CreateTemplateControl(self, control, t->font);
  ::GetWindowRect(self, &createdRect_);
  HWND first = platform::controls::NextTabStop(self, nullptr, false);
  SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0);
  if (!::IsWindow(self)) return FALSE;
  if (t->style & WS_VISIBLE) ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  if (m_hWnd) return FALSE;
  m_nIDTemplate = nIDTemplate;
  m_pParentWnd = pParentWnd;
  const DialogTemplate* t = platform::dialogs::FindTemplate(static_cast<int>(nIDTemplate));
  if (!t) return FALSE;
  HWND parent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
  if (!(t->style & WS_CHILD)) {
    if (!parent) {
      CWnd* main = AfxGetMainWnd();
      parent = main ? main->m_hWnd : nullptr;
    }
    parent = RootOf(parent);
  }
  inModalLoop_ = false;
  return CreateFromTemplate(parent);
}

INT_PTR CDialog::DoModal() {
  if (m_hWnd) return -1;
  HWND owner = ModalOwner(m_pParentWnd);
  bool disabledOwner = owner && ::IsWindowEnabled(owner);
  if (disabledOwner) ::EnableWindow(owner, FALSE);
  modalEnded_ = false;
  modalResult_ = -1;
  inModalLoop_ = true;
  HWND self = nullptr;
  auto finish = [&] {
    inModalLoop_ = false;
    // The owner comes back before the dialog goes, so that activation returns to it.
    if (disabledOwner && ::IsWindow(owner)) ::EnableWindow(owner, TRUE);
    if (self && ::IsWindow(self)) {
      if (owner && ::GetActiveWindow() == self) ::SetActiveWindow(owner);
      ::DestroyWindow(self);
    }
  };
  bool quit = false;
  int quitCode = 0;
  try {
    if (!CreateFromTemplate(owner)) {
      finish();
      return -1;
    }
    self = m_hWnd;
    RECT now{};
    ::GetWindowRect(self, &now);
    if (!(GetStyle() & WS_CHILD) && SameRect(now, createdRect_)) CenterWindow();
    if (!modalEnded_) ShowWindow(SW_SHOW);
    while (!modalEnded_ && ::IsWindow(self)) {
      MSG msg;
      if (!::GetMessageA(&msg, nullptr, 0, 0)) {
        quit = true;
        quitCode = static_cast<int>(msg.wParam);
        break;
      }
      bool taken = false;
      // Messages of the dialog and its controls are offered to their objects first,
      // from the control up to the dialog.
      if (msg.hwnd == self || ::IsChild(self, msg.hwnd)) {
        for (HWND h = msg.hwnd; h && !taken; h = h == self ? nullptr : ::GetParent(h)) {
          CWnd* w = CWnd::FromHandlePermanent(h);
          taken = w && w->PreTranslateMessage(&msg);
        }
      }
      if (!taken) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
      }
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  if (quit) {
    ::PostQuitMessage(quitCode);
    return -1;
  }
  return modalEnded_ ? modalResult_ : -1;
}

void CDialog::EndDialog(int nResult) {
  modalResult_ = nResult;
  modalEnded_ = true;
  if (!m_hWnd) return;
  if (inModalLoop_) {
    ::PostMessageA(m_hWnd, WM_NULL, 0, 0);  // wakes the loop if it waits
  } else {
    ShowWindow(SW_HIDE);
  }
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  if (!m_hWnd) return FALSE;
  CDataExchange dx(this, bSaveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (const platform::controls::DataExchangeFailure&) {
    return FALSE;
  }
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  if (!m_hWnd || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
  return ::IsDialogMessageA(m_hWnd, pMsg);
}

void CDialog::NextDlgCtrl() const {
  HWND from = platform::controls::DirectChildOf(m_hWnd, ::GetFocus());
  if (HWND next = platform::controls::NextTabStop(m_hWnd, from, false)) ::SetFocus(next);
}

void CDialog::PrevDlgCtrl() const {
  HWND from = platform::controls::DirectChildOf(m_hWnd, ::GetFocus());
  if (HWND next = platform::controls::NextTabStop(m_hWnd, from, true)) ::SetFocus(next);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  if (pWndCtrl && pWndCtrl->m_hWnd) ::SetFocus(pWndCtrl->m_hWnd);
}
