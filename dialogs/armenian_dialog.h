// What the game's dialogs share.
//
// The title bar of every dialog is painted by the caption control of its template, which
// shows its own design-time Armenian title once OnInitDialog has given it the dialog's
// window. The dialogs' Armenian texts are not controls: OnPaint draws them as ArmSCII-8
// bytes with an "Arial LatArm" font on the dialog face colour (ArmenianTextPainter).
//
// Modeless dialogs are created once and hidden by their OnOK and OnCancel (so Esc and the
// close box hide them too); they report a choice to the window given to Create by a
// WM_APP message (support/app_messages.h). Modal dialogs are local objects run with
// DoModal.
#pragma once
#include "afx_controls.h"
#include "afx_dialog.h"
#include "afx_gdi.h"

// The face of the game's Armenian texts.
inline constexpr char kArmenianFace[] = "Arial LatArm";

// A font of the Armenian face: cell height in pixels, weight 400 (700 for bold).
BOOL CreateArmenianFont(CFont& font, int pixelHeight, int weight = FW_NORMAL);
// A font of the Armenian face in tenths of a point.
BOOL CreateArmenianPointFont(CFont& font, int tenthsOfPoint);

// Draws Armenian texts on a DC with one font of the Armenian face: the constructor makes
// and selects the font and sets the text background to COLOR_BTNFACE; the destructor
// selects the previous font again and releases this one.
class ArmenianTextPainter {
 public:
  struct Points {
    int tenths;
  };
  // A font of `pixelHeight` pixels (cell height).
  ArmenianTextPainter(CDC& dc, int pixelHeight, int weight = FW_NORMAL);
  // A font of `size.tenths` tenths of a point.
  ArmenianTextPainter(CDC& dc, Points size);
  ~ArmenianTextPainter();
  ArmenianTextPainter(const ArmenianTextPainter&) = delete;
  ArmenianTextPainter& operator=(const ArmenianTextPainter&) = delete;

  int DrawText(const char* text, RECT rect, UINT format);
  BOOL TextOut(int x, int y, const char* text);

 private:
  void Select();

  CDC& dc_;
  CFont font_;
  CFont* previous_ = nullptr;
};

// A dialog with a caption control: the base of the game's dialogs.
class CArmenianDialog : public CDialog {
 public:
  // The dialog of template `templateId` whose caption control has the id `captionId`.
  CArmenianDialog(UINT templateId, int captionId, CWnd* pParentWnd = nullptr);

  // The base's OnInitDialog, then the caption control is given the dialog's window.
  BOOL OnInitDialog() override;

  CTHBCoolCaption m_caption;

 protected:
  // Attaches m_caption.
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  int captionId_;
};
