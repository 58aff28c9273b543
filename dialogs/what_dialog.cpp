/*
 * Paints a randomly picked retort and ends through OnOK; as the pick is made while painting, a
 * repaint may show another reply.
 */
#include "dialogs/what_dialog.h"

#include "armscii.h"
#include "model/random_source.h"

BEGIN_MESSAGE_MAP(CWhatDialog, CArmenianDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CWhatDialog, CArmenianDialog)
  ON_EVENT(CWhatDialog, kSorryId, DISPID_CLICK, OnClickSorry, VTS_NONE)
END_EVENTSINK_MAP()

const char* const CWhatDialog::kReplies[6] = {
    "Ի՞նչ"_arm,
    "Է՞լ ինչ կուզես"_arm,
    "Դու խաղի կանոնները գիտե՞ս"_arm,
    "Չի ստացվի"_arm,
    "Իյա, աչքս լուս"_arm,
    "Մենակ Էդ էր պակաս"_arm,
};

CWhatDialog::CWhatDialog(CWnd* pParent) : CArmenianDialog(IDD, kCaptionId, pParent) {}

void CWhatDialog::OnClickSorry() { OnOK(); }

// The 6 in the modulus must equal the length of kReplies: a larger one could index past the array,
// and a smaller one would leave replies unused.
void CWhatDialog::OnPaint() {
  CPaintDC dc(this);
  CRect r;
  GetClientRect(&r);
  r.top += 30;
  r.bottom -= 30;
  ArmenianTextPainter text(dc, 22);
  // Without DT_SINGLELINE, DT_VCENTER has no effect: the reply starts at the top.
  text.DrawText(kReplies[RandomNumber() % 6], r, DT_CENTER | DT_VCENTER);
}
