// The window-class library: CWnd and its message handling, the paint and client device
// contexts, the frame window with its view and status bar, the application object and
// the library's free functions (AfxGetApp, AfxRegisterClass, AfxMessageBox ...).
//
// Every window created through CWnd::Create / CreateEx (or LoadFrame, CStatusBar::Create)
// is attached to its CWnd before its first message, so WM_NCCREATE and WM_CREATE already
// reach the object's message map. Window classes registered with AfxRegisterClass or
// AfxRegisterWndClass run through the library's window procedure; the procedure given in
// the WNDCLASS (usually DefWindowProcA) stays the windows' default procedure.
//
// Messages reach CWnd::WindowProc, which looks the message up in the object's message map
// chain and otherwise calls DefWindowProc (the class's own procedure). Dispatch is plain
// C++: an exception thrown by a handler passes through unchanged to whoever sent or
// dispatched the message.
//
// The main-window rule: when the window of AfxGetApp()->m_pMainWnd is destroyed, the
// library posts WM_QUIT and clears m_pMainWnd.
//
// UI thread only, except CWnd::PostMessage.
#pragma once
#include <string>
#include <vector>

#include "afx_gdi.h"
#include "afx_msgmap.h"
#include "afx_object.h"
#include "cstring.h"
#include "geometry.h"
#include "window_api.h"

using WNDCLASS = WNDCLASSA;
using LPWNDCLASS = WNDCLASSA*;

// Owner-drawn items: WM_DRAWITEM carries a DRAWITEMSTRUCT* in lParam and the control id in
// wParam.
constexpr UINT ODT_MENU = 1;
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_STATIC = 5;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_DISABLED = 0x0004;

struct DRAWITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;      // status bar: the pane index
  UINT itemAction = 0;  // ODA_*
  UINT itemState = 0;   // ODS_*
  HWND hwndItem = nullptr;
  HDC hDC = nullptr;
  RECT rcItem{};
  std::uintptr_t itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// Ids, styles and strings of frames and control bars.
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;  // 59393
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;  // 59648
constexpr UINT AFX_IDS_APP_TITLE = 0xE000;   // 57344: the application's name
constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001; // 57345: text of the status bar's first pane
constexpr UINT ID_SEPARATOR = 0;
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
constexpr DWORD AFX_WS_DEFAULT_VIEW = WS_CHILD | WS_VISIBLE | WS_BORDER;

// Control-bar styles (kept by the bar, not given to the window).
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
constexpr DWORD CBRS_ALL = 0xFFFF;

// Status-bar pane styles.
constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_POPOUT = 0x0200;
constexpr UINT SBPS_OWNERDRAW = 0x1000;
constexpr UINT SBPS_DISABLED = 0x04000000;
constexpr UINT SBPS_STRETCH = 0x08000000;

