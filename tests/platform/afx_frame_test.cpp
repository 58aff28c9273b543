// The frame window with a view and a status bar, built the way the game's main frame is:
// geometry of the layout, the owner-drawn pane, focus forwarding, creation failure and
// the frame's end.
#include <vector>

#include "tests/platform/afx_fixture.h"

namespace {

constexpr UINT kTitleId = 128;
constexpr UINT kPaneId = 101;
constexpr COLORREF kPaneInk = RGB(200, 0, 0);

class CTestView : public CWnd {
 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    if (!CWnd::PreCreateWindow(cs)) return FALSE;
    // The changes come after the base call, so that they have the last word over its defaults. The
    // client edge replaces the plain border.
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~static_cast<LONG>(WS_BORDER);
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                       ::LoadCursorA(nullptr, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return TRUE;
  }
};

class CTestStatusBar : public CStatusBar {
 public:
  std::vector<DRAWITEMSTRUCT> drawn;

 protected:
  void DrawItem(LPDRAWITEMSTRUCT dis) override {
    // Copied because the pointer is only good during the message. The hDC in the copy must not be
    // drawn on later.
    drawn.push_back(*dis);
    // Paints far beyond the pane: the DC keeps it inside.
    RECT all{-100, -100, 2000, 2000};
    CBrush ink(kPaneInk);
    ::FillRect(dis->hDC, &all, ink);
  }
};

class CTestFrame : public CFrameWnd {
 public:
  CTestView m_wndView;
  CTestStatusBar m_wndStatusBar;
  bool failCreate = false;
  int* deletions = nullptr;
  ~CTestFrame() override {
    if (deletions) ++*deletions;
  }

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    // An assignment, not a mask: whatever style LoadFrame was given is replaced, so the sizing
    // border and maximize box of WS_OVERLAPPEDWINDOW are gone.
    cs.style = static_cast<LONG>(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | FWS_ADDTOTITLE);
    return TRUE;
  }
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    // failCreate refuses after the base has done its part and before any child exists.
    if (CFrameWnd::OnCreate(cs) == -1 || failCreate) return -1;
    // The empty rectangle is enough, since the frame's layout sizes the view. The id
    // AFX_IDW_PANE_FIRST marks it as the pane that gets the space left by the bars.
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
    // Id, style and width are read first because SetPaneInfo sets all three; only the owner-draw
    // bit is to change.
    m_wndStatusBar.GetPaneInfo(1, id, style, width);
    m_wndStatusBar.SetPaneInfo(1, id, style | SBPS_OWNERDRAW, width);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
  ON_WM_CREATE()
END_MESSAGE_MAP()

CRect RectInParent(const CWnd& child) {
  CRect r;
  child.GetWindowRect(&r);
  // GetWindowRect gives screen coordinates, but the layout is checked in the parent's client
  // coordinates.
  child.GetParent()->ScreenToClient(&r);
  return r;
}

class AfxFrameTest : public AfxTest {
 protected:
  void SetUp() override {
    AfxTest::SetUp();
    // The texts are set after the base SetUp, which resets the layer, and before a frame is
    // opened: LoadFrame needs the title, and the pane's width comes from its text.
    platform::afx::SetResourceString(kTitleId, "Kemo");
    platform::afx::SetResourceString(kPaneId, "Vekam iz in progress...                               ");
    platform::afx::SetResourceString(AFX_IDS_IDLEMESSAGE, " ");
  }
  // A frame placed like the game's main window.
  CTestFrame* OpenFrame() {
    // Allocated with new because the frame deletes itself when its window is destroyed. Tests
    // therefore end with DestroyWindow and must not delete it or use the pointer afterwards.
    auto* frame = new CTestFrame;
    EXPECT_TRUE(frame->LoadFrame(kTitleId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr));
    frame->MoveWindow(120, 10, 550, 550, TRUE);
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    return frame;
  }
};

TEST_F(AfxFrameTest, MainFrameLayoutMatchesTheFixedMetrics) {
  CTestFrame* frame = OpenFrame();
  CString title;
  frame->GetWindowText(title);
  EXPECT_EQ(title, "Kemo");
  // 0x00CA8000 is caption 0xC00000, system menu 0x80000, minimize box 0x20000 and FWS_ADDTOTITLE
  // 0x8000. The two masked bits are left out of the comparison.
  EXPECT_EQ(frame->GetStyle() & ~(WS_VISIBLE | WS_CLIPSIBLINGS), 0x00CA8000u);

  CRect r;
  frame->GetWindowRect(&r);
  EXPECT_EQ(r, CRect(120, 10, 670, 560));
  frame->GetClientRect(&r);
  // The frame takes 6 pixels of the width and 25 of the height: 550 - 6 = 544 and 550 - 25 = 525.
  EXPECT_EQ(r, CRect(0, 0, 544, 525));

  EXPECT_EQ(frame->GetViewWindow(), &frame->m_wndView);
  // The status bar has the lowest 20 pixels, so the view ends at 525 - 20 = 505. Its client edge
  // then takes 2 pixels on each side, which leaves 540 x 501.
  EXPECT_EQ(RectInParent(frame->m_wndView), CRect(0, 0, 544, 505));
  EXPECT_TRUE(frame->m_wndView.GetExStyle() & WS_EX_CLIENTEDGE);
  EXPECT_FALSE(frame->m_wndView.GetStyle() & WS_BORDER);
  frame->m_wndView.GetClientRect(&r);
  EXPECT_EQ(r, CRect(0, 0, 540, 501));

  EXPECT_EQ(frame->m_wndStatusBar.GetDlgCtrlID(), static_cast<int>(AFX_IDW_STATUS_BAR));
  EXPECT_EQ(RectInParent(frame->m_wndStatusBar), CRect(0, 505, 544, 525));
  frame->DestroyWindow();
}

TEST_F(AfxFrameTest, LayoutFollowsTheFrameSize) {
  CTestFrame* frame = OpenFrame();
  frame->MoveWindow(0, 0, 406, 322, TRUE);  // client 400 x 297
  EXPECT_EQ(RectInParent(frame->m_wndView), CRect(0, 0, 400, 277));
  EXPECT_EQ(RectInParent(frame->m_wndStatusBar), CRect(0, 277, 400, 297));
  frame->DestroyWindow();
}

TEST_F(AfxFrameTest, StatusPanesAreSizedByTheirTexts) {
  CTestFrame* frame = OpenFrame();
  CTestStatusBar& bar = frame->m_wndStatusBar;
  ASSERT_EQ(bar.GetCount(), 2);
  EXPECT_EQ(bar.GetPaneText(0), " ");
  EXPECT_EQ(bar.CommandToIndex(kPaneId), 1);
  EXPECT_EQ(bar.CommandToIndex(999), -1);

  UINT id, style;
  int width;
  bar.GetPaneInfo(1, id, style, width);
  EXPECT_EQ(id, kPaneId);
  EXPECT_TRUE(style & SBPS_OWNERDRAW);
  CClientDC dc(&bar);
  // The text must be measured in the bar's own font; a fresh DC has another one selected, and the
  // width would not match.
  HGDIOBJ old = ::SelectObject(dc, bar.GetBarFont());
  CSize extent = dc.GetTextExtent(bar.GetPaneText(1));
  ::SelectObject(dc, old);
  EXPECT_GT(extent.cx, 100);
  EXPECT_EQ(width, extent.cx);

  // Pane 1 ends at the right edge (inside its one-pixel edge); pane 0 takes the rest.
  CRect pane0, pane1;
  bar.GetItemRect(0, &pane0);
  bar.GetItemRect(1, &pane1);
  EXPECT_EQ(pane1, CRect(544 - 1 - width, 3, 544 - 1, 19));
  // Counting left from pane 1: one pixel for its edge, two for the gap, one for the edge of pane
  // 0.
  EXPECT_EQ(pane0, CRect(1, 3, pane1.left - 1 - 2 - 1, 19));
  frame->DestroyWindow();
}

TEST_F(AfxFrameTest, OwnerDrawnPaneReceivesWmDrawItemWithItsRect) {
  CTestFrame* frame = OpenFrame();
  CTestStatusBar& bar = frame->m_wndStatusBar;
  // Opening the frame has already painted the bar, so earlier entries are dropped. Invalidate with
  // UpdateWindow then paints at once, and only pane 1 is owner-drawn, hence exactly one entry.
  bar.drawn.clear();
  bar.Invalidate();
  bar.UpdateWindow();
  ASSERT_EQ(bar.drawn.size(), 1u);
  const DRAWITEMSTRUCT& dis = bar.drawn[0];
  CRect pane1;
  bar.GetItemRect(1, &pane1);
  EXPECT_EQ(dis.itemID, 1u);
  EXPECT_EQ(CRect(dis.rcItem), pane1);
  EXPECT_EQ(dis.CtlID, AFX_IDW_STATUS_BAR);
  EXPECT_EQ(dis.CtlType, ODT_STATIC);
  EXPECT_EQ(dis.hwndItem, bar.m_hWnd);
  EXPECT_NE(dis.hDC, nullptr);

  // The owner's drawing stays inside the pane; the sunken edge around it is the bar's.
  auto pixel = [&](int x, int y) { return platform::headless::ReadWindowPixel(bar.m_hWnd, x, y); };
  EXPECT_EQ(pixel(pane1.left, pane1.top), kPaneInk);
  // right and bottom are exclusive, so the last pixel of the pane is one before each.
  EXPECT_EQ(pixel(pane1.right - 1, pane1.bottom - 1), kPaneInk);
  EXPECT_EQ(pixel(pane1.left - 1, pane1.top), ::GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(pixel(pane1.left + 3, pane1.top - 1), ::GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(pixel(pane1.left + 3, pane1.bottom), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(pixel(pane1.left + 3, 0), ::GetSysColor(COLOR_BTNFACE));
  // Two pixels left of the pane is past its edge, in the gap between the panes.
  EXPECT_EQ(pixel(pane1.left - 2, 10), ::GetSysColor(COLOR_BTNFACE));
  frame->DestroyWindow();
}

TEST_F(AfxFrameTest, FocusGivenToTheFrameGoesToTheView) {
  CTestFrame* frame = OpenFrame();
  frame->SetFocus();
  EXPECT_EQ(CWnd::GetFocus(), &frame->m_wndView);
  frame->DestroyWindow();
}

TEST_F(AfxFrameTest, FailedCreationKeepsTheObject) {
  int deletions = 0;
  auto* frame = new CTestFrame;
  frame->deletions = &deletions;
  frame->failCreate = true;
  EXPECT_FALSE(frame->LoadFrame(kTitleId));
  EXPECT_EQ(frame->m_hWnd, nullptr);
  // The self-deletion applies to a frame that was created. After a refused creation the object
  // still belongs to the caller, who deletes it below; deleting it in both places would be a
  // double delete.
  EXPECT_EQ(deletions, 0);
  delete frame;
  EXPECT_EQ(deletions, 1);
}

TEST_F(AfxFrameTest, IndicatorsWithoutAStringFail) {
  CTestFrame* frame = OpenFrame();
  CStatusBar bar;
  // An id of its own, 77, keeps this second bar apart from the frame's status bar.
  ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 77));
  const UINT ids[] = {ID_SEPARATOR, 4242};
  EXPECT_FALSE(bar.SetIndicators(ids, 2));
  // The bar is a local object, so its window is destroyed here, ahead of the parent's.
  bar.DestroyWindow();
  frame->DestroyWindow();
}

TEST_F(AfxFrameTest, TheFrameDeletesItselfWhenItsWindowIsGone) {
  int deletions = 0;
  CTestFrame* frame = OpenFrame();
  frame->deletions = &deletions;
  // The handle is saved now because the frame and its view member no longer exist once WM_CLOSE
  // has been handled.
  HWND view = frame->m_wndView.m_hWnd;
  ::SendMessageA(frame->m_hWnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(deletions, 1);
  EXPECT_FALSE(::IsWindow(view));
}

}  // namespace
