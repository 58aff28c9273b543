// The about box: the program's name and version, its makers and a link to its web site.
// Modeless: created once, hidden by Esc and the close box (it has no buttons).
#pragma once
#include "dialogs/armenian_dialog.h"

class CAboutBox : public CArmenianDialog {
 public:
  enum { IDD = 163 };
  static constexpr int kCaptionId = 1094;
  static constexpr int kLinkId = 1095;

  CAboutBox();

  BOOL OnInitDialog() override;
  void OnOK() override;      // hides
  void OnCancel() override;  // hides

  // Shows the site's address and opens it when clicked.
  CTHBRotatedLabel m_link;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()
};