struct CCreateContext;  // documents and views are not used; always null
class CMenu;            // the layer has no menus: SetMenu(NULL) removes the menu bar

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)

 public:
  CWnd() = default;
  // Destroys a window still attached to this object.
  ~CWnd() override;

  HWND m_hWnd = nullptr;

  operator HWND() const { return m_hWnd; }
  HWND GetSafeHwnd() const { return m_hWnd; }

  // The object attached to a window; for a window without one, a temporary wrapper that
  // the library keeps while the window exists (do not store it beyond that, never delete
  // it). Null for a null handle.
  static CWnd* FromHandle(HWND hWnd);
  // The object attached to a window, or null.
  static CWnd* FromHandlePermanent(HWND hWnd);
  // Attaches an existing window to this object (messages do not pass through it unless
  // it is subclassed); Detach gives it up.
  BOOL Attach(HWND hWndNew);
  HWND Detach();
  // Attaches and routes the window's messages through this object's message map; the
  // window's previous procedure becomes its default procedure.
  BOOL SubclassWindow(HWND hWnd);
  HWND UnsubclassWindow();

  // --- Creation -----------------------------------------------------------------------
  // A child window (WS_CHILD is added). className NULL uses the library's default class
  // (CS_DBLCLKS, arrow cursor, no background).
  virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                      const RECT& rect, CWnd* pParentWnd, UINT nID,
                      CCreateContext* pContext = nullptr);
  virtual BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName,
                        DWORD dwStyle, int x, int y, int nWidth, int nHeight,
                        HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
  BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
  // Called before the window is created; may change everything in cs. FALSE stops the
  // creation. The base fills in the default class when lpszClass is NULL.
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual BOOL DestroyWindow();
  // Called after the window's last message (WM_NCDESTROY), when the object no longer has
  // a window. Heap-allocated window objects that should die with their window delete
  // themselves here (CFrameWnd does).
  virtual void PostNcDestroy() {}

  // --- Message handling ---------------------------------------------------------------
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The window's default procedure (the class's procedure, or the one replaced by
  // SubclassWindow).
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Looks the message up in the map chain; FALSE when no handler took it.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // WM_COMMAND: routes (id, code) through OnCmdMsg.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // A notification the parent passes back to this window (WM_DRAWITEM of an owner-drawn
  // item of this window). TRUE when handled.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // Offered each message before it is dispatched by loops that call it (modal loops).
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // DefWindowProc with the parameters of the message being handled now.
  LRESULT Default();
  // The window that should own a modal dialog or message box of pParent: the top-level
  // window of pParent, or the application's main window when pParent is null. Null when
  // there is none.
  static CWnd* GetSafeOwner(CWnd* pParent = nullptr);

  // --- The window ---------------------------------------------------------------------
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  CWnd* GetParent() const;
  CWnd* GetTopLevelParent() const;  // the root of the parent and owner chain
  CWnd* GetDlgItem(int nID) const;
  int GetDlgCtrlID() const;
  static CWnd* GetDesktopWindow();
  static CWnd* GetFocus();
  static CWnd* GetCapture();
  static CWnd* GetActiveWindow();
  static CWnd* GetForegroundWindow();

  BOOL ShowWindow(int nCmdShow);
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  // pWndInsertAfter null leaves the z-order (pass SWP_NOZORDER).
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  // A child is centred in its parent's client area, a popup on its owner's window (or on
  // pAlternateOwner, or the desktop), kept on the desktop.
  void CenterWindow(CWnd* pAlternateOwner = nullptr);
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL IsWindowVisible() const;

  void GetWindowRect(LPRECT lpRect) const;
  void GetClientRect(LPRECT lpRect) const;
  void ClientToScreen(LPPOINT lpPoint) const;
  void ClientToScreen(LPRECT lpRect) const;
  void ScreenToClient(LPPOINT lpPoint) const;
  void ScreenToClient(LPRECT lpRect) const;

  void SetWindowText(LPCSTR lpszString);
  int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const;
  void GetWindowText(CString& rString) const;
  int GetWindowTextLength() const;

  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
  void ValidateRect(LPCRECT lpRect);
  void UpdateWindow();
  // A client DC for drawing outside WM_PAINT; give it back with ReleaseDC.
  CDC* GetDC();
  int ReleaseDC(CDC* pDC);

  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer);
  BOOL KillTimer(UINT_PTR nIDEvent);

  CWnd* SetFocus();
  CWnd* SetCapture();
  BOOL SetForegroundWindow();
  CWnd* SetActiveWindow();
  BOOL FlashWindow(BOOL bInvert);
  // Only SetMenu(NULL) does something: it removes the menu bar.
  BOOL SetMenu(CMenu* pMenu);
  // Sends WM_SETICON; returns the previous icon.
  HICON SetIcon(HICON hIcon, BOOL bBigIcon);

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // FALSE when the object has no window (or the window is gone).
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // --- Embedded controls (declared here, implemented with the controls; afx_controls.h
  // has the value types, dispatch flags and parameter strings) ------------------------
  // Creates the layer's control for a class identifier ("{XXXXXXXX-...}") as a child of
  // pParentWnd, attached to this object. FALSE for an identifier the layer does not know.
  BOOL CreateControl(LPCSTR pszClass, LPCSTR pszWindowName, DWORD dwStyle, const RECT& rect,
                     CWnd* pParentWnd, UINT nID);
  // A property get or put (DISPATCH_PROPERTYGET / DISPATCH_PROPERTYPUT) or a method call
  // (DISPATCH_METHOD) on this window's control. pbParamInfo lists the types of the
  // arguments that follow (a VTS_* string; null for none); vtRet and pvRet receive the
  // result. Nothing happens for a window that is not a control of the layer.
  void InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                    const BYTE* pbParamInfo, ...);
  void GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const;
  // The value follows as one argument of type vtProp.
  void SetProperty(DISPID dwDispID, VARTYPE vtProp, ...);

 protected:
  // Default handlers: each passes the message on to the default procedure. A class that
  // lists ON_WM_xxx() and declares its own OnXxx gets its own; otherwise these run.
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnMoving(UINT fwSide, LPRECT pRect);
  afx_msg void OnClose();
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  // Passes the item to the child window it belongs to (OnChildNotify), else Default().
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);

  // The window's default procedure; null means DefWindowProcA.
  WNDPROC m_pfnSuper = nullptr;

 private:
  friend struct WndAccess;
  bool m_bCreating = false;  // inside CreateEx: PostNcDestroy is not called on failure
  bool m_bSubclassed = false;
};

