/*
 * Builds the demo's window from three nested classes. OpenDemoFrame registers the strings and
 * loads the frame, whose OnCreate then makes the view and the status bar as children. From then on
 * painting is driven by messages: the view redraws its whole scene in OnPaint, and the status bar
 * draws pane 1 itself in DrawItem.
 */
#include "tools/demo_window.h"

#include "armscii.h"

namespace demo {
namespace {

constexpr UINT kTitleId = 128;

// The caller owns the returned handle; both callers attach it to a local CFont, which deletes it
// at the end of its scope.
HFONT ArmenianFont(int height) {
  return ::CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial LatArm");
}

class CDemoView : public CWnd {
 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    if (!CWnd::PreCreateWindow(cs)) return FALSE;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~static_cast<LONG>(WS_BORDER);
    // A class background may be a system colour index plus one in place of a real brush, hence the
    // + 1.
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                       ::LoadCursorA(nullptr, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return cs.lpszClass != nullptr;
  }

  afx_msg void OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);

    // A menu-bar strip with two Armenian labels, then the board below it.
    CBrush face(::GetSysColor(COLOR_BTNFACE));
    dc.FillRect(CRect(0, 0, client.right, 20), &face);
    CPen boardPen(PS_SOLID, 1, kBoardColour);
    CBrush boardBrush(kBoardColour);
    CPen* oldPen = dc.SelectObject(&boardPen);
    CBrush* oldBrush = dc.SelectObject(&boardBrush);
    dc.Rectangle(0, 20, client.right, client.bottom);

    CPen whitePen(PS_SOLID, 1, RGB(255, 255, 255));
    CBrush white(RGB(255, 255, 255));
    dc.SelectObject(&whitePen);
    dc.SelectObject(&white);
    dc.Ellipse(&kEllipse);
    CBrush yellow(RGB(240, 220, 40));
    dc.SelectObject(&yellow);
    dc.Polygon(kPolygon, 3);
    // The first SelectObject calls returned the original pen and brush, so one restore each is
    // enough, and the local objects are no longer selected when they are destroyed.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);

    CFont menuFont;
    // The size is in tenths of a point, so 90 gives 9 points.
    menuFont.CreatePointFont(90, "Arial LatArm");
    CFont* oldFont = dc.SelectObject(&menuFont);
    // Text is drawn opaque by default, so the background colour must match the strip, and later
    // the board, or boxes show behind the letters.
    dc.SetBkColor(::GetSysColor(COLOR_BTNFACE));
    dc.TextOut(8, 3, CString("Խաղ"_arm));
    dc.TextOut(60, 3, CString("Օգնություն"_arm));

    CFont big;
    big.Attach(ArmenianFont(22));
    dc.SelectObject(&big);
    dc.SetBkColor(kBoardColour);
    dc.TextOut(kArmenianLineAt.x, kArmenianLineAt.y, CString("Օգնություն"_arm));
    dc.SelectObject(oldFont);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDemoView, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

class CDemoStatusBar : public CStatusBar {
 protected:
  void DrawItem(LPDRAWITEMSTRUCT dis) override {
    if (dis->itemID != 1) {
      CStatusBar::DrawItem(dis);
      return;
    }
    CDC dc;
    dc.Attach(dis->hDC);
    CFont font;
    font.Attach(ArmenianFont(15));
    CFont* old = dc.SelectObject(&font);
    dc.SetBkColor(::GetSysColor(COLOR_BTNFACE));
    dc.TextOut(dis->rcItem.left + 2, dis->rcItem.top, CString("Խաղ"_arm));
    dc.SelectObject(old);
    // The DC belongs to the sender of the draw request; without Detach the CDC destructor would
    // delete it.
    dc.Detach();
  }
};

class CDemoFrame : public CFrameWnd {
 public:
  CDemoView m_wndView;
  CDemoStatusBar m_wndStatusBar;

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    // Assigning the whole style drops the sizing border and the maximize box.
    cs.style = static_cast<LONG>(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    return TRUE;
  }

  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    // The empty rectangle is only a start: the frame's layout gives the AFX_IDW_PANE_FIRST child
    // the space the status bar leaves.
    if (!m_wndView.Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this,
                          AFX_IDW_PANE_FIRST)) {
      return -1;
    }
    static const UINT kIndicators[] = {ID_SEPARATOR, kPaneId};
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 2)) {
      return -1;
    }
    UINT id, style;
    int width;
    // Reads the pane's current id, style and width so that only the owner-draw bit changes.
    m_wndStatusBar.GetPaneInfo(1, id, style, width);
    m_wndStatusBar.SetPaneInfo(1, id, style | SBPS_OWNERDRAW, width);
    return 0;
  }

  afx_msg void OnSetFocus(CWnd*) { m_wndView.SetFocus(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDemoFrame, CFrameWnd)
  ON_WM_CREATE()
  ON_WM_SETFOCUS()
END_MESSAGE_MAP()

}  // namespace

CFrameWnd* OpenDemoFrame() {
  // The strings must be set before LoadFrame, since OnCreate runs inside it and SetIndicators
  // looks up kPaneId's text there.
  platform::afx::SetResourceString(kTitleId, "Kemo layer demo");
  platform::afx::SetResourceString(kPaneId, "Vekam iz in progress...            ");
  platform::afx::SetResourceString(AFX_IDS_IDLEMESSAGE, " ");
  auto* frame = new CDemoFrame;
  if (!frame->LoadFrame(kTitleId)) {
    delete frame;
    return nullptr;
  }
  frame->MoveWindow(120, 10, 550, 550, TRUE);
  frame->ShowWindow(SW_SHOW);
  frame->UpdateWindow();
  return frame;
}

}  // namespace demo
