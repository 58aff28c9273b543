// The behaviour of the self-drawn menu: lighting items under the pointer, opening and
// closing drop-downs as the pointer moves and clicks, and running the chosen item. The
// table window captures the mouse while an item is lit or a drop-down is open, so a click
// anywhere (also outside the window) reaches it and can close the menu.
#include "afx_wnd.h"
#include "model/card_size.h"
#include "resources/web_site.h"
#include "shell_api.h"
#include "table/child_view.h"
#include "table/menu_items.h"
#include "table/table_timers.h"

namespace {

constexpr char kRulesDocument[] = "readme.doc";
constexpr char kWhatsNewDocument[] = "What's new in Kemo 2.1.doc";

}  // namespace

void CChildView::MenuPointerMoved(int id) {
  const int old = m_hoverMenuItem;
  if (id == old) return;

  // A sub-menu's item stays lit while the pointer is in its sub-menu or off the menus.
  const bool keepOldLit =
      (old == MenuItem::Announce && m_announcingAllowed &&
       (IsAnnouncementItem(id) || id == MenuItem::None)) ||
      (old == MenuItem::NewGame &&
       (id == MenuItem::AgainstComputer || id == MenuItem::Online || id == MenuItem::None));
  if (!keepOldLit) DrawMenuItem(old, false, IsMenuItemEnabled(old));

  // Moving to the other bar item switches drop-downs.
  int toOpen = OpenMenu::None;
  if (IsGameMenuOpen(m_openMenu) && id == MenuItem::Help) {
    CloseGameMenu();
    DrawMenuItem(MenuItem::Game, false, true);
    toOpen = OpenMenu::Help;
  } else if (m_openMenu == OpenMenu::Help && id == MenuItem::Game) {
    CloseHelpMenu();
    DrawMenuItem(MenuItem::Help, false, true);
    toOpen = OpenMenu::Game;
  }

  if (!IsAnnouncementItem(id) && id != MenuItem::None) CloseAnnounceMenu();
  if (id != MenuItem::AgainstComputer && id != MenuItem::Online && id != MenuItem::None)
    CloseNewGameMenu();

  DrawMenuItem(id, true, IsMenuItemEnabled(id));
  if (id == MenuItem::Announce && m_announcingAllowed) OpenAnnounceMenu();

  if (m_openMenu == OpenMenu::Game && id == MenuItem::NewGame) {
    OpenNewGameMenu();
    SetCapture();
  } else if (id != MenuItem::None) {
    SetCapture();
  } else if (m_openMenu == OpenMenu::None) {
    ::ReleaseCapture();
  }

  if (toOpen == OpenMenu::Game) {
    CClientDC dc(this);
    OpenGameMenu(&dc);
  } else if (toOpen == OpenMenu::Help) {
    OpenHelpMenu();
  }
  m_hoverMenuItem = id;
}

void CChildView::CloseOpenDropDown() {
  if (m_openMenu == OpenMenu::Help) {
    CloseHelpMenu();
    DrawMenuItem(MenuItem::Help, false, true);
  } else {
    CloseGameMenu();
    DrawMenuItem(MenuItem::Game, false, true);
  }
}

bool CChildView::MenuClicked(int id, CPoint point) {
  const bool disabled = (id == MenuItem::Score || id == MenuItem::LastTrick || id == MenuItem::Show) &&
                        !IsMenuItemEnabled(id);
  const bool acts = id != MenuItem::None && id != MenuItem::Game && id != MenuItem::Help &&
                    id != MenuItem::Announce && !disabled;
  if (acts) {
    CloseOpenDropDown();
    m_hoverMenuItem = MenuItem::None;
    ::ReleaseCapture();
  }

  if (m_openMenu != OpenMenu::None) {
    if (id == MenuItem::None) {
      const CRect& box = m_openMenu == OpenMenu::Help ? kHelpMenuBox : kGameMenuBox;
      if (!box.PtInRect(point)) {
        CloseOpenDropDown();
        ::ReleaseCapture();
      }
    } else if (id == MenuItem::Game) {
      if (IsGameMenuOpen(m_openMenu)) {
        CloseGameMenu();
        DrawMenuItem(MenuItem::Game, true, true);
      } else {
        CloseHelpMenu();
        OpenDropDownLater(TIMER_OPEN_GAME_MENU);
      }
    } else if (id == MenuItem::Help) {
      if (m_openMenu == OpenMenu::Help) {
        CloseHelpMenu();
        DrawMenuItem(MenuItem::Help, true, true);
      } else {
        CloseGameMenu();
        OpenDropDownLater(TIMER_OPEN_HELP_MENU);
      }
    }
    // "Ասել" and a disabled item leave the drop-down open.
    return true;
  }

  switch (id) {
    case MenuItem::None: return false;  // the board's click
    case MenuItem::Game:
      OpenDropDownLater(TIMER_OPEN_GAME_MENU);
      return true;
    case MenuItem::Help:
      OpenDropDownLater(TIMER_OPEN_HELP_MENU);
      return true;
    default:
      if (IsAnnouncementItem(id))
        ChooseAnnouncement(id - MenuItem::FirstAnnouncement + 1);
      else if (acts)
        RunMenuItem(id);
      return true;
  }
}

