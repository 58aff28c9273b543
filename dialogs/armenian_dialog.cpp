/*
 * Supplies the Armenian fonts, the painter that keeps one of them selected in a DC for its own
 * lifetime, and the base dialog that hooks up the caption control. A derived dialog has to pass
 * its OnInitDialog and DoDataExchange on to this base, or the caption is never attached.
 */
#include "dialogs/armenian_dialog.h"

BOOL CreateArmenianFont(CFont& font, int pixelHeight, int weight) {
  return font.CreateFontA(pixelHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS,
                          kArmenianFace);
}

BOOL CreateArmenianPointFont(CFont& font, int tenthsOfPoint) {
  return font.CreatePointFont(tenthsOfPoint, kArmenianFace);
}

ArmenianTextPainter::ArmenianTextPainter(CDC& dc, int pixelHeight, int weight) : dc_(dc) {
  CreateArmenianFont(font_, pixelHeight, weight);
  Select();
}

ArmenianTextPainter::ArmenianTextPainter(CDC& dc, Points size) : dc_(dc) {
  CreateArmenianPointFont(font_, size.tenths);
  Select();
}

void ArmenianTextPainter::Select() {
  previous_ = dc_.SelectObject(&font_);
  dc_.SetBkColor(GetSysColor(COLOR_BTNFACE));
}

// The font must leave the DC here, because font_ is destroyed right after this body and a GDI
// object should not be deleted while selected.
ArmenianTextPainter::~ArmenianTextPainter() {
  if (previous_) dc_.SelectObject(previous_);
}

// The rectangle is taken by value, so a format that changes it leaves the caller's copy alone.
int ArmenianTextPainter::DrawText(const char* text, RECT rect, UINT format) {
  return dc_.DrawText(text, -1, &rect, format);
}

BOOL ArmenianTextPainter::TextOut(int x, int y, const char* text) {
  return dc_.TextOut(x, y, text, -1);
}

CArmenianDialog::CArmenianDialog(UINT templateId, int captionId, CWnd* pParentWnd)
    : CDialog(templateId, pParentWnd), captionId_(captionId) {}

void CArmenianDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, captionId_, m_caption);
}

BOOL CArmenianDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // m_caption has its control only after the base call above has run DoDataExchange.
  m_caption.SetHWnd(m_hWnd);
  return TRUE;
}
