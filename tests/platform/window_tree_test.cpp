// Creation and destruction, the window tree, frame metrics and coordinates.
#include <cstring>

#include "tests/platform/window_fixture.h"

namespace {

using namespace wintest;

// Creates, moves, shows and destroys real windows and checks return values, rectangles and the
// messages the windows receive. Windows come from the fixture's helpers, and their procedure
// records messages in the shared log. Sequence picks the given messages out of that log in the
// order they arrived, and Of picks one message for one window. Creation fills the log as well, so
// a test that counts or orders later messages clears it first. Most expected positions are worked
// out from frame widths, so a change of metrics shows up in several tests.
class WindowTreeTest : public WindowTest {};

TEST_F(WindowTreeTest, CreationSendsCreateMessagesWithTheCreationParameter) {
  int cookie = 0;
  HWND created = CreateWindowExA(0, kPlain, "x", WS_POPUP, 1, 2, 30, 40, nullptr, nullptr,
                                 nullptr, &cookie);
  ASSERT_TRUE(created);
  EXPECT_EQ(LastCreateParam(), &cookie);
  auto seq = Sequence({WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE});
  // Fatal on a wrong count, because the lines below index the four entries directly.
  ASSERT_EQ(seq.size(), 4u);
  EXPECT_EQ(seq[0].second, static_cast<UINT>(WM_NCCREATE));
  EXPECT_EQ(seq[1].second, static_cast<UINT>(WM_CREATE));
  EXPECT_EQ(seq[2].second, static_cast<UINT>(WM_SIZE));
  EXPECT_EQ(seq[3].second, static_cast<UINT>(WM_MOVE));
}

// A class whose procedure refuses creation at one step.
LRESULT RefusingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Logging comes before the refusal, so the handle of a window that is never returned to the
  // caller can still be read from the log.
  Log().push_back({hwnd, msg, wParam, lParam});
  // The pointer is meaningful only for the two creation messages. Both tests below check msg
  // first, so for other messages lParam is never read as a CREATESTRUCTA.
  auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
  // The two steps refuse with different values: FALSE stops WM_NCCREATE, while WM_CREATE needs -1,
  // since 0 there means that creation goes on.
  if (msg == WM_NCCREATE && std::strcmp(cs->lpszName, "nc") == 0) return FALSE;
  if (msg == WM_CREATE && std::strcmp(cs->lpszName, "create") == 0) return -1;
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TEST_F(WindowTreeTest, RefusedCreationReturnsNullAndDestroysTheWindow) {
  // The class stays registered after the test ends, and registering a name twice returns 0. The
  // flag keeps a repeated run in the same process from failing here.
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc;
    wc.lpfnWndProc = RefusingProc;
    wc.lpszClassName = "KemoTestRefusing";
    ASSERT_TRUE(RegisterClassA(&wc));
    registered = true;
  }
  HWND parent = Popup(0, 0, 100, 100);
  for (const char* step : {"nc", "create"}) {
    // Drops the messages of the parent and of the previous step, so the first entry belongs to the
    // window being tried.
    Log().clear();
    HWND h = CreateWindowExA(0, "KemoTestRefusing", step, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                             parent, nullptr, nullptr, nullptr);
    EXPECT_EQ(h, nullptr) << step;
    ASSERT_FALSE(Log().empty());
    HWND tried = Log().front().hwnd;
    EXPECT_FALSE(IsWindow(tried)) << step;
    // Both refusals must end in exactly one WM_NCDESTROY, even when the window got no further than
    // WM_NCCREATE.
    EXPECT_EQ(Of(WM_NCDESTROY, tried).size(), 1u) << step;
    // The failed child must also be unlinked, otherwise the parent would keep a dead handle in its
    // list of children.
    EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr) << step;
  }
}

TEST_F(WindowTreeTest, CreationFailsForUnknownClassOrChildWithoutParent) {
  EXPECT_EQ(Make(WS_POPUP, 0, 0, 1, 1, nullptr, 0, "KemoNoSuchClass"), nullptr);
  EXPECT_EQ(Make(WS_CHILD, 0, 0, 1, 1, nullptr), nullptr);
  WNDCLASSA wc;
  wc.lpfnWndProc = RecordingProc;
  wc.lpszClassName = kPlain;
  EXPECT_EQ(RegisterClassA(&wc), 0);  // already registered
}