void CChildView::RunMenuItem(int id) {
  switch (id) {
    case MenuItem::Score: ShowScore(); break;
    case MenuItem::Show:
      if (m_showAllowed) CreateShowButton();
      break;
    case MenuItem::LastTrick: ShowLastTrick(); break;
    case MenuItem::CardBack:
      m_chooseDeckDialog.SetDeck(m_cardBack);
      ShowCentred(m_chooseDeckDialog);
      break;
    case MenuItem::PlayerNames:
      m_playersNamesDialog.SetNames(m_storedName[Seat::Opponent1], m_storedName[Seat::Partner],
                                    m_storedName[Seat::Opponent2]);
      ShowCentred(m_playersNamesDialog);
      break;
    case MenuItem::Sound: m_soundOn = m_soundOn == 0 ? 1 : 0; break;
    case MenuItem::Exit:
      // The main window goes, and the program ends with it.
      if (CWnd* frame = GetParent()) frame->DestroyWindow();
      break;
    case MenuItem::AgainstComputer:
      if (StartGameAgainstComputer()) NewGame();
      break;
    case MenuItem::Online:
      if (StartOnlineGame()) NewGame();
      break;
    case MenuItem::About: ShowCentred(m_aboutBox); break;
    case MenuItem::Animation: ShowCentred(m_animSpeedDialog); break;
    case MenuItem::Rules: OpenWithShell(kRulesDocument); break;
    case MenuItem::WhatsNew: OpenWithShell(kWhatsNewDocument); break;
    case MenuItem::WebSite: OpenWithShell(kWebSiteAddress); break;
    default: break;
  }
}

void CChildView::ShowScore() {
  if (!m_scoreAvailable || !m_scoreDialog.m_hWnd) return;
  CenterWindowOnView(&m_scoreDialog, false);
  CenterWindowOnView(&m_scoreDialog.m_detailsDialog, false);
  m_scoreDialog.ShowWindow(SW_SHOW);
}

void CChildView::ShowLastTrick() {
  if (!m_lastTrickAvailable) return;
  m_lastTrickDialog.SetTrick(m_lastTrick[Seat::You], m_lastTrick[Seat::Opponent1],
                             m_lastTrick[Seat::Partner], m_lastTrick[Seat::Opponent2], &m_board,
                             m_lastTrickLeader, g_CardWidth, g_CardHeight);
  ShowCentred(m_lastTrickDialog);
}

void CChildView::ShowCentred(CWnd& dialog) {
  if (!dialog.m_hWnd) return;
  CenterWindowOnView(&dialog, false);
  dialog.ShowWindow(SW_SHOW);
}

void CChildView::ChooseAnnouncement(int kind) {
  // Keys and items alike act only while the user may announce, and once: the mark keeps
  // a second choice and a card click away until the timer has run the first.
  if (!m_announcingAllowed || m_userAnnouncementPending) return;
  m_announcementKind[Seat::You] = kind;
  m_userAnnouncementPending = true;
  SetTimer(TIMER_USER_ANNOUNCES, 1, nullptr);
}

void CChildView::OpenWithShell(const char* target) {
  ::ShellExecuteA(m_hWnd, "open", target, nullptr, ".", SW_SHOWNORMAL);
}

// Clicks on both bar items may be taken one after the other before either drop-down has
// opened (clicks made during a voice wait in the queue): the last click's drop-down is
// the one that opens. So a click on a bar item stops the other's opening, and a drop-down
// that opened meanwhile is closed before the other one opens over it.
void CChildView::OpenDropDownLater(UINT_PTR timer) {
  KillTimer(timer == TIMER_OPEN_GAME_MENU ? TIMER_OPEN_HELP_MENU : TIMER_OPEN_GAME_MENU);
  SetFocus();
  SetTimer(timer, 1, nullptr);
}

bool CChildView::OnMenuTimer(UINT_PTR id) {
  if (id == TIMER_OPEN_GAME_MENU) {
    KillTimer(id);
    if (IsGameMenuOpen(m_openMenu)) return true;
    if (m_openMenu == OpenMenu::Help) CloseOpenDropDown();
    CClientDC dc(this);
    OpenGameMenu(&dc);
    return true;
  }
  if (id == TIMER_OPEN_HELP_MENU) {
    KillTimer(id);
    if (m_openMenu == OpenMenu::Help) return true;
    if (IsGameMenuOpen(m_openMenu)) CloseOpenDropDown();
    OpenHelpMenu();
    return true;
  }
  return false;
}