// --- Message-map entries of window messages ----------------------------------------------

// int OnCreate(LPCREATESTRUCT)
#define ON_WM_CREATE()                                                                \
  AFX_MSG_ENTRY(WM_CREATE,                                                            \
                return self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)) == -1 \
                           ? -1 : 0;)
#define ON_WM_DESTROY() AFX_MSG_ENTRY(WM_DESTROY, self->OnDestroy(); return 0;)
#define ON_WM_PAINT() AFX_MSG_ENTRY(WM_PAINT, self->OnPaint(); return 0;)
// BOOL OnEraseBkgnd(CDC*)
#define ON_WM_ERASEBKGND()                                                     \
  AFX_MSG_ENTRY(WM_ERASEBKGND,                                                 \
                ::platform::afx::BorrowedDC dc(reinterpret_cast<HDC>(wParam)); \
                return self->OnEraseBkgnd(&dc);)
#define ON_WM_TIMER() \
  AFX_MSG_ENTRY(WM_TIMER, self->OnTimer(static_cast<UINT_PTR>(wParam)); return 0;)
// void OnXxx(UINT nFlags, CPoint point)
#define AFX_MOUSE_ENTRY_(message, memberFn)                                      \
  AFX_MSG_ENTRY(message,                                                         \
                self->memberFn(static_cast<UINT>(wParam),                        \
                               CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); \
                return 0;)
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY_(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY_(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY_(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY_(WM_MOUSEMOVE, OnMouseMove)
// BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
#define ON_WM_SETCURSOR()                                                        \
  AFX_MSG_ENTRY(WM_SETCURSOR,                                                    \
                return self->OnSetCursor(                                        \
                    CWnd::FromHandle(reinterpret_cast<HWND>(wParam)),            \
                    static_cast<UINT>(static_cast<short>(LOWORD(lParam))),       \
                    HIWORD(lParam));)
// void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags), the same for OnChar
#define ON_WM_KEYDOWN()                                                          \
  AFX_MSG_ENTRY(WM_KEYDOWN, self->OnKeyDown(static_cast<UINT>(wParam),           \
                                            LOWORD(lParam), HIWORD(lParam));     \
                return 0;)
#define ON_WM_CHAR()                                                             \
  AFX_MSG_ENTRY(WM_CHAR, self->OnChar(static_cast<UINT>(wParam), LOWORD(lParam), \
                                      HIWORD(lParam));                           \
                return 0;)
// void OnSetFocus(CWnd* pOldWnd), void OnKillFocus(CWnd* pNewWnd)
#define ON_WM_SETFOCUS()                                                         \
  AFX_MSG_ENTRY(WM_SETFOCUS,                                                     \
                self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); \
                return 0;)
#define ON_WM_KILLFOCUS()                                                        \
  AFX_MSG_ENTRY(WM_KILLFOCUS,                                                    \
                self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); \
                return 0;)
// void OnSize(UINT nType, int cx, int cy)
#define ON_WM_SIZE()                                                             \
  AFX_MSG_ENTRY(WM_SIZE, self->OnSize(static_cast<UINT>(wParam),                 \
                                      LOWORD(lParam), HIWORD(lParam));           \
                return 0;)
// void OnMoving(UINT fwSide, LPRECT pRect)
#define ON_WM_MOVING()                                                           \
  AFX_MSG_ENTRY(WM_MOVING, self->OnMoving(static_cast<UINT>(wParam),             \
                                          reinterpret_cast<LPRECT>(lParam));     \
                return TRUE;)
#define ON_WM_CLOSE() AFX_MSG_ENTRY(WM_CLOSE, self->OnClose(); return 0;)
// void OnShowWindow(BOOL bShow, UINT nStatus)
#define ON_WM_SHOWWINDOW()                                                       \
  AFX_MSG_ENTRY(WM_SHOWWINDOW, self->OnShowWindow(static_cast<BOOL>(wParam),     \
                                                  static_cast<UINT>(lParam));    \
                return 0;)
// void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT)
#define ON_WM_DRAWITEM()                                                         \
  AFX_MSG_ENTRY(WM_DRAWITEM, self->OnDrawItem(static_cast<int>(wParam),          \
                                              reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); \
                return TRUE;)

namespace platform::afx {
// A CDC over a DC that it does not own: it lets the DC go again when it ends.
class BorrowedDC : public CDC {
 public:
  explicit BorrowedDC(HDC dc) { Attach(dc); }
  ~BorrowedDC() override { Detach(); }
};
}  // namespace platform::afx

// --- Device contexts of a window -------------------------------------------------------

// BeginPaint in the constructor, EndPaint in the destructor: use inside OnPaint only.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;
  PAINTSTRUCT m_ps{};

 protected:
  HWND m_hWnd = nullptr;
};

