#include "online/login_dialog.h"

#include <atomic>

#include "armscii.h"
#include "dialogs/proxy_password_notice.h"
#include "dialogs/show_armenian_message.h"
#include "online/connection.h"
#include "online/proxy_parameters.h"
#include "resources/web_site.h"
#include "support/app_messages.h"
#include "support/flash.h"
#include "support/login_globals.h"
#include "support/proxy_settings.h"
#include "support/thread_registry.h"

BEGIN_MESSAGE_MAP(CLoginDialog, CArmenianDialog)
  ON_WM_PAINT()
  ON_WM_TIMER()
  ON_MESSAGE(WM_APP_LOGIN_DONE, OnLoginDone)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CLoginDialog, CArmenianDialog)
  ON_EVENT(CLoginDialog, kLoginId, DISPID_CLICK, OnClickLogin, VTS_NONE)
  ON_EVENT(CLoginDialog, kStopId, DISPID_CLICK, OnClickStop, VTS_NONE)
  ON_EVENT(CLoginDialog, kProxySettingsId, DISPID_CLICK, OnProxySettings, VTS_NONE)
END_EVENTSINK_MAP()

namespace {

// Login workers alive, stopped ones included: a stopped worker leaves its request soon,
// but not at once.
std::atomic<int> g_loginWorkers{0};

struct CountedWorker {
  CountedWorker() { ++g_loginWorkers; }
  ~CountedWorker() { --g_loginWorkers; }
};

// How often a dialog whose check was stopped looks whether its worker has ended.
constexpr UINT kStoppedCheckMs = 20;

constexpr int kLinkCentred = 4;

}  // namespace

bool LoginWorkerRunning() { return g_loginWorkers.load() != 0; }

UINT LoginThreadProc(LPVOID dialogWindow) {
  // A check stopped before it began touches nothing. Stopping comes before any new check
  // of the dialog, so a worker that is counted only after the dialog looked finds itself
  // stopped here and leaves the globals alone.
  if (platform::thread::StopRequested()) return 0;
  {
    // After this block the worker touches no global of the login any more.
    CountedWorker alive;
    if (platform::thread::StopRequested()) return 0;
    g_LoginOk = 0;
    g_LoginOk = g_Connection.Login() ? 1 : 0;
  }
  ::PostMessageA(static_cast<HWND>(dialogWindow), WM_APP_LOGIN_DONE, 0, 0);
  ThreadRegistry::Instance().Remove(AfxGetThread());
  return 0;
}

CLoginDialog::CLoginDialog(CWnd* pParent) : CArmenianDialog(IDD, kCaptionId, pParent) {}

void CLoginDialog::DoDataExchange(CDataExchange* pDX) {
  CArmenianDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kNameId, m_nameBox);
  DDX_Control(pDX, kPasswordId, m_passwordBox);
  DDX_Control(pDX, kRegisterId, m_registerLink);
  DDX_Control(pDX, kForgotId, m_forgotLink);
  DDX_Check(pDX, kUseProxyId, m_useProxy);
}

BOOL CLoginDialog::OnInitDialog() {
  CArmenianDialog::OnInitDialog();
  struct Link {
    CTHBRotatedLabel& label;
    const char* page;
  };
  for (const Link& link : {Link{m_registerLink, "/registration.php"}, Link{m_forgotLink, "/forgpass.php"}}) {
    link.label.SetPositionText(kLinkCentred);
    link.label.SetBackColor(GetSysColor(COLOR_BTNFACE));
    link.label.SetMousePointerHand(TRUE);
    link.label.SetHyperlinkURL(CString(kWebSiteAddress) + link.page);
  }
  m_useProxy = g_UseProxy ? 1 : 0;
  UpdateData(FALSE);
  m_nameBox.SetText(g_UserName);
  // A check stopped in an earlier dialog may still be unwinding.
  if (LoginWorkerRunning()) EnableWhenNoWorker();
  return TRUE;
}

