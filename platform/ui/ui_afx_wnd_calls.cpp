// CWnd's wrappers of the window functions and its default message handlers.
#include <algorithm>
#include <string>

#include "afx_wnd.h"

// --- Default handlers: the message goes on to the default procedure -------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// The handlers in this group leave their parameters unnamed and call Default() without arguments,
// so an override that changes a value before calling the base handler does not change what the
// default procedure gets.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
// The default procedure's LRESULT is narrowed to the BOOL this handler returns; nonzero tells the
// sender that the background has been erased.
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMoving(UINT, LPRECT) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }

// --- The window -----------------------------------------------------------------------

DWORD CWnd::GetStyle() const {
  // GetWindowLongA returns a signed value; the cast gives back the plain bit mask, so a style in
  // the top bit such as WS_POPUP (0x80000000) does not read as a negative number.
  return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE));
}
DWORD CWnd::GetExStyle() const {
  return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE));
}
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::GetTopLevelParent() const {
  if (m_hWnd == nullptr) return nullptr;
  HWND h = m_hWnd;
  // h is moved up only while there is another parent, so it ends on the last non-null handle. A
  // window without a parent is its own result.
  for (HWND up = ::GetParent(h); up != nullptr; up = ::GetParent(h)) h = up;
  return FromHandle(h);
}

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
CWnd* CWnd::GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
CWnd* CWnd::GetForegroundWindow() { return FromHandle(::GetForegroundWindow()); }

// The result is not success or failure: it tells whether the window was visible before the call.
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
  ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

// The rectangle holds edges while the window call wants a size, so (10, 20, 110, 70) becomes
// position 10, 20 with width 100 and height 50. lpRect is read unchecked and must not be null.
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
  ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left,
               lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy,
                        UINT nFlags) {
  // HWND_TOP is itself the null handle, so a null pointer and a CWnd without a window both ask for
  // the top of the Z order, unless nFlags holds SWP_NOZORDER.
  HWND after = pWndInsertAfter ? pWndInsertAfter->m_hWnd : HWND_TOP;
  return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, nFlags);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
  if (m_hWnd == nullptr) return;
  CRect window;
  ::GetWindowRect(m_hWnd, &window);
  int x = 0;
  int y = 0;
  // A child is positioned in its parent's client coordinates, so it is centred in the client
  // rectangle and not clamped. Other windows are positioned in screen coordinates and take the
  // branch below.
  if (GetStyle() & WS_CHILD) {
    HWND parent = ::GetParent(m_hWnd);
    CRect area;
    ::GetClientRect(parent, &area);
    x = area.left + (area.Width() - window.Width()) / 2;
    y = area.top + (area.Height() - window.Height()) / 2;
  } else {
    CRect desktop;
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    // The window to centre on is the given alternate or, without one, the owner. If there is none,
    // or it is hidden or minimized, area stays the whole desktop.
    HWND ref = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    CRect area = desktop;
    if (ref != nullptr && ::IsWindowVisible(ref) && !::IsIconic(ref)) {
      ::GetWindowRect(ref, &area);
    }
    x = area.left + (area.Width() - window.Width()) / 2;
    y = area.top + (area.Height() - window.Height()) / 2;
    // The inner min keeps the right edge on the desktop and the outer max then keeps the left edge
    // on it. With a 1024 wide desktop, a 400 wide window and a reference from 900 to 1100, x is
    // 900 + (200 - 400) / 2 = 800, cut to 624. A window wider than the desktop starts at its left
    // edge, because max is applied last.
    x = std::max(static_cast<int>(desktop.left),
                 std::min(x, static_cast<int>(desktop.right) - window.Width()));
    y = std::max(static_cast<int>(desktop.top),
                 std::min(y, static_cast<int>(desktop.bottom) - window.Height()));
  }
  ::SetWindowPos(m_hWnd, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Returns the earlier state, not success: nonzero means that the window was disabled before the
// call.
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }

// A RECT is laid out as two POINTs, top-left and bottom-right, so both corners are converted in
// place by one call with a count of 2.
void CWnd::ClientToScreen(LPRECT lpRect) const {
  ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CWnd::ScreenToClient(LPRECT lpRect) const {
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::SetWindowText(LPCSTR lpszString) { ::SetWindowTextA(m_hWnd, lpszString); }
// nMaxCount includes the terminating null, so a buffer of 10 receives at most 9 characters.
int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const {
  return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }

void CWnd::GetWindowText(CString& rString) const {
  int length = GetWindowTextLength();
  // One extra byte makes room for the terminator that GetWindowTextA writes.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  int copied = ::GetWindowTextA(m_hWnd, text.data(), length + 1);
  // The string is cut to the count really copied, which drops the terminator and covers a text
  // shorter than the length reported. A negative count is treated as empty.
  text.resize(static_cast<std::size_t>(std::max(copied, 0)));
  rString = CString(std::move(text));
}

// A null rectangle marks the whole client area for repainting.
void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
  ::InvalidateRect(m_hWnd, lpRect, bErase);
}
void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

// The wrapper is allocated here and belongs to the caller, who must hand it to ReleaseDC of the
// same window; deleting it directly would skip the ::ReleaseDC call made there. Returns null when
// no device context is available.
CDC* CWnd::GetDC() {
  HDC dc = ::GetDC(m_hWnd);
  if (dc == nullptr) return nullptr;
  auto* wrapper = new CDC;
  wrapper->Attach(dc);
  return wrapper;
}

int CWnd::ReleaseDC(CDC* pDC) {
  if (pDC == nullptr) return 0;
  // The handle is taken out before the wrapper is deleted, since it is still needed for the call
  // below. pDC is dangling afterwards.
  HDC dc = pDC->Detach();
  delete pDC;
  return ::ReleaseDC(m_hWnd, dc);
}

// With a null lpfnTimer the ticks arrive as WM_TIMER messages instead of calls to a function.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
  return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}
BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

// Returns the window that had the focus before, not this one.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
BOOL CWnd::FlashWindow(BOOL bInvert) { return ::FlashWindow(m_hWnd, bInvert); }

BOOL CWnd::SetMenu(CMenu* pMenu) {
  if (pMenu != nullptr) return FALSE;  // there are no menus to set
  return ::SetMenu(m_hWnd, nullptr);
}

// WM_SETICON answers with the icon that was set before for the same size, which is passed on to
// the caller.
HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
  return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL,
                                             reinterpret_cast<LPARAM>(hIcon)));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // An object without a window has nobody to post to (a null handle would make it a
  // thread message that nobody handles, and the sender would think it delivered).
  if (m_hWnd == nullptr) return FALSE;
  return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

// --- Device contexts of a window ------------------------------------------------------

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
  // BeginPaint fills m_ps, and the destructor needs that same structure and window handle to end
  // the painting, so both are kept as members.
  HDC dc = ::BeginPaint(m_hWnd, &m_ps);
  if (dc != nullptr) Attach(dc);
}

CPaintDC::~CPaintDC() {
  // EndPaint is paired with a successful BeginPaint only: when no device context was attached,
  // there is nothing to end.
  if (Detach() != nullptr) ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
  HDC dc = ::GetDC(m_hWnd);
  if (dc != nullptr) Attach(dc);
}

CClientDC::~CClientDC() {
  // The handle is detached first, so that it is given back here to the window it came from.
  HDC dc = Detach();
  if (dc != nullptr) ::ReleaseDC(m_hWnd, dc);
}