// A client-area DC (GetDC / ReleaseDC) that draws at once, outside WM_PAINT too.
class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* pWnd);
  ~CClientDC() override;

 protected:
  HWND m_hWnd = nullptr;
};

// --- Status bar -------------------------------------------------------------------------

// A bar of panes at the bottom (or top) of a frame, 20 pixels high, in the classic look:
// button-face background, each pane sunken by a one-pixel edge (shadow top and left,
// highlight bottom and right), 2 pixels between panes, pane edges from y 2 to the bar's
// bottom. Pane widths are inner widths: the pane's edge adds one pixel on each side.
// Panes are laid out from the left in order; a pane with SBPS_STRETCH (SetIndicators
// gives it to ID_SEPARATOR panes) takes the width the others leave, so the panes after it
// end at the bar's right edge.
// An owner-drawn pane (SBPS_OWNERDRAW) is drawn by sending WM_DRAWITEM to the bar's
// parent (CtlType ODT_STATIC, CtlID the bar's id, itemID the pane index, rcItem the pane's
// inner rectangle, hDC the bar's paint DC clipped to rcItem); the parent passes it back to
// the bar (CWnd::OnChildNotify) and DrawItem draws it. Other panes show their text.
class CStatusBar : public CWnd {
  DECLARE_DYNAMIC(CStatusBar)

 public:
  static constexpr int kHeight = 20;

  CStatusBar() = default;
  ~CStatusBar() override;

  using CWnd::Create;
  // dwStyle: window styles and CBRS_ styles (the latter stay with the bar).
  virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                      UINT nID = AFX_IDW_STATUS_BAR);
  // One pane per id. A pane's text is the string resource of its id (ID_SEPARATOR: the
  // idle message AFX_IDS_IDLEMESSAGE) and its width the extent of that text in the bar's
  // font. FALSE when the bar has no window.
  BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

  int GetCount() const { return static_cast<int>(panes_.size()); }
  int CommandToIndex(UINT nIDFind) const;  // -1 if no pane has that id
  UINT GetItemID(int nIndex) const;
  // The pane's inner rectangle in the bar's client coordinates (empty for a bad index).
  void GetItemRect(int nIndex, LPRECT lpRect) const;
  void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
  void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
  UINT GetPaneStyle(int nIndex) const;
  void SetPaneStyle(int nIndex, UINT nStyle);
  CString GetPaneText(int nIndex) const;
  BOOL SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate = TRUE);
  DWORD GetBarStyle() const { return barStyle_; }
  // The bar's font (for measuring pane texts): "MS Sans Serif", 8 points.
  HFONT GetBarFont() const { return font_; }

  // Draws an owner-drawn pane. The base draws nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  afx_msg void OnPaint();
  afx_msg void OnSize(UINT nType, int cx, int cy);

  DECLARE_MESSAGE_MAP()

 private:
  struct Pane {
    UINT id = 0;
    UINT style = 0;
    int cx = 0;
    CString text;
  };
  // Outer rectangles (edge included) of all panes for a bar of the given width.
  std::vector<CRect> Layout(int barWidth) const;
  void DrawPane(HDC dc, int index, const CRect& outer);

  std::vector<Pane> panes_;
  DWORD barStyle_ = 0;
  HFONT font_ = nullptr;
};

// --- Frame window -----------------------------------------------------------------------