CRect CLoginDialog::StatusRect() const {
  CRect client;
  GetClientRect(&client);
  return CRect(0, client.bottom - 35, 250, client.bottom - 15);
}

void CLoginDialog::OnOK() {
  // Enter reaches here also while the log-in button is disabled.
  if (m_loginThread) return;
  if (LoginWorkerRunning()) {  // a stopped check is still unwinding
    EnableWhenNoWorker();
    return;
  }
  UpdateData(TRUE);
  g_UserName = m_nameBox.GetText();
  g_Password = m_passwordBox.GetText();
  g_UseProxy = m_useProxy != 0 ? 1 : 0;
  PublishProxySettings();
  m_loginThread = ThreadRegistry::Instance().Start(LoginThreadProc, m_hWnd);
  if (!m_loginThread) {
    CString text = "Չի հաջողվում կապ հաստատել սերվերի հետ"_arm;
    ShowArmenianMessage(text);
    return;
  }
  GetDlgItem(kLoginId)->EnableWindow(FALSE);
  GetDlgItem(kProxySettingsId)->EnableWindow(FALSE);
  GetDlgItem(kStopId)->ShowWindow(SW_SHOW);
  m_statusText = "Ստուգում ենք գաղտնաբառը . . . "_arm;
  CRect status = StatusRect();
  InvalidateRect(&status, TRUE);
}

LRESULT CLoginDialog::OnLoginDone(WPARAM, LPARAM) {
  if (!m_loginThread) return 0;  // a stopped check that still got through
  m_loginThread = nullptr;
  if (g_LoginOk) {
    CArmenianDialog::OnOK();
    return 0;
  }
  FlashIfNotForeground(this);
  Restore();
  CString reason = g_LastError;
  ShowArmenianMessage(reason);
  return 0;
}

void CLoginDialog::OnCancel() {
  if (!m_loginThread) {
    CArmenianDialog::OnCancel();
    return;
  }
  ThreadRegistry::Instance().Kill(m_loginThread);
  m_loginThread = nullptr;
  Restore();
}

void CLoginDialog::Restore() {
  m_statusText.Empty();
  GetDlgItem(kStopId)->ShowWindow(SW_HIDE);
  CRect status = StatusRect();
  InvalidateRect(&status, TRUE);
  EnableWhenNoWorker();
}

void CLoginDialog::EnableWhenNoWorker() {
  const bool free = !LoginWorkerRunning();
  GetDlgItem(kLoginId)->EnableWindow(free);
  GetDlgItem(kProxySettingsId)->EnableWindow(free);
  if (free)
    KillTimer(TIMER_LOGIN_STOPPED);
  else
    SetTimer(TIMER_LOGIN_STOPPED, kStoppedCheckMs, nullptr);
}

void CLoginDialog::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == TIMER_LOGIN_STOPPED && !m_loginThread) EnableWhenNoWorker();
}

void CLoginDialog::OnClickLogin() { OnOK(); }
void CLoginDialog::OnClickStop() { OnCancel(); }

void CLoginDialog::OnProxySettings() {
  if (m_loginThread || LoginWorkerRunning()) return;
  CProxyParameters dialog(this);
  if (dialog.DoModal() != IDOK) return;
  ProxySettings chosen = dialog.GetParameters();
  SetProxySettings(chosen);
  KeepProxyPassword(chosen.password);
}

void CLoginDialog::OnPaint() {
  CPaintDC dc(this);
  {
    ArmenianTextPainter title(dc, 21);
    title.TextOut(122, 23, "Բարի գալուստ"_arm);
  }
  ArmenianTextPainter text(dc, 17);
  text.TextOut(80, 82, "Ծածկանուն"_arm);
  text.TextOut(71, 115, "Գաղտնաբառ"_arm);
  text.TextOut(50, 220, "Օգտագործել պրոքսի սերվեր"_arm);
  text.DrawText(m_statusText, StatusRect(), DT_RIGHT | DT_SINGLELINE);
}
