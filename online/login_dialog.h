// The login to the game server, before the first online game of a run: the nickname, the
// password (its box shows only "*"), the switch that sends every request through the
// proxy, and the proxy settings behind "Պարամետրերը" (settings). Two links open the web
// site's registration and forgotten-password pages. Modal.
//
// "Մուտք" (log in) and Enter take the name into g_UserName, the password into g_Password
// (memory only, for this run) and the switch into g_UseProxy, and check the login on a
// worker thread while "Ստուգում ենք գաղտնաբառը . . . " shows at the bottom. An accepted
// login ends the dialog with IDOK; a refused one keeps it open, as typed, and shows the
// reason in the Armenian message box. "Կանգնեցնել" (stop), Esc and the close box stop a
// check under way; with none under way they end the dialog with IDCANCEL. Nothing typed
// is checked.
//
// While a check runs, and until a stopped check's worker has ended, neither a new check
// nor the proxy settings can be started: the workers read the login and proxy globals,
// so the dialog rewrites them only when no login worker runs.
#pragma once
#include "cstring.h"
#include "dialogs/armenian_dialog.h"

constexpr UINT_PTR TIMER_LOGIN_STOPPED = 1627;

class CLoginDialog : public CArmenianDialog {
 public:
  enum { IDD = 171 };
  static constexpr int kCaptionId = 1075;
  static constexpr int kNameId = 1104;
  static constexpr int kPasswordId = 1105;
  static constexpr int kLoginId = 1106;
  static constexpr int kUseProxyId = 1114;
  static constexpr int kProxySettingsId = 1108;
  static constexpr int kRegisterId = 1095;
  static constexpr int kForgotId = 1107;
  static constexpr int kStopId = 1109;

  explicit CLoginDialog(CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;      // starts the check
  void OnCancel() override;  // stops the check, or ends the dialog

  void OnClickLogin();  // OnOK
  void OnClickStop();   // OnCancel
  void OnProxySettings();

  CfpText m_nameBox;
  CfpText m_passwordBox;
  CTHBRotatedLabel m_registerLink;
  CTHBRotatedLabel m_forgotLink;

  HANDLE m_loginThread = nullptr;  // the running check's worker; null when none
  CString m_statusText;            // the waiting line; empty when no check runs
  int m_useProxy = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnPaint();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg LRESULT OnLoginDone(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 private:
  // Back to idle: no waiting line, the stop button hidden; log-in and settings enabled
  // once no login worker runs any more.
  void Restore();
  void EnableWhenNoWorker();
  CRect StatusRect() const;
};

// The login worker: checks the login, stores the result in g_LoginOk and posts
// WM_APP_LOGIN_DONE to the dialog window it is given. Started through the thread registry.
UINT LoginThreadProc(LPVOID dialogWindow);

// Whether a login worker (started by the login dialog) is still running, stopped ones
// included.
bool LoginWorkerRunning();