// A top-level window that lays out its view (the child with id AFX_IDW_PANE_FIRST) and
// its status bars: bars along the top or bottom edge of the client area (CBRS_ALIGN_*),
// full width, in child order; the view fills the rest. Layout runs after creation and at
// every WM_SIZE (except when minimised). A frame object lives on the heap: it deletes
// itself after its window is gone.
class CFrameWnd : public CWnd {
  DECLARE_DYNAMIC(CFrameWnd)

 public:
  CFrameWnd() = default;
  ~CFrameWnd() override;

  // Creates the frame: the title is the string resource nIDResource (empty if there is
  // none), the styles dwDefaultStyle, no menu bar. FALSE when creation failed; the object
  // then still exists without a window.
  virtual BOOL LoadFrame(UINT nIDResource,
                         DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                         CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
  // Adds the default frame class (CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, arrow cursor,
  // COLOR_WINDOW background) when lpszClass is NULL, and WS_EX_CLIENTEDGE.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  virtual void RecalcLayout(BOOL bNotify = TRUE);
  // The frame's own map, then the application's.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // The view window (child AFX_IDW_PANE_FIRST), or null.
  CWnd* GetViewWindow() const;

  CString m_strTitle;

 protected:
  void PostNcDestroy() override;
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  // Gives the focus to the view, if there is one.
  afx_msg void OnSetFocus(CWnd* pOldWnd);

  DECLARE_MESSAGE_MAP()

 private:
  bool m_bInRecalcLayout = false;
};

// --- Application ------------------------------------------------------------------------

// The one application object: construct it as a global; AfxWinMain() runs it.
class CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)

 public:
  // lpszAppName null: the name is the string resource AFX_IDS_APP_TITLE.
  explicit CWinApp(LPCSTR lpszAppName = nullptr);
  ~CWinApp() override;

  // Called once by AfxWinMain; FALSE ends the program (exit code from ExitInstance).
  virtual BOOL InitInstance() { return TRUE; }
  // The default returns the exit code of the WM_QUIT that ended Run (0 before).
  virtual int ExitInstance();
  // The plain message loop: GetMessageA, TranslateMessage, DispatchMessageA until WM_QUIT;
  // returns ExitInstance().
  virtual int Run();

  // Only remembers the key (m_pszRegistryKey); the program keeps no registry settings.
  void SetRegistryKey(LPCSTR lpszRegistryKey);
  // There are no icon resources: null.
  HICON LoadIcon(UINT nIDResource) const;
  // A cursor looked up in the program's resources (which hold none: null).
  HCURSOR LoadCursor(LPCSTR lpszCursorName) const;
  HCURSOR LoadStandardCursor(LPCSTR lpszCursorName) const;

  LPCSTR m_pszAppName = nullptr;
  LPCSTR m_pszRegistryKey = nullptr;
  HINSTANCE m_hInstance = nullptr;
  CWnd* m_pMainWnd = nullptr;

  DECLARE_MESSAGE_MAP()

 private:
  std::string appName_;
  std::string registryKey_;
};

// Runs the application object: InitInstance, then Run when it returned TRUE. The result
// is the program's exit code. Call it from main().
int AfxWinMain();

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The application's name: m_pszAppName, else the string AFX_IDS_APP_TITLE, else "".
LPCSTR AfxGetAppName();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// Controls are always available; nothing to do.
inline void AfxEnableControlContainer() {}

// Registers a window class whose windows the library attaches to their CWnd objects; the
// class's lpfnWndProc stays their default procedure. TRUE also when the library registered
// the class already.
BOOL AfxRegisterClass(WNDCLASSA* lpWndClass);
// Registers (once) a class with these attributes and returns its generated name, which
// stays valid for the life of the program.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                           HBRUSH hbrBackground = nullptr, HICON hIcon = nullptr);

// A message box owned by the main window (if any) with the application's name as caption.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));

namespace platform::afx {
// The program's string resources (ArmSCII-8 or ASCII bytes): texts set one by one, and a
// lookup function of the program's own table asked for ids that were not set (it returns
// null for an id it does not have). Setting an id again replaces its text.
void SetResourceString(UINT id, const char* text);
using StringLookup = const char* (*)(unsigned id);
void SetStringLookup(StringLookup lookup);
// FALSE (text unchanged) when the id has no string.
BOOL LoadResourceString(UINT id, CString* text);
// The library's window procedure (for classes registered elsewhere that want the same
// attachment, e.g. dialog classes).
LRESULT WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace platform::afx