TEST_F(WindowTreeTest, DestroySendsDestroyTopDownAndNcDestroyBottomUp) {
  HWND owner = Popup(0, 0, 300, 300);
  HWND child = Child(owner, 0, 0, 100, 100, 1);
  HWND grandchild = Child(child, 0, 0, 10, 10, 2);
  HWND owned = Make(WS_POPUP | WS_VISIBLE, 50, 50, 20, 20, child);  // owner: child's root
  EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
  Log().clear();
  ASSERT_TRUE(DestroyWindow(owner));
  using P = std::pair<HWND, UINT>;
  // The owned popup is destroyed completely before its owner hears WM_DESTROY. After that the tree
  // is walked twice: parents first for WM_DESTROY, children first for WM_NCDESTROY.
  EXPECT_EQ(Sequence({WM_DESTROY, WM_NCDESTROY}),
            (std::vector<P>{{owned, WM_DESTROY}, {owned, WM_NCDESTROY}, {owner, WM_DESTROY},
                            {child, WM_DESTROY}, {grandchild, WM_DESTROY},
                            {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY},
                            {owner, WM_NCDESTROY}}));
  for (HWND h : {owner, child, grandchild, owned}) EXPECT_FALSE(IsWindow(h));
  EXPECT_FALSE(DestroyWindow(owner));
}

TEST_F(WindowTreeTest, WindowIsStillValidDuringItsDestroyMessage) {
  HWND w = Popup(0, 0, 10, 10);
  BOOL validInDestroy = FALSE, postInDestroy = FALSE;
  // The handler only watches: it answers nullopt to every message. It captures the two flags by
  // reference, so the window has to be destroyed while they are in scope, as happens below.
  Handlers()[w] = [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_DESTROY) {
      validInDestroy = IsWindow(h);
      postInDestroy = PostMessageA(h, WM_APP, 0, 0);
    }
    return std::nullopt;
  };
  DestroyWindow(w);
  EXPECT_TRUE(validInDestroy);
  EXPECT_TRUE(postInDestroy);
  MSG m;
  // A null window filter would find the message for whichever window it was queued, so an empty
  // result shows that the accepted post has gone.
  EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_APP, WM_APP, PM_REMOVE));  // dropped with the window
}

// Expected client size of a window whose outer size is 550 x 550. Each case subtracts its frame on
// both sides and a 19-pixel caption from the height only: a sizing frame of 4 gives 550 - 8 = 542
// wide and 550 - 8 - 19 = 523 high.
struct MetricsCase {
  const char* what;
  DWORD style;
  DWORD exStyle;
  int clientWidth;
  int clientHeight;
};

TEST_F(WindowTreeTest, FixedMetricsGiveTheClientArea) {
  const MetricsCase cases[] = {
      {"main frame style", 0x00CA8000, 0, 544, 525},
      {"no frame", WS_POPUP, 0, 550, 550},
      {"border", WS_POPUP | WS_BORDER, 0, 548, 548},
      {"client edge", WS_POPUP, WS_EX_CLIENTEDGE, 546, 546},
      {"sizing frame and caption", WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, 542, 523},
      {"modal frame", WS_POPUP, WS_EX_DLGMODALFRAME, 544, 544},
      {"modal frame and caption", WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, 544, 525},
      {"overlapped gets a caption", WS_OVERLAPPED, 0, 544, 525},
  };
  for (const MetricsCase& c : cases) {
    HWND w = Make(c.style, 120, 10, 550, 550, nullptr, 0, kPlain, c.exStyle);
    RECT client{}, window{};
    GetClientRect(w, &client);
    GetWindowRect(w, &window);
    EXPECT_EQ(client.right, c.clientWidth) << c.what;
    EXPECT_EQ(client.bottom, c.clientHeight) << c.what;
    EXPECT_EQ(window.right - window.left, 550) << c.what;
    // The style is read back from the window, because creation may change it: WS_OVERLAPPED is 0,
    // yet that window gets a caption, and the calculation below needs to know about it.
    DWORD style = static_cast<DWORD>(GetWindowLongA(w, GWL_STYLE));
    RECT grown = client;
    AdjustWindowRectEx(&grown, style, FALSE, c.exStyle);
    // Growing moves left and top below zero, so the size is a difference. With a plain border, 0
    // to 548 becomes -1 to 549, which is 550 again.
    EXPECT_EQ(grown.right - grown.left, 550) << c.what;
    EXPECT_EQ(grown.bottom - grown.top, 550) << c.what;
    DestroyWindow(w);
  }
}

