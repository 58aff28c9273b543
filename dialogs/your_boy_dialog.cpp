/*
 * Asks for a rank and a trumps flag and packs both into m_boy, whose sign carries the flag. The
 * constructor derives the allowed range from the announcement kind, OnInitDialog fills the list to
 * match, and OnOK checks the choice against the same range before the dialog may end. The buttons
 * call OnOK and OnCancel, so the rules for answering and withdrawing stand in one place.
 */
#include "dialogs/your_boy_dialog.h"

#include <utility>

#include "armscii.h"
#include "dialogs/what_dialog.h"
#include "model/announcements.h"
#include "model/card.h"

BEGIN_MESSAGE_MAP(CYourBoyDialog, CArmenianDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CYourBoyDialog, CArmenianDialog)
  ON_EVENT(CYourBoyDialog, kAnswerId, DISPID_CLICK, OnClickAnswer, VTS_NONE)
  ON_EVENT(CYourBoyDialog, kWithdrawId, DISPID_CLICK, OnClickWithdraw, VTS_NONE)
END_EVENTSINK_MAP()

namespace {

constexpr int kAce = 14;

// A kind missing from this list leaves the trumps box enabled in a trump deal.
bool HasFourOfAKind(int kind) {
  return kind == AnnouncementKind::FourOfAKind || kind == AnnouncementKind::FourOfAKindTerz ||
         kind == AnnouncementKind::FourOfAKindFifty ||
         kind == AnnouncementKind::TwoFourOfAKinds;
}

}  // namespace

int LowestHeightOfKind(int kind) {
  // A four of a kind combined with a terz or a fifty has no case of its own, so it takes the
  // default 8 and not the 9 or 10 of its second part.
  switch (kind) {
    case AnnouncementKind::Terz:
    case AnnouncementKind::TwoTerzes:
      return 9;
    case AnnouncementKind::Fifty:
    case AnnouncementKind::FiftyTerz:
    case AnnouncementKind::TwoFifties:
      return 10;
    case AnnouncementKind::Hundred:
    case AnnouncementKind::HundredTerz:
      return 11;
    default:
      return 8;
  }
}

CYourBoyDialog::CYourBoyDialog(bool canWithdraw, int announcementKind, CString askerName,
                               CWnd* pParent)
    : CArmenianDialog(IDD, kCaptionId, pParent),
      m_askerName(std::move(askerName)),
      m_kind(announcementKind),
      m_maxHeight(kAce),
      m_minHeight(LowestHeightOfKind(announcementKind)),
      m_canWithdraw(canWithdraw) {}

void CYourBoyDialog::DoDataExchange(CDataExchange* pDX) {
  CArmenianDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kRankListId, m_rankList);
  DDX_Control(pDX, kFromTrumpId, m_fromTrumpCheck);
  DDX_Check(pDX, kFromTrumpId, m_fromTrump);
  DDX_CBString(pDX, kRankListId, m_rankText);
}

bool CYourBoyDialog::TrumpsQuestionOpen() const {
  return !HasFourOfAKind(m_kind) && g_TrumpSuit != Suit::NoTrump;
}

void CYourBoyDialog::ParseRank(const CString& text) {
  static const std::pair<const char*, int> kRanks[] = {
      {"8", 8}, {"9", 9}, {"10", 10}, {"J", 11}, {"Q", 12}, {"K", 13}, {"A", 14}};
  // Zero lies below every lowest height (8 to 11), so OnOK refuses a text that matches no rank.
  m_boy = 0;
  for (const auto& [name, height] : kRanks)
    if (text == name) m_boy = height;
}

BOOL CYourBoyDialog::OnInitDialog() {
  CArmenianDialog::OnInitDialog();
  m_fromTrump = 0;
  m_caption.SetText(CString(" ") + m_askerName);
  m_rankText = "A";
  // The template lists A, K, Q and J; the lower ranks follow as far as the kind allows.
  static const char* const kLowRanks[] = {"10", "9", "8"};
  // The index 10 - height maps 10, 9 and 8 to entries 0, 1 and 2. A terz (lowest 9) adds "10" and
  // "9"; a hundred (lowest 11) adds nothing.
  for (int height = 10; height >= m_minHeight && height >= 8; --height)
    m_rankList.AddString(kLowRanks[10 - height]);
  m_boy = m_maxHeight;
  m_fromTrumpCheck.EnableWindow(TrumpsQuestionOpen());
  // Shows the "A" and the unticked box set above, so it must follow those assignments.
  UpdateData(FALSE);
  GetDlgItem(kWithdrawId)->EnableWindow(m_canWithdraw);
  return TRUE;
}

void CYourBoyDialog::OnOK() {
  UpdateData(TRUE);
  ParseRank(m_rankText);
  if (m_minHeight <= m_boy && m_boy <= m_maxHeight) {
    // The sign is applied only after the range check, which a negative height would fail: a king
    // in trumps passes as 13 and is stored as -13.
    if (m_fromTrump) m_boy = -m_boy;
    EndDialog(IDOK);
    return;
  }
  CWhatDialog what;
  what.DoModal();
}

void CYourBoyDialog::OnCancel() {
  // Returning without EndDialog keeps the question open, which is how Esc comes to do nothing when
  // withdrawing is not allowed.
  if (!m_canWithdraw) return;
  m_boy = 0;
  EndDialog(IDCANCEL);
}

void CYourBoyDialog::OnClickAnswer() { OnOK(); }
void CYourBoyDialog::OnClickWithdraw() { OnCancel(); }

void CYourBoyDialog::OnPaint() {
  CPaintDC dc(this);
  {
    ArmenianTextPainter text(dc, 20);
    text.TextOut(105, 15, "Բո՞յը"_arm);
  }
  ArmenianTextPainter text(dc, ArmenianTextPainter::Points{90});
  if (!TrumpsQuestionOpen()) dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
  text.TextOut(91, 57, "Կոզռից"_arm);
}
