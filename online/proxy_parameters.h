// The proxy settings dialog, opened from the login dialog: the proxy type (HTTP, the only
// one), its address and port, whether it needs a user name and password, and those two.
// Modal. It edits a copy of the settings it is given and changes nothing outside itself:
// "Ընդունել փոփոխությունները" (accept) and Enter end it with IDOK, after which
// GetParameters gives the edited record; "Հրաժարվել փոփոխություններից" (refuse), Esc and
// the close box end it with IDCANCEL. Nothing typed is checked: an empty address or a
// port of 0 is taken as it stands.
//
// While the authorisation box is clear the user and password boxes take no input and
// show the dialog colour, and their labels are grey; their texts stay and are returned.
// The password box shows only "*" for each character.
#pragma once
#include "cstring.h"
#include "dialogs/armenian_dialog.h"
#include "support/proxy_settings.h"

class CProxyParameters : public CArmenianDialog {
 public:
  enum { IDD = 180 };
  static constexpr int kCaptionId = 1075;
  static constexpr int kTypeId = 1126;
  static constexpr int kAddressId = 1119;
  static constexpr int kPortId = 1127;
  static constexpr int kAuthorizationId = 1128;
  static constexpr int kUserId = 1104;
  static constexpr int kPasswordId = 1105;
  static constexpr int kAcceptId = 1066;
  static constexpr int kRefuseId = 1067;

  // The dialog starts from the settings in force (g_ProxySettings) ...
  explicit CProxyParameters(CWnd* pParent = nullptr);
  // ... or from `settings`.
  explicit CProxyParameters(const ProxySettings& settings, CWnd* pParent = nullptr);

  // The five fields as the dialog holds them (after IDOK: as the user left them).
  ProxySettings GetParameters() const;

  BOOL OnInitDialog() override;
  void OnOK() override;

  void OnClickAccept();  // OnOK
  void OnClickRefuse();  // OnCancel

  CString m_address;
  int m_port = 0;
  BOOL m_authorization = FALSE;
  CString m_user;
  CString m_password;

  CComboBox m_type;
  CfpText m_addressBox;
  CfpLongInteger m_portBox;
  CfpText m_userBox;
  CfpText m_passwordBox;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnPaint();
  afx_msg void OnAuthorizationClicked();

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 private:
  // The user and password boxes take input and show white when the flag is set.
  void ShowAuthorization();
  void DrawAuthorizationLabel(CDC& dc, int right);
  // A control's window rectangle in the dialog's client coordinates.
  CRect ControlRect(int id) const;
};