TEST_F(WindowTreeTest, TableInsideTheFrameAboveTheStatusBar) {
  HWND frame = Make(0x00CA8000 | WS_VISIBLE, 120, 10, 550, 550);
  RECT fc;
  GetClientRect(frame, &fc);
  HWND table = Make(WS_CHILD | WS_VISIBLE, 0, 0, fc.right, fc.bottom - 20, frame, 59648, kPlain,
                    WS_EX_CLIENTEDGE);
  RECT tc, tw;
  GetClientRect(table, &tc);
  GetWindowRect(table, &tw);
  // The frame's client area is 544 x 525, so the table is 544 x 505 outside. Its client edge takes
  // 2 pixels on each side, leaving 540 x 501.
  EXPECT_EQ(tc.right, 540);
  EXPECT_EQ(tc.bottom, 501);
  EXPECT_EQ(tw.left, 123);  // frame border 3
  EXPECT_EQ(tw.top, 32);    // border 3 + caption 19
  POINT p{0, 0};
  ClientToScreen(table, &p);
  EXPECT_EQ(p.x, 125);  // client edge 2
  EXPECT_EQ(p.y, 34);
  // Converts the same point back, now relative to the frame: 125 - 123 = 2 and 34 - 32 = 2, which
  // is just the table's client edge.
  ScreenToClient(frame, &p);
  EXPECT_EQ(p.x, 2);
  EXPECT_EQ(p.y, 2);
  EXPECT_EQ(GetDlgItem(frame, 59648), table);
  EXPECT_EQ(GetDlgCtrlID(table), 59648);
}

TEST_F(WindowTreeTest, ParentsOwnersAndAncestors) {
  HWND frame = Make(WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 300);
  HWND table = Child(frame, 0, 0, 200, 200, 1);
  HWND panel = Child(table, 10, 10, 50, 50, 2);
  HWND dialog = Make(WS_POPUP, 0, 0, 50, 50, table);  // owned by the frame
  HWND box = Make(WS_POPUP, 0, 0, 50, 50, dialog);
  // GA_ROOT stops at the top-level window, while GA_ROOTOWNER goes on through owners: box leads to
  // dialog and then to frame. GA_PARENT of a top-level window is the desktop, although GetParent
  // returns null for the frame.
  struct Case {
    HWND w;
    UINT flag;
    HWND expected;
  } cases[] = {
      {panel, GA_PARENT, table},   {panel, GA_ROOT, frame},    {panel, GA_ROOTOWNER, frame},
      {frame, GA_PARENT, GetDesktopWindow()},                  {dialog, GA_ROOT, dialog},
      {dialog, GA_ROOTOWNER, frame}, {box, GA_ROOTOWNER, frame},
  };
  for (const Case& c : cases) EXPECT_EQ(GetAncestor(c.w, c.flag), c.expected);
  EXPECT_EQ(GetParent(panel), table);
  EXPECT_EQ(GetParent(dialog), frame);  // a popup's parent is its owner
  EXPECT_EQ(GetParent(frame), nullptr);
  EXPECT_TRUE(IsChild(frame, panel));
  // IsChild follows parents only, so being owned by the frame does not make the dialog its child.
  EXPECT_FALSE(IsChild(frame, dialog));
  RECT desk;
  GetWindowRect(GetDesktopWindow(), &desk);
  EXPECT_EQ(desk.right, 1024);
  EXPECT_EQ(desk.bottom, 768);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
}

TEST_F(WindowTreeTest, MovingKeepsSizeWhenAskedAndReportsMoveAndSize) {
  HWND parent = Popup(0, 0, 400, 400);
  HWND panel = Child(parent, 0, 0, 120, 80, 1);
  Log().clear();
  // SWP_NOSIZE makes the call ignore the two zeros, which would otherwise shrink the panel to
  // nothing.
  SetWindowPos(panel, nullptr, 118, 144, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RECT r;
  GetWindowRect(panel, &r);
  EXPECT_EQ(r.left, 118);
  EXPECT_EQ(r.top, 144);
  EXPECT_EQ(r.right - r.left, 120);
  EXPECT_TRUE(Of(WM_SIZE, panel).empty());
  ASSERT_EQ(Of(WM_MOVE, panel).size(), 1u);
  EXPECT_EQ(Of(WM_MOVE, panel)[0].lParam, MAKELPARAM(118, 144));
  MoveWindow(panel, 0, 0, 60, 30, TRUE);
  // Counted since the log was cleared, so this single WM_SIZE comes from MoveWindow and not from
  // the move before it.
  ASSERT_EQ(Of(WM_SIZE, panel).size(), 1u);
  EXPECT_EQ(Of(WM_SIZE, panel)[0].lParam, MAKELPARAM(60, 30));
}

TEST_F(WindowTreeTest, ShowHideAndEnable) {
  HWND parent = Popup(0, 0, 100, 100);
  HWND child = Make(WS_CHILD, 0, 0, 10, 10, parent, 1);
  EXPECT_FALSE(IsWindowVisible(child));
  EXPECT_FALSE(ShowWindow(child, SW_SHOW));  // was hidden
  EXPECT_TRUE(IsWindowVisible(child));
  ShowWindow(parent, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(child));  // an ancestor is hidden
  Log().clear();
  // EnableWindow returns whether the window was disabled before the call, so FALSE here means it
  // was enabled.
  EXPECT_FALSE(EnableWindow(child, FALSE));  // was enabled
  EXPECT_FALSE(IsWindowEnabled(child));
  EXPECT_TRUE(EnableWindow(child, TRUE));
  auto enables = Of(WM_ENABLE, child);
  ASSERT_EQ(enables.size(), 2u);
  EXPECT_EQ(enables[0].wParam, static_cast<WPARAM>(FALSE));
  EXPECT_EQ(enables[1].wParam, static_cast<WPARAM>(TRUE));
}

TEST_F(WindowTreeTest, TextAndLongs) {
  HWND w = Popup(0, 0, 10, 10);
  SetWindowTextA(w, "Kemo");
  char buf[16];
  EXPECT_EQ(GetWindowTextA(w, buf, sizeof buf), 4);
  EXPECT_STREQ(buf, "Kemo");
  // The count includes the terminating null, so a size of 3 leaves room for two characters.
  EXPECT_EQ(GetWindowTextA(w, buf, 3), 2);  // cut to the buffer
  EXPECT_STREQ(buf, "Ke");
  EXPECT_EQ(GetWindowTextLengthA(w), 4);
  SetWindowLongPtrA(w, GWLP_USERDATA, 77);
  EXPECT_EQ(GetWindowLongPtrA(w, GWLP_USERDATA), 77);
  EXPECT_EQ(GetWindowLongPtrA(w, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&RecordingProc));
}

TEST_F(WindowTreeTest, TopLevelZOrderKeepsOwnedWindowsAboveTheirOwner) {
  HWND frame = Popup(0, 0, 300, 300);
  HWND dialog = Make(WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, frame);
  HWND other = Popup(500, 0, 100, 100);
  HWND desktop = GetDesktopWindow();
  EXPECT_EQ(GetWindow(desktop, GW_CHILD), other);  // the newest is on top
  // Activating the frame raises it above the unrelated popup, and its owned dialog has to rise
  // with it and stay on top.
  SetActiveWindow(frame);
  std::vector<HWND> order;
  // Walks from the topmost window down until there is no next one. The exact comparison also fails
  // if any other top-level window is still alive.
  for (HWND h = GetWindow(desktop, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) order.push_back(h);
  EXPECT_EQ(order, (std::vector<HWND>{dialog, frame, other}));
}

}  // namespace
